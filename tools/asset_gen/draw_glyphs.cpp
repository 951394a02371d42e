// Glyphs: the small symbols that icons, buttons and items carry, each drawn centred within a radius.
#include <array>
#include <cmath>
#include <stdexcept>
#include <string_view>

#include "tools/asset_gen/frame.hpp"

namespace asset_gen {
namespace {

using GlyphFn = void (*)(cairo_t*, double cx, double cy, double r, const Palette& p, int frame);

// Leaves a closed arrow outline as the current path and paints nothing, so each caller must fill
// it afterwards. The arrow is built pointing along +x with its tip at 0.8 r, then turned. Cairo's
// y axis runs down, so a positive turn is clockwise: pi / 2 points down and -pi / 2 points up.
void arrow(cairo_t* cr, double cx, double cy, double r, double turn) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, turn);
  cairo_move_to(cr, r * 0.8, 0);
  cairo_line_to(cr, -r * 0.2, -r * 0.7);
  cairo_line_to(cr, -r * 0.2, -r * 0.3);
  cairo_line_to(cr, -r * 0.8, -r * 0.3);
  cairo_line_to(cr, -r * 0.8, r * 0.3);
  cairo_line_to(cr, -r * 0.2, r * 0.3);
  cairo_line_to(cr, -r * 0.2, r * 0.7);
  cairo_close_path(cr);
  // The path survives the restore, because cairo fixes points in place as they are added and does
  // not keep the path in the saved state. Only the translation and rotation are undone, so callers
  // paint in their own coordinates.
  cairo_restore(cr);
}

