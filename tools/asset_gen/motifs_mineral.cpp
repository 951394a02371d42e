// Things dug or forged: ore in its rock, bars, coal, cut gems, pearls and the upgrade fragments.
#include <array>
#include <cmath>

#include "tools/asset_gen/item_motifs.hpp"

namespace asset_gen {
namespace {

// Draws item pictures with cairo and offers them as a table of names and functions through
// mineral_motifs. A motif takes its centre, size and colours from the Pen and paints back to
// front, so the order of its calls decides what covers what. Coordinates are fractions of r, with
// y growing downwards. lump is a path builder: it leaves an outline on the context, and its caller
// has to paint that before starting another shape. shard does its own painting and serves both
// fragment motifs. The highlight helpers at the end have external linkage, so motifs in other
// sources can use them too.
void lump(cairo_t* cr, double x, double y, double r, double turn) {
  // Corner distances as fractions of r. The uneven values make the rock look rough, and as they
  // are fixed, the same arguments give the same outline. None exceeds 1, so a lump stays within r
  // of its centre.
  constexpr std::array<double, 7> reach{1.0, 0.8, 0.95, 0.75, 0.9, 0.85, 0.7};
  // With the path cleared there is no current point, so the first cairo_line_to acts as a move.
  // Otherwise a line would run in from the previous shape.
  cairo_new_path(cr);
  for (std::size_t i = 0; i < reach.size(); ++i) {
    const double a = turn + 2 * pi * static_cast<double>(i) / reach.size();
    cairo_line_to(cr, x + std::cos(a) * r * reach[i], y + std::sin(a) * r * reach[i]);
  }
  cairo_close_path(cr);
}

// A grey rock with nuggets of the metal (accent) in it.
void ore(const Pen& pen) {
  const double x = pen.x, y = pen.y, r = pen.r;
  cairo_t* cr = pen.cr;
  lump(cr, x, y + r * 0.05, r * 0.85, 0.2);
  pen.fill(pen.p.base);
  lump(cr, x - r * 0.2, y - r * 0.15, r * 0.45, 0.5);
  set_colour(cr, pen.p.light, 0.35);
  cairo_fill(cr);
  // Offset x, offset y and radius of each nugget, in units of r. The turn is taken from the x
  // offset, so the nuggets don't all lie the same way: the first gets -0.35 * 3 = -1.05 radians.
  constexpr std::array<std::array<double, 3>, 4> nuggets{{{-0.35, -0.2, 0.22}, {0.3, -0.3, 0.18}, {0.15, 0.3, 0.24},
                                                          {-0.3, 0.4, 0.14}}};
  for (const auto& n : nuggets) {
    lump(cr, x + r * n[0], y + r * n[1], r * n[2], n[0] * 3);
    fill_outlined(cr, pen.p.accent, pen.p.dark, 1.2);
    sparkle(cr, x + r * (n[0] - 0.05), y + r * (n[1] - 0.05), r * 0.08, Rgb{1, 1, 1});
  }
}

// An ingot: a bar seen from above and the front.
void bar(const Pen& pen) {
  const double x = pen.x, y = pen.y + pen.r * 0.15, r = pen.r;
  cairo_t* cr = pen.cr;
  polygon(cr, x, y, r, {{-0.55, -0.45}, {0.55, -0.45}, {0.9, 0.1}, {-0.9, 0.1}});
  pen.fill(pen.p.light);
  polygon(cr, x, y, r, {{-0.9, 0.1}, {0.9, 0.1}, {0.9, 0.5}, {-0.9, 0.5}});
  pen.fill(pen.p.base);
  // Runs along the left edge of the top face, so its two ends have to match the corners (-0.9,
  // 0.1) and (-0.55, -0.45) of the first polygon.
  cairo_move_to(cr, x - r * 0.9, y + r * 0.1);
  cairo_line_to(cr, x - r * 0.55, y - r * 0.45);
  set_colour(cr, ink_line);
  cairo_set_line_width(cr, pen.line());
  cairo_stroke(cr);
  rounded_rect(cr, x - r * 0.3, y + r * 0.2, r * 0.6, r * 0.2, r * 0.05);
  set_colour(cr, pen.p.dark, 0.7);
  cairo_fill(cr);
  sparkle(cr, x + r * 0.35, y - r * 0.3, r * 0.16, Rgb{1, 1, 1});
}

// Lumps of coal with an ember's glow.
void coal(const Pen& pen) {
  const double x = pen.x, y = pen.y, r = pen.r;
  cairo_t* cr = pen.cr;
  // The upper lump comes last so that it rests in front of the two below it.
  constexpr std::array<std::array<double, 3>, 3> lumps{{{-0.35, 0.3, 0.5}, {0.4, 0.35, 0.45}, {0.0, -0.25, 0.55}}};
  for (const auto& l : lumps) {
    lump(cr, x + r * l[0], y + r * l[1], r * l[2], l[0] * 2);
    pen.fill(pen.p.base);
    // The lighter patch repeats the lump's turn at 0.45 of its size, moved up and left, so it
    // reads as a lit facet of the same shape.
    lump(cr, x + r * (l[0] - 0.1), y + r * (l[1] - 0.1), r * l[2] * 0.45, l[0] * 2);
    set_colour(cr, pen.p.light, 0.6);
    cairo_fill(cr);
  }
  radial_glow(cr, x + r * 0.1, y + r * 0.55, r * 0.35, pen.p.accent, 0.8);
}

// A cut gem; the grade picks the cut, so the stones of one colour family still differ.
void gem(const Pen& pen) {
  const double x = pen.x, y = pen.y, r = pen.r;
  cairo_t* cr = pen.cr;
  radial_glow(cr, x, y, r, pen.p.accent, 0.35);
  // The cuts repeat every three grades: 1 gives the emerald cut, 2 the pear, 3 the round
  // brilliant, and 4 is an emerald cut again.
  switch (pen.grade % 3) {
    case 0: {  // round brilliant
      polygon(cr, x, y, r, {{-0.75, -0.2}, {-0.4, -0.65}, {0.4, -0.65}, {0.75, -0.2}, {0.0, 0.8}});
      pen.fill(pen.p.base);
      set_colour(cr, pen.p.dark);
      cairo_set_line_width(cr, 1.2);
      cairo_move_to(cr, x - r * 0.75, y - r * 0.2);
      cairo_line_to(cr, x + r * 0.75, y - r * 0.2);
      // The second move starts a separate subpath, so the line across the widest part and the V
      // down to the tip are drawn by one stroke.
      cairo_move_to(cr, x - r * 0.3, y - r * 0.2);
      cairo_line_to(cr, x, y + r * 0.8);
      cairo_line_to(cr, x + r * 0.3, y - r * 0.2);
      cairo_stroke(cr);
      break;
    }
    case 1: {  // emerald cut
      polygon(cr, x, y, r, {{-0.35, -0.7}, {0.35, -0.7}, {0.6, -0.45}, {0.6, 0.45}, {0.35, 0.7}, {-0.35, 0.7}, {-0.6, 0.45}, {-0.6, -0.45}});
      pen.fill(pen.p.base);
      rounded_rect(cr, x - r * 0.3, y - r * 0.4, r * 0.6, r * 0.8, r * 0.05);
      set_colour(cr, pen.p.light, 0.45);
      cairo_fill(cr);
      break;
    }
    default: {  // heart of a pear cut
      cairo_move_to(cr, x, y - r * 0.85);
      cairo_curve_to(cr, x + r * 0.4, y - r * 0.35, x + r * 0.7, y + r * 0.05, x + r * 0.55, y + r * 0.45);
      cairo_curve_to(cr, x + r * 0.4, y + r * 0.85, x - r * 0.4, y + r * 0.85, x - r * 0.55, y + r * 0.45);
      // Mirrors the first curve and ends on the starting point, which closes the outline. A change
      // to one side needs the same change on the other.
      cairo_curve_to(cr, x - r * 0.7, y + r * 0.05, x - r * 0.4, y - r * 0.35, x, y - r * 0.85);
      pen.fill(pen.p.base);
      ellipse(cr, x, y + r * 0.3, r * 0.25, r * 0.25);
      set_colour(cr, pen.p.light, 0.45);
      cairo_fill(cr);
      break;
    }
  }
  sparkle(cr, x - r * 0.3, y - r * 0.35, r * 0.2, Rgb{1, 1, 1});
}

void pearl(const Pen& pen) {
  const double x = pen.x, y = pen.y, r = pen.r;
  cairo_t* cr = pen.cr;
  cairo_new_path(cr);
  // With y pointing down, the angles 0 to pi trace the lower half of the circle. Closing the path
  // then adds the straight rim of the open shell.
  cairo_arc(cr, x, y + r * 0.3, r * 0.85, 0, pi);
  cairo_close_path(cr);
  pen.fill(pen.p.dark);
  ellipse(cr, x, y - r * 0.05, r * 0.5, r * 0.5);
  pen.fill(pen.p.base);
  shine(pen, -r * 0.18, -r * 0.25, r * 0.16);
  radial_glow(cr, x, y - r * 0.05, r * 0.7, pen.p.accent, 0.3);
}

// An upgrade fragment: a cluster of as many shards as its grade, with the stat's mark on the front one.
void shard(cairo_t* cr, double x, double y, double r, double turn, const Pen& pen) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, turn);
  cairo_move_to(cr, 0, -r);
  cairo_line_to(cr, r * 0.45, -r * 0.3);
  cairo_line_to(cr, r * 0.3, r * 0.75);
  cairo_line_to(cr, -r * 0.3, r * 0.75);
  cairo_line_to(cr, -r * 0.45, -r * 0.3);
  cairo_close_path(cr);
  // Cairo transforms points as they are added and does not save the path with the state, so the
  // turned outline survives the restore and is painted in the caller's coordinates.
  cairo_restore(cr);
  pen.fill(pen.p.base);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, turn);
  // The right half of the shard, from tip to foot along the middle, is lightened to suggest a
  // ridge between two facets.
  cairo_move_to(cr, 0, -r);
  cairo_line_to(cr, r * 0.45, -r * 0.3);
  cairo_line_to(cr, 0, r * 0.75);
  cairo_close_path(cr);
  cairo_restore(cr);
  set_colour(cr, pen.p.light, 0.4);
  cairo_fill(cr);
}
void fragment(const Pen& pen) {
  const double x = pen.x, y = pen.y, r = pen.r;
  cairo_t* cr = pen.cr;
  radial_glow(cr, x, y, r * 1.05, pen.p.accent, 0.4);
  // Grade 1 or less shows the front shard alone, grade 2 adds the left one, and 3 or more adds
  // both. The side shards go first so the larger front one overlaps them.
  if (pen.grade >= 3) shard(cr, x + r * 0.5, y + r * 0.1, r * 0.55, 0.45, pen);
  if (pen.grade >= 2) shard(cr, x - r * 0.5, y + r * 0.1, r * 0.55, -0.45, pen);
  shard(cr, x, y - r * 0.05, r * 0.85, 0, pen);
  if (!pen.mark.empty()) draw_glyph(cr, pen.mark, x, y + r * 0.05, r * 0.4, Palette{pen.p.light, ink_line, pen.p.light, pen.p.light}, 0);
}

