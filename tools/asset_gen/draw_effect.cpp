// Effects: bursts, rings, slashes, smoke and glows that grow and fade across their strip.
#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string_view>

#include "tools/asset_gen/frame.hpp"
#include "tools/asset_gen/stable_hash.hpp"

namespace asset_gen {
namespace {

struct Space {
  double cx, cy, r;  // centre and reach of the effect inside its frame
};

// For a 100 by 60 frame the centre is (50, 30) and the reach 27.6, which leaves 2.4 pixels above
// and below for outlines.
Space space_of(const Frame& f) { return {f.w() / 2, f.h() / 2, std::min(f.w(), f.h()) * 0.46}; }

// Progress 0..1 through the strip; a single picture is shown at its fullest.
double grow(const Frame& f) { return f.picture.frames > 1 ? (f.index + 1.0) / f.picture.frames : 0.8; }
// Shifts the sine from -1..1 to 0..1, so a cycle angle of 0 gives 0.5, halfway.
double pulse(const Frame& f) { return 0.5 + 0.5 * std::sin(f.cycle()); }

// The seed picks 7 to 11 points. The star swells while it fades: in a strip of four, the first
// frame has g = 0.25, a radius of 0.55 of the reach and alpha 0.85, and the last has the full
// reach and alpha 0.4.
void burst(const Frame& f, Space s) {
  const double g = grow(f);
  const int points = 7 + static_cast<int>(f.seed % 5);
  set_colour(f.cr, f.colours.base, 1 - 0.6 * g);
  star(f.cr, s.cx, s.cy, s.r * (0.4 + 0.6 * g), s.r * 0.35 * (0.4 + 0.6 * g), points, f.phase);
  cairo_fill(f.cr);
  set_colour(f.cr, f.colours.light, 1 - 0.5 * g);
  // The core shrinks as the star grows; 1.2 rather than 1 leaves it a fifth of its scale on the
  // last frame, where g is 1.
  ellipse(f.cr, s.cx, s.cy, s.r * 0.3 * (1.2 - g), s.r * 0.3 * (1.2 - g));
  cairo_fill(f.cr);
}

void ring(const Frame& f, Space s) {
  const double g = grow(f);
  set_colour(f.cr, f.colours.base, 1 - 0.7 * g);
  // The band thins as it widens, from the full reach times 0.18 at g = 0.1 to a tenth of that at g
  // = 1. The 1.5 pixel floor keeps it visible in small frames.
  cairo_set_line_width(f.cr, std::max(1.5, s.r * 0.18 * (1.1 - g)));
  cairo_new_path(f.cr);
  cairo_arc(f.cr, s.cx, s.cy, s.r * (0.3 + 0.65 * g), 0, 2 * pi);
  cairo_stroke(f.cr);
  // The inner ring trails the outer one and has faded out completely by the last frame of a strip.
  set_colour(f.cr, f.colours.light, 0.5 * (1 - g));
  cairo_set_line_width(f.cr, std::max(1.0, s.r * 0.05));
  cairo_new_path(f.cr);
  cairo_arc(f.cr, s.cx, s.cy, s.r * (0.2 + 0.55 * g), 0, 2 * pi);
  cairo_stroke(f.cr);
}

// Only builds the path; the caller paints it. The outer arc runs forward and the inner one back,
// so together they bound one closed band. The inner centre sits 0.4 of the thickness to the right,
// which makes the band 0.6 of the thickness at angle 0 and wider towards its ends. The thickness
// must stay below r, or the inner radius is no longer positive.
void crescent(const Frame& f, double cx, double cy, double r, double from, double to, double thickness) {
  cairo_new_path(f.cr);
  cairo_arc(f.cr, cx, cy, r, from, to);
  cairo_arc_negative(f.cr, cx + thickness * 0.4, cy, r - thickness, to, from);
  cairo_close_path(f.cr);
}

void slash(const Frame& f, Space s) {
  const double g = grow(f);
  // The blade opens downwards from -1.3 radians. The factor 1.4 completes the sweep early: in a
  // strip of four, g = 0.75 gives 1.05, capped to 1, so the third frame already shows the whole
  // arc and the fourth only fades.
  crescent(f, s.cx - s.r * 0.3, s.cy, s.r * 1.1, -1.3, -1.3 + 2.6 * std::min(1.0, g * 1.4), s.r * 0.35);
  set_colour(f.cr, f.colours.base, 1 - 0.5 * g);
  // Keeps the path so that the stroke below can trace the same edge.
  cairo_fill_preserve(f.cr);
  set_colour(f.cr, f.colours.light, 0.8);
  cairo_set_line_width(f.cr, 1.5);
  cairo_stroke(f.cr);
}

void slash_down(const Frame& f, Space) {
  const double g = grow(f);
  // This shape is placed by the frame's own size and origin, not by Space; a positive ox centres
  // it and otherwise it sits further left.
  const double x = f.ox() > 0 ? f.w() * 0.5 : f.w() * 0.35;
  cairo_new_path(f.cr);
  cairo_move_to(f.cr, x - f.w() * 0.2, f.h() * 0.05);
  // The outer curve runs down to the tip and the next one returns to the start, closing the blade.
  // The tip falls from 0.46 of the height at g = 0.25 to 0.95 at g = 1.
  cairo_curve_to(f.cr, x + f.w() * 0.35, f.h() * 0.3, x + f.w() * 0.35, f.h() * 0.7, x, f.h() * (0.3 + 0.65 * g));
  cairo_curve_to(f.cr, x + f.w() * 0.1, f.h() * 0.6, x + f.w() * 0.1, f.h() * 0.3, x - f.w() * 0.2, f.h() * 0.05);
  set_colour(f.cr, f.colours.base, 0.9 - 0.5 * g);
  cairo_fill(f.cr);
}

void wave(const Frame& f, Space) {
  const double cx = f.w() * 0.3, cy = f.oy() * 0.55;
  // Both the height and the size of the wave depend on oy, so it needs an origin below the top of
  // the frame. The width limit keeps the front edge at or before 0.9 of the frame.
  const double r = std::min(f.w() * 0.6, f.oy() * 0.5);
  crescent(f, cx, cy, r, -1.35, 1.35, r * 0.4);
  // The gradient starts at the arc's centre and ends at its front edge, so the wave is faint
  // behind and brightest where it leads.
  cairo_pattern_t* g = cairo_pattern_create_linear(cx, 0, cx + r, 0);
  cairo_pattern_add_color_stop_rgba(g, 0, f.colours.dark.r, f.colours.dark.g, f.colours.dark.b, 0.2);
  cairo_pattern_add_color_stop_rgba(g, 1, f.colours.light.r, f.colours.light.g, f.colours.light.b, 0.95);
  cairo_set_source(f.cr, g);
  cairo_fill(f.cr);
  // The context holds its own reference to the pattern, so this gives up only the local one.
  cairo_pattern_destroy(g);
}

void smoke(const Frame& f, Space s) {
  const double g = grow(f);
  // Every frame draws the same number of values in the same order, so with one seed each puff
  // keeps its direction and relative size while g moves it. Adding a draw inside the loop changes
  // all the puffs after it.
  StableRandom rnd(f.seed);
  for (int i = 0; i < 4; ++i) {
    const double dx = rnd.uniform(-0.5, 0.5) * s.r, dy = rnd.uniform(-0.3, 0.3) * s.r;
    const double r = s.r * (0.35 + 0.4 * g) * rnd.uniform(0.7, 1.1);
    // Puffs spread sideways from 0.5 + g times their offset and rise by up to 0.3 of the reach.
    ellipse(f.cr, s.cx + dx * (0.5 + g), s.cy + dy - g * s.r * 0.3, r, r);
    set_colour(f.cr, i % 2 ? f.colours.base : f.colours.light, 0.75 * (1 - 0.7 * g));
    cairo_fill(f.cr);
  }
}

void glow(const Frame& f, Space s) {
  const double p = f.picture.frames > 1 ? 0.7 + 0.3 * pulse(f) : 1.0;
  const double r = std::max(f.w(), f.h()) * 0.5;
  cairo_save(f.cr);
  cairo_translate(f.cr, s.cx, s.cy);
  // Squeezes a circle into the frame's proportions: at 100 by 40, r is 50 and the scales are 1 and
  // 0.4, so the glow is an ellipse of 50 by 20 that just meets the edges.
  cairo_scale(f.cr, f.w() / (2 * r), f.h() / (2 * r));
  radial_glow(f.cr, 0, 0, r, f.colours.base, 0.9 * p);
  radial_glow(f.cr, 0, 0, r * 0.5, f.colours.light, 0.7 * p);
  cairo_restore(f.cr);
}

void spark(const Frame& f, Space s) {
  const double g = grow(f);
  set_colour(f.cr, f.colours.light, 1 - 0.6 * g);
  for (int i = 0; i < 8; ++i) {
    const double a = i * pi / 4 + f.phase;
    // Both ends of a spark move outwards, the inner one more slowly: 0.15 to 0.475 of the reach at
    // g = 0.25, and 0.6 to 1 at g = 1. The middle empties as the sparks fly.
    const double r0 = s.r * 0.6 * g, r1 = s.r * (0.3 + 0.7 * g);
    stroke_line(f.cr, s.cx + r0 * std::cos(a), s.cy + r0 * std::sin(a), s.cx + r1 * std::cos(a),
                s.cy + r1 * std::sin(a), std::max(1.5, s.r * 0.1 * (1.2 - g)));
  }
  // The centre flash has alpha 0 on the last frame of a strip.
  set_colour(f.cr, f.colours.base, 1 - g);
  ellipse(f.cr, s.cx, s.cy, s.r * 0.25, s.r * 0.25);
  cairo_fill(f.cr);
}

void star_shape(const Frame& f, Space s) {
  const double k = f.picture.frames > 1 ? 0.5 + 0.5 * pulse(f) : 1.0;
  set_colour(f.cr, f.colours.base, 0.95);
  // A four-pointed star looks the same after a quarter turn, so turning by phase times pi / 2 lets
  // the strip loop without a jump.
  star(f.cr, s.cx, s.cy, s.r * k, s.r * 0.25 * k, 4, f.phase * pi / 2);
  cairo_fill(f.cr);
  set_colour(f.cr, f.colours.light);
  star(f.cr, s.cx, s.cy, s.r * 0.5 * k, s.r * 0.12 * k, 4, f.phase * pi / 2);
  cairo_fill(f.cr);
}

void rays(const Frame& f, Space s) {
  radial_glow(f.cr, s.cx, s.cy, s.r, f.colours.base, 0.6);
  set_colour(f.cr, f.colours.light, 0.5);
  for (int i = 0; i < 12; ++i) {
    // The rays are pi / 6 apart and a full phase turns them by just that gap, so each ray ends
    // where its neighbour began.
    const double a = i * pi / 6 + f.phase * pi / 6;
    cairo_move_to(f.cr, s.cx, s.cy);
    cairo_line_to(f.cr, s.cx + s.r * std::cos(a - 0.08), s.cy + s.r * std::sin(a - 0.08));
    cairo_line_to(f.cr, s.cx + s.r * std::cos(a + 0.08), s.cy + s.r * std::sin(a + 0.08));
    cairo_close_path(f.cr);
  }
  // One fill for all the wedges lays the half-transparent colour down once, even where they meet
  // at the centre.
  cairo_fill(f.cr);
}

void drop(const Frame& f, Space) {
  // In a strip the last frame is the splash and the others fall; a single picture stays a drop.
  const bool splash = f.picture.frames > 1 && f.index == f.picture.frames - 1;
  const double cx = f.w() / 2, r = f.w() * 0.35;
  const double cy = f.picture.frames > 1 ? f.h() * (0.3 + 0.5 * f.phase) : f.h() * 0.6;
  set_colour(f.cr, f.colours.base, 0.9);
  if (splash) {
    for (int side = -1; side <= 1; side += 2) ellipse(f.cr, cx + side * r, f.h() * 0.85, r * 0.6, r * 0.4);
  } else {
    // The tip lies 2.5 r above the centre, and two mirrored curves meet at the rounded bottom.
    cairo_move_to(f.cr, cx, cy - r * 2.5);
    cairo_curve_to(f.cr, cx + r, cy - r, cx + r, cy + r, cx, cy + r);
    cairo_curve_to(f.cr, cx - r, cy + r, cx - r, cy - r, cx, cy - r * 2.5);
  }
  cairo_fill(f.cr);
}

void flame(const Frame& f, Space) {
  const double flicker = 0.85 + 0.15 * std::sin(f.cycle() * 2 + f.seed % 7);
  // The flame stands on the picture's origin where one is set, else in the middle and near the
  // bottom of the frame.
  const double cx = f.ox() > 0 ? f.ox() : f.w() / 2, base = f.oy() > 0 ? f.oy() : f.h() * 0.9;
  // The flicker stays between 0.7 and 1, so the tip never rises above a tenth of the base height
  // from the top of the frame.
  const double hgt = base * 0.9 * flicker, r = f.w() * 0.4;
  cairo_move_to(f.cr, cx, base - hgt);
  cairo_curve_to(f.cr, cx + r * 1.2, base - hgt * 0.4, cx + r, base, cx, base);
  cairo_curve_to(f.cr, cx - r, base, cx - r * 1.2, base - hgt * 0.4, cx, base - hgt);
  set_colour(f.cr, f.colours.base, 0.95);
  cairo_fill(f.cr);
  // The inner flame is centred at 0.3 of the height with the same vertical radius, so it just
  // touches the base.
  ellipse(f.cr, cx, base - hgt * 0.3, r * 0.45, hgt * 0.3);
  set_colour(f.cr, f.colours.light);
  cairo_fill(f.cr);
}

void orb(const Frame& f, Space s) {
  const double k = f.picture.frames > 1 ? 0.85 + 0.15 * pulse(f) : 1.0;
  radial_glow(f.cr, s.cx, s.cy, s.r, f.colours.base, 0.5);
  ellipse(f.cr, s.cx, s.cy, s.r * 0.6 * k, s.r * 0.6 * k);
  fill_outlined(f.cr, f.colours.base, f.colours.dark, 2);
  set_colour(f.cr, f.colours.light, 0.8);
  cairo_set_line_width(f.cr, std::max(1.5, s.r * 0.06));
  cairo_new_path(f.cr);
  // An open arc of 2.5 radians turns with the cycle, which makes the round ball visibly spin. The
  // spot after it reuses this arc's colour and ignores the pulse.
  cairo_arc(f.cr, s.cx, s.cy, s.r * 0.4 * k, f.cycle(), f.cycle() + 2.5);
  cairo_stroke(f.cr);
  ellipse(f.cr, s.cx - s.r * 0.2, s.cy - s.r * 0.2, s.r * 0.12, s.r * 0.1);
  cairo_fill(f.cr);
}

// A ball of swirling energy: arms spaced evenly about a bright core, so that no single arc and spot read as a
// mouth and an eye. Its rim lies where its box does (about three quarters of the reach); only the glow is wider.
void vortex(const Frame& f, Space s) {
  constexpr int arms = 5;
  // Painted first, because the dark disc must cover the middle of the glow and leave only its
  // outer part showing.
  radial_glow(f.cr, s.cx, s.cy, s.r, f.colours.base, 0.6);
  ellipse(f.cr, s.cx, s.cy, s.r * 0.76, s.r * 0.76);
  fill_outlined(f.cr, f.colours.dark, f.colours.base, std::max(2.0, s.r * 0.05));
  cairo_set_line_cap(f.cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < arms; ++i) {
    const double a = f.cycle() + i * 2 * pi / arms;
    for (int band = 0; band < 2; ++band) {
      // The bands lie at 0.34 and 0.6 of the reach, the outer one thinner and 0.6 radians ahead,
      // so each pair reads as one curved arm. Arms start 72 degrees apart and an arc spans about
      // 52, which leaves a gap between them.
      const double radius = s.r * (0.34 + 0.26 * band);
      set_colour(f.cr, band ? f.colours.base : f.colours.light, 0.9);
      cairo_set_line_width(f.cr, std::max(2.0, s.r * (0.1 - 0.03 * band)));
      cairo_new_path(f.cr);
      cairo_arc(f.cr, s.cx, s.cy, radius, a + band * 0.6, a + band * 0.6 + 0.9);
      cairo_stroke(f.cr);
    }
  }
  // The cap is context state, and round ends would otherwise carry over into whatever is stroked
  // next.
  cairo_set_line_cap(f.cr, CAIRO_LINE_CAP_BUTT);
  radial_glow(f.cr, s.cx, s.cy, s.r * 0.3, f.colours.light, 0.95);
}

void aura(const Frame& f, Space s) {
  for (int i = 0; i < 3; ++i) {
    // Three rings share one rising path a third of a phase apart. At phase 0.5 their t values are
    // 0.5, 0.83 and 0.17. A ring has faded to nothing as t nears 1, so its jump back to the bottom
    // is not seen at the top.
    const double t = std::fmod(f.phase + i / 3.0, 1.0);
    set_colour(f.cr, f.colours.base, 0.8 * (1 - t));
    cairo_set_line_width(f.cr, std::max(1.5, s.r * 0.08));
    ellipse(f.cr, s.cx, s.cy + s.r * (0.5 - t), s.r * (0.9 - 0.3 * t), s.r * 0.3);
    cairo_stroke(f.cr);
  }
  radial_glow(f.cr, s.cx, s.cy, s.r * 0.7, f.colours.light, 0.4);
}

void shatter(const Frame& f, Space s) {
  const double g = grow(f);
  StableRandom rnd(f.seed);
  for (int i = 0; i < 10; ++i) {
    // Angle and distance are drawn in a fixed order for each shard, so one seed gives the same
    // directions in every frame and g alone pushes them out. The furthest corner is 0.95 + 0.12 =
    // 1.07 of the reach, or 0.49 of the shorter side, still inside the frame.
    const double a = rnd.uniform(0, 2 * pi), d = s.r * (0.15 + 0.8 * g) * rnd.uniform(0.6, 1.0);
    const double x = s.cx + d * std::cos(a), y = s.cy + d * std::sin(a), k = s.r * 0.12;
    cairo_move_to(f.cr, x, y - k);
    cairo_line_to(f.cr, x + k, y + k * 0.6);
    cairo_line_to(f.cr, x - k * 0.7, y + k);
    cairo_close_path(f.cr);
    set_colour(f.cr, i % 2 ? f.colours.base : f.colours.light, 1 - 0.6 * g);
    cairo_fill(f.cr);
  }
}

void backdrop(const Frame& f, Space) {
  // Past the gradient's radius Cairo keeps the last colour, so the corners are filled with the
  // dark tone.
  cairo_pattern_t* g = cairo_pattern_create_radial(f.w() / 2, f.h() / 2, 0, f.w() / 2, f.h() / 2, f.w() * 0.6);
  cairo_pattern_add_color_stop_rgba(g, 0, f.colours.light.r, f.colours.light.g, f.colours.light.b, 0.5);
  cairo_pattern_add_color_stop_rgba(g, 1, f.colours.dark.r, f.colours.dark.g, f.colours.dark.b, 0.95);
  cairo_set_source(f.cr, g);
  cairo_paint(f.cr);
  cairo_pattern_destroy(g);
  set_colour(f.cr, f.colours.base, 0.35);
  for (int i = 0; i < 24; ++i) {
    const double a = i * pi / 12;
    cairo_move_to(f.cr, f.w() / 2, f.h() / 2);
    // The wedges are a whole frame width long so that they run off the edges; the surface cuts
    // them.
    cairo_line_to(f.cr, f.w() / 2 + f.w() * std::cos(a - 0.03), f.h() / 2 + f.w() * std::sin(a - 0.03));
    cairo_line_to(f.cr, f.w() / 2 + f.w() * std::cos(a + 0.03), f.h() / 2 + f.w() * std::sin(a + 0.03));
    cairo_close_path(f.cr);
  }
  cairo_fill(f.cr);
}

void vignette(const Frame& f, Space) {
  // Within a quarter of the frame height from the centre the picture stays fully clear, then the
  // tint deepens to alpha 0.9 at 0.6 of the width.
  cairo_pattern_t* g = cairo_pattern_create_radial(f.w() / 2, f.h() / 2, f.h() * 0.25, f.w() / 2, f.h() / 2, f.w() * 0.6);
  cairo_pattern_add_color_stop_rgba(g, 0, f.colours.base.r, f.colours.base.g, f.colours.base.b, 0);
  cairo_pattern_add_color_stop_rgba(g, 1, f.colours.base.r, f.colours.base.g, f.colours.base.b, 0.9);
  cairo_set_source(f.cr, g);
  cairo_paint(f.cr);
  cairo_pattern_destroy(g);
}

void banner(const Frame& f, Space s) {
  const double h = f.h() * 0.5, w = f.w() * 0.9;
  rounded_rect(f.cr, (f.w() - w) / 2, (f.h() - h) / 2, w, h, h * 0.3);
  fill_outlined(f.cr, f.colours.base, f.colours.dark, 3);
  set_colour(f.cr, f.colours.light);
  for (int i = 0; i < 3; ++i) {  // chevrons pointing up
    const double x = s.cx + (i - 1) * w * 0.25, y = s.cy + h * 0.15;
    cairo_move_to(f.cr, x - h * 0.3, y);
    cairo_line_to(f.cr, x, y - h * 0.35);
    cairo_line_to(f.cr, x + h * 0.3, y);
    cairo_set_line_width(f.cr, h * 0.12);
    cairo_stroke(f.cr);
  }
  // Both stars are centred on the banner's top edge and share one fill, still in the light colour
  // set before the chevrons.
  star(f.cr, (f.w() - w) / 2 + h * 0.2, s.cy - h * 0.5, h * 0.3, h * 0.12, 5, 0);
  star(f.cr, (f.w() + w) / 2 - h * 0.2, s.cy - h * 0.5, h * 0.3, h * 0.12, 5, 0);
  cairo_fill(f.cr);
}

void streak(const Frame& f, Space s) {
  const double g = grow(f);
  for (int i = 0; i < 5; ++i) {
    const double y = s.cy + (i - 2) * f.h() * 0.15;
    // The i % 3 term gives the five lines uneven lengths: 0.5, 0.6, 0.7, 0.5 and 0.6 of the frame
    // width at g = 1.
    const double len = f.w() * (0.5 + 0.1 * (i % 3)) * (0.4 + 0.6 * g);
    set_colour(f.cr, i % 2 ? f.colours.base : f.colours.light, 1 - 0.6 * g);
    stroke_line(f.cr, s.cx - len / 2, y, s.cx + len / 2, y, std::max(1.5, f.h() * 0.06));
  }
}

void butterfly(const Frame& f, Space s) {
  // The absolute value makes the wings fold and open twice for each period of the cosine.
  const double open = std::fabs(std::cos(f.cycle() * 4));
  for (int side = -1; side <= 1; side += 2) {
    // The extra 0.5 keeps a closed wing as a thin line; with a radius of 0, ellipse would add no
    // path and the wing would vanish.
    ellipse(f.cr, s.cx + side * s.r * 0.45 * open, s.cy - s.r * 0.2, s.r * 0.45 * open + 0.5, s.r * 0.5);
    fill_outlined(f.cr, f.colours.light, f.colours.dark, 1);
    ellipse(f.cr, s.cx + side * s.r * 0.35 * open, s.cy + s.r * 0.35, s.r * 0.3 * open + 0.5, s.r * 0.3);
    fill_outlined(f.cr, f.colours.accent, f.colours.dark, 1);
  }
  set_colour(f.cr, f.colours.dark);
  stroke_line(f.cr, s.cx, s.cy - s.r * 0.6, s.cx, s.cy + s.r * 0.6, std::max(1.0, s.r * 0.15));
}

// A spinner or a cooldown dial: a ring of dots, one lit per frame, over a shrinking pie.
void dial(const Frame& f, Space s) {
  // Guards the division below against a frame count of 0.
  const int n = std::max(1, f.picture.frames);
  // The pie starts full and loses one share per frame: with 8 frames, index 2 leaves 0.75, or 270
  // degrees. The last frame still shows one share.
  const double left = 1.0 - static_cast<double>(f.index) / n;
  cairo_move_to(f.cr, s.cx, s.cy);
  // Angles start at the top and grow clockwise, because y points down.
  cairo_arc(f.cr, s.cx, s.cy, s.r * 0.9, -pi / 2, -pi / 2 + 2 * pi * left);
  cairo_close_path(f.cr);
  set_colour(f.cr, f.colours.base, 0.45);
  cairo_fill(f.cr);
  for (int i = 0; i < 8; ++i) {
    const double a = i * pi / 4 - pi / 2;
    ellipse(f.cr, s.cx + s.r * 0.75 * std::cos(a), s.cy + s.r * 0.75 * std::sin(a), s.r * 0.1, s.r * 0.1);
    // With more than 8 frames the lit dot goes round again.
    set_colour(f.cr, i == f.index % 8 ? f.colours.light : f.colours.accent, i == f.index % 8 ? 1.0 : 0.6);
    cairo_fill(f.cr);
  }
}

void warning(const Frame& f, Space s) {
  // The sign beats between 0.7 and 1 of its size; corners and mark positions all take the same
  // factor, so the mark stays within the triangle.
  const double k = 0.7 + 0.3 * pulse(f);
  cairo_move_to(f.cr, s.cx, s.cy - s.r * k);
  cairo_line_to(f.cr, s.cx + s.r * 1.1 * k, s.cy + s.r * 0.8 * k);
  cairo_line_to(f.cr, s.cx - s.r * 1.1 * k, s.cy + s.r * 0.8 * k);
  cairo_close_path(f.cr);
  fill_outlined(f.cr, f.colours.base, f.colours.dark, 2);
  set_colour(f.cr, f.colours.accent);
  stroke_line(f.cr, s.cx, s.cy - s.r * 0.45 * k, s.cx, s.cy + s.r * 0.25 * k, s.r * 0.2);
  ellipse(f.cr, s.cx, s.cy + s.r * 0.55 * k, s.r * 0.1, s.r * 0.1);
  cairo_fill(f.cr);
}

void beam(const Frame& f, Space) {
  const double cx = f.ox() > 0 ? f.ox() : f.w() / 2, bottom = f.oy() > 0 ? f.oy() : f.h();
  // The gradient is centred on cx and clear at both ends. When cx is off centre, the part of the
  // rectangle beyond the gradient stays transparent.
  cairo_pattern_t* g = cairo_pattern_create_linear(cx - f.w() / 2, 0, cx + f.w() / 2, 0);
  cairo_pattern_add_color_stop_rgba(g, 0, f.colours.base.r, f.colours.base.g, f.colours.base.b, 0);
  cairo_pattern_add_color_stop_rgba(g, 0.5, f.colours.light.r, f.colours.light.g, f.colours.light.b, 0.85);
  cairo_pattern_add_color_stop_rgba(g, 1, f.colours.base.r, f.colours.base.g, f.colours.base.b, 0);
  cairo_set_source(f.cr, g);
  cairo_rectangle(f.cr, 0, 0, f.w(), bottom);
  cairo_fill(f.cr);
  cairo_pattern_destroy(g);
}

void shield(const Frame& f, Space s) {
  radial_glow(f.cr, s.cx, s.cy, s.r, f.colours.base, 0.35);
  set_colour(f.cr, f.colours.light, 0.8);
  cairo_set_line_width(f.cr, std::max(2.0, s.r * 0.06));
  cairo_new_path(f.cr);
  cairo_arc(f.cr, s.cx, s.cy, s.r * 0.95, 0, 2 * pi);
  cairo_stroke(f.cr);
  cairo_new_path(f.cr);
  // With y pointing down these angles cover the upper left, where the short arc reads as a
  // reflection.
  cairo_arc(f.cr, s.cx, s.cy, s.r * 0.7, pi * 1.1, pi * 1.5);
  cairo_stroke(f.cr);
}

void splash(const Frame& f, Space s) {
  const double g = grow(f);
  for (int i = 0; i < 6; ++i) {
    // Six drops fan over the upper half, from -pi on the left to 0 on the right in steps of 36
    // degrees; the 0.8 on the sine flattens the fan.
    const double a = -pi + i * pi / 5;
    const double d = s.r * (0.2 + 0.7 * g);
    ellipse(f.cr, s.cx + d * std::cos(a), s.cy + d * std::sin(a) * 0.8, s.r * 0.15 * (1.2 - g), s.r * 0.15 * (1.2 - g));
    set_colour(f.cr, f.colours.base, 1 - 0.5 * g);
    cairo_fill(f.cr);
  }
}

using ShapeFn = void (*)(const Frame&, Space);
// The name is a view, so it must refer to text that outlives the table, as the string literals
// below do.
struct NamedShape {
  std::string_view name;
  ShapeFn fn;
};
// The size must match the list: an extra entry fails to compile, while a missing one leaves an
// empty name with a null function. The order does not matter to the lookup.
constexpr std::array<NamedShape, 26> shapes{{
    {"burst", burst}, {"ring", ring}, {"slash", slash}, {"slash_down", slash_down}, {"wave", wave},
    {"smoke", smoke}, {"glow", glow}, {"spark", spark}, {"star", star_shape}, {"rays", rays}, {"drop", drop},
    {"flame", flame}, {"orb", orb}, {"aura", aura}, {"shatter", shatter}, {"backdrop", backdrop},
    {"vignette", vignette}, {"banner", banner}, {"streak", streak}, {"butterfly", butterfly}, {"dial", dial},
    {"warning", warning}, {"beam", beam}, {"shield", shield}, {"splash", splash}, {"vortex", vortex},
}};

}  // namespace

// Finds the look's "shape" by a linear search and hands that function the frame and its Space. A
// missing or unknown shape throws with the picture's file name, so a misspelt look stops with an
// error instead of giving an empty picture.
void draw_effect(const Frame& f) {
  const std::string name = f.param("shape");
  for (const NamedShape& s : shapes)
    if (s.name == name) return s.fn(f, space_of(f));
  throw std::runtime_error(f.picture.file + ": unknown effect shape '" + name + "'");
}

}  // namespace asset_gen
