// The skill icons: frame N is skill N's symbol (frame 0, the empty slot, only the disc), drawn in the strip's
// palette so the learned and the dimmed strips show the same symbols.
#include <array>
#include <cmath>

#include "tools/asset_gen/frame.hpp"

namespace asset_gen {
namespace {

using SymbolFn = void (*)(cairo_t*, double x, double y, double r, const Palette& p);

// A crescent cut: the arc of a slash from angle a0 to a1, thick in the middle.
void slash(cairo_t* cr, double x, double y, double r, double a0, double a1, Rgb c) {
  cairo_new_path(cr);
  cairo_arc(cr, x, y, r, a0, a1);
  cairo_arc_negative(cr, x + std::cos((a0 + a1) / 2) * r * 0.25, y + std::sin((a0 + a1) / 2) * r * 0.25, r * 0.92, a1, a0);
  cairo_close_path(cr);
  fill_outlined(cr, c, ink_line, 1.2);
}
void blade(cairo_t* cr, double x, double y, double r, double turn, const Palette& p) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, turn);
  polygon(cr, 0, 0, r, {{-0.1, 0.3}, {-0.1, -0.7}, {0.0, -0.9}, {0.1, -0.7}, {0.1, 0.3}});
  fill_outlined(cr, p.light, ink_line, 1.2);
  stroke_line(cr, -r * 0.3, r * 0.32, r * 0.3, r * 0.32, r * 0.1);
  set_colour(cr, p.accent);
  stroke_line(cr, 0, r * 0.4, 0, r * 0.65, r * 0.1);
  cairo_restore(cr);
}

void s_thrust(cairo_t* cr, double x, double y, double r, const Palette& p) {  // a dashing cut
  set_colour(cr, p.accent, 0.9);
  for (int i = 0; i < 3; ++i) stroke_line(cr, x - r * 0.8, y - r * 0.25 + i * r * 0.25, x - r * 0.35, y - r * 0.25 + i * r * 0.25, r * 0.08);
  blade(cr, x + r * 0.1, y, r * 0.85, pi / 2, p);
}
void s_wind(cairo_t* cr, double x, double y, double r, const Palette& p) {  // a crescent of wind flying off
  slash(cr, x - r * 0.3, y, r * 0.8, -pi * 0.4, pi * 0.4, p.light);
  set_colour(cr, p.accent, 0.8);
  stroke_line(cr, x - r * 0.75, y - r * 0.3, x - r * 0.35, y - r * 0.3, r * 0.07);
  stroke_line(cr, x - r * 0.75, y + r * 0.3, x - r * 0.35, y + r * 0.3, r * 0.07);
}
void s_spin(cairo_t* cr, double x, double y, double r, const Palette& p) {  // a blade in a circling cut
  slash(cr, x, y, r * 0.75, 0, pi * 1.5, p.accent);
  polygon(cr, x, y, r, {{0.1, -0.95}, {0.1, -0.45}, {0.4, -0.7}});
  fill_outlined(cr, p.accent, ink_line, 1);
  blade(cr, x, y, r * 0.6, pi / 4, p);
}
void s_storm(cairo_t* cr, double x, double y, double r, const Palette& p) {  // a flurry of crossing cuts
  constexpr std::array<double, 3> turns{-0.5, 0.55, 1.6};
  for (const double t : turns) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, t);
    polygon(cr, 0, 0, r, {{-0.95, 0.0}, {0.0, -0.11}, {0.95, 0.0}, {0.0, 0.11}});
    cairo_restore(cr);
    fill_outlined(cr, p.light, ink_line, 1.1);
  }
  star(cr, x + r * 0.55, y - r * 0.55, r * 0.22, r * 0.07, 4, 0);
  fill_outlined(cr, p.accent, ink_line, 1);
}
void s_rising(cairo_t* cr, double x, double y, double r, const Palette& p) {  // a whirlwind that lifts
  for (int i = 0; i < 4; ++i) {
    ellipse(cr, x, y + r * (0.55 - i * 0.35), r * (0.2 + i * 0.15), r * 0.1);
    set_colour(cr, p.accent, 0.9);
    cairo_set_line_width(cr, r * 0.09);
    cairo_stroke(cr);
  }
  polygon(cr, x, y, r, {{0.0, -0.95}, {0.3, -0.55}, {-0.3, -0.55}});
  fill_outlined(cr, p.light, ink_line, 1);
  set_colour(cr, p.light);
  stroke_line(cr, x, y - r * 0.6, x, y + r * 0.7, r * 0.1);
}
void s_wave(cairo_t* cr, double x, double y, double r, const Palette& p) {  // a great wave of energy
  cairo_move_to(cr, x - r * 0.85, y + r * 0.6);
  cairo_curve_to(cr, x - r * 0.6, y - r * 0.2, x - r * 0.1, y - r * 0.9, x + r * 0.55, y - r * 0.6);
  cairo_curve_to(cr, x + r * 0.15, y - r * 0.55, x - r * 0.05, y - r * 0.2, x + r * 0.3, y - r * 0.1);
  cairo_curve_to(cr, x + r * 0.5, y - r * 0.05, x + r * 0.8, y + r * 0.2, x + r * 0.85, y + r * 0.6);
  cairo_close_path(cr);
  fill_outlined(cr, p.light, ink_line, 1.2);
  set_colour(cr, p.accent, 0.9);
  stroke_line(cr, x - r * 0.85, y + r * 0.75, x + r * 0.85, y + r * 0.75, r * 0.1);
}
void s_block(cairo_t* cr, double x, double y, double r, const Palette& p) {  // a raised guard
  draw_glyph(cr, "shield", x, y, r * 0.85, Palette{p.light, ink_line, p.light, p.accent}, 0);
  blade(cr, x, y + r * 0.05, r * 0.55, 0, p);
}
void s_blaze(cairo_t* cr, double x, double y, double r, const Palette& p) {  // a blade burning with heat
  cairo_move_to(cr, x, y + r * 0.6);
  cairo_curve_to(cr, x - r * 0.8, y + r * 0.3, x - r * 0.5, y - r * 0.4, x - r * 0.2, y - r * 0.9);
  cairo_curve_to(cr, x - r * 0.1, y - r * 0.5, x + r * 0.1, y - r * 0.5, x + r * 0.3, y - r * 0.8);
  cairo_curve_to(cr, x + r * 0.5, y - r * 0.3, x + r * 0.8, y + r * 0.3, x, y + r * 0.6);
  fill_outlined(cr, Rgb{0.95, 0.5, 0.18}, ink_line, 1.2);
  blade(cr, x, y, r * 0.7, pi / 5, p);
}

constexpr std::array<SymbolFn, 8> symbols{s_thrust, s_wind, s_spin, s_storm, s_rising, s_wave, s_block, s_blaze};

}  // namespace

void draw_skill_symbol(cairo_t* cr, double x, double y, double r, const Palette& p, int frame) {
  if (frame < 1 || frame > static_cast<int>(symbols.size())) return;  // the empty slot
  symbols[static_cast<std::size_t>(frame - 1)](cr, x, y, r, p);
}

}  // namespace asset_gen
