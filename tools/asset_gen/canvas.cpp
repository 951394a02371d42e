/*
 * Gives the drawing code its Cairo helpers and its access to a picture's look. The shape helpers
 * only add to the current path, and the caller then fills or strokes it; stroke_line,
 * fill_outlined and radial_glow paint at once and use the path up. Colour, line width, cap and
 * join stay set on the context afterwards, so later drawing inherits them.
 */
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "tools/asset_gen/frame.hpp"

namespace asset_gen {

// A string comes back without quotes and any other JSON value as its text, so 3 gives "3".
std::string Frame::param(const char* key) const {
  const auto& look = picture.look;
  if (!look.contains(key)) throw std::runtime_error(picture.file + ": look needs '" + key + "'");
  const auto& v = look.at(key);
  return v.is_string() ? v.get<std::string>() : v.dump();
}

// A missing key, a fraction such as 2.5 or a quoted "3" gives the fallback.
int Frame::number(const char* key, int fallback) const {
  const auto& look = picture.look;
  return look.contains(key) && look.at(key).is_number_integer() ? look.at(key).get<int>() : fallback;
}

void set_colour(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Keeps the corner arcs from overlapping: w = 40, h = 10, r = 8 gives r = 5.
  r = std::min(r, std::min(w, h) / 2);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -pi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, pi / 2);
  cairo_arc(cr, x + r, y + h - r, r, pi / 2, pi);
  cairo_arc(cr, x + r, y + r, r, pi, 3 * pi / 2);
  cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  // A zero scale would put the Cairo context into an error state, so a flat ellipse adds no path.
  if (rx <= 0 || ry <= 0) return;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * pi);
  // Restoring before the caller strokes keeps the line width even instead of stretched.
  cairo_restore(cr);
}

void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < points * 2; ++i) {
    // Five points give ten corners 36 degrees apart, the first straight up when turn is 0.
    const double a = turn + pi * i / points - pi / 2;
    const double r = (i % 2 == 0) ? outer : inner;
    cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

void polygon(cairo_t* cr, double cx, double cy, double r, std::initializer_list<std::array<double, 2>> points) {
  cairo_new_sub_path(cr);
  for (const auto& p : points) cairo_line_to(cr, cx + r * p[0], cy + r * p[1]);
  cairo_close_path(cr);
}

void stroke_line(cairo_t* cr, double x0, double y0, double x1, double y1, double width) {
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_stroke(cr);
}

void fill_outlined(cairo_t* cr, Rgb fill, Rgb outline, double line_width) {
  set_colour(cr, fill);
  cairo_fill_preserve(cr);
  set_colour(cr, outline);
  cairo_set_line_width(cr, line_width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void radial_glow(cairo_t* cr, double cx, double cy, double radius, Rgb c, double alpha) {
  if (radius <= 0) return;
  cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
  cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, alpha);
  // The same colour at zero alpha lets the edge fade without a dark rim.
  cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
  cairo_set_source(cr, g);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, radius, 0, 2 * pi);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

}  // namespace asset_gen