// Turns the arrow by pi, which gives the same picture as g_left; the table keeps the two under
// separate names.
void g_back(cairo_t* cr, double x, double y, double r, const Palette& p, int) { arrow(cr, x, y, r, pi); fill_outlined(cr, p.light, ink_line, 1.5); }
void g_up(cairo_t* cr, double x, double y, double r, const Palette& p, int) { arrow(cr, x, y, r, -pi / 2); fill_outlined(cr, p.light, ink_line, 1.5); }
void g_down(cairo_t* cr, double x, double y, double r, const Palette& p, int) { arrow(cr, x, y, r, pi / 2); fill_outlined(cr, p.light, ink_line, 1.5); }
void g_right(cairo_t* cr, double x, double y, double r, const Palette& p, int) { arrow(cr, x, y, r, 0); fill_outlined(cr, p.light, ink_line, 1.5); }
void g_left(cairo_t* cr, double x, double y, double r, const Palette& p, int) { arrow(cr, x, y, r, pi); fill_outlined(cr, p.light, ink_line, 1.5); }
void g_close(cairo_t* cr, double x, double y, double r, const Palette& p, int) {
  set_colour(cr, p.light);
  stroke_line(cr, x - r * 0.55, y - r * 0.55, x + r * 0.55, y + r * 0.55, r * 0.3);
  stroke_line(cr, x - r * 0.55, y + r * 0.55, x + r * 0.55, y - r * 0.55, r * 0.3);
}
void g_coin(cairo_t* cr, double x, double y, double r, const Palette& p, int frame) {
  // Fakes a spin by narrowing the width only. Frame 0 gives 1.0 and frame 4 gives about 0.42,
  // after which fabs makes the coin widen again. The 0.4 floor keeps it from thinning to a line.
  const double squeeze = 0.4 + 0.6 * std::fabs(std::cos(frame * 0.4));
  ellipse(cr, x, y, r * 0.8 * squeeze, r * 0.8);
  fill_outlined(cr, p.base, p.dark, std::max(1.0, r * 0.12));
  // The inner ring takes the same squeeze as the rim, so both appear to turn together.
  ellipse(cr, x, y, r * 0.45 * squeeze, r * 0.45);
  set_colour(cr, p.light, 0.8);
  cairo_set_line_width(cr, std::max(1.0, r * 0.1));
  cairo_stroke(cr);
}
void g_crystal(cairo_t* cr, double x, double y, double r, const Palette& p, int) {
  cairo_move_to(cr, x, y - r * 0.9);
  cairo_line_to(cr, x + r * 0.55, y - r * 0.3);
  cairo_line_to(cr, x + r * 0.35, y + r * 0.8);
  cairo_line_to(cr, x - r * 0.35, y + r * 0.8);
  cairo_line_to(cr, x - r * 0.55, y - r * 0.3);
  cairo_close_path(cr);
  fill_outlined(cr, p.base, p.dark, std::max(1.0, r * 0.1));
  set_colour(cr, p.light, 0.8);
  // The facet line runs from 0.8 r above the centre to 0.7 r below, just short of the outline's
  // 0.9 r and 0.8 r, so it stays inside the body.
  stroke_line(cr, x, y - r * 0.8, x, y + r * 0.7, std::max(1.0, r * 0.08));
}
void g_lock(cairo_t* cr, double x, double y, double r, const Palette& p, int) {
  // cairo_arc draws a joining line from an existing current point, so any leftover path has to go
  // before the shackle starts.
  cairo_new_path(cr);
  // With y running down, the sweep from pi to 2 pi passes over the top and makes an upright half
  // ring. Its ends stop at y - 0.15 r, exactly the top edge of the body drawn after it.
  cairo_arc(cr, x, y - r * 0.15, r * 0.38, pi, 2 * pi);
  set_colour(cr, p.light);
  cairo_set_line_width(cr, r * 0.18);
  cairo_stroke(cr);
  rounded_rect(cr, x - r * 0.6, y - r * 0.15, r * 1.2, r * 0.9, r * 0.15);
  fill_outlined(cr, p.base, ink_line, 1.5);
}
// Layers the strokes from back to front. The light blade is 0.18 r wide over a dark line of 0.3 r,
// which leaves a dark rim of 0.06 r on each side. The blade also starts further in, at 0.35 r
// instead of 0.6 r, so the uncovered dark end reads as the grip.
void g_sword(cairo_t* cr, double x, double y, double r, const Palette& p, int) {
  set_colour(cr, ink_line);
  stroke_line(cr, x - r * 0.6, y + r * 0.6, x + r * 0.7, y - r * 0.7, r * 0.3);
  set_colour(cr, p.light);
  stroke_line(cr, x - r * 0.35, y + r * 0.35, x + r * 0.7, y - r * 0.7, r * 0.18);
  set_colour(cr, p.base);
  // The guard crosses the blade at a right angle, and its midpoint (-0.35 r, 0.35 r) is exactly
  // where the light blade begins.
  stroke_line(cr, x - r * 0.6, y + r * 0.1, x - r * 0.1, y + r * 0.6, r * 0.18);
}
void g_shield(cairo_t* cr, double x, double y, double r, const Palette& p, int) {
  cairo_move_to(cr, x - r * 0.7, y - r * 0.7);
  cairo_line_to(cr, x + r * 0.7, y - r * 0.7);
  // The two curves mirror each other and meet in the point at y + 0.9 r; change their control
  // points in pairs or the shield turns lopsided.
  cairo_curve_to(cr, x + r * 0.7, y + r * 0.2, x + r * 0.3, y + r * 0.6, x, y + r * 0.9);
  cairo_curve_to(cr, x - r * 0.3, y + r * 0.6, x - r * 0.7, y + r * 0.2, x - r * 0.7, y - r * 0.7);
  cairo_close_path(cr);
  fill_outlined(cr, p.base, ink_line, std::max(1.0, r * 0.1));
}
void g_star(cairo_t* cr, double x, double y, double r, const Palette& p, int) {
  star(cr, x, y, r * 0.9, r * 0.4, 5, 0);
  fill_outlined(cr, p.base, p.dark, std::max(1.0, r * 0.08));
}
void g_heart(cairo_t* cr, double x, double y, double r, const Palette& p, int) {
  cairo_move_to(cr, x, y + r * 0.8);
  // The control points 1.2 r out only pull the curve; the lobe itself reaches about 0.66 r from
  // the middle. The second curve mirrors this one and returns to the starting point, which closes
  // the outline.
  cairo_curve_to(cr, x - r * 1.2, y - r * 0.1, x - r * 0.5, y - r * 1.0, x, y - r * 0.35);
  cairo_curve_to(cr, x + r * 0.5, y - r * 1.0, x + r * 1.2, y - r * 0.1, x, y + r * 0.8);
  fill_outlined(cr, p.base, ink_line, std::max(1.0, r * 0.08));
}
void g_plus(cairo_t* cr, double x, double y, double r, const Palette& p, int) {
  set_colour(cr, p.light);
  stroke_line(cr, x - r * 0.6, y, x + r * 0.6, y, r * 0.3);
  stroke_line(cr, x, y - r * 0.6, x, y + r * 0.6, r * 0.3);
}
void g_minus(cairo_t* cr, double x, double y, double r, const Palette& p, int) {
  set_colour(cr, p.light);
  stroke_line(cr, x - r * 0.6, y, x + r * 0.6, y, r * 0.3);
}
void g_bolt(cairo_t* cr, double x, double y, double r, const Palette& p, int) {
  cairo_move_to(cr, x + r * 0.2, y - r * 0.9);
  cairo_line_to(cr, x - r * 0.5, y + r * 0.1);
  cairo_line_to(cr, x, y + r * 0.1);
  cairo_line_to(cr, x - r * 0.2, y + r * 0.9);
  cairo_line_to(cr, x + r * 0.5, y - r * 0.15);
  cairo_line_to(cr, x, y - r * 0.15);
  cairo_close_path(cr);
  fill_outlined(cr, p.base, ink_line, std::max(1.0, r * 0.08));
}
void g_burst(cairo_t* cr, double x, double y, double r, const Palette& p, int frame) {
  // Only the last argument follows the frame; the radii and the eight points stay fixed, so the
  // burst keeps its size through a strip.
  star(cr, x, y, r * 0.9, r * 0.45, 8, frame * 0.2);
  fill_outlined(cr, p.base, p.dark, std::max(1.0, r * 0.08));
}
void g_skill(cairo_t* cr, double x, double y, double r, const Palette& p, int frame) {
  ellipse(cr, x, y, r * 0.9, r * 0.9);
  fill_outlined(cr, p.dark, p.base, std::max(1.5, r * 0.12));
  // The symbol gets a smaller radius than the 0.9 r disc beneath it, which leaves room for the
  // rim. It must come after the disc, whose fill would cover it.
  draw_skill_symbol(cr, x, y, r * 0.82, p, frame);  // each skill its own symbol
}
void g_talk(cairo_t* cr, double x, double y, double r, const Palette& p, int frame) {
  rounded_rect(cr, x - r * 0.8, y - r * 0.6, r * 1.6, r * 1.1, r * 0.3);
  fill_outlined(cr, p.light, ink_line, 1.5);
  for (int i = 0; i < 3; ++i) {
    // Lights the dots one by one over a cycle of four frames: frame 0 lights none, frame 1 the
    // left one, frame 2 two and frame 3 all three, then frame 4 starts again with none.
    set_colour(cr, i <= frame % 4 - 1 ? ink_line : p.base);
    ellipse(cr, x + (i - 1) * r * 0.45, y - r * 0.05, r * 0.12, r * 0.12);
    cairo_fill(cr);
  }
}
void g_pad(cairo_t* cr, double x, double y, double r, const Palette& p, int) {
  rounded_rect(cr, x - r * 0.9, y - r * 0.45, r * 1.8, r * 0.9, r * 0.4);
  fill_outlined(cr, p.base, ink_line, 1.5);
  set_colour(cr, ink_line);
  // This stroke and the next form the direction cross; both are centred about 0.42 r left of the
  // middle, opposite the round button on the right.
  stroke_line(cr, x - r * 0.6, y, x - r * 0.25, y, r * 0.12);
  stroke_line(cr, x - r * 0.42, y - r * 0.18, x - r * 0.42, y + r * 0.18, r * 0.12);
  ellipse(cr, x + r * 0.45, y, r * 0.12, r * 0.12);
  cairo_fill(cr);
}
void g_pad_button(cairo_t* cr, double x, double y, double r, const Palette& p, int frame) {
  // The frame picks the button's colour, so frame 5 shows the same one as frame 1. These colours
  // are fixed, and the palette supplies only the highlight. A negative frame would give a negative
  // remainder, which becomes a huge index and makes at() throw.
  constexpr std::array<Rgb, 4> face{Rgb{0.3, 0.7, 0.3}, Rgb{0.8, 0.25, 0.25}, Rgb{0.85, 0.75, 0.2}, Rgb{0.25, 0.45, 0.85}};
  ellipse(cr, x, y, r * 0.85, r * 0.85);
  fill_outlined(cr, face.at(static_cast<std::size_t>(frame % 4)), ink_line, 1.5);
  set_colour(cr, p.light, 0.8);
  ellipse(cr, x - r * 0.25, y - r * 0.25, r * 0.2, r * 0.2);
  cairo_fill(cr);
}
void g_trigger(cairo_t* cr, double x, double y, double r, const Palette& p, int frame) {
  rounded_rect(cr, x - r * 0.8, y - r * 0.5, r * 1.6, r * 1.0, r * 0.45);
  fill_outlined(cr, frame % 2 ? p.accent : p.base, ink_line, 1.5);
}
void g_hand(cairo_t* cr, double x, double y, double r, const Palette& p, int frame) {
  // Odd frames sit 0.15 r lower. Palm and finger both add this offset, so the hand moves as one
  // piece.
  const double press = (frame % 2) * r * 0.15;
  ellipse(cr, x, y + r * 0.3 + press, r * 0.55, r * 0.5);
  fill_outlined(cr, p.base, ink_line, 1.5);
  // The finger ends at 0.1 r below the centre while the palm begins 0.2 r above it, so they
  // overlap by 0.3 r and no gap shows.
  rounded_rect(cr, x - r * 0.15, y - r * 0.8 + press, r * 0.3, r * 0.9, r * 0.15);
  fill_outlined(cr, p.base, ink_line, 1.5);
}
void g_exclaim(cairo_t* cr, double x, double y, double r, const Palette& p, int) {
  set_colour(cr, p.base);
  stroke_line(cr, x, y - r * 0.75, x, y + r * 0.25, r * 0.3);
  ellipse(cr, x, y + r * 0.7, r * 0.17, r * 0.17);
  cairo_fill(cr);
}
void g_dot(cairo_t* cr, double x, double y, double r, const Palette& p, int) {
  ellipse(cr, x, y, r * 0.85, r * 0.85);
  fill_outlined(cr, p.base, p.light, std::max(1.0, r * 0.15));
}
void g_tent(cairo_t* cr, double x, double y, double r, const Palette& p, int frame) {
  cairo_move_to(cr, x, y - r * 0.8);
  cairo_line_to(cr, x + r * 0.85, y + r * 0.7);
  cairo_line_to(cr, x - r * 0.85, y + r * 0.7);
  cairo_close_path(cr);
  fill_outlined(cr, frame % 2 ? p.accent : p.base, ink_line, 1.5);
}
void g_portal(cairo_t* cr, double x, double y, double r, const Palette& p, int frame) {
  ellipse(cr, x, y, r * 0.6, r * 0.85);
  // The fill flips between light and dark on alternate frames while the rim keeps the base colour,
  // so the opening flickers inside a steady ring.
  fill_outlined(cr, frame % 2 ? p.light : p.dark, p.base, std::max(1.5, r * 0.2));
}
void g_gift(cairo_t* cr, double x, double y, double r, const Palette& p, int frame) {
  // Rocks the box over eight frames: upright at 0 and 4, tilted 0.15 radians (about 9 degrees)
  // clockwise at 2 and as far the other way at 6.
  const double tilt = std::sin(frame * pi / 4) * 0.15;
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, tilt);
  rounded_rect(cr, -r * 0.7, -r * 0.35, r * 1.4, r * 1.1, r * 0.1);
  fill_outlined(cr, p.base, ink_line, 1.5);
  set_colour(cr, p.accent);
  // Ribbon and lid go into one path and share one fill. They overlap between -0.35 r and -0.3 r,
  // so no seam opens between them.
  cairo_rectangle(cr, -r * 0.12, -r * 0.35, r * 0.24, r * 1.1);
  cairo_rectangle(cr, -r * 0.8, -r * 0.55, r * 1.6, r * 0.25);
  cairo_fill(cr);
  cairo_restore(cr);
}
void g_bag(cairo_t* cr, double x, double y, double r, const Palette& p, int frame) {
  // Repeats every four frames: frame 1 is 0.08 r lower, frame 3 as much higher, and frames 0 and 2
  // are at rest. Both parts below must add it to stay together.
  const double bob = std::sin(frame * pi / 2) * r * 0.08;
  ellipse(cr, x, y + r * 0.2 + bob, r * 0.75, r * 0.65);
  fill_outlined(cr, p.base, ink_line, 1.5);
  rounded_rect(cr, x - r * 0.35, y - r * 0.65 + bob, r * 0.7, r * 0.35, r * 0.1);
  fill_outlined(cr, p.dark, ink_line, 1.5);
}
void g_gear(cairo_t* cr, double x, double y, double r, const Palette& p, int frame) {
  // The inner radius is close to the outer one, which keeps the notches shallow so that the points
  // read as teeth.
  star(cr, x, y, r * 0.9, r * 0.65, 8, frame * 0.2);
  fill_outlined(cr, p.base, ink_line, 1.5);
  ellipse(cr, x, y, r * 0.3, r * 0.3);
  set_colour(cr, p.dark);
  cairo_fill(cr);
}
void g_key(cairo_t* cr, double x, double y, double r, const Palette& p, int frame) {
  rounded_rect(cr, x - r * 0.8, y - r * 0.8, r * 1.6, r * 1.6, r * 0.3);
  fill_outlined(cr, p.base, ink_line, 1.5);
  // Frames 0 to 3 point right, down, left and up. At half the radius the tip reaches 0.4 r, well
  // inside the cap's 0.8 r half width.
  arrow(cr, x, y, r * 0.5, frame * pi / 2);  // the frames are the keys of one set: arrows in turn
  set_colour(cr, ink_line);
  cairo_fill(cr);
}
void g_target(cairo_t* cr, double x, double y, double r, const Palette& p, int) {
  // Paints the largest disc first, with radii 0.9 r, 0.6 r and 0.3 r in base, light and base.
  // Counting upward would let the big disc cover the smaller ones.
  for (int i = 3; i >= 1; --i) {
    ellipse(cr, x, y, r * 0.3 * i, r * 0.3 * i);
    set_colour(cr, i % 2 ? p.base : p.light);
    cairo_fill(cr);
  }
}
void g_skull(cairo_t* cr, double x, double y, double r, const Palette& p, int) {
  ellipse(cr, x, y - r * 0.1, r * 0.75, r * 0.7);
  fill_outlined(cr, p.light, ink_line, 1.5);
  set_colour(cr, p.base);
  // side takes the values -1 and 1, placing the eyes evenly about the middle; the fill after the
  // loop paints them.
  for (int side = -1; side <= 1; side += 2) ellipse(cr, x + side * r * 0.3, y - r * 0.1, r * 0.18, r * 0.2);
  cairo_fill(cr);
}
void g_chest(cairo_t* cr, double x, double y, double r, const Palette& p, int frame) {
  rounded_rect(cr, x - r * 0.8, y - r * 0.3, r * 1.6, r * 1.0, r * 0.1);
  // Only frame 1 takes the accent; unlike the glyphs that test frame % 2, a frame 3 here is back
  // to the base colour.
  fill_outlined(cr, frame == 1 ? p.accent : p.base, ink_line, 1.5);
  rounded_rect(cr, x - r * 0.85, y - r * 0.7, r * 1.7, r * 0.45, r * 0.2);
  fill_outlined(cr, p.dark, ink_line, 1.5);
}
void g_sold(cairo_t* cr, double x, double y, double r, const Palette& p, int) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // Tilts the strip about 29 degrees, right end up. Its corners lie about 0.98 r from the centre,
  // so the shape stays within the radius at any angle.
  cairo_rotate(cr, -0.5);
  rounded_rect(cr, -r * 0.95, -r * 0.22, r * 1.9, r * 0.44, r * 0.1);
  fill_outlined(cr, p.base, p.dark, 2);
  cairo_restore(cr);
}
void g_stamp(cairo_t* cr, double x, double y, double r, const Palette& p, int) {
  ellipse(cr, x, y, r * 0.85, r * 0.85);
  // Ring and star are translucent, so what lies beneath shows through. The star reaches 0.5 r and
  // the ring starts at 0.79 r, so they never overlap into a denser patch.
  set_colour(cr, p.base, 0.85);
  cairo_set_line_width(cr, r * 0.12);
  cairo_stroke(cr);
  star(cr, x, y, r * 0.5, r * 0.22, 5, 0);
  set_colour(cr, p.base, 0.85);
  cairo_fill(cr);
}
void g_badge(cairo_t* cr, double x, double y, double r, const Palette& p, int) {
  rounded_rect(cr, x - r * 0.9, y - r * 0.7, r * 1.8, r * 1.4, r * 0.4);
  fill_outlined(cr, p.base, p.dark, 1.5);
}
void g_shop(cairo_t* cr, double x, double y, double r, const Palette& p, int frame) {
  for (int i = 0; i < 4; ++i) {
    cairo_rectangle(cr, x - r * 0.8 + i * r * 0.4, y - r * 0.7, r * 0.4, r * 0.45);
    // Neighbouring stripes alternate, and each further frame swaps the two colours, so the awning
    // seems to move. Four stripes of 0.4 r span exactly -0.8 r to 0.8 r.
    set_colour(cr, (i + frame) % 2 ? p.accent : p.base);
    cairo_fill(cr);
  }
  cairo_rectangle(cr, x - r * 0.65, y - r * 0.25, r * 1.3, r * 0.9);
  fill_outlined(cr, p.light, ink_line, 1.5);
}
void g_play(cairo_t* cr, double x, double y, double r, const Palette& p, int) {
  cairo_move_to(cr, x - r * 0.4, y - r * 0.6);
  cairo_line_to(cr, x + r * 0.6, y);
  cairo_line_to(cr, x - r * 0.4, y + r * 0.6);
  cairo_close_path(cr);
  fill_outlined(cr, p.light, ink_line, 1.5);
}
void g_skip(cairo_t* cr, double x, double y, double r, const Palette& p, int) {
  for (int i = 0; i < 2; ++i) {
    // Gives -0.35 r and 0.35 r, so the first triangle's tip touches the second one's back edge at
    // the centre. Both stay in one path and are painted together after the loop.
    const double dx = (i - 0.5) * r * 0.7;
    cairo_move_to(cr, x + dx - r * 0.35, y - r * 0.5);
    cairo_line_to(cr, x + dx + r * 0.35, y);
    cairo_line_to(cr, x + dx - r * 0.35, y + r * 0.5);
    cairo_close_path(cr);
  }
  fill_outlined(cr, p.light, ink_line, 1.5);
}
void g_tab(cairo_t* cr, double x, double y, double r, const Palette& p, int frame) {
  ellipse(cr, x, y, r * 0.35, r * 0.35);
  set_colour(cr, frame == 1 ? p.accent : p.light, 0.9);
  cairo_fill(cr);
}

