// Things gathered from plants and beasts: cloth, seeds, slime, leaves, logs, hides, fibres, horns and wings.
#include <array>
#include <cmath>

#include "tools/asset_gen/item_motifs.hpp"

namespace asset_gen {
namespace {

// A folded bolt of cloth: three stacked layers, stitched along the edge when `stitched`.
void folded(const Pen& pen, bool stitched) {
  const double x = pen.x, y = pen.y, r = pen.r;
  cairo_t* cr = pen.cr;
  // Counts down so that the top layer is painted last. Layers are 0.5 r high but only 0.4 r apart,
  // so each hides the upper 0.1 r of the one beneath.
  for (int i = 2; i >= 0; --i) {
    const double top = y - r * 0.55 + i * r * 0.4;
    rounded_rect(cr, x - r * 0.8 + i * r * 0.05, top, r * 1.6, r * 0.5, r * 0.18);
    pen.fill(i == 1 ? pen.p.light : i == 0 ? pen.p.base : mix(pen.p.base, pen.p.dark, 0.3));
    if (stitched) {
      // Cairo copies the dash lengths during the call, so a temporary array is enough here.
      cairo_set_dash(cr, std::array<double, 2>{r * 0.12, r * 0.1}.data(), 2, 0);
      set_colour(cr, pen.p.accent);
      cairo_set_line_width(cr, 1.2);
      cairo_move_to(cr, x - r * 0.65 + i * r * 0.05, top + r * 0.15);
      cairo_line_to(cr, x + r * 0.65 + i * r * 0.05, top + r * 0.15);
      cairo_stroke(cr);
      // The dash pattern belongs to the context and outlives the stroke. Without this reset, later
      // solid lines on the same context would come out dashed, beginning with those of the next
      // layer.
      cairo_set_dash(cr, nullptr, 0, 0);
    }
  }
}
// The table holds functions that take just a Pen, so these two wrappers fix the stitched flag for
// the shared drawing code.
void cloth(const Pen& pen) { folded(pen, false); }
void leather_cloth(const Pen& pen) { folded(pen, true); }

void tooth(const Pen& pen) {
  const double x = pen.x, y = pen.y, r = pen.r;
  cairo_t* cr = pen.cr;
  // The outline goes along the broad crown, down the right side to the tip at lower left, and back
  // up. The last curve ends on the starting point, so the shape is closed without an extra line.
  cairo_move_to(cr, x - r * 0.5, y - r * 0.7);
  cairo_curve_to(cr, x - r * 0.2, y - r * 0.9, x + r * 0.3, y - r * 0.9, x + r * 0.55, y - r * 0.7);
  cairo_curve_to(cr, x + r * 0.45, y, x + r * 0.2, y + r * 0.5, x - r * 0.25, y + r * 0.95);
  cairo_curve_to(cr, x - r * 0.2, y + r * 0.4, x - r * 0.45, y - r * 0.1, x - r * 0.5, y - r * 0.7);
  pen.fill(pen.p.base);
  // stroke_line has no colour argument, so the colour must be set before it. The band sits just
  // under the crown, tinted with the accent.
  set_colour(cr, pen.p.accent, 0.8);
  stroke_line(cr, x - r * 0.45, y - r * 0.62, x + r * 0.48, y - r * 0.62, r * 0.12);
  shine(pen, -r * 0.1, -r * 0.3, r * 0.1);
}

// Three seeds with a sprout on the top one.
void seeds(const Pen& pen) {
  const double x = pen.x, y = pen.y, r = pen.r;
  cairo_t* cr = pen.cr;
  // Offset x, offset y and angle of each seed. The one in the middle has to stay last, because it
  // overlaps the other two and carries the sprout.
  constexpr std::array<std::array<double, 3>, 3> at{{{-0.4, 0.35, -0.5}, {0.4, 0.4, 0.4}, {0.0, -0.15, 0.1}}};
  for (const auto& s : at) {
    cairo_save(cr);
    cairo_translate(cr, x + r * s[0], y + r * s[1]);
    cairo_rotate(cr, s[2]);
    ellipse(cr, 0, 0, r * 0.3, r * 0.45);
    // Ends the rotation before painting; the tilted outline stays on the context. The gleam that
    // follows is therefore placed from the icon's centre and remains upright.
    cairo_restore(cr);
    pen.fill(pen.p.base);
    ellipse(cr, x + r * (s[0] - 0.08), y + r * (s[1] - 0.12), r * 0.08, r * 0.14);
    set_colour(cr, pen.p.light);
    cairo_fill(cr);
  }
  // The sprout is rooted at -0.55 r, slightly inside the upper end of the top seed, which lies
  // near -0.15 r - 0.45 r = -0.6 r. Moving that seed means moving the sprout as well.
  cairo_move_to(cr, x, y - r * 0.55);
  cairo_curve_to(cr, x + r * 0.1, y - r * 0.9, x + r * 0.5, y - r * 0.95, x + r * 0.6, y - r * 0.85);
  cairo_curve_to(cr, x + r * 0.45, y - r * 0.6, x + r * 0.2, y - r * 0.55, x, y - r * 0.55);
  pen.fill(pen.p.accent);
}

// A drop of slime with a drip and a shine.
void slime(const Pen& pen) {
  const double x = pen.x, y = pen.y, r = pen.r;
  cairo_t* cr = pen.cr;
  cairo_move_to(cr, x, y - r * 0.8);
  cairo_curve_to(cr, x + r * 0.3, y - r * 0.4, x + r * 0.9, y - r * 0.1, x + r * 0.85, y + r * 0.4);
  cairo_curve_to(cr, x + r * 0.8, y + r * 0.85, x - r * 0.8, y + r * 0.85, x - r * 0.85, y + r * 0.4);
  cairo_curve_to(cr, x - r * 0.9, y - r * 0.1, x - r * 0.3, y - r * 0.4, x, y - r * 0.8);
  cairo_save(cr);
  set_colour(cr, pen.p.base, 0.9);
  // The body is slightly see-through, so fill and outline are painted by hand with different
  // opacity. Preserving the path lets the stroke reuse it; a plain fill would clear it.
  cairo_fill_preserve(cr);
  set_colour(cr, pen.p.dark);
  cairo_set_line_width(cr, pen.line());
  cairo_stroke(cr);
  cairo_restore(cr);
  ellipse(cr, x + r * 0.3, y + r * 0.3, r * 0.14, r * 0.1);
  set_colour(cr, pen.p.accent, 0.8);
  cairo_fill(cr);
  shine(pen, -r * 0.35, -r * 0.05, r * 0.16);
}

void feather(const Pen& pen) {
  const double x = pen.x, y = pen.y, r = pen.r;
  cairo_t* cr = pen.cr;
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // A lean of 0.6 radians, about 34 degrees clockwise. The same angle is set again below for the
  // quill and barbs, and both have to agree or the quill leaves the middle of the vane.
  cairo_rotate(cr, 0.6);
  cairo_move_to(cr, 0, -r * 0.95);
  cairo_curve_to(cr, r * 0.5, -r * 0.5, r * 0.45, r * 0.35, 0, r * 0.6);
  cairo_curve_to(cr, -r * 0.45, r * 0.35, -r * 0.5, -r * 0.5, 0, -r * 0.95);
  cairo_restore(cr);
  pen.fill(pen.p.base);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, 0.6);
  set_colour(cr, pen.p.accent);
  // The quill runs on to 0.95 r while the vane ends at 0.6 r, which leaves a bare stem at the
  // bottom.
  stroke_line(cr, 0, -r * 0.8, 0, r * 0.95, r * 0.08);
  set_colour(cr, pen.p.dark, 0.7);
  // Four barbs on the right of the quill, starting at -0.5 r, -0.25 r, 0 and 0.25 r, each rising
  // by 0.2 r towards its outer end.
  for (int i = 0; i < 4; ++i) stroke_line(cr, 0, -r * 0.5 + i * r * 0.25, r * 0.3, -r * 0.7 + i * r * 0.25, 1);
  cairo_restore(cr);
}

void mushroom(const Pen& pen) {
  const double x = pen.x, y = pen.y, r = pen.r;
  cairo_t* cr = pen.cr;
  // The stem is drawn first and starts 0.1 r above the cap's base line, so the cap covers the
  // joint.
  rounded_rect(cr, x - r * 0.22, y - r * 0.1, r * 0.44, r * 0.9, r * 0.15);
  pen.fill(pen.p.accent);
  cairo_new_path(cr);
  cairo_arc(cr, x, y, r * 0.85, pi, 2 * pi);
  // Continues from the right end of the arc back to its left end. With control points 0.15 r down,
  // the underside sags by three quarters of that, about 0.11 r, at its middle.
  cairo_curve_to(cr, x + r * 0.85, y + r * 0.15, x - r * 0.85, y + r * 0.15, x - r * 0.85, y);
  pen.fill(pen.p.base);
  constexpr std::array<std::array<double, 3>, 4> dots{{{-0.45, -0.3, 0.13}, {0.05, -0.6, 0.12}, {0.45, -0.25, 0.14},
                                                       {0.0, -0.2, 0.08}}};
  for (const auto& d : dots) {
    ellipse(cr, x + r * d[0], y + r * d[1], r * d[2], r * d[2]);
    set_colour(cr, pen.p.accent);
    cairo_fill(cr);
  }
}

void horseshoe(const Pen& pen) {
  const double x = pen.x, y = pen.y, r = pen.r;
  cairo_t* cr = pen.cr;
  cairo_new_path(cr);
  // The arc goes from lower left over the top to lower right, leaving the opening at the bottom.
  // It is stroked twice: ink at 0.42 r wide, then the base colour at 0.3 r, which leaves a rim of
  // 0.06 r on either side.
  cairo_arc(cr, x, y - r * 0.05, r * 0.62, pi * 0.8, pi * 2.2);
  set_colour(cr, ink_line);
  cairo_set_line_width(cr, r * 0.42);
  cairo_stroke(cr);
  // The first stroke cleared the path, so the arc has to be built again with exactly the same
  // centre, radius and angles.
  cairo_arc(cr, x, y - r * 0.05, r * 0.62, pi * 0.8, pi * 2.2);
  set_colour(cr, pen.p.base);
  cairo_set_line_width(cr, r * 0.3);
  cairo_stroke(cr);
  for (int i = 0; i < 5; ++i) {
    // Five nail holes from 0.95 pi to 2.05 pi, spaced evenly around the top at 1.5 pi. They use
    // the arc's own centre and radius, which keeps them in the middle of the band.
    const double a = pi * (0.95 + i * 0.275);
    ellipse(cr, x + std::cos(a) * r * 0.62, y - r * 0.05 + std::sin(a) * r * 0.62, r * 0.06, r * 0.06);
    set_colour(cr, pen.p.dark);
    cairo_fill(cr);
  }
}

// A ball of yarn with a loose end.
void yarn(const Pen& pen) {
  // The ball is moved left by 0.1 r to leave room for the loose end, which reaches 0.9 r to the
  // right of the pen's centre.
  const double x = pen.x - pen.r * 0.1, y = pen.y, r = pen.r;
  cairo_t* cr = pen.cr;
  set_colour(cr, pen.p.base);
  // The loose end starts inside the ball, about 0.71 r from its centre against a radius of 0.75 r,
  // and is painted first so the ball hides where it begins.
  cairo_move_to(cr, x + r * 0.5, y + r * 0.5);
  cairo_curve_to(cr, x + r * 0.9, y + r * 0.6, x + r * 0.8, y + r * 0.95, x + r * 1.0, y + r * 0.9);
  cairo_set_line_width(cr, r * 0.1);
  cairo_stroke(cr);
  ellipse(cr, x, y, r * 0.75, r * 0.75);
  pen.fill(pen.p.base);
  cairo_save(cr);
  ellipse(cr, x, y, r * 0.75, r * 0.75);
  // The strands run from -r to r, past the ball's edge, and the clip trims them to it. A clip can
  // only shrink, so the surrounding save and restore are what lift it again before the shine.
  cairo_clip(cr);
  set_colour(cr, pen.p.dark, 0.8);
  cairo_set_line_width(cr, 1.4);
  for (int i = -2; i <= 2; ++i) {
    cairo_move_to(cr, x - r, y + i * r * 0.28 - r * 0.4);
    cairo_curve_to(cr, x - r * 0.3, y + i * r * 0.28 + r * 0.2, x + r * 0.3, y + i * r * 0.28 + r * 0.2, x + r,
                   y + i * r * 0.28 - r * 0.3);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
  shine(pen, -r * 0.4, -r * 0.35, r * 0.1);
}

// A scale or shell: a fan with ribs.
void shell(const Pen& pen) {
  // Moved down by 0.3 r because the fan opens upwards from its hinge, which then lies 0.8 r below
  // the pen's centre.
  const double x = pen.x, y = pen.y + pen.r * 0.3, r = pen.r;
  cairo_t* cr = pen.cr;
  cairo_new_path(cr);
  cairo_move_to(cr, x, y + r * 0.5);
  // Cairo joins the current point to the start of an arc, which gives the first straight side of
  // the fan; closing the path gives the second.
  cairo_arc(cr, x, y + r * 0.5, r * 1.05, pi * 1.15, pi * 1.85);
  cairo_close_path(cr);
  pen.fill(pen.p.base);
  set_colour(cr, pen.p.dark);
  for (int i = 0; i < 5; ++i) {
    // Ribs from 1.25 pi to 1.75 pi, inside the fan's 1.15 pi to 1.85 pi, and 0.95 r long against
    // its 1.05 r, so they stop short of the edge.
    const double a = pi * (1.25 + i * 0.125);
    stroke_line(cr, x, y + r * 0.5, x + std::cos(a) * r * 0.95, y + r * 0.5 + std::sin(a) * r * 0.95, 1.2);
  }
  ellipse(cr, x, y + r * 0.45, r * 0.22, r * 0.14);
  pen.fill(pen.p.accent);
}

// A bundle of plant fibres tied in the middle.
void fibre(const Pen& pen) {
  const double x = pen.x, y = pen.y, r = pen.r;
  cairo_t* cr = pen.cr;
  for (int i = -3; i <= 3; ++i) {
    cairo_move_to(cr, x + i * r * 0.12, y - r * 0.9);
    // The control points squeeze the strands together at the middle, where the tie goes, and the
    // ends spread out: the outermost strand is 0.36 r off centre at the top and 0.48 r at the
    // bottom.
    cairo_curve_to(cr, x + i * r * 0.02, y - r * 0.2, x + i * r * 0.02, y + r * 0.2, x + i * r * 0.16, y + r * 0.9);
    set_colour(cr, ink_line);
    cairo_set_line_width(cr, r * 0.16);
    // Keeps the path so that the narrower coloured stroke can follow the same curve, leaving the
    // ink as an edge on both sides.
    cairo_stroke_preserve(cr);
    // Testing for non-zero also works left of centre, where the remainder of an odd number is -1:
    // strands -3, -1, 1 and 3 take the base colour and the others the light one.
    set_colour(cr, i % 2 ? pen.p.base : pen.p.light);
    cairo_set_line_width(cr, r * 0.09);
    cairo_stroke(cr);
  }
  rounded_rect(cr, x - r * 0.3, y - r * 0.12, r * 0.6, r * 0.24, r * 0.08);
  pen.fill(pen.p.accent);
}

// Cotton: white puffs in a brown husk.
void cotton(const Pen& pen) {
  const double x = pen.x, y = pen.y, r = pen.r;
  cairo_t* cr = pen.cr;
  set_colour(cr, Rgb{0.45, 0.3, 0.18});
  stroke_line(cr, x, y + r * 0.3, x, y + r * 0.95, r * 0.12);
  for (int i = 0; i < 3; ++i) {
    const double a = pi * (0.25 + i * 0.25);
    cairo_move_to(cr, x, y + r * 0.35);
    cairo_line_to(cr, x + std::cos(a) * r * 0.75, y + r * 0.35 + std::sin(a) * r * 0.2 - r * 0.1);
    cairo_line_to(cr, x + std::cos(a) * r * 0.4, y + r * 0.55);
    cairo_close_path(cr);
    pen.fill(pen.p.accent);
  }
  // Offset x, offset y and size. The largest puff is last, so it covers the place where the other
  // four meet.
  constexpr std::array<std::array<double, 3>, 5> puffs{{{-0.45, 0.0, 0.36}, {0.45, 0.0, 0.36}, {-0.22, -0.42, 0.36},
                                                        {0.25, -0.42, 0.36}, {0.0, -0.1, 0.4}}};
  for (const auto& p : puffs) {
    ellipse(cr, x + r * p[0], y + r * p[1], r * p[2], r * p[2] * 0.9);
    pen.fill(pen.p.base);
  }
}

// A log: bark side and a ringed cut face.
void log(const Pen& pen) {
  const double x = pen.x, y = pen.y, r = pen.r;
  cairo_t* cr = pen.cr;
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // Everything up to the restore is drawn in the tilted frame, so bark marks, cut face and leaf
  // keep their places on the log if the angle changes.
  cairo_rotate(cr, -0.35);
  rounded_rect(cr, -r * 0.85, -r * 0.4, r * 1.5, r * 0.8, r * 0.2);
  pen.fill(pen.p.base);
  set_colour(cr, pen.p.dark);
  for (int i = 0; i < 3; ++i) stroke_line(cr, -r * 0.7 + i * r * 0.4, -r * 0.2 + (i % 2) * r * 0.2, -r * 0.45 + i * r * 0.4, -r * 0.2 + (i % 2) * r * 0.2, 1.5);
  // Centred on the right end of the bark, at -0.85 r + 1.5 r = 0.65 r, so half of the cut face
  // extends beyond it. The ring inside has the same centre and half the size.
  ellipse(cr, r * 0.65, 0, r * 0.28, r * 0.4);
  pen.fill(pen.p.light);
  ellipse(cr, r * 0.65, 0, r * 0.14, r * 0.2);
  set_colour(cr, pen.p.dark);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_move_to(cr, -r * 0.2, -r * 0.4);
  cairo_curve_to(cr, -r * 0.15, -r * 0.7, r * 0.1, -r * 0.85, r * 0.25, -r * 0.8);
  cairo_curve_to(cr, r * 0.15, -r * 0.6, 0, -r * 0.45, -r * 0.2, -r * 0.4);
  pen.fill(pen.p.accent);
  cairo_restore(cr);
}

// The glowing leaf of the forest plant.
void leaf(const Pen& pen) {
  const double x = pen.x, y = pen.y, r = pen.r;
  cairo_t* cr = pen.cr;
  radial_glow(cr, x, y, r * 1.05, pen.p.accent, 0.45);
  cairo_move_to(cr, x - r * 0.75, y + r * 0.75);
  cairo_curve_to(cr, x - r * 0.8, y - r * 0.3, x + r * 0.1, y - r * 0.9, x + r * 0.8, y - r * 0.8);
  cairo_curve_to(cr, x + r * 0.8, y + r * 0.0, x + r * 0.2, y + r * 0.75, x - r * 0.75, y + r * 0.75);
  pen.fill(pen.p.base);
  set_colour(cr, pen.p.dark);
  stroke_line(cr, x - r * 0.75, y + r * 0.75, x + r * 0.55, y - r * 0.55, 1.5);
  for (int i = 0; i < 3; ++i) {
    // Walks along the midrib, which covers 1.3 r in both directions, so the side veins start on
    // it. For t = 0.25 the point is (-0.425 r, 0.425 r). The two veins from each point mirror each
    // other across the midrib.
    const double t = 0.25 + i * 0.2, px = x - r * 0.75 + t * r * 1.3, py = y + r * 0.75 - t * r * 1.3;
    stroke_line(cr, px, py, px + r * 0.3, py + r * 0.05, 1.2);
    stroke_line(cr, px, py, px - r * 0.05, py - r * 0.3, 1.2);
  }
}

// A pair of curved horns.
void horns(const Pen& pen) {
  const double x = pen.x, y = pen.y, r = pen.r;
  cairo_t* cr = pen.cr;
  // Start and end of each growth line, written for the right horn. The loop multiplies the x
  // values by side, so one set of numbers serves both horns.
  constexpr std::array<std::array<double, 4>, 3> ribs{{{0.18, 0.45, 0.68, 0.5}, {0.42, 0.05, 0.9, 0.0},
                                                        {0.58, -0.35, 0.88, -0.42}}};
  for (const double side : {-1.0, 1.0}) {
    cairo_move_to(cr, x + side * r * 0.62, y + r * 0.8);
    cairo_curve_to(cr, x + side * r * 1.05, y + r * 0.3, x + side * r * 1.05, y - r * 0.5, x + side * r * 0.55, y - r * 0.95);
    cairo_curve_to(cr, x + side * r * 0.75, y - r * 0.4, x + side * r * 0.55, y + r * 0.1, x + side * r * 0.08, y + r * 0.8);
    // Adds the flat base between the inner edge at 0.08 r and the outer edge at 0.62 r.
    cairo_close_path(cr);
    pen.fill(pen.p.base);
    set_colour(cr, pen.p.dark);
    for (const auto& k : ribs) stroke_line(cr, x + side * r * k[0], y + r * k[1], x + side * r * k[2], y + r * k[3], 1.2);
  }
}

// A plait of three strands.
void braid(const Pen& pen) {
  const double x = pen.x, y = pen.y, r = pen.r;
  cairo_t* cr = pen.cr;
  for (int i = 0; i < 5; ++i) {
    // Even steps sit left and lean left, odd ones do the reverse. Each later loop overlaps the one
    // above it, which gives the woven look; the last is centred at 0.58 r, above the tie.
    const double cy = y - r * 0.7 + i * r * 0.32, side = i % 2 ? 1 : -1;
    cairo_save(cr);
    cairo_translate(cr, x + side * r * 0.1, cy);
    cairo_rotate(cr, side * 0.6);
    ellipse(cr, 0, 0, r * 0.3, r * 0.2);
    cairo_restore(cr);
    pen.fill(i % 2 ? pen.p.base : pen.p.light);
  }
  rounded_rect(cr, x - r * 0.2, y + r * 0.7, r * 0.4, r * 0.16, r * 0.05);
  pen.fill(pen.p.accent);
  set_colour(cr, pen.p.base);
  for (int i = -1; i <= 1; ++i) stroke_line(cr, x + i * r * 0.12, y + r * 0.88, x + i * r * 0.2, y + r * 1.0, 1.5);
}

// A bat's wing: finger bones and a scalloped membrane.
void bat_wing(const Pen& pen) {
  const double x = pen.x, y = pen.y, r = pen.r;
  cairo_t* cr = pen.cr;
  cairo_move_to(cr, x - r * 0.85, y - r * 0.5);
  // The upper edge comes first, then the trailing edge in scallops whose points lie at (0.75,
  // 0.2), (0.2, 0.6) and (-0.35, 0.7), and finally the way back to the start.
  cairo_line_to(cr, x + r * 0.9, y - r * 0.7);
  cairo_curve_to(cr, x + r * 0.6, y - r * 0.3, x + r * 0.7, y + r * 0.1, x + r * 0.75, y + r * 0.2);
  cairo_curve_to(cr, x + r * 0.45, y + r * 0.05, x + r * 0.25, y + r * 0.3, x + r * 0.2, y + r * 0.6);
  cairo_curve_to(cr, x - r * 0.05, y + r * 0.3, x - r * 0.3, y + r * 0.4, x - r * 0.35, y + r * 0.7);
  cairo_curve_to(cr, x - r * 0.45, y + r * 0.2, x - r * 0.7, y - r * 0.1, x - r * 0.85, y - r * 0.5);
  pen.fill(pen.p.base);
  set_colour(cr, pen.p.dark);
  stroke_line(cr, x - r * 0.85, y - r * 0.5, x + r * 0.9, y - r * 0.7, 2);
  // The conditional gives each finger bone the height of the membrane point at the same x: 0.75
  // goes with 0.2, 0.2 with 0.6 and -0.35 with 0.7. Changing a point of the outline means changing
  // it here too.
  for (const double tx : {0.75, 0.2, -0.35})
    stroke_line(cr, x - r * 0.1, y - r * 0.58, x + tx * r, y + r * (tx > 0.5 ? 0.2 : tx > 0 ? 0.6 : 0.7), 1.4);
  star(cr, x + r * 0.9, y - r * 0.7, r * 0.15, r * 0.05, 3, 0.5);
  pen.fill(pen.p.light);
}

// An animal hide: a pelt with four legs spread.
void hide(const Pen& pen) {
  const double x = pen.x, y = pen.y, r = pen.r;
  cairo_t* cr = pen.cr;
  // Goes down the right side and up the left, with the leg ends at the four outer corners. The
  // left half mirrors the right with x negated, so edits have to be made in pairs.
  cairo_move_to(cr, x, y - r * 0.7);
  cairo_curve_to(cr, x + r * 0.3, y - r * 0.7, x + r * 0.45, y - r * 0.6, x + r * 0.9, y - r * 0.8);
  cairo_curve_to(cr, x + r * 0.7, y - r * 0.4, x + r * 0.5, y - r * 0.2, x + r * 0.55, y + r * 0.2);
  cairo_curve_to(cr, x + r * 0.6, y + r * 0.5, x + r * 0.75, y + r * 0.6, x + r * 0.85, y + r * 0.9);
  cairo_curve_to(cr, x + r * 0.4, y + r * 0.75, x + r * 0.2, y + r * 0.8, x, y + r * 0.85);
  cairo_curve_to(cr, x - r * 0.2, y + r * 0.8, x - r * 0.4, y + r * 0.75, x - r * 0.85, y + r * 0.9);
  cairo_curve_to(cr, x - r * 0.75, y + r * 0.6, x - r * 0.6, y + r * 0.5, x - r * 0.55, y + r * 0.2);
  cairo_curve_to(cr, x - r * 0.5, y - r * 0.2, x - r * 0.7, y - r * 0.4, x - r * 0.9, y - r * 0.8);
  cairo_curve_to(cr, x - r * 0.45, y - r * 0.6, x - r * 0.3, y - r * 0.7, x, y - r * 0.7);
  pen.fill(pen.p.base);
  constexpr std::array<std::array<double, 2>, 3> spots{{{-0.2, -0.2}, {0.2, 0.25}, {-0.1, 0.45}}};
  for (const auto& s : spots) {
    ellipse(cr, x + r * s[0], y + r * s[1], r * 0.14, r * 0.1);
    set_colour(cr, pen.p.dark, 0.8);
    cairo_fill(cr);
  }
}

void bone(const Pen& pen) {
  const double x = pen.x, y = pen.y, r = pen.r;
  cairo_t* cr = pen.cr;
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, -0.7);
  // Two knobs at each end, 0.18 r either side of the axis. With a radius of 0.2 r they overlap
  // slightly and form the notched end of the bone.
  for (const double end : {-1.0, 1.0})
    for (const double side : {-1.0, 1.0}) {
      ellipse(cr, end * r * 0.65, side * r * 0.18, r * 0.2, r * 0.2);
      pen.fill(pen.p.base);
    }
  // The shaft is painted after the knobs, so it covers their inner parts and joins both ends in
  // one colour.
  cairo_rectangle(cr, -r * 0.65, -r * 0.14, r * 1.3, r * 0.28);
  set_colour(cr, pen.p.base);
  cairo_fill_preserve(cr);
  set_colour(cr, ink_line);
  cairo_set_line_width(cr, pen.line());
  cairo_move_to(cr, -r * 0.55, -r * 0.14);
  cairo_line_to(cr, r * 0.55, -r * 0.14);
  cairo_move_to(cr, -r * 0.55, r * 0.14);
  cairo_line_to(cr, r * 0.55, r * 0.14);
  cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_restore(cr);
}

// The size is written out, so a new motif needs it raised as well: too many entries won't compile,
// while too few would leave empty ones at the end. The name log finds the motif above before any
// global maths function of that name.
constexpr std::array<NamedMotif, 19> table{{
    {"cloth", cloth}, {"leather_cloth", leather_cloth}, {"tooth", tooth}, {"seeds", seeds}, {"slime", slime},
    {"feather", feather}, {"mushroom", mushroom}, {"horseshoe", horseshoe}, {"yarn", yarn}, {"shell", shell},
    {"fibre", fibre}, {"cotton", cotton}, {"log", log}, {"leaf", leaf}, {"horns", horns}, {"braid", braid},
    {"bat_wing", bat_wing}, {"hide", hide}, {"bone", bone},
}};

}  // namespace

// Exposes the table while the drawing functions stay private to this source; the span remains
// valid for the life of the program.
std::span<const NamedMotif> nature_motifs() { return table; }

}  // namespace asset_gen
