// Interface pieces: windows and screens, buttons, bars, icons, rank frames, cursors and logos.
#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string_view>

#include "tools/asset_gen/frame.hpp"
#include "tools/asset_gen/stable_hash.hpp"

namespace asset_gen {
namespace {

double corner(double w, double h) { return std::max(3.0, std::min(w, h) * 0.08); }
double pulse_of(double phase) { return 0.5 + 0.5 * std::sin(2 * pi * phase); }

void window(const Frame& f) {
  const double w = f.w(), h = f.h(), r = corner(w, h), line = std::max(2.0, std::min(w, h) * 0.012);
  rounded_rect(f.cr, line, line, w - 2 * line, h - 2 * line, r);
  fill_outlined(f.cr, f.colours.base, f.colours.dark, 2 * line);
  const double bar = std::min(36.0, h * 0.12);
  rounded_rect(f.cr, 3 * line, 3 * line, w - 6 * line, bar, r * 0.6);
  set_colour(f.cr, f.colours.dark, 0.6);
  cairo_fill(f.cr);
  rounded_rect(f.cr, 4 * line, bar + 5 * line, w - 8 * line, h - bar - 9 * line, r * 0.6);
  set_colour(f.cr, f.colours.light, 0.25);
  cairo_fill(f.cr);
}

// A page for dark text: a light body under a dark header strip as tall as `header` px (0: none), on which
// white titles read, and the window's rim around both.
void page(const Frame& f) {
  const double w = f.w(), h = f.h(), r = corner(w, h), line = std::max(2.0, std::min(w, h) * 0.012);
  rounded_rect(f.cr, line, line, w - 2 * line, h - 2 * line, r);
  fill_outlined(f.cr, mix(f.colours.base, f.colours.light, 0.6), f.colours.dark, 2 * line);
  const double header = f.number("header", 0);
  if (header <= 0) return;
  cairo_save(f.cr);
  rounded_rect(f.cr, line, line, w - 2 * line, h - 2 * line, r);
  cairo_clip(f.cr);
  cairo_rectangle(f.cr, 0, 0, w, header + line);
  // Nearly black: the game brightens the strip with a rank's colour and white must still read on it.
  set_colour(f.cr, mix(f.colours.dark, Rgb{0, 0, 0}, 0.8));
  cairo_fill(f.cr);
  cairo_restore(f.cr);
}

void screen(const Frame& f) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, f.h());
  cairo_pattern_add_color_stop_rgb(g, 0, f.colours.dark.r, f.colours.dark.g, f.colours.dark.b);
  cairo_pattern_add_color_stop_rgb(g, 1, f.colours.base.r, f.colours.base.g, f.colours.base.b);
  cairo_set_source(f.cr, g);
  cairo_paint(f.cr);
  cairo_pattern_destroy(g);
  const double m = std::min(f.w(), f.h()) * 0.03;
  rounded_rect(f.cr, m, m, f.w() - 2 * m, f.h() - 2 * m, m);
  set_colour(f.cr, f.colours.accent, 0.8);
  cairo_set_line_width(f.cr, std::max(2.0, m * 0.3));
  cairo_stroke(f.cr);
  set_colour(f.cr, f.colours.light, 0.12);
  for (int i = 1; i < 6; ++i) cairo_rectangle(f.cr, 2 * m, f.h() * i / 6.0, f.w() - 4 * m, m * 0.4);
  cairo_fill(f.cr);
}

void scene(const Frame& f) {
  const double w = f.w(), h = f.h();
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgb(g, 0, f.colours.dark.r, f.colours.dark.g, f.colours.dark.b);
  cairo_pattern_add_color_stop_rgb(g, 1, f.colours.light.r, f.colours.light.g, f.colours.light.b);
  cairo_set_source(f.cr, g);
  cairo_paint(f.cr);
  cairo_pattern_destroy(g);
  radial_glow(f.cr, w * 0.78, h * 0.22, h * 0.18, Rgb{1, 0.95, 0.8}, 0.9);
  for (int layer = 0; layer < 3; ++layer) {  // hills, far to near
    const double base = h * (0.62 + 0.12 * layer), amp = h * (0.08 - 0.015 * layer);
    cairo_move_to(f.cr, 0, h);
    for (int x = 0; x <= 64; ++x) {
      const double px = w * x / 64.0;
      cairo_line_to(f.cr, px, base - amp * std::sin(px / w * (3 + layer) * pi + layer + f.seed % 5));
    }
    cairo_line_to(f.cr, w, h);
    cairo_close_path(f.cr);
    set_colour(f.cr, mix(f.colours.base, ink_line, 0.25 * layer), 0.9);
    cairo_fill(f.cr);
  }
}