struct NamedGlyph {
  std::string_view name;
  GlyphFn fn;
};
// The size must match the number of entries. Too many fail to compile, while too few leave a last
// entry with an empty name and a null function, which an empty glyph name would then match and
// call.
constexpr std::array<NamedGlyph, 41> glyphs{{
    {"back", g_back}, {"arrow_up", g_up}, {"arrow_down", g_down}, {"arrow_right", g_right}, {"close", g_close},
    {"coin", g_coin}, {"crystal", g_crystal}, {"lock", g_lock}, {"sword", g_sword}, {"shield", g_shield},
    {"star", g_star}, {"heart", g_heart}, {"plus", g_plus}, {"minus", g_minus}, {"bolt", g_bolt},
    {"burst", g_burst}, {"skill", g_skill}, {"talk", g_talk}, {"pad", g_pad}, {"pad_button", g_pad_button},
    {"trigger", g_trigger}, {"hand", g_hand}, {"exclaim", g_exclaim}, {"dot", g_dot}, {"tent", g_tent},
    {"portal", g_portal}, {"gift", g_gift}, {"bag", g_bag}, {"gear", g_gear}, {"key", g_key},
    {"target", g_target}, {"skull", g_skull}, {"chest", g_chest}, {"sold", g_sold}, {"stamp", g_stamp},
    {"badge", g_badge}, {"shop", g_shop}, {"play", g_play}, {"skip", g_skip}, {"tab", g_tab},
    {"arrow_left", g_left},
}};

}  // namespace

// Finds the glyph by exact, case-sensitive name and throws when there is none, before anything is
// painted. Glyphs change the colour and line width on cr without putting them back, so a caller
// must set its own before it paints again.
void draw_glyph(cairo_t* cr, const std::string& glyph, double cx, double cy, double r, const Palette& p, int frame) {
  for (const NamedGlyph& g : glyphs)
    if (g.name == glyph) return g.fn(cr, cx, cy, r, p, frame);
  throw std::runtime_error("unknown glyph '" + glyph + "'");
}

}  // namespace asset_gen
