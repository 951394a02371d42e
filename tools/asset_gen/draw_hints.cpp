// Input hints: a keycap with the key's name, or a gamepad button with its letter. The look of a hint picture
// lists, frame by frame, the input layer's name of the key ("keys") or button ("buttons") each frame shows.
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

#include "tools/asset_gen/frame.hpp"

namespace asset_gen {
namespace {

constexpr const char* label_font = "Noto Sans";
constexpr Rgb cap_side{0.42, 0.44, 0.5}, cap_top{0.93, 0.94, 0.96}, label_ink{0.1, 0.1, 0.14};

// The key's name as printed on its cap; an empty text draws the backspace arrow instead.
struct KeyPrint {
  std::string_view key, printed;
};
constexpr std::array<KeyPrint, 5> key_prints{{
    {"escape", "Esc"}, {"backspace", ""}, {"enter", "Enter"}, {"space", "Space"}, {"shift", "Shift"},
}};

// Looks in the table first, then turns a single letter a to z into its capital: 'c' is 2 past 'a'
// and becomes 'C'. Anything else throws, including digits, capitals and an empty name. The result
// is empty for backspace, which the caller must test for.
std::string printed_key(const std::string& key) {
  for (const KeyPrint& k : key_prints)
    if (k.key == key) return std::string(k.printed);
  if (key.size() == 1 && key[0] >= 'a' && key[0] <= 'z') return std::string(1, static_cast<char>(key[0] - 'a' + 'A'));
  throw std::runtime_error("no printed name for key '" + key + "'");
}

enum class PadShape { face, shoulder, trigger };
struct PadPrint {
  std::string_view button, printed;
  PadShape shape;
  Rgb colour;
};
constexpr std::array<PadPrint, 8> pad_prints{{
    {"face1", "A", PadShape::face, Rgb{0.24, 0.66, 0.3}},
    {"face2", "B", PadShape::face, Rgb{0.82, 0.24, 0.24}},
    {"face3", "X", PadShape::face, Rgb{0.24, 0.44, 0.86}},
    {"face4", "Y", PadShape::face, Rgb{0.9, 0.72, 0.16}},
    {"shoulder_l", "LB", PadShape::shoulder, Rgb{0.3, 0.31, 0.36}},
    {"shoulder_r", "RB", PadShape::shoulder, Rgb{0.3, 0.31, 0.36}},
    {"trigger_l", "LT", PadShape::trigger, Rgb{0.3, 0.31, 0.36}},
    {"trigger_r", "RT", PadShape::trigger, Rgb{0.3, 0.31, 0.36}},
}};

// The reference points into the constant table, so it stays valid after the name passed in is
// gone.
const PadPrint& pad_print(const std::string& button) {
  for (const PadPrint& p : pad_prints)
    if (p.button == button) return p;
  throw std::runtime_error("no printed name for button '" + button + "'");
}

std::string name_of_frame(const Frame& f, const char* list) {
  const auto& names = f.picture.look.at(list);
  // The array test matters because a plain JSON string counts as size 1 and would pass the size
  // test for a picture with one frame.
  if (!names.is_array() || names.size() != static_cast<std::size_t>(f.picture.frames))
    throw std::runtime_error(f.picture.file + ": '" + list + "' needs one name per frame");
  return names.at(static_cast<std::size_t>(f.index)).get<std::string>();
}

// Frames listed in "pressed" show the key or button pushed down: the prompts blink between the two.
bool pressed(const Frame& f) {
  if (!f.picture.look.contains("pressed")) return false;
  // Entries are frame indices counted from 0; one beyond the last frame simply never matches.
  for (const auto& n : f.picture.look.at("pressed"))
    if (n.get<int>() == f.index) return true;
  return false;
}

// The text centred on (cx, cy), as large as fits in w x h.
void centred_label(cairo_t* cr, const std::string& text, double cx, double cy, double w, double h, Rgb ink) {
  cairo_select_font_face(cr, label_font, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  double size = h;
  cairo_text_extents_t e;
  for (;; size -= 0.5) {
    cairo_set_font_size(cr, size);
    cairo_text_extents(cr, text.c_str(), &e);
    // Steps down from h by half units until the inked box fits. At 6 or below it stops regardless,
    // so a long text in a tiny box may spill over but the loop still ends.
    if ((e.width <= w && e.height <= h) || size <= 6) break;
  }
  set_colour(cr, ink);
  // The bearings are the distance from the text origin to the ink. With width 20, bearing 2 and cx
  // 50 the origin is 38, so the ink runs from 40 to 60.
  cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
  cairo_show_text(cr, text.c_str());
  // Showing text leaves a current point behind, which a later arc would join with a line.
  cairo_new_path(cr);
}

void backspace_arrow(cairo_t* cr, double cx, double cy, double s, Rgb ink) {
  set_colour(cr, ink);
  // The shaft starts inside the arrow head, where the head is already taller than the shaft, so
  // its end stays hidden.
  stroke_line(cr, cx - s * 0.55, cy, cx + s * 0.6, cy, s * 0.16);
  cairo_move_to(cr, cx - s * 0.75, cy);
  cairo_line_to(cr, cx - s * 0.2, cy - s * 0.45);
  cairo_line_to(cr, cx - s * 0.2, cy + s * 0.45);
  cairo_close_path(cr);
  cairo_fill(cr);
}

}  // namespace

void draw_key_hint(const Frame& f) {
  const std::string printed = printed_key(name_of_frame(f, "keys"));
  cairo_t* cr = f.cr;
  const double s = std::min(f.w(), f.h()), x0 = (f.w() - s) / 2, y0 = (f.h() - s) / 2;
  const double m = s * 0.06, depth = pressed(f) ? s * 0.04 : s * 0.1, r = s * 0.16;
  // A press lowers the top edge and shortens the side by the same amount, so the bottom stays put.
  // For s = 100 the top goes from 6 to 12 and the bottom stays at 94.
  rounded_rect(cr, x0 + m, y0 + m + (s * 0.1 - depth), s - 2 * m, s - 2 * m - (s * 0.1 - depth), r);
  fill_outlined(cr, cap_side, ink_line, std::max(1.0, s * 0.04));
  // The cap's top face keeps its height and only slides down: for s = 100 it spans 8 to 82
  // released and 14 to 88 pressed, leaving less of the side visible.
  const double top_y = y0 + m + s * 0.1 - depth + s * 0.02, top_h = s - 2 * m - s * 0.1 - s * 0.04;
  rounded_rect(cr, x0 + m + s * 0.06, top_y, s - 2 * m - s * 0.12, top_h, r * 0.8);
  set_colour(cr, cap_top);
  cairo_fill(cr);
  const double cx = f.w() / 2, cy = top_y + top_h / 2;
  if (printed.empty()) backspace_arrow(cr, cx, cy, s * 0.5, label_ink);
  else centred_label(cr, printed, cx, cy, s * 0.62, s * (printed.size() == 1 ? 0.5 : 0.3), label_ink);
}

void draw_pad_hint(const Frame& f) {
  const PadPrint& b = pad_print(name_of_frame(f, "buttons"));
  cairo_t* cr = f.cr;
  const double w = f.w(), h = f.h(), s = std::min(w, h), push = pressed(f) ? s * 0.05 : 0;
  const double line = std::max(1.0, s * 0.05);
  const Rgb body = pressed(f) ? Rgb{b.colour.r * 0.8, b.colour.g * 0.8, b.colour.b * 0.8} : b.colour;
  // This label box suits the round face buttons; the other shapes replace it below.
  double label_w = s * 0.5, label_h = s * 0.48;
  switch (b.shape) {
    case PadShape::face:
      ellipse(cr, w / 2, h / 2 + push, s * 0.44, s * 0.44);
      fill_outlined(cr, body, ink_line, line);
      break;
    case PadShape::shoulder:
      rounded_rect(cr, w * 0.06, h * 0.2 + push, w * 0.88, h * 0.6, h * 0.24);
      fill_outlined(cr, body, ink_line, line);
      label_w = w * 0.66;
      label_h = h * 0.36;
      break;
    case PadShape::trigger:
      cairo_move_to(cr, w * 0.14, h * 0.92 + push);
      cairo_line_to(cr, w * 0.14, h * 0.34 + push);
      cairo_curve_to(cr, w * 0.14, h * 0.02 + push, w * 0.86, h * 0.02 + push, w * 0.86, h * 0.34 + push);
      cairo_line_to(cr, w * 0.86, h * 0.92 + push);
      cairo_close_path(cr);
      fill_outlined(cr, body, ink_line, line);
      label_w = w * 0.6;
      label_h = h * 0.36;
      break;
  }
  // The label moves with the push to stay on its button, and sits lower on a trigger, whose top is
  // rounded off.
  centred_label(cr, std::string(b.printed), w / 2, h * (b.shape == PadShape::trigger ? 0.56 : 0.5) + push, label_w,
                label_h, Rgb{1, 1, 1});
}

}  // namespace asset_gen