// A scene's near layer over what stands between it and the far one: grass along the bottom edge and bushes in
// the lower corners, clear above, so a figure between the two stays solid.
void foreground(const Frame& f) {
  const double w = f.w(), h = f.h(), top = h * 0.955;
  cairo_move_to(f.cr, 0, h);
  for (int x = 0; x <= 64; ++x) {
    const double px = w * x / 64.0;
    cairo_line_to(f.cr, px, top - h * 0.012 * std::sin(px / w * 11 * pi + f.seed % 7));
  }
  cairo_line_to(f.cr, w, h);
  cairo_close_path(f.cr);
  set_colour(f.cr, f.colours.dark);
  cairo_fill(f.cr);
  for (const double cx : {w * 0.04, w * 0.13, w * 0.97}) {
    ellipse(f.cr, cx, h * 0.97, w * 0.06, h * 0.07);
    fill_outlined(f.cr, f.colours.base, f.colours.dark, 2);
  }
}

void veil(const Frame& f) {
  set_colour(f.cr, f.colours.dark, 0.65);
  cairo_paint(f.cr);
  radial_glow(f.cr, f.w() / 2, f.h() / 2, f.h() * 0.6, f.colours.base, 0.35);
}

void inset(const Frame& f) {
  const double r = corner(f.w(), f.h());
  rounded_rect(f.cr, 2, 2, f.w() - 4, f.h() - 4, r);
  set_colour(f.cr, f.colours.dark, 0.55);
  cairo_fill_preserve(f.cr);
  set_colour(f.cr, f.colours.light, 0.7);
  cairo_set_line_width(f.cr, 2);
  cairo_stroke(f.cr);
}

void balloon(const Frame& f) {
  const double tail = std::min(f.h() * 0.2, 24.0), r = corner(f.w(), f.h()) * 1.5;
  rounded_rect(f.cr, 2, 2, f.w() - 4, f.h() - 4 - tail, r);
  cairo_move_to(f.cr, f.w() * 0.18, f.h() - 4 - tail);
  cairo_line_to(f.cr, f.w() * 0.14, f.h() - 2);
  cairo_line_to(f.cr, f.w() * 0.26, f.h() - 4 - tail);
  cairo_close_path(f.cr);
  fill_outlined(f.cr, f.colours.light, f.colours.dark, 3);
}

void band(const Frame& f) {
  const double w = std::min(f.w(), 600.0), x = (f.w() - w) / 2;
  rounded_rect(f.cr, x, 2, w, f.h() - 4, corner(w, f.h()));
  fill_outlined(f.cr, f.colours.base, f.colours.dark, 4);
  rounded_rect(f.cr, x + 12, 40, w - 24, f.h() - 110, 8);
  set_colour(f.cr, f.colours.light, 0.3);
  cairo_fill(f.cr);
}

void bar_frame(const Frame& f) {
  rounded_rect(f.cr, 1, 1, f.w() - 2, f.h() - 2, f.h() * 0.35);
  fill_outlined(f.cr, f.colours.base, f.colours.accent, std::max(1.0, f.h() * 0.08));
}

void border(const Frame& f) {
  rounded_rect(f.cr, 2, 2, f.w() - 4, f.h() - 4, corner(f.w(), f.h()));
  set_colour(f.cr, f.colours.base);
  cairo_set_line_width(f.cr, std::max(2.0, std::min(f.w(), f.h()) * 0.06));
  cairo_stroke(f.cr);
}

