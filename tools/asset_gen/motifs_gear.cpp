// The equipment pieces by slot and shape (swords; helms, hats and bandanas; tunics, leather and plate; gloves
// and gauntlets; rings, earrings and pendants; boots and greaves), and the trims that mark a family.
#include <array>
#include <cmath>

#include "tools/asset_gen/item_motifs.hpp"

namespace asset_gen {
namespace {

// A sword from lower left to upper right: blade (base, lit edge), cross guard and grip (accent), pommel.
void sword(const Pen& pen) {
  // The sword is built upright around the origin, tip towards negative y, and the quarter-pi turn
  // swings the tip to the upper right. The larger r uses the room along the diagonal: the tip,
  // 0.95 x 1.15 = 1.09 r out, lands about 0.77 r right of and above the centre.
  const double x = pen.x, y = pen.y, r = pen.r * 1.15;
  cairo_t* cr = pen.cr;
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, pi / 4);
  polygon(cr, 0, 0, r, {{-0.17, 0.22}, {-0.17, -0.68}, {0.0, -0.95}, {0.17, -0.68}, {0.17, 0.22}});
  pen.fill(pen.p.base);
  polygon(cr, 0, 0, r, {{0.0, 0.18}, {0.0, -0.9}, {0.15, -0.68}, {0.15, 0.18}});
  set_colour(cr, pen.p.light, 0.8);
  cairo_fill(cr);
  // Each later piece hides the end of an earlier one: the guard starts at 0.2 r, over the blade's
  // foot at 0.22 r, and the pommel starts at 0.67 r, over the grip's end at 0.73 r.
  rounded_rect(cr, -r * 0.45, r * 0.2, r * 0.9, r * 0.17, r * 0.06);
  pen.fill(pen.p.accent);
  rounded_rect(cr, -r * 0.1, r * 0.37, r * 0.2, r * 0.36, r * 0.05);
  pen.fill(pen.p.dark);
  ellipse(cr, 0, r * 0.8, r * 0.13, r * 0.13);
  pen.fill(pen.p.accent);
  // Undoes the shift and the turn; without it whatever is drawn next on this context would come
  // out rotated.
  cairo_restore(cr);
}

// A round helm with a brow band and a nose guard.
void helm(const Pen& pen) {
  const double x = pen.x, y = pen.y + pen.r * 0.1, r = pen.r;
  cairo_t* cr = pen.cr;
  cairo_new_path(cr);
  // With y growing downwards, pi to 2 pi runs over the top from left to right. The lines then go
  // down the right cheek, up and across the face opening and down the left cheek, each cheek 0.33
  // r wide.
  cairo_arc(cr, x, y, r * 0.78, pi, 2 * pi);
  cairo_line_to(cr, x + r * 0.78, y + r * 0.55);
  cairo_line_to(cr, x + r * 0.45, y + r * 0.55);
  cairo_line_to(cr, x + r * 0.45, y + r * 0.2);
  cairo_line_to(cr, x - r * 0.45, y + r * 0.2);
  cairo_line_to(cr, x - r * 0.45, y + r * 0.55);
  cairo_line_to(cr, x - r * 0.78, y + r * 0.55);
  cairo_close_path(cr);
  pen.fill(pen.p.base);
  rounded_rect(cr, x - r * 0.8, y - r * 0.08, r * 1.6, r * 0.2, r * 0.05);
  pen.fill(pen.p.accent);
  // The nose guard follows the brow band, since it starts at the band's height and hangs to 0.45
  // r, inside the opening that begins at 0.2 r.
  rounded_rect(cr, x - r * 0.08, y - r * 0.05, r * 0.16, r * 0.5, r * 0.04);
  pen.fill(pen.p.dark);
  shine(pen, -r * 0.35, -r * 0.35, r * 0.12);
}

// A wide-brimmed hat with a band.
void hat(const Pen& pen) {
  const double x = pen.x, y = pen.y, r = pen.r;
  cairo_t* cr = pen.cr;
  // The brim goes first so that the crown of the hat, whose foot lies on the brim's centre line,
  // hides the brim's rear edge.
  ellipse(cr, x, y + r * 0.35, r * 0.95, r * 0.3);
  pen.fill(pen.p.dark);
  cairo_move_to(cr, x - r * 0.5, y + r * 0.35);
  cairo_curve_to(cr, x - r * 0.55, y - r * 0.4, x - r * 0.3, y - r * 0.75, x, y - r * 0.65);
  cairo_curve_to(cr, x + r * 0.3, y - r * 0.75, x + r * 0.55, y - r * 0.4, x + r * 0.5, y + r * 0.35);
  cairo_close_path(cr);
  pen.fill(pen.p.base);
  rounded_rect(cr, x - r * 0.52, y + r * 0.05, r * 1.04, r * 0.2, r * 0.05);
  pen.fill(pen.p.accent);
  cairo_move_to(cr, x + r * 0.35, y + r * 0.1);
  cairo_curve_to(cr, x + r * 0.6, y - r * 0.5, x + r * 0.8, y - r * 0.7, x + r * 0.9, y - r * 0.8);
  cairo_curve_to(cr, x + r * 0.8, y - r * 0.3, x + r * 0.6, y, x + r * 0.35, y + r * 0.1);
  pen.fill(pen.p.light);
}

// A bandana: a knotted headband with its tails.
void bandana(const Pen& pen) {
  const double x = pen.x, y = pen.y, r = pen.r;
  cairo_t* cr = pen.cr;
  // Both tails leave the same spot and differ only by side at their lower ends: the outer corner
  // lies at 0.75 - 0.2 = 0.55 r for one and at 0.95 r for the other. The knot is drawn later over
  // the spot where they meet.
  for (const double side : {-1.0, 1.0}) {
    cairo_move_to(cr, x + r * 0.55, y + r * 0.1);
    cairo_curve_to(cr, x + r * 0.8, y + r * 0.3, x + r * (0.8 + side * 0.1), y + r * 0.6, x + r * (0.75 + side * 0.2), y + r * 0.9);
    cairo_line_to(cr, x + r * (0.6 + side * 0.2), y + r * 0.85);
    cairo_curve_to(cr, x + r * 0.6, y + r * 0.5, x + r * 0.5, y + r * 0.3, x + r * 0.45, y + r * 0.2);
    cairo_close_path(cr);
    pen.fill(mix(pen.p.base, pen.p.dark, 0.25));
  }
  cairo_move_to(cr, x - r * 0.8, y + r * 0.15);
  cairo_curve_to(cr, x - r * 0.8, y - r * 0.7, x + r * 0.8, y - r * 0.7, x + r * 0.8, y + r * 0.15);
  cairo_curve_to(cr, x + r * 0.3, y - r * 0.1, x - r * 0.3, y - r * 0.1, x - r * 0.8, y + r * 0.15);
  pen.fill(pen.p.base);
  ellipse(cr, x + r * 0.55, y + r * 0.1, r * 0.16, r * 0.13);
  pen.fill(pen.p.dark);
  for (int i = 0; i < 3; ++i) {
    // The dots stand at -0.45, -0.05 and 0.35 r; i % 2 lowers only the middle one, by 0.1 r, to
    // follow the band's curve less stiffly than a straight row.
    ellipse(cr, x - r * 0.45 + i * r * 0.4, y - r * 0.35 + (i % 2) * r * 0.1, r * 0.07, r * 0.07);
    set_colour(cr, pen.p.accent);
    cairo_fill(cr);
  }
}

// A crown of leaves over a circlet.
void crown(const Pen& pen) {
  const double x = pen.x, y = pen.y, r = pen.r;
  cairo_t* cr = pen.cr;
  for (int i = 0; i < 5; ++i) {
    // The angles run from 1.1 pi to 1.9 pi, a fan over the upper half. For i = 2 the angle is 1.5
    // pi, straight up, so the leaf sits at (0, -0.4) r, and the turn of a + pi / 2 = 2 pi leaves
    // it upright; the others tilt outwards by the same rule.
    const double a = pi * (1.1 + i * 0.2), lx = x + std::cos(a) * r * 0.6, ly = y + r * 0.2 + std::sin(a) * r * 0.6;
    cairo_save(cr);
    cairo_translate(cr, lx, ly);
    cairo_rotate(cr, a + pi / 2);
    ellipse(cr, 0, -r * 0.2, r * 0.16, r * 0.34);
    // Cairo's path is not part of the saved state, so the leaf survives this restore and is filled
    // in unturned coordinates.
    cairo_restore(cr);
    pen.fill(pen.p.accent);
  }
  // The circlet follows the leaves because it has to cover their feet.
  polygon(cr, x, y, r, {{-0.75, 0.2}, {-0.6, -0.35}, {-0.3, 0.0}, {0.0, -0.55}, {0.3, 0.0}, {0.6, -0.35}, {0.75, 0.2}, {0.75, 0.55}, {-0.75, 0.55}});
  pen.fill(pen.p.base);
  ellipse(cr, x, y + r * 0.3, r * 0.13, r * 0.13);
  pen.fill(pen.p.accent);
}

// The torso: a sleeved tunic, a leather cuirass with a belt, or plate with a raised collar.
void torso_outline(const Pen& pen, double waist) {
  // waist is the hem's half-width in units of r. The sides start at 0.6 r under the arms, so 0.7
  // flares, 0.6 falls straight and 0.55 tapers. The shape is filled here, so callers add their
  // details afterwards.
  const double x = pen.x, y = pen.y, r = pen.r;
  cairo_t* cr = pen.cr;
  cairo_move_to(cr, x - r * 0.28, y - r * 0.8);
  cairo_line_to(cr, x - r * 0.85, y - r * 0.55);
  cairo_line_to(cr, x - r * 0.95, y - r * 0.05);
  cairo_line_to(cr, x - r * 0.6, y + r * 0.05);
  cairo_line_to(cr, x - r * waist, y + r * 0.85);
  cairo_line_to(cr, x + r * waist, y + r * 0.85);
  cairo_line_to(cr, x + r * 0.6, y + r * 0.05);
  cairo_line_to(cr, x + r * 0.95, y - r * 0.05);
  cairo_line_to(cr, x + r * 0.85, y - r * 0.55);
  cairo_line_to(cr, x + r * 0.28, y - r * 0.8);
  cairo_curve_to(cr, x + r * 0.15, y - r * 0.55, x - r * 0.15, y - r * 0.55, x - r * 0.28, y - r * 0.8);
  cairo_close_path(cr);
  pen.fill(pen.p.base);
}
void tunic(const Pen& pen) {
  torso_outline(pen, 0.7);
  set_colour(pen.cr, pen.p.accent);
  // At this height the flaring side is 0.6 + 0.1 x 0.25 / 0.8, about 0.63 r out, so a belt
  // reaching 0.62 r ends just inside the outline. Changing the tunic's waist moves that edge.
  stroke_line(pen.cr, pen.x - pen.r * 0.62, pen.y + pen.r * 0.3, pen.x + pen.r * 0.62, pen.y + pen.r * 0.3, pen.r * 0.12);
  set_colour(pen.cr, pen.p.dark, 0.7);
  stroke_line(pen.cr, pen.x, pen.y - pen.r * 0.6, pen.x, pen.y - pen.r * 0.2, 1.5);
}
void leather_armour(const Pen& pen) {
  torso_outline(pen, 0.55);
  cairo_t* cr = pen.cr;
  const double x = pen.x, y = pen.y, r = pen.r;
  rounded_rect(cr, x - r * 0.58, y + r * 0.3, r * 1.16, r * 0.2, r * 0.05);
  pen.fill(pen.p.dark);
  // The buckle runs from 0.28 to 0.52 r, overlapping the belt's 0.3 to 0.5 r a little above and
  // below, and must come after it.
  rounded_rect(cr, x - r * 0.1, y + r * 0.28, r * 0.2, r * 0.24, r * 0.03);
  pen.fill(pen.p.accent);
  set_colour(cr, pen.p.light, 0.8);
  for (int i = 0; i < 3; ++i) stroke_line(cr, x - r * 0.45 + i * r * 0.45, y - r * 0.3, x - r * 0.45 + i * r * 0.45, y + r * 0.15, 1.2);
}
void plate(const Pen& pen) {
  torso_outline(pen, 0.6);
  cairo_t* cr = pen.cr;
  const double x = pen.x, y = pen.y, r = pen.r;
  for (const double side : {-1.0, 1.0}) {
    // The shoulder caps lie over the sleeves' upper corners, so they have to follow the outline.
    ellipse(cr, x + side * r * 0.72, y - r * 0.45, r * 0.3, r * 0.22);
    pen.fill(pen.p.accent);
  }
  polygon(cr, x, y, r, {{-0.35, -0.25}, {0.35, -0.25}, {0.0, 0.35}});
  pen.fill(pen.p.light);
  set_colour(cr, pen.p.dark);
  stroke_line(cr, x - r * 0.5, y + r * 0.55, x + r * 0.5, y + r * 0.55, 1.5);
}

// A hand seen from the back: a soft glove, or a gauntlet with plates over the fingers and a flared cuff.
void hand(const Pen& pen, bool plated) {
  const double x = pen.x, y = pen.y, r = pen.r;
  cairo_t* cr = pen.cr;
  for (int i = 0; i < 4; ++i) {
    // Fingers are 0.24 r wide at steps of 0.26 r, which leaves gaps of 0.02 r. The first and last
    // start at 0.73 r above the centre instead of 0.85 r, so they look shorter. The palm, drawn
    // later from 0.3 r above the centre, covers all four lower ends.
    rounded_rect(cr, x - r * 0.5 + i * r * 0.26, y - r * (0.85 - (i == 0 || i == 3 ? 0.12 : 0)), r * 0.24, r * 0.7, r * 0.11);
    pen.fill(plated ? pen.p.light : pen.p.base);
  }
  cairo_save(cr);
  cairo_translate(cr, x - r * 0.6, y + r * 0.05);
  // A negative turn leans the thumb's tip to the left, away from the fingers. The state is
  // restored before the fill; the path stays.
  cairo_rotate(cr, -0.7);
  rounded_rect(cr, -r * 0.12, -r * 0.4, r * 0.24, r * 0.55, r * 0.11);
  cairo_restore(cr);
  pen.fill(plated ? pen.p.light : pen.p.base);
  rounded_rect(cr, x - r * 0.55, y - r * 0.3, r * 1.08, r * 0.75, r * 0.2);
  pen.fill(pen.p.base);
  if (plated) {
    set_colour(cr, pen.p.dark);
    // The knuckle lines have the fingers' step of 0.26 r and start 0.02 r inside each one, so a
    // change to the finger spacing has to be made here too.
    for (int i = 0; i < 4; ++i) stroke_line(cr, x - r * 0.48 + i * r * 0.26, y - r * 0.5, x - r * 0.28 + i * r * 0.26, y - r * 0.5, 1.5);
    // Both branches only lay down the cuff's path, flared from 0.7 to 0.8 r here and straight for
    // the glove; the single fill after them paints it.
    polygon(cr, x, y, r, {{-0.7, 0.4}, {0.7, 0.4}, {0.8, 0.95}, {-0.8, 0.95}});
  } else {
    rounded_rect(cr, x - r * 0.55, y + r * 0.4, r * 1.1, r * 0.45, r * 0.1);
  }
  pen.fill(pen.p.accent);
}
void glove(const Pen& pen) { hand(pen, false); }
void gauntlet(const Pen& pen) { hand(pen, true); }

// A ring with its stone (accent) on top.
void ring(const Pen& pen) {
  // The ring sits 0.2 r low to make room for the stone, whose tip at 1.05 r above the ring's
  // centre is then 0.85 r above the pen's.
  const double x = pen.x, y = pen.y + pen.r * 0.2, r = pen.r;
  cairo_t* cr = pen.cr;
  ellipse(cr, x, y, r * 0.62, r * 0.6);
  set_colour(cr, ink_line);
  // The ink stroke is wider than the metal stroke laid over it: (0.3 - 0.18) / 2 leaves an outline
  // of 0.06 r both inside and outside the band.
  cairo_set_line_width(cr, r * 0.3);
  cairo_stroke(cr);
  ellipse(cr, x, y, r * 0.62, r * 0.6);
  set_colour(cr, pen.p.base);
  cairo_set_line_width(cr, r * 0.18);
  cairo_stroke(cr);
  // An arc is joined by a line to any current point, so the path is emptied before this highlight
  // on the band's upper left.
  cairo_new_path(cr);
  cairo_arc(cr, x, y, r * 0.62, pi * 1.1, pi * 1.4);
  set_colour(cr, pen.p.light);
  cairo_set_line_width(cr, r * 0.07);
  cairo_stroke(cr);
  // The stone reaches down to 0.4 r above the ring's centre and so covers the top of the band; it
  // has to be drawn after it.
  polygon(cr, x, y, r, {{0.0, -1.05}, {0.32, -0.72}, {0.0, -0.4}, {-0.32, -0.72}});
  pen.fill(pen.p.accent);
  sparkle(cr, x - r * 0.08, y - r * 0.78, r * 0.12, Rgb{1, 1, 1});
}

// A pair of drop earrings.
void earrings(const Pen& pen) {
  const double x = pen.x, y = pen.y, r = pen.r;
  cairo_t* cr = pen.cr;
  for (const double side : {-1.0, 1.0}) {
    const double ex = x + side * r * 0.42;
    cairo_new_path(cr);
    cairo_arc(cr, ex, y - r * 0.55, r * 0.2, 0, 2 * pi);
    set_colour(cr, pen.p.base);
    cairo_set_line_width(cr, r * 0.1);
    cairo_stroke(cr);
    set_colour(cr, pen.p.dark);
    // The wire starts where the hoop ends, at -0.55 + 0.2 = -0.35 r, and runs 0.05 r into the
    // drop, which is drawn over its end.
    stroke_line(cr, ex, y - r * 0.35, ex, y - r * 0.05, r * 0.07);
    cairo_move_to(cr, ex, y - r * 0.1);
    cairo_curve_to(cr, ex + r * 0.3, y + r * 0.3, ex + r * 0.25, y + r * 0.75, ex, y + r * 0.75);
    cairo_curve_to(cr, ex - r * 0.25, y + r * 0.75, ex - r * 0.3, y + r * 0.3, ex, y - r * 0.1);
    pen.fill(pen.p.accent);
  }
}

// A heart pendant on its chain.
void pendant(const Pen& pen) {
  const double x = pen.x, y = pen.y, r = pen.r;
  cairo_t* cr = pen.cr;
  cairo_new_path(cr);
  cairo_arc(cr, x, y - r * 0.4, r * 0.6, 0.1 * pi, 0.9 * pi);
  cairo_new_path(cr);
  // Going down from 0.85 pi to 0.15 pi the arc passes pi / 2, the lowest point when y grows
  // downwards, so the chain sags. Its bottom is at -0.35 + 0.62 = 0.27 r, close to the heart's
  // centre at 0.25 r, and the heart hides it there.
  cairo_arc_negative(cr, x, y - r * 0.35, r * 0.62, 0.85 * pi, 0.15 * pi);
  set_colour(cr, pen.p.accent);
  cairo_set_line_width(cr, r * 0.08);
  cairo_set_dash(cr, std::array<double, 2>{r * 0.1, r * 0.06}.data(), 2, 0);
  cairo_stroke(cr);
  // Dashes belong to the context and nothing here saves its state, so they are switched off before
  // the heart and any later stroke could pick them up.
  cairo_set_dash(cr, nullptr, 0, 0);
  draw_glyph(cr, "heart", x, y + r * 0.25, r * 0.6, pen.p, 0);
  shine(pen, -r * 0.22, r * 0.1, r * 0.09);
}

// A boot seen from the side: toe to the right; greaves add a shin plate and a knee cop.
void boot_shape(const Pen& pen) {
  const double x = pen.x, y = pen.y, r = pen.r;
  cairo_t* cr = pen.cr;
  cairo_move_to(cr, x - r * 0.5, y - r * 0.85);
  cairo_line_to(cr, x + r * 0.2, y - r * 0.85);
  cairo_line_to(cr, x + r * 0.22, y + r * 0.15);
  cairo_curve_to(cr, x + r * 0.6, y + r * 0.2, x + r * 0.9, y + r * 0.35, x + r * 0.9, y + r * 0.65);
  cairo_line_to(cr, x + r * 0.9, y + r * 0.8);
  cairo_line_to(cr, x - r * 0.55, y + r * 0.8);
  cairo_close_path(cr);
  pen.fill(pen.p.base);
  // The sole straddles the boot's lower edge at 0.8 r, running from 0.62 to 0.84 r, and sticks out
  // 0.05 r past heel and toe.
  rounded_rect(cr, x - r * 0.6, y + r * 0.62, r * 1.55, r * 0.22, r * 0.06);
  pen.fill(pen.p.dark);
}
void boots(const Pen& pen) {
  boot_shape(pen);
  // The cuff covers the leg's upper edge at 0.85 r, so it must follow boot_shape.
  rounded_rect(pen.cr, pen.x - pen.r * 0.58, pen.y - pen.r * 0.9, pen.r * 0.85, pen.r * 0.25, pen.r * 0.06);
  pen.fill(pen.p.accent);
  set_colour(pen.cr, pen.p.light, 0.8);
  // The laces start at 0.5, 0.28 and 0.06 r above the centre and each drops 0.05 r to the right.
  // Their width of 1.4 does not scale with r.
  for (int i = 0; i < 3; ++i)
    stroke_line(pen.cr, pen.x - pen.r * 0.05, pen.y - pen.r * (0.5 - i * 0.22), pen.x + pen.r * 0.15, pen.y - pen.r * (0.45 - i * 0.22), 1.4);
}
void greaves(const Pen& pen) {
  boot_shape(pen);
  cairo_t* cr = pen.cr;
  const double x = pen.x, y = pen.y, r = pen.r;
  polygon(cr, x, y, r, {{-0.45, -0.6}, {0.25, -0.6}, {0.15, 0.3}, {-0.4, 0.3}});
  pen.fill(pen.p.light);
  // The knee cop reaches down to 0.55 r above the centre, over the shin plate's upper edge at 0.6
  // r, so it is drawn last.
  ellipse(cr, x - r * 0.12, y - r * 0.75, r * 0.32, r * 0.2);
  pen.fill(pen.p.accent);
}

// A new shape needs a row and a higher count. boot_shape has a motif's signature but no row, being
// only the base of boots and greaves; torso_outline and hand take a second argument and are
// reached through their wrappers.
constexpr std::array<NamedMotif, 15> table{{
    {"sword", sword}, {"helm", helm}, {"hat", hat}, {"bandana", bandana}, {"crown", crown}, {"tunic", tunic},
    {"leather_armour", leather_armour}, {"plate", plate}, {"glove", glove}, {"gauntlet", gauntlet},
    {"ring", ring}, {"earrings", earrings}, {"pendant", pendant}, {"boots", boots}, {"greaves", greaves},
}};

}  // namespace

// The span points at a table with static lifetime, so callers may keep it.
std::span<const NamedMotif> gear_motifs() { return table; }

}  // namespace asset_gen
