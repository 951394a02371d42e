// Things to drink and eat: flasks, a giant cup, a vial of herbs, an apple, a cut of meat, pumpkins.
#include <array>
#include <cmath>

#include "tools/asset_gen/item_motifs.hpp"

namespace asset_gen {
namespace {

constexpr Rgb glass{0.86, 0.92, 0.96}, cork{0.62, 0.42, 0.26};

// Liquid of colour c in the current path's lower part, clipped to the path.
void liquid(const Pen& pen, double top) {
  // The caller must leave the vessel's outline as the current path. It becomes the clip, so
  // rectangles 4 r wide colour only the vessel's inside. top is an absolute y, not an offset from
  // the pen.
  cairo_t* cr = pen.cr;
  cairo_save(cr);
  cairo_clip_preserve(cr);
  set_colour(cr, glass, 0.55);
  cairo_paint(cr);
  set_colour(cr, pen.p.base);
  cairo_rectangle(cr, pen.x - pen.r * 2, top, pen.r * 4, pen.r * 4);
  cairo_fill(cr);
  set_colour(cr, pen.p.light, 0.7);
  cairo_rectangle(cr, pen.x - pen.r * 2, top, pen.r * 4, pen.r * 0.1);
  cairo_fill(cr);
  // Within a save a clip can only shrink, so this restore is what lets the froth and the herb leaf
  // be drawn outside the vessel afterwards.
  cairo_restore(cr);
  set_colour(cr, ink_line);
  cairo_set_line_width(cr, pen.line());
  cairo_stroke(cr);
}

void flask(const Pen& pen, double size) {
  // A smaller flask sits slightly lower: at size 0.72 the centre drops by 0.15 x 0.28 = 0.042 r,
  // at size 1 not at all.
  const double x = pen.x, y = pen.y + pen.r * 0.15 * (1 - size), r = pen.r * size;
  cairo_t* cr = pen.cr;
  rounded_rect(cr, x - r * 0.22, y - r * 0.95, r * 0.44, r * 0.3, r * 0.08);
  pen.fill(cork);
  cairo_new_path(cr);
  cairo_move_to(cr, x - r * 0.18, y - r * 0.68);
  cairo_line_to(cr, x - r * 0.18, y - r * 0.38);
  // Angles fall here, so the arc goes the long way round the bulb, down the left and up the right,
  // leaving a gap of 0.54 radians at the top. Half the gap is 0.68 x sin 0.27, about 0.18 r, which
  // is the neck's half-width, so the two meet.
  cairo_arc_negative(cr, x, y + r * 0.22, r * 0.68, -pi / 2 - 0.27, -pi / 2 + 0.27 + 2 * pi);
  cairo_line_to(cr, x + r * 0.18, y - r * 0.68);
  cairo_close_path(cr);
  liquid(pen, y - r * 0.1);
  shine(pen, -r * 0.3, r * 0.05, r * 0.14);
}
void potion(const Pen& pen) { flask(pen, 1.0); }
void potion_small(const Pen& pen) { flask(pen, 0.72); }

// A giant cup: a tall tankard with a handle, brimming.
void potion_cup(const Pen& pen) {
  // The cup moves left to make room for its handle, whose ink reaches x + 1.05 r (0.62 + 0.32 +
  // half of 0.22) and so ends 0.93 r from the pen's centre.
  const double x = pen.x - pen.r * 0.12, y = pen.y, r = pen.r;
  cairo_t* cr = pen.cr;
  cairo_new_path(cr);
  cairo_arc(cr, x + r * 0.62, y + r * 0.05, r * 0.32, -pi / 2, pi / 2);
  set_colour(cr, ink_line);
  cairo_set_line_width(cr, r * 0.22);
  cairo_stroke(cr);
  // The same arc again, narrower: 0.1 r of glass over 0.22 r of ink leaves a rim of 0.06 r on each
  // side. The cup comes later and covers the handle's ends.
  cairo_arc(cr, x + r * 0.62, y + r * 0.05, r * 0.32, -pi / 2, pi / 2);
  set_colour(cr, glass);
  cairo_set_line_width(cr, r * 0.1);
  cairo_stroke(cr);
  polygon(cr, x, y, r, {{-0.62, -0.6}, {0.62, -0.6}, {0.5, 0.8}, {-0.5, 0.8}});
  liquid(pen, y - r * 0.45);
  ellipse(cr, x - r * 0.2, y - r * 0.68, r * 0.28, r * 0.14);  // froth over the brim
  ellipse(cr, x + r * 0.22, y - r * 0.66, r * 0.3, r * 0.15);
  pen.fill(pen.p.light);
  shine(pen, -r * 0.45, r * 0.1, r * 0.12);
}

// A tall vial with a herb leaf tied on.
void vial(const Pen& pen) {
  const double x = pen.x - pen.r * 0.1, y = pen.y, r = pen.r;
  cairo_t* cr = pen.cr;
  rounded_rect(cr, x - r * 0.2, y - r * 0.95, r * 0.4, r * 0.28, r * 0.06);
  pen.fill(cork);
  rounded_rect(cr, x - r * 0.3, y - r * 0.7, r * 0.6, r * 1.6, r * 0.28);
  liquid(pen, y - r * 0.2);
  cairo_move_to(cr, x + r * 0.2, y + r * 0.1);
  cairo_curve_to(cr, x + r * 0.5, y - r * 0.5, x + r * 0.9, y - r * 0.4, x + r * 0.95, y - r * 0.55);
  cairo_curve_to(cr, x + r * 0.95, y, x + r * 0.6, y + r * 0.25, x + r * 0.2, y + r * 0.1);
  pen.fill(pen.p.accent);
  shine(pen, -r * 0.13, -r * 0.3, r * 0.1);
}

void apple(const Pen& pen) {
  const double x = pen.x, y = pen.y + pen.r * 0.1, r = pen.r;
  cairo_t* cr = pen.cr;
  set_colour(cr, Rgb{0.36, 0.22, 0.12});
  stroke_line(cr, x, y - r * 0.5, x + r * 0.12, y - r * 0.9, r * 0.12);
  cairo_move_to(cr, x + r * 0.08, y - r * 0.72);
  cairo_curve_to(cr, x + r * 0.3, y - r * 1.0, x + r * 0.7, y - r * 0.95, x + r * 0.75, y - r * 0.8);
  cairo_curve_to(cr, x + r * 0.55, y - r * 0.55, x + r * 0.25, y - r * 0.55, x + r * 0.08, y - r * 0.72);
  pen.fill(pen.p.accent);
  // The body comes after stalk and leaf so that it hides the stalk's foot. Its four curves start
  // and end at the dip on top, the right pair mirroring the left.
  cairo_move_to(cr, x, y - r * 0.5);
  cairo_curve_to(cr, x - r * 0.5, y - r * 0.85, x - r * 0.95, y - r * 0.4, x - r * 0.8, y + r * 0.2);
  cairo_curve_to(cr, x - r * 0.65, y + r * 0.75, x - r * 0.25, y + r * 0.85, x, y + r * 0.7);
  cairo_curve_to(cr, x + r * 0.25, y + r * 0.85, x + r * 0.65, y + r * 0.75, x + r * 0.8, y + r * 0.2);
  cairo_curve_to(cr, x + r * 0.95, y - r * 0.4, x + r * 0.5, y - r * 0.85, x, y - r * 0.5);
  pen.fill(pen.p.base);
  shine(pen, -r * 0.4, -r * 0.15, r * 0.16);
}

// A cut of meat on its bone.
void meat(const Pen& pen) {
  const double x = pen.x, y = pen.y, r = pen.r;
  cairo_t* cr = pen.cr;
  set_colour(cr, ink_line);
  stroke_line(cr, x + r * 0.1, y + r * 0.1, x + r * 0.7, y + r * 0.7, r * 0.3);
  set_colour(cr, pen.p.accent);
  stroke_line(cr, x + r * 0.1, y + r * 0.1, x + r * 0.7, y + r * 0.7, r * 0.18);
  for (int i = 0; i < 2; ++i) {
    // The two knobs lie at (0.68, 0.84) and (0.84, 0.68), mirrored across the diagonal along which
    // the bone runs.
    ellipse(cr, x + r * (0.68 + 0.16 * i), y + r * (0.84 - 0.16 * i), r * 0.14, r * 0.14);
    pen.fill(pen.p.accent);
  }
  ellipse(cr, x - r * 0.2, y - r * 0.2, r * 0.68, r * 0.56);
  pen.fill(pen.p.base);
  ellipse(cr, x - r * 0.28, y - r * 0.28, r * 0.38, r * 0.26);
  set_colour(cr, pen.p.light, 0.6);
  cairo_fill(cr);
  shine(pen, -r * 0.5, -r * 0.45, r * 0.1);
}

// A ribbed pumpkin on its stalk; the purple one has pale spots.
void pumpkin(const Pen& pen) {
  const double x = pen.x, y = pen.y + pen.r * 0.12, r = pen.r;
  cairo_t* cr = pen.cr;
  set_colour(cr, ink_line);
  stroke_line(cr, x, y - r * 0.45, x + r * 0.15, y - r * 0.85, r * 0.26);
  set_colour(cr, pen.p.accent);
  stroke_line(cr, x, y - r * 0.45, x + r * 0.15, y - r * 0.85, r * 0.14);
  // Outer lobes first, so the middle one lies on top.
  constexpr std::array<double, 5> lobes{-0.48, 0.48, -0.24, 0.24, 0.0};
  for (const double off : lobes) {
    // Lobes narrow towards the sides: half-widths are 0.42 r in the middle, 0.384 r at 0.24 and
    // 0.348 r at 0.48, so the pumpkin reaches 0.828 r from its centre. Only the outermost pair
    // passes the 0.4 test and is darkened.
    ellipse(cr, x + r * off, y + r * 0.1, r * (0.42 - std::fabs(off) * 0.15), r * 0.62);
    pen.fill(std::fabs(off) > 0.4 ? mix(pen.p.base, pen.p.dark, 0.3) : pen.p.base);
  }
  shine(pen, -r * 0.12, -r * 0.2, r * 0.1);
}
void pumpkin_odd(const Pen& pen) {
  pumpkin(pen);
  // Each row is dx, dy and radius in units of r, measured from the pen's own centre. The spots
  // have to follow the pumpkin call, whose lobes would cover them.
  constexpr std::array<std::array<double, 3>, 4> spots{{{-0.45, 0.2, 0.1}, {0.3, 0.35, 0.12}, {0.05, 0.05, 0.08},
                                                         {0.45, -0.05, 0.07}}};
  for (const auto& s : spots) {
    ellipse(pen.cr, pen.x + pen.r * s[0], pen.y + pen.r * s[1], pen.r * s[2], pen.r * s[2]);
    set_colour(pen.cr, pen.p.accent, 0.9);
    cairo_fill(pen.cr);
  }
}

// The count must match the rows: one row too many does not compile, while too large a count leaves
// rows with an empty name and a null function.
constexpr std::array<NamedMotif, 8> table{{
    {"potion", potion}, {"potion_small", potion_small}, {"potion_cup", potion_cup}, {"vial", vial},
    {"apple", apple}, {"meat", meat}, {"pumpkin", pumpkin}, {"pumpkin_odd", pumpkin_odd},
}};

}  // namespace

std::span<const NamedMotif> food_motifs() { return table; }

}  // namespace asset_gen