void chart(const Frame& f) {
  rounded_rect(f.cr, 2, 2, f.w() - 4, f.h() - 4, corner(f.w(), f.h()));
  fill_outlined(f.cr, f.colours.base, f.colours.accent, 3);
  const int cols = 6, rows = 3;  // control pictures laid out as a grid of keys
  for (int row = 0; row < rows; ++row)
    for (int col = 0; col < cols; ++col) {
      const double cx = f.w() * (col + 0.5) / cols, cy = f.h() * (row + 0.5) / rows;
      rounded_rect(f.cr, cx - 22, cy - 18, 44, 36, 8);
      fill_outlined(f.cr, f.colours.light, ink_line, 2);
    }
}

void credits(const Frame& f) {
  StableRandom rnd(f.seed);
  for (double y = 40; y < f.h() - 30; y += 28) {
    const bool heading = rnd.uniform(0, 1) < 0.15;
    const double len = f.w() * (heading ? 0.6 : rnd.uniform(0.25, 0.5));
    rounded_rect(f.cr, (f.w() - len) / 2, y, len, heading ? 14 : 9, 4);
    set_colour(f.cr, heading ? Rgb{0.94, 0.75, 0.24} : Rgb{0.9, 0.9, 0.92}, 0.9);
    cairo_fill(f.cr);
    if (heading) y += 16;
  }
}

struct NamedPanel {
  std::string_view name;
  DrawFn fn;
};
constexpr std::array<NamedPanel, 13> panels{{
    {"window", window}, {"page", page}, {"screen", screen}, {"scene", scene}, {"foreground", foreground}, {"veil", veil},
    {"inset", inset}, {"balloon", balloon}, {"band", band}, {"frame", bar_frame}, {"border", border},
    {"chart", chart}, {"credits", credits},
}};

}  // namespace


// The rectangles [x, y, w, h] a look lists under `key`; none when it has no such list.
template <typename Fn>
void for_each_rect(const Frame& f, const char* key, Fn fn) {
  if (!f.picture.look.contains(key)) return;
  for (const auto& r : f.picture.look.at(key)) {
    if (!r.is_array() || r.size() != 4)
      throw std::runtime_error(f.picture.file + ": '" + key + "' holds [x, y, w, h]");
    fn(r[0].get<double>(), r[1].get<double>(), r[2].get<double>(), r[3].get<double>());
  }
}

// Dark wells where a window places item icons, so an empty place still reads as a place.
void wells(const Frame& f) {
  for_each_rect(f, "wells", [&](double x, double y, double w, double h) {
    rounded_rect(f.cr, x, y, w, h, std::min(w, h) * 0.16);
    set_colour(f.cr, ink_line, 0.55);
    cairo_fill_preserve(f.cr);
    set_colour(f.cr, f.colours.light, 0.8);
    cairo_set_line_width(f.cr, 2);
    cairo_stroke(f.cr);
  });
}

// Paper plates under the texts a window draws in dark colours; the rest of the window stays dark for its
// white texts.
void plates(const Frame& f) {
  for_each_rect(f, "plates", [&](double x, double y, double w, double h) {
    rounded_rect(f.cr, x, y, w, h, std::min(8.0, h * 0.3));
    fill_outlined(f.cr, parchment, f.colours.dark, 2);
  });
}

// Dark shades under the light texts that would stand on a light part of the window (its frame, its lower
// gradient).
void shades(const Frame& f) {
  for_each_rect(f, "shades", [&](double x, double y, double w, double h) {
    rounded_rect(f.cr, x, y, w, h, std::min(8.0, h * 0.3));
    fill_outlined(f.cr, f.colours.dark, f.colours.accent, 2);
  });
}