// A fragment that came out of a box: broken pieces of it on a scrap of cloth, as many pieces as its grade.
void fragment_pieces(const Pen& pen) {
  const double x = pen.x, y = pen.y, r = pen.r;
  cairo_t* cr = pen.cr;
  ellipse(cr, x, y + r * 0.45, r * 0.9, r * 0.38);
  pen.fill(Rgb{0.62, 0.46, 0.3});
  constexpr std::array<std::array<double, 3>, 5> at{{{0.0, -0.15, 0.0}, {-0.5, 0.25, -0.7}, {0.5, 0.25, 0.7},
                                                     {-0.25, 0.45, -1.6}, {0.28, 0.48, 1.7}}};
  // Capping at 5 keeps the index inside the table, and counting down paints the large middle piece
  // last, on top. Grade 3 draws pieces 2, 1, 0; grade 7 draws five; grade 0 starts at -1 and draws
  // none.
  for (int i = std::min(pen.grade, 5) - 1; i >= 0; --i) {
    const auto& a = at[static_cast<std::size_t>(i)];
    shard(cr, x + r * a[0], y + r * a[1], r * (i == 0 ? 0.6 : 0.32), a[2], pen);
  }
  if (!pen.mark.empty()) draw_glyph(cr, pen.mark, x, y - r * 0.1, r * 0.24, Palette{pen.p.light, ink_line, pen.p.light, pen.p.light}, 0);
}

