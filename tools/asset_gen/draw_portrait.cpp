// Portraits for the dialogue balloon and the bars: a head and shoulders, each frame another expression.
#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string_view>

#include "tools/asset_gen/frame.hpp"

namespace asset_gen {

// Paints from back to front: card, shoulders, petals or horns, head, helmet or hair, then eyes and
// mouth. The order matters, since each shape covers what lies beneath it.
void draw_portrait(const Frame& f) {
  cairo_t* cr = f.cr;
  // The shorter side sets the head's size: a 100 by 100 frame gives r = 28.
  const double w = f.w(), h = f.h(), r = std::min(w, h) * 0.28;
  const double cx = w * 0.5, cy = h * 0.42;
  const std::string feature = f.param("feature");
  // A name added here passes the check but draws a plain head until a branch below handles it.
  constexpr std::array<std::string_view, 5> features{"hair", "helmet", "big_eyes", "horns", "petals"};
  if (std::find(features.begin(), features.end(), feature) == features.end())
    throw std::runtime_error(f.picture.file + ": unknown portrait feature '" + feature + "'");
  const bool person = feature == "helmet" || feature == "hair";

  set_colour(cr, f.colours.dark, 0.25);
  rounded_rect(cr, 1, 1, w - 2, h - 2, std::min(w, h) * 0.08);
  cairo_fill(cr);
  ellipse(cr, cx, h * 0.98, w * 0.42, h * 0.3);  // shoulders
  fill_outlined(cr, f.colours.base, ink_line, 2);
  if (feature == "petals")
    for (int i = 0; i < 8; ++i) {
      // Petal centres lie on the head's circle, 45 degrees apart, so the head drawn later hides
      // their inner parts.
      ellipse(cr, cx + std::cos(i * pi / 4) * r, cy + std::sin(i * pi / 4) * r, r * 0.5, r * 0.5);
      fill_outlined(cr, f.colours.light, ink_line, 1.5);
    }
  if (feature == "horns") {
    set_colour(cr, f.colours.accent);
    cairo_set_line_width(cr, r * 0.25);
    cairo_new_path(cr);
    // Cairo's angles turn clockwise on screen, as y points down, so pi to 2 pi is the upper half.
    // This arc is the left horn.
    cairo_arc(cr, cx, cy - r * 0.2, r * 1.2, pi * 1.1, pi * 1.35);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy - r * 0.2, r * 1.2, pi * 1.65, pi * 1.9);
    cairo_stroke(cr);
  }
  ellipse(cr, cx, cy, r, r * 1.05);
  fill_outlined(cr, person ? skin_tone : f.colours.base, ink_line, 2);
  if (feature == "helmet") {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r * 1.05, pi, 2 * pi);
    cairo_close_path(cr);
    fill_outlined(cr, Rgb{0.75, 0.76, 0.8}, ink_line, 2);
  } else if (feature == "hair") {
    cairo_new_path(cr);
    // Closing the arc gives a straight fringe at about cy - 0.26r, just above the ordinary eyes,
    // whose tops reach cy - 0.18r.
    cairo_arc(cr, cx, cy - r * 0.1, r * 1.02, pi * 1.05, pi * 1.95);
    cairo_close_path(cr);
    fill_outlined(cr, f.colours.dark, ink_line, 2);
  }
  const double eye = feature == "big_eyes" ? r * 0.22 : r * 0.1;
  for (int side = -1; side <= 1; side += 2) {
    set_colour(cr, feature == "big_eyes" ? Rgb{1, 1, 1} : ink_line);
    ellipse(cr, cx + side * r * 0.38, cy - r * 0.05, eye, eye * 1.3);
    cairo_fill(cr);
  }
  // Expression by frame: smile, neutral, open, frown, surprise.
  set_colour(cr, ink_line);
  // Keeps the mouth at least 1.5 thick once r falls below 18.75.
  cairo_set_line_width(cr, std::max(1.5, r * 0.08));
  cairo_new_path(cr);
  // Expressions repeat every five frames, so frame 5 smiles like frame 0.
  switch (f.index % 5) {
    case 0: cairo_arc(cr, cx, cy + r * 0.3, r * 0.3, 0.2 * pi, 0.8 * pi); cairo_stroke(cr); break;
    case 1: stroke_line(cr, cx - r * 0.25, cy + r * 0.5, cx + r * 0.25, cy + r * 0.5, r * 0.08); break;
    case 2: ellipse(cr, cx, cy + r * 0.5, r * 0.2, r * 0.15); cairo_fill(cr); break;
    // The upper part of a circle centred lower down, so the corners of the mouth droop.
    case 3: cairo_arc(cr, cx, cy + r * 0.8, r * 0.3, 1.2 * pi, 1.8 * pi); cairo_stroke(cr); break;
    default: ellipse(cr, cx, cy + r * 0.5, r * 0.1, r * 0.18); cairo_fill(cr); break;
  }
}


}  // namespace asset_gen