// A heap of the look's "pile" glyph (coins or crystals) in the lower middle, in its own colours, two more for
// each further frame: a strip of packs shows its bigger packs with bigger heaps. The top and the bottom
// stay clear for the amount and the price the game writes there.
void pile(const Frame& f) {
  if (!f.picture.look.contains("pile")) return;
  // The colours each heap is drawn in; a glyph missing here is a manifest slip, said at once.
  struct PileColours {
    std::string_view glyph, palette;
  };
  static constexpr std::array<PileColours, 2> pile_colours{{{"coin", "gold"}, {"crystal", "crystal"}}};
  const std::string glyph = f.param("pile");
  const auto found = std::find_if(pile_colours.begin(), pile_colours.end(),
                                  [&](const PileColours& p) { return p.glyph == glyph; });
  if (found == pile_colours.end()) throw std::runtime_error(f.picture.file + ": unknown pile '" + glyph + "'");
  const Palette& colours = palette_named(found->palette);
  constexpr int widest_row = 5;
  const int count = 3 + 2 * f.index;
  const double w = f.w(), h = f.h(), r = w * 0.1, step_x = r * 1.65, step_y = r * 1.3, floor = h * 0.7;
  ellipse(f.cr, w / 2, floor + r * 0.6, w * 0.4, r * 1.1);
  set_colour(f.cr, ink_line, 0.35);
  cairo_fill(f.cr);
  int placed = 0;
  for (int row = 0; placed < count; ++row) {
    const int in_row = std::min(std::max(1, widest_row - row), count - placed);
    const double left = w / 2 - step_x * (in_row - 1) / 2;
    for (int i = 0; i < in_row; ++i) draw_glyph(f.cr, glyph, left + step_x * i, floor - step_y * row, r, colours, 0);
    placed += in_row;
  }
}

void draw_panel(const Frame& f) {
  const std::string variant = f.param("variant");
  const auto p = std::find_if(panels.begin(), panels.end(), [&](const NamedPanel& n) { return n.name == variant; });
  if (p == panels.end()) throw std::runtime_error(f.picture.file + ": unknown panel '" + variant + "'");
  p->fn(f);
  wells(f);
  plates(f);
  shades(f);
  pile(f);
}

// The chosen look of a row that the cursor lights: released, ringed in the accent and washed with it.
void lit_ring(const Frame& f, double r) {
  rounded_rect(f.cr, 2, 2, f.w() - 4, f.h() - 6, r);
  set_colour(f.cr, f.colours.accent, 0.1);
  cairo_fill_preserve(f.cr);
  set_colour(f.cr, mix(f.colours.accent, Rgb{1, 1, 1}, 0.6));
  cairo_set_line_width(f.cr, 4);
  cairo_stroke(f.cr);
}

// Frame 0 released, frame 1 pressed (or chosen, for tabs); a look with "chosen": "lit" rings frame 1 instead.
void draw_button(const Frame& f) {
  const bool lit = f.index % 2 == 1 && f.picture.look.value("chosen", "") == "lit";
  const bool pressed = f.index % 2 == 1 && !lit;
  const double w = f.w(), h = f.h(), r = std::max(4.0, std::min(w, h) * 0.25), dip = pressed ? 2 : 0;
  rounded_rect(f.cr, 1, 3, w - 2, h - 4, r);
  set_colour(f.cr, ink_line, 0.5);
  cairo_fill(f.cr);
  rounded_rect(f.cr, 1, 1 + dip, w - 2, h - 4, r);
  fill_outlined(f.cr, pressed ? mix(f.colours.base, f.colours.dark, 0.35) : f.colours.base, f.colours.dark, 2);
  if (!pressed) {
    rounded_rect(f.cr, 4, 3, w - 8, (h - 4) * 0.35, r * 0.6);
    set_colour(f.cr, f.colours.light, 0.35);
    cairo_fill(f.cr);
  }
  if (lit) lit_ring(f, r);
  if (f.picture.look.contains("glyph"))
    draw_glyph(f.cr, f.param("glyph"), w / 2, h / 2 - 1 + dip, std::min(w, h) * 0.32, f.colours, f.index);
}

// A fill bar; each further frame of a strip shifts its colour toward the accent (health bands, lag layers).
void draw_bar(const Frame& f) {
  const int n = f.picture.frames;
  const Rgb c = n > 1 ? mix(f.colours.base, f.colours.accent, static_cast<double>(f.index) / (n - 1)) : f.colours.base;
  const double r = f.h() * 0.45;
  rounded_rect(f.cr, 0.5, 0.5, f.w() - 1, f.h() - 1, r);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, f.h());
  const Rgb top = mix(c, Rgb{1, 1, 1}, 0.35), bottom = mix(c, f.colours.dark, 0.4);
  cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(f.cr, g);
  cairo_fill(f.cr);
  cairo_pattern_destroy(g);
}