// A glowing orb on a small stand.
void orb(const Pen& pen) {
  const double x = pen.x, y = pen.y, r = pen.r;
  cairo_t* cr = pen.cr;
  polygon(cr, x, y, r, {{-0.5, 0.85}, {0.5, 0.85}, {0.3, 0.5}, {-0.3, 0.5}});
  pen.fill(Rgb{0.55, 0.4, 0.25});
  radial_glow(cr, x, y - r * 0.1, r * 1.0, pen.p.accent, 0.5);
  // The orb reaches down to 0.52 r, just past the stand's top edge at 0.5 r, so no gap shows
  // between them.
  ellipse(cr, x, y - r * 0.1, r * 0.62, r * 0.62);
  pen.fill(pen.p.base);
  ellipse(cr, x + r * 0.1, y, r * 0.3, r * 0.3);
  set_colour(cr, pen.p.light, 0.5);
  cairo_fill(cr);
  shine(pen, -r * 0.25, -r * 0.4, r * 0.14);
}

constexpr std::array<NamedMotif, 8> table{{
    {"ore", ore}, {"bar", bar}, {"coal", coal}, {"gem", gem}, {"pearl", pearl}, {"fragment", fragment},
    {"fragment_pieces", fragment_pieces}, {"orb", orb},
}};

}  // namespace

// The span refers to a table with static storage, so it stays valid for the whole run and the
// caller has nothing to free.
std::span<const NamedMotif> mineral_motifs() { return table; }

// Takes offsets from the pen's centre, whereas sparkle takes a position on the canvas. The offsets
// are already scaled by r in the callers.
void shine(const Pen& pen, double dx, double dy, double size) {
  ellipse(pen.cr, pen.x + dx, pen.y + dy, size, size * 1.3);
  set_colour(pen.cr, Rgb{1, 1, 1}, 0.75);
  cairo_fill(pen.cr);
}

void sparkle(cairo_t* cr, double x, double y, double size, Rgb c) {
  star(cr, x, y, size, size * 0.25, 4, 0);
  set_colour(cr, c, 0.9);
  cairo_fill(cr);
}

}  // namespace asset_gen
