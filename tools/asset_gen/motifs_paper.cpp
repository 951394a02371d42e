// Books, boxes and papers: the skill book, the boxes of five ranks, the smith's orders and the hunt notices,
// and the small figures of the hunted that a notice shows.
#include <algorithm>
#include <array>
#include <cmath>

#include "tools/asset_gen/item_motifs.hpp"

namespace asset_gen {
namespace {

// A closed book, its cover studded with as many gems as its grade.
void book(const Pen& pen) {
  const double x = pen.x, y = pen.y, r = pen.r;
  cairo_t* cr = pen.cr;
  // The page block goes down first, shifted 0.15r right of the cover and 0.08r below it, so only a
  // thin edge of pages shows once the cover is painted over it.
  rounded_rect(cr, x - r * 0.55, y - r * 0.72, r * 1.25, r * 1.5, r * 0.08);
  pen.fill(Rgb{0.95, 0.92, 0.84});
  rounded_rect(cr, x - r * 0.7, y - r * 0.8, r * 1.25, r * 1.5, r * 0.1);
  pen.fill(pen.p.base);
  rounded_rect(cr, x - r * 0.7, y - r * 0.8, r * 0.25, r * 1.5, r * 0.08);
  pen.fill(pen.p.dark);
  draw_glyph(cr, "sword", x + r * 0.05, y - r * 0.2, r * 0.38, Palette{pen.p.accent, ink_line, pen.p.light, pen.p.light}, 0);
  for (int i = 0; i < pen.grade; ++i) {
    // Gems are centred at 0.05r, the middle of the cover right of its spine (-0.45r to 0.55r).
    // Grade 3 puts them at -0.19r, 0.05r and 0.29r; grade 2 at -0.07r and 0.17r; a grade of 0
    // draws none.
    const double gx = x + r * (0.05 + (i - (pen.grade - 1) / 2.0) * 0.24);
    star(cr, gx, y + r * 0.42, r * 0.12, r * 0.06, 4, 0);
    pen.fill(pen.p.accent);
  }
}

// A box: a wooden crate at grade 1, banded at 2, then a chest in the metal of its rank with more trim.
void box(const Pen& pen) {
  // The centre is lowered by 0.1r once here, so the coordinates below are relative to the shifted
  // point.
  const double x = pen.x, y = pen.y + pen.r * 0.1, r = pen.r;
  cairo_t* cr = pen.cr;
  const bool chest = pen.grade >= 3;
  if (chest) {
    // Any path left on the context is dropped before the lid is traced. The curve's control points
    // lie at -0.85r, but the lid itself peaks near -0.69r.
    cairo_new_path(cr);
    cairo_move_to(cr, x - r * 0.8, y - r * 0.2);
    cairo_curve_to(cr, x - r * 0.8, y - r * 0.85, x + r * 0.8, y - r * 0.85, x + r * 0.8, y - r * 0.2);
    cairo_close_path(cr);
  } else {
    rounded_rect(cr, x - r * 0.82, y - r * 0.55, r * 1.64, r * 0.35, r * 0.05);
  }
  pen.fill(mix(pen.p.base, Rgb{1, 1, 1}, 0.15));
  rounded_rect(cr, x - r * 0.8, y - r * 0.2, r * 1.6, r * 0.95, r * 0.06);
  pen.fill(pen.p.base);
  set_colour(cr, pen.p.dark);
  // Two seams, 0.12r and 0.44r below the centre, split the front into three planks.
  for (int i = 1; i < 3; ++i) stroke_line(cr, x - r * 0.75, y - r * 0.2 + i * r * 0.32, x + r * 0.75, y - r * 0.2 + i * r * 0.32, 1.2);
  if (pen.grade >= 2)
    for (const double side : {-1.0, 1.0}) {
      // Both band shapes end at 0.75r, level with the bottom of the body: -0.72 + 1.47 for a
      // chest, -0.55 + 1.3 for a crate. A change to either top needs the matching change in
      // height.
      rounded_rect(cr, x + side * r * 0.55 - r * 0.1, y - r * (chest ? 0.72 : 0.55), r * 0.2, r * (chest ? 1.47 : 1.3), r * 0.04);
      pen.fill(pen.p.accent);
    }
  if (chest) {
    rounded_rect(cr, x - r * 0.15, y - r * 0.35, r * 0.3, r * 0.35, r * 0.06);
    pen.fill(pen.p.accent);
    // Grade 3 has no sparkle, grade 4 has one on the left and grade 5 adds one on the right.
    for (int i = 0; i < pen.grade - 3; ++i) sparkle(cr, x + r * (i ? 0.55 : -0.55), y - r * 0.75, r * 0.22, Rgb{1, 1, 1});
  }
}

// A paper with a wax seal: the smith's order shows what it forges and its grade in stars; a hunt notice shows
// its quarry in red sights.
void paper(const Pen& pen) {
  const double x = pen.x, y = pen.y, r = pen.r;
  cairo_t* cr = pen.cr;
  polygon(cr, x, y, r, {{-0.7, -0.85}, {0.7, -0.85}, {0.75, 0.75}, {0.4, 0.88}, {-0.75, 0.85}});
  pen.fill(pen.p.base);
  // The rolled ends are painted after the sheet because they hide its top edge and its uneven
  // bottom, whose corners lie between 0.75r and 0.88r; each roll covers 0.75r to 0.95r.
  for (const double end : {-1.0, 1.0}) {
    rounded_rect(cr, x - r * 0.85, y + end * r * 0.85 - r * 0.1, r * 1.7, r * 0.2, r * 0.1);
    pen.fill(pen.p.dark);
  }
}
// Makes the pen for the picture inside a paper, on the same cairo context. The offsets are in
// drawing units, while size is a fraction of the outer radius. The outer grade and inset are not
// passed on, and a palette name the table lacks makes palette_named throw.
Pen inset_pen(const Pen& pen, double dx, double dy, double size) {
  return Pen(pen.cr, pen.x + dx, pen.y + dy, pen.r * size,
             palette_named(pen.inset_palette.empty() ? "item_parchment" : pen.inset_palette));
}
void order(const Pen& pen) {
  paper(pen);
  cairo_t* cr = pen.cr;
  // The inset's nominal circle spans -0.76r to 0.40r, which leaves the lower part of the sheet for
  // the stars.
  if (!pen.inset.empty()) draw_motif(pen.inset, inset_pen(pen, 0, -pen.r * 0.18, 0.58));
  // The clamp gives even grade 0 one star and stops at five. Five stars are centred from -0.52r to
  // 0.52r, so with their 0.13r arms they still fit the sheet, whose top corners are at 0.7r.
  const int n = std::clamp(pen.grade, 1, 5);
  for (int i = 0; i < n; ++i) {
    star(cr, pen.x + pen.r * (i - (n - 1) / 2.0) * 0.26, pen.y + pen.r * 0.5, pen.r * 0.13, pen.r * 0.06, 5, 0);
    fill_outlined(cr, Rgb{0.94, 0.75, 0.24}, ink_line, 1);
  }
}
void hunt(const Pen& pen) {
  paper(pen);
  cairo_t* cr = pen.cr;
  ellipse(cr, pen.x, pen.y - pen.r * 0.05, pen.r * 0.55, pen.r * 0.55);
  set_colour(cr, pen.p.accent);
  cairo_set_line_width(cr, pen.r * 0.09);
  cairo_stroke(cr);
  for (int i = 0; i < 4; ++i) {  // the sights' ticks
    // The four angles are quarter turns. Each tick runs from 0.45r to 0.7r and so crosses the ring
    // at 0.55r; cy repeats the ring's raised centre, and the two must move together.
    const double a = i * pi / 2, c = std::cos(a), s = std::sin(a), cy = pen.y - pen.r * 0.05;
    stroke_line(cr, pen.x + c * pen.r * 0.45, cy + s * pen.r * 0.45, pen.x + c * pen.r * 0.7, cy + s * pen.r * 0.7, pen.r * 0.08);
  }
  // The quarry comes last, over the sights and on their centre. Its radius of 0.42r stays just
  // inside the 0.45r where the ticks begin.
  if (!pen.inset.empty()) draw_motif(pen.inset, inset_pen(pen, 0, -pen.r * 0.05, 0.42));
}

// The small figures of the hunted.
void critter(const Pen& pen) {  // a round beast with eyes and little feet
  const double x = pen.x, y = pen.y, r = pen.r;
  cairo_t* cr = pen.cr;
  // Feet before body: the body's ellipse then covers their tops and only the toes stick out.
  for (const double side : {-1.0, 1.0}) {
    ellipse(cr, x + side * r * 0.4, y + r * 0.75, r * 0.25, r * 0.15);
    pen.fill(pen.p.dark);
  }
  ellipse(cr, x, y, r * 0.8, r * 0.75);
  pen.fill(pen.p.base);
  for (const double side : {-1.0, 1.0}) {
    ellipse(cr, x + side * r * 0.3, y - r * 0.15, r * 0.16, r * 0.2);
    pen.fill(Rgb{1, 1, 1});
    // The pupils sit a little nearer the middle and lower than the whites, at 0.27r against 0.3r.
    ellipse(cr, x + side * r * 0.27, y - r * 0.1, r * 0.07, r * 0.1);
    set_colour(cr, ink_line);
    cairo_fill(cr);
  }
  set_colour(cr, ink_line);
  stroke_line(cr, x - r * 0.2, y + r * 0.35, x + r * 0.2, y + r * 0.35, 1.2);
}
void fist(const Pen& pen) {
  const double x = pen.x, y = pen.y, r = pen.r;
  cairo_t* cr = pen.cr;
  rounded_rect(cr, x - r * 0.7, y - r * 0.5, r * 1.4, r * 1.0, r * 0.3);
  pen.fill(pen.p.base);
  set_colour(cr, ink_line);
  for (int i = 1; i < 4; ++i) stroke_line(cr, x - r * 0.7 + i * r * 0.35, y - r * 0.5, x - r * 0.7 + i * r * 0.35, y - r * 0.1, 1.2);
  // The wrist starts at 0.45r, just above the fist's lower edge at 0.5r, so no gap opens between
  // them.
  rounded_rect(cr, x - r * 0.5, y + r * 0.45, r * 1.0, r * 0.45, r * 0.1);
  pen.fill(pen.p.dark);
}
void spear(const Pen& pen) {
  const double x = pen.x, y = pen.y, r = pen.r;
  cairo_t* cr = pen.cr;
  // The shaft is stroked twice on the same line: ink at 0.2r, then the base colour at 0.1r, which
  // leaves a rim of 0.05r on each side. The head is drawn afterwards and hides the shaft's blunt
  // end.
  set_colour(cr, ink_line);
  stroke_line(cr, x - r * 0.8, y + r * 0.8, x + r * 0.4, y - r * 0.4, r * 0.2);
  set_colour(cr, pen.p.base);
  stroke_line(cr, x - r * 0.8, y + r * 0.8, x + r * 0.4, y - r * 0.4, r * 0.1);
  polygon(cr, x, y, r, {{0.9, -0.9}, {0.55, -0.15}, {0.15, -0.55}});
  pen.fill(Rgb{0.8, 0.82, 0.88});
}
void sack(const Pen& pen) {  // a sack of stolen coins
  const double x = pen.x, y = pen.y, r = pen.r;
  cairo_t* cr = pen.cr;
  cairo_move_to(cr, x - r * 0.25, y - r * 0.55);
  cairo_curve_to(cr, x - r * 0.95, y - r * 0.1, x - r * 0.9, y + r * 0.85, x, y + r * 0.85);
  cairo_curve_to(cr, x + r * 0.9, y + r * 0.85, x + r * 0.95, y - r * 0.1, x + r * 0.25, y - r * 0.55);
  cairo_close_path(cr);
  pen.fill(Rgb{0.62, 0.46, 0.3});
  draw_glyph(cr, "coin", x, y + r * 0.25, r * 0.4, palette_named("gold"), 0);
  // The tied top ends at -0.55r, exactly on the straight line that closes the sack's outline, and
  // is painted last to cover that line.
  rounded_rect(cr, x - r * 0.35, y - r * 0.85, r * 0.7, r * 0.3, r * 0.1);
  pen.fill(Rgb{0.62, 0.46, 0.3});
}
void satchel(const Pen& pen) { draw_glyph(pen.cr, "bag", pen.x, pen.y, pen.r, pen.p, 0); }
void bee(const Pen& pen) {
  const double x = pen.x, y = pen.y, r = pen.r;
  cairo_t* cr = pen.cr;
  for (const double side : {-1.0, 1.0}) {
    ellipse(cr, x + side * r * 0.25, y - r * 0.55, r * 0.28, r * 0.4);
    set_colour(cr, Rgb{0.9, 0.96, 1.0}, 0.85);
    // Filling with preserve keeps the wing's path, so the stroke below can outline the same
    // ellipse.
    cairo_fill_preserve(cr);
    set_colour(cr, ink_line);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  ellipse(cr, x, y + r * 0.1, r * 0.55, r * 0.7);
  pen.fill(pen.p.base);
  // The body's ellipse is traced again as a clip, so the stripes can be plain rectangles wider
  // than the bee. The restore has to come before the sting, which reaches 1.0r while the clip ends
  // at 0.8r.
  cairo_save(cr);
  ellipse(cr, x, y + r * 0.1, r * 0.55, r * 0.7);
  cairo_clip(cr);
  set_colour(cr, ink_line);
  for (int i = 0; i < 2; ++i) cairo_rectangle(cr, x - r, y - r * 0.15 + i * r * 0.45, r * 2, r * 0.18);
  cairo_fill(cr);
  cairo_restore(cr);
  polygon(cr, x, y, r, {{-0.12, 0.75}, {0.12, 0.75}, {0.0, 1.0}});
  pen.fill(ink_line);
}
void hive(const Pen& pen) {
  const double x = pen.x, y = pen.y, r = pen.r;
  cairo_t* cr = pen.cr;
  // Counts down so that each higher ring overlaps the one beneath: rings are 0.5r tall but only
  // 0.4r apart. The half-widths from the top are 0.57r, 0.75r, 0.75r and 0.57r.
  for (int i = 3; i >= 0; --i) {
    ellipse(cr, x, y - r * 0.55 + i * r * 0.4, r * (0.45 + (i == 1 || i == 2 ? 0.3 : 0.12)), r * 0.25);
    pen.fill(i % 2 ? pen.p.base : pen.p.light);
  }
  ellipse(cr, x, y + r * 0.2, r * 0.14, r * 0.12);
  pen.fill(ink_line);
}
void fish(const Pen& pen) {
  const double x = pen.x, y = pen.y, r = pen.r;
  cairo_t* cr = pen.cr;
  // The tail's tip at 0.5r lies under the body, which reaches 0.6r, so the tail must be drawn
  // first.
  polygon(cr, x, y, r, {{0.5, 0.0}, {0.95, -0.4}, {0.95, 0.4}});
  pen.fill(pen.p.dark);
  ellipse(cr, x - r * 0.1, y, r * 0.7, r * 0.45);
  pen.fill(pen.p.base);
  ellipse(cr, x - r * 0.45, y - r * 0.1, r * 0.08, r * 0.08);
  pen.fill(Rgb{1, 1, 1});
  set_colour(cr, pen.p.accent);
  // Three teeth side by side, each 0.12r wide, from 0.75r to 0.39r left of the centre. They form
  // one path, and the fill closes each triangle by itself.
  for (int i = 0; i < 3; ++i) {
    cairo_move_to(cr, x - r * (0.75 - i * 0.12), y + r * 0.1);
    cairo_line_to(cr, x - r * (0.69 - i * 0.12), y + r * 0.25);
    cairo_line_to(cr, x - r * (0.63 - i * 0.12), y + r * 0.1);
  }
  cairo_fill(cr);
}

// The array size has to follow the rows: one row too many does not compile, while too large a size
// leaves default entries at the end.
constexpr std::array<NamedMotif, 12> table{{
    {"book", book}, {"box", box}, {"order", order}, {"hunt", hunt}, {"critter", critter}, {"fist", fist},
    {"spear", spear}, {"sack", sack}, {"satchel", satchel}, {"bee", bee}, {"hive", hive}, {"fish", fish},
}};

}  // namespace

// The span points at a table with static storage, so it stays valid for the whole run.
std::span<const NamedMotif> paper_motifs() { return table; }

}  // namespace asset_gen