void draw_icon(const Frame& f) {
  if (f.picture.look.contains("keys")) return draw_key_hint(f);
  if (f.picture.look.contains("buttons")) return draw_pad_hint(f);
  const double r = std::min(f.w(), f.h()) * 0.5;
  const double bob = f.picture.frames > 1 ? std::sin(f.cycle()) * r * 0.08 : 0;
  Palette p = f.colours;
  if (f.picture.frames > 1) p.base = mix(p.base, p.accent, 0.35 * pulse_of(f.phase));
  draw_glyph(f.cr, f.param("glyph"), f.w() / 2, f.h() / 2 + bob, r * 0.92, p, f.index);
}

// Item rank frames: a dark tile with a border in the rank's colour; ranks 3 to 5 add corner gems.
void draw_rank_frame(const Frame& f) {
  const std::string variant = f.picture.look.contains("variant") ? f.param("variant") : "";
  const int rank = f.number("rank", 1);
  const Rgb c = variant == "mate" ? Rgb{0.55, 0.36, 0.22} : rank_colour(rank);
  const double w = f.w(), h = f.h(), line = std::max(2.0, w * 0.06);
  if (variant == "use") {  // drawn over the rank-1 frame: a teal inner ring only
    rounded_rect(f.cr, line * 2, line * 2, w - line * 4, h - line * 4, w * 0.12);
    set_colour(f.cr, Rgb{0.16, 0.59, 0.59}, 0.9);
    cairo_set_line_width(f.cr, line * 0.7);
    cairo_stroke(f.cr);
    return;
  }
  rounded_rect(f.cr, line / 2, line / 2, w - line, h - line, w * 0.16);
  cairo_pattern_t* g = cairo_pattern_create_radial(w / 2, h / 2, 0, w / 2, h / 2, w * 0.7);
  cairo_pattern_add_color_stop_rgb(g, 0, c.r * 0.45, c.g * 0.45, c.b * 0.45);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.1, 0.09, 0.14);
  cairo_set_source(f.cr, g);
  cairo_fill_preserve(f.cr);
  cairo_pattern_destroy(g);
  set_colour(f.cr, c);
  cairo_set_line_width(f.cr, line);
  cairo_stroke(f.cr);
  for (int i = 0; i < (rank >= 3 ? 4 : 0); ++i) {
    const double x = (i % 2) ? w - line * 2 : line * 2, y = (i / 2) ? h - line * 2 : line * 2;
    star(f.cr, x, y, line * 1.4, line * 0.6, 4, 0);
    set_colour(f.cr, mix(c, Rgb{1, 1, 1}, 0.5));
    cairo_fill(f.cr);
  }
}

