// Item pictures: the look's motif drawn in its palette, then the family's trim over it. The look gives
// "motif", "palette" and optionally "grade", "mark", "trim", "inset" and "inset_palette".
#include <array>
#include <cmath>
#include <stdexcept>

#include "tools/asset_gen/item_motifs.hpp"

namespace asset_gen {
namespace {

// Vines wound round the piece.
void trim_vine(const Pen& pen) {
  cairo_t* cr = pen.cr;
  const double x = pen.x, y = pen.y, r = pen.r;
  set_colour(cr, Rgb{0.2, 0.48, 0.22});
  cairo_set_line_width(cr, r * 0.09);
  // The stem is one path of two curves joined at (x + 0.1r, y - 0.4r), climbing from lower left to
  // upper right.
  cairo_move_to(cr, x - r * 0.8, y + r * 0.7);
  cairo_curve_to(cr, x - r * 0.2, y + r * 0.1, x - r * 0.6, y - r * 0.3, x + r * 0.1, y - r * 0.4);
  cairo_curve_to(cr, x + r * 0.5, y - r * 0.45, x + r * 0.3, y - r * 0.8, x + r * 0.75, y - r * 0.8);
  cairo_stroke(cr);
  // Leaf centres as fractions of r from the middle, y growing downwards. They are placed by hand
  // along the stem, so a change to the curves above needs new offsets here.
  constexpr std::array<std::array<double, 2>, 3> leaves{{{-0.45, 0.2}, {0.05, -0.42}, {0.55, -0.75}}};
  for (const auto& l : leaves) {
    ellipse(cr, x + r * l[0], y + r * l[1], r * 0.14, r * 0.09);
    fill_outlined(cr, Rgb{0.45, 0.75, 0.3}, ink_line, 1);
  }
}
// Flowers dotted over leather.
void trim_flowers(const Pen& pen) {
  constexpr std::array<std::array<double, 2>, 3> at{{{-0.3, -0.2}, {0.3, 0.1}, {-0.05, 0.45}}};
  for (const auto& a : at) {
    star(pen.cr, pen.x + pen.r * a[0], pen.y + pen.r * a[1], pen.r * 0.16, pen.r * 0.08, 5, 0);
    fill_outlined(pen.cr, Rgb{0.96, 0.6, 0.75}, ink_line, 1);
    ellipse(pen.cr, pen.x + pen.r * a[0], pen.y + pen.r * a[1], pen.r * 0.05, pen.r * 0.05);
    set_colour(pen.cr, Rgb{0.98, 0.85, 0.3});
    cairo_fill(pen.cr);
  }
}
// Dents and scratches of age.
void trim_worn(const Pen& pen) {
  set_colour(pen.cr, ink_line, 0.7);
  // Each row is one scratch: start x, start y, end x, end y, in fractions of r.
  constexpr std::array<std::array<double, 4>, 3> cuts{{{-0.4, -0.3, -0.15, -0.1}, {0.2, 0.1, 0.4, 0.25},
                                                       {-0.2, 0.35, 0.0, 0.5}}};
  for (const auto& c : cuts)
    stroke_line(pen.cr, pen.x + pen.r * c[0], pen.y + pen.r * c[1], pen.x + pen.r * c[2], pen.y + pen.r * c[3], 1.3);
}
// The polish that catches the sun.
void trim_glint(const Pen& pen) {
  sparkle(pen.cr, pen.x + pen.r * 0.55, pen.y - pen.r * 0.6, pen.r * 0.28, Rgb{1, 1, 0.9});
  sparkle(pen.cr, pen.x - pen.r * 0.5, pen.y + pen.r * 0.45, pen.r * 0.18, Rgb{1, 1, 0.9});
}
// The dawn knights' rising sun.
void trim_sun(const Pen& pen) {
  // This r is the badge's own radius, 0.26 of the pen's, and hides nothing but the habit of
  // writing pen.r: every size below scales from it.
  const double x = pen.x + pen.r * 0.55, y = pen.y - pen.r * 0.6, r = pen.r * 0.26;
  star(pen.cr, x, y, r * 1.3, r * 0.7, 8, 0);
  fill_outlined(pen.cr, Rgb{0.98, 0.62, 0.2}, ink_line, 1);
  ellipse(pen.cr, x, y, r * 0.55, r * 0.55);
  set_colour(pen.cr, Rgb{1, 0.9, 0.45});
  cairo_fill(pen.cr);
}
// A gem set in the piece, the colour of its accent.
void trim_gem(const Pen& pen) {
  draw_glyph(pen.cr, "crystal", pen.x + pen.r * 0.55, pen.y - pen.r * 0.55, pen.r * 0.3,
             Palette{pen.p.accent, ink_line, Rgb{1, 1, 1}, pen.p.accent}, 0);
}
// Wood grain for the pieces cut from the forest's trees.
void trim_grain(const Pen& pen) {
  set_colour(pen.cr, pen.p.dark, 0.8);
  for (int i = 0; i < 3; ++i) {
    // Each move starts a separate subpath, so the single stroke after the loop draws all three
    // lines. They start at -0.35r, -0.05r and 0.25r from the middle.
    cairo_move_to(pen.cr, pen.x - pen.r * 0.35 + i * pen.r * 0.3, pen.y - pen.r * 0.4);
    cairo_curve_to(pen.cr, pen.x - pen.r * 0.25 + i * pen.r * 0.3, pen.y - pen.r * 0.1, pen.x - pen.r * 0.45 + i * pen.r * 0.3,
                   pen.y + pen.r * 0.1, pen.x - pen.r * 0.35 + i * pen.r * 0.3, pen.y + pen.r * 0.4);
  }
  // Cairo reads the width when it strokes, so setting it after the path is built still counts.
  cairo_set_line_width(pen.cr, 1.2);
  cairo_stroke(pen.cr);
}

constexpr std::array<NamedMotif, 7> trims{{
    {"vine", trim_vine}, {"flowers", trim_flowers}, {"worn", trim_worn}, {"glint", trim_glint}, {"sun", trim_sun},
    {"gem", trim_gem}, {"grain", trim_grain},
}};

// Three gold coins, the gold reward's picture.
void coins(const Pen& pen) {
  const Palette& g = palette_named("gold");
  // The middle coin (i = 1) sits at y - 0.05r and the outer two at y + 0.25r. They are drawn left
  // to right, so a later coin covers an earlier one where they overlap.
  for (int i = 0; i < 3; ++i)
    draw_glyph(pen.cr, "coin", pen.x + (i - 1) * pen.r * 0.4, pen.y + pen.r * 0.25 - (i == 1) * pen.r * 0.3, pen.r * 0.45, g, 0);
}
constexpr std::array<NamedMotif, 1> rewards{{{"coins", coins}}};

// The key is looked up first, so f.param is asked only for keys the look holds.
std::string text_or_empty(const Frame& f, const char* key) { return f.picture.look.contains(key) ? f.param(key) : ""; }

}  // namespace

// Searches the tables in the order listed and draws the first match, so a name present in two
// tables takes the earlier one.
void draw_motif(std::string_view name, const Pen& pen) {
  // The array is wrapped in a span because a braced list in a range-for needs one element type.
  for (const auto table : {food_motifs(), nature_motifs(), mineral_motifs(), gear_motifs(), paper_motifs(),
                           std::span<const NamedMotif>(rewards)})
    for (const NamedMotif& m : table)
      if (m.name == name) return m.fn(pen);
  throw std::runtime_error("unknown item motif '" + std::string(name) + "'");
}

void draw_item(const Frame& f) {
  // The radius follows the width alone: a picture 100 wide gets r = 45 about its centre, whatever
  // its height.
  Pen pen(f.cr, f.w() / 2, f.h() / 2, f.w() * 0.45, f.colours);
  pen.grade = f.number("grade", 1);
  pen.mark = text_or_empty(f, "mark");
  pen.inset = text_or_empty(f, "inset");
  pen.inset_palette = text_or_empty(f, "inset_palette");
  try {
    // The motif goes first so that the trim is painted over it; both share the same pen.
    draw_motif(f.param("motif"), pen);
    const std::string trim = text_or_empty(f, "trim");
    if (trim.empty()) return;
    for (const NamedMotif& t : trims)
      if (t.name == trim) return t.fn(pen);
    // Thrown inside the try, so it gains the file name below, as an unknown motif does.
    throw std::runtime_error("unknown trim '" + trim + "'");
  } catch (const std::runtime_error& e) {
    // Only runtime_error and its subclasses are given the picture's file name; other exceptions
    // pass through unchanged.
    throw std::runtime_error(f.picture.file + ": " + e.what());
  }
}

}  // namespace asset_gen