// The four corner pieces of the shared cursor: 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right.
void draw_cursor(const Frame& f) {
  const double w = f.w(), h = f.h(), t = std::max(3.0, w * 0.2);
  const bool right = f.index % 2 == 1, bottom = f.index >= 2;
  const double x = right ? w - t / 2 - 1 : t / 2 + 1, y = bottom ? h - t / 2 - 1 : t / 2 + 1;
  cairo_move_to(f.cr, x, bottom ? 1 : h - 1);
  cairo_line_to(f.cr, x, y);
  cairo_line_to(f.cr, right ? 1 : w - 1, y);
  set_colour(f.cr, ink_line);
  cairo_set_line_width(f.cr, t + 2);
  cairo_set_line_cap(f.cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke_preserve(f.cr);
  set_colour(f.cr, f.colours.base);
  cairo_set_line_width(f.cr, t);
  cairo_stroke(f.cr);
}

// An emblem of a crystal over two crossed blades, with a shine that sweeps across the strip.
void draw_logo(const Frame& f) {
  const double w = f.w(), h = f.h(), cx = w / 2, cy = h / 2, r = std::min(w, h) * 0.42;
  rounded_rect(f.cr, w * 0.06, cy - r * 0.35, w * 0.88, r * 0.7, r * 0.2);
  fill_outlined(f.cr, f.colours.dark, f.colours.base, 3);
  set_colour(f.cr, Rgb{0.85, 0.86, 0.9});
  stroke_line(f.cr, cx - r, cy + r * 0.7, cx + r, cy - r * 0.7, r * 0.08);
  stroke_line(f.cr, cx - r, cy - r * 0.7, cx + r, cy + r * 0.7, r * 0.08);
  draw_glyph(f.cr, "crystal", cx, cy, r * 0.8, palette_named("crystal"), 0);
  if (f.picture.frames > 1) {
    const double x = -w * 0.2 + f.phase * w * 1.4;
    cairo_save(f.cr);
    rounded_rect(f.cr, w * 0.06, cy - r * 0.35, w * 0.88, r * 0.7, r * 0.2);
    cairo_clip(f.cr);
    cairo_move_to(f.cr, x, cy - r);
    cairo_line_to(f.cr, x + w * 0.08, cy - r);
    cairo_line_to(f.cr, x - w * 0.02, cy + r);
    cairo_line_to(f.cr, x - w * 0.1, cy + r);
    cairo_close_path(f.cr);
    set_colour(f.cr, Rgb{1, 1, 1}, 0.45);
    cairo_fill(f.cr);
    cairo_restore(f.cr);
  }
}

// A preview window: a small figure runs across a floor while the bar below shows the playback position.
void draw_video(const Frame& f) {
  const double w = f.w(), h = f.h();
  rounded_rect(f.cr, 1, 1, w - 2, h - 2, std::min(w, h) * 0.08);
  fill_outlined(f.cr, f.colours.base, f.colours.accent, 2);
  const double floor = h * 0.78, size = h * 0.32;
  set_colour(f.cr, f.colours.light, 0.6);
  cairo_rectangle(f.cr, w * 0.05, floor, w * 0.9, 2);
  cairo_fill(f.cr);
  const double x = w * (0.15 + 0.7 * f.phase), hop = std::fabs(std::sin(f.cycle() * 2)) * size * 0.3;
  const Palette& hero = palette_named("hero");
  ellipse(f.cr, x, floor - size * 0.45 - hop, size * 0.18, size * 0.3);
  fill_outlined(f.cr, hero.base, ink_line, 1.2);
  ellipse(f.cr, x + size * 0.05, floor - size * 0.9 - hop, size * 0.15, size * 0.15);
  fill_outlined(f.cr, skin_tone, ink_line, 1.2);
  set_colour(f.cr, hero.accent);
  stroke_line(f.cr, x + size * 0.15, floor - size * 0.55 - hop, x + size * 0.15 + size * 0.5 * std::cos(f.cycle()),
              floor - size * 0.55 - hop + size * 0.5 * std::sin(f.cycle()), std::max(1.0, size * 0.06));
  set_colour(f.cr, f.colours.accent, 0.9);
  cairo_rectangle(f.cr, w * 0.05, h * 0.88, w * 0.9 * (f.index + 1.0) / f.picture.frames, std::max(2.0, h * 0.03));
  cairo_fill(f.cr);
}

// The touch stick: frame 0 its base ring, frame 1 its knob.
void draw_stick(const Frame& f) {
  const double cx = f.w() / 2, cy = f.h() / 2, r = std::min(f.w(), f.h()) * 0.48;
  if (f.index == 0) {
    ellipse(f.cr, cx, cy, r, r);
    set_colour(f.cr, f.colours.base, 0.35);
    cairo_fill_preserve(f.cr);
    set_colour(f.cr, f.colours.light, 0.8);
    cairo_set_line_width(f.cr, r * 0.06);
    cairo_stroke(f.cr);
  } else {
    ellipse(f.cr, cx, cy, r * 0.45, r * 0.45);
    fill_outlined(f.cr, f.colours.light, f.colours.dark, r * 0.05);
  }
}

// The shortcut slot: a round frame with a dark well for the item.
void draw_slot(const Frame& f) {
  const double cx = f.w() / 2, cy = f.h() / 2, r = std::min(f.w(), f.h()) * 0.46;
  ellipse(f.cr, cx, cy, r, r);
  fill_outlined(f.cr, f.colours.dark, f.colours.light, r * 0.1);
}

}  // namespace asset_gen
