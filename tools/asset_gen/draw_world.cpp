// Things in the world: scenery props, flying debris and hit masks.
#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string_view>

#include "tools/asset_gen/frame.hpp"
#include "tools/asset_gen/stable_hash.hpp"

namespace asset_gen {
namespace {

// Props stand on the bottom of their collision box unless they hang from their origin.
void chest(const Frame& f) {
  const double w = f.box_w() * 0.9, h = f.box_h() * 0.6, x = f.box_cx() - w / 2, y = f.box().bottom - h;
  // Openness runs from 0 on the first frame to exactly 1 on the last: four frames give 0, 1/3, 2/3
  // and 1. A single-frame picture takes 0, which avoids dividing by zero and keeps the lid shut.
  const double open = f.picture.frames > 1 ? static_cast<double>(f.index) / (f.picture.frames - 1) : 0;
  rounded_rect(f.cr, x, y, w, h, h * 0.1);
  fill_outlined(f.cr, f.colours.base, ink_line, 2);
  set_colour(f.cr, f.colours.accent);
  cairo_rectangle(f.cr, x + w * 0.45, y + h * 0.1, w * 0.1, h * 0.35);
  cairo_fill(f.cr);
  cairo_save(f.cr);
  // Moving the origin to the body's top left corner makes that corner the hinge. With y pointing
  // down, a negative angle lifts the lid's right end, by up to 1.3 radians (about 74 degrees). The
  // restore must come before the glow, whose centre is given in picture coordinates.
  cairo_translate(f.cr, x, y);
  cairo_rotate(f.cr, -open * 1.3);
  rounded_rect(f.cr, 0, -h * 0.45, w, h * 0.45, h * 0.2);
  fill_outlined(f.cr, f.colours.dark, ink_line, 2);
  cairo_restore(f.cr);
  if (open > 0) radial_glow(f.cr, f.box_cx(), y, w * 0.5 * open, f.colours.light, 0.7);
}

void barrel(const Frame& f) {
  const double w = f.box_w() * 0.8, h = f.box_h() * 0.95, x = f.box_cx() - w / 2, y = f.box().bottom - h;
  rounded_rect(f.cr, x, y, w, h, w * 0.3);
  fill_outlined(f.cr, f.colours.base, ink_line, 2);
  set_colour(f.cr, f.colours.dark);
  for (int i = 1; i <= 2; ++i) cairo_rectangle(f.cr, x, y + h * i / 3.0 - 2, w, 4);
  cairo_fill(f.cr);
  if (f.index > 0) {  // cracked
    set_colour(f.cr, ink_line);
    cairo_move_to(f.cr, x + w * 0.3, y);
    cairo_line_to(f.cr, x + w * 0.55, y + h * 0.4);
    cairo_line_to(f.cr, x + w * 0.4, y + h * 0.7);
    cairo_set_line_width(f.cr, 2);
    cairo_stroke(f.cr);
  }
}

void torch(const Frame& f) {
  const double cx = f.ox(), top = f.h() * 0.35;
  set_colour(f.cr, f.colours.dark);
  stroke_line(f.cr, cx, top, cx, f.h() - 2, std::max(3.0, f.w() * 0.15));
  // Doubling the cycle angle gives two flickers per strip and still ends where it began. The
  // factor stays within 0.6 to 1, so the flame takes at most 0.95 of the space above the stick and
  // its tip keeps inside the picture.
  const double flicker = 0.8 + 0.2 * std::sin(f.cycle() * 2);
  const double fh = top * 0.95 * flicker, r = f.w() * 0.3;
  cairo_move_to(f.cr, cx, top - fh);
  cairo_curve_to(f.cr, cx + r * 1.3, top - fh * 0.4, cx + r, top, cx, top);
  cairo_curve_to(f.cr, cx - r, top, cx - r * 1.3, top - fh * 0.4, cx, top - fh);
  set_colour(f.cr, Rgb{0.93, 0.5, 0.19});
  cairo_fill(f.cr);
  ellipse(f.cr, cx, top - fh * 0.3, r * 0.45, fh * 0.28);
  set_colour(f.cr, Rgb{0.94, 0.75, 0.24});
  cairo_fill(f.cr);
}

// Only adds a closed five-cornered outline, standing on bottom and centred on cx, to the current
// path. The caller paints it, in its own colours, before starting another shape.
void crystal_shape(cairo_t* cr, double cx, double bottom, double w, double h) {
  cairo_move_to(cr, cx, bottom - h);
  cairo_line_to(cr, cx + w * 0.5, bottom - h * 0.7);
  cairo_line_to(cr, cx + w * 0.4, bottom);
  cairo_line_to(cr, cx - w * 0.4, bottom);
  cairo_line_to(cr, cx - w * 0.5, bottom - h * 0.7);
  cairo_close_path(cr);
}

void crystal(const Frame& f) {
  const double w = f.box_w(), h = f.box_h(), cx = f.box_cx(), bottom = f.box().bottom;
  const double pulse = 0.5 + 0.5 * std::sin(f.cycle());
  radial_glow(f.cr, cx, bottom - h * 0.5, h * 0.6, f.colours.base, 0.25 + 0.25 * pulse);
  crystal_shape(f.cr, cx, bottom, w, h);
  fill_outlined(f.cr, f.colours.base, f.colours.dark, 2);
  set_colour(f.cr, f.colours.light, 0.5 + 0.4 * pulse);
  stroke_line(f.cr, cx, bottom - h * 0.95, cx - w * 0.1, bottom - h * 0.1, std::max(1.5, w * 0.06));
  // The file name, not a look parameter, decides whether cracks appear, so renaming a picture can
  // switch them on or off.
  if (f.picture.file.find("dano") != std::string::npos) {  // cracks grow frame by frame
    set_colour(f.cr, ink_line);
    cairo_set_line_width(f.cr, 2);
    // Frame n draws cracks 0 to n, so earlier ones stay in place as new ones join. They climb and
    // alternate sides: crack 0 runs left from 0.2 to 0.28 of the height, crack 1 right from 0.32
    // to 0.4.
    for (int i = 0; i <= f.index; ++i) {
      cairo_move_to(f.cr, cx, bottom - h * (0.2 + 0.12 * i));
      cairo_line_to(f.cr, cx + (i % 2 ? 1 : -1) * w * 0.3, bottom - h * (0.28 + 0.12 * i));
    }
    cairo_stroke(f.cr);
  }
}

void base(const Frame& f) {
  const double cx = f.box_cx(), bottom = f.box().bottom, w = f.box_w();
  rounded_rect(f.cr, cx - w * 0.5, bottom - f.box_h() * 0.25, w, f.box_h() * 0.25, 8);
  fill_outlined(f.cr, palette_named("stone").base, ink_line, 2);
  crystal_shape(f.cr, cx, bottom - f.box_h() * 0.25, w * 0.5, f.box_h() * 0.7);
  fill_outlined(f.cr, f.colours.base, f.colours.dark, 2);
}

void base_broken(const Frame& f) {
  const double cx = f.box_cx(), bottom = f.box().bottom, w = f.box_w();
  rounded_rect(f.cr, cx - w * 0.5, bottom - f.box_h() * 0.25, w, f.box_h() * 0.25, 8);
  fill_outlined(f.cr, palette_named("stone").base, ink_line, 2);
  for (int i = -1; i <= 1; ++i) {
    crystal_shape(f.cr, cx + i * w * 0.22, bottom - f.box_h() * 0.25, w * 0.16, f.box_h() * (0.2 + 0.08 * (i + 1)));
    fill_outlined(f.cr, f.colours.base, f.colours.dark, 1.5);
  }
}

void barrier(const Frame& f) {
  const double x = f.box().left, w = f.box_w();
  cairo_pattern_t* g = cairo_pattern_create_linear(x, 0, x + w, 0);
  cairo_pattern_add_color_stop_rgba(g, 0, f.colours.base.r, f.colours.base.g, f.colours.base.b, 0.1);
  cairo_pattern_add_color_stop_rgba(g, 0.5, f.colours.light.r, f.colours.light.g, f.colours.light.b, 0.7);
  cairo_pattern_add_color_stop_rgba(g, 1, f.colours.base.r, f.colours.base.g, f.colours.base.b, 0.1);
  // The context takes its own reference to the pattern here, so the one from creation must still
  // be released after the fill, or each frame would leak a pattern.
  cairo_set_source(f.cr, g);
  cairo_rectangle(f.cr, x, 0, w, f.h());
  cairo_fill(f.cr);
  cairo_pattern_destroy(g);
  set_colour(f.cr, f.colours.light, 0.6);
  // The lines slide down by one spacing over the strip, so it loops without a jump: with four
  // frames the first line sits at 0, 10, 20 and 30. They cover the picture's full height, not just
  // the box.
  for (double y = std::fmod(f.phase * 40, 40.0); y < f.h(); y += 40) cairo_rectangle(f.cr, x, y, w, 3);
  cairo_fill(f.cr);
}

void portal(const Frame& f, double swirl) {
  const double cx = f.box_cx(), bottom = f.box().bottom, w = f.box_w(), h = f.box_h();
  const Palette& rock = palette_named("stone");
  cairo_new_path(f.cr);
  cairo_move_to(f.cr, cx - w / 2, bottom);
  cairo_line_to(f.cr, cx - w / 2, bottom - h + w / 2);
  cairo_arc(f.cr, cx, bottom - h + w / 2, w / 2, pi, 2 * pi);
  cairo_line_to(f.cr, cx + w / 2, bottom);
  cairo_close_path(f.cr);
  fill_outlined(f.cr, rock.base, ink_line, 3);
  const double iw = w * 0.35, top = bottom - h + w / 2;
  ellipse(f.cr, cx, (top + bottom) / 2, iw, (bottom - top) / 2 + w * 0.2);
  set_colour(f.cr, rock.dark);
  cairo_fill(f.cr);
  if (swirl > 0) {
    ellipse(f.cr, cx, (top + bottom) / 2, iw * swirl, ((bottom - top) / 2 + w * 0.2) * swirl);
    set_colour(f.cr, f.colours.base, 0.9);
    cairo_fill(f.cr);
    set_colour(f.cr, f.colours.light, 0.8);
    cairo_set_line_width(f.cr, 3);
    for (int i = 0; i < 3; ++i) {
      // cairo_arc joins itself to an existing current point with a straight line, so each arc
      // begins with an empty path. The starts are 2 radians apart, and the cycle angle turns all
      // three arcs once per strip.
      cairo_new_path(f.cr);
      cairo_arc(f.cr, cx, (top + bottom) / 2, iw * swirl * (0.3 + 0.2 * i), f.cycle() + i * 2, f.cycle() + i * 2 + 2.2);
      cairo_stroke(f.cr);
    }
  }
}
void portal_open(const Frame& f) { portal(f, 1.0); }
// Adding 1 to the index makes the last frame reach 1, the size portal_open uses: four frames give
// 0.25, 0.5, 0.75 and 1.
void portal_opening(const Frame& f) { portal(f, (f.index + 1.0) / f.picture.frames); }
void portal_closed(const Frame& f) { portal(f, 0.0); }

void platform(const Frame& f) {
  rounded_rect(f.cr, 1, 1, f.w() - 2, f.h() - 2, 4);
  fill_outlined(f.cr, f.colours.base, ink_line, 2);
  set_colour(f.cr, f.colours.dark);
  for (double x = 24; x < f.w(); x += 32) cairo_rectangle(f.cr, x, 3, 2, f.h() - 6);
  cairo_fill(f.cr);
}

void rock(const Frame& f) {
  // The seed leaves out the frame index, so every frame of a strip shows the same stone.
  StableRandom rnd(f.seed);
  const double cx = f.w() / 2, cy = f.h() / 2, r = std::min(f.w(), f.h()) * 0.45;
  cairo_new_path(f.cr);
  for (int i = 0; i < 9; ++i) {
    const double a = i * 2 * pi / 9, k = r * rnd.uniform(0.8, 1.0);
    cairo_line_to(f.cr, cx + k * std::cos(a), cy + k * std::sin(a));
  }
  cairo_close_path(f.cr);
  fill_outlined(f.cr, f.colours.base, ink_line, 2);
}

void spike(const Frame& f) {
  // Three frames raise the spikes to 1/3, 2/3 and all of their height. Fully out, the middle tip
  // stops 4 units below the top edge and the outer two reach 0.7 of its height.
  const double rise = f.picture.frames > 1 ? (f.index + 1.0) / f.picture.frames : 1.0;
  const double bottom = f.oy(), h = (bottom - 4) * rise, w = f.w();
  for (int i = 0; i < 3; ++i) {
    const double x = w * (0.25 + 0.25 * i), k = i == 1 ? 1.0 : 0.7;
    cairo_move_to(f.cr, x - w * 0.14, bottom);
    cairo_line_to(f.cr, x, bottom - h * k);
    cairo_line_to(f.cr, x + w * 0.14, bottom);
    cairo_close_path(f.cr);
    fill_outlined(f.cr, i == 1 ? f.colours.light : f.colours.base, ink_line, 2);
  }
}

void anvil(const Frame& f) {
  const double cx = f.ox(), bottom = f.oy();
  cairo_move_to(f.cr, cx - 50, bottom - 40);
  cairo_line_to(f.cr, cx + 40, bottom - 40);
  cairo_line_to(f.cr, cx + 20, bottom - 22);
  cairo_line_to(f.cr, cx + 18, bottom);
  cairo_line_to(f.cr, cx - 22, bottom);
  cairo_line_to(f.cr, cx - 24, bottom - 22);
  cairo_close_path(f.cr);
  fill_outlined(f.cr, f.colours.base, ink_line, 2);
  // The absolute sine peaks twice per strip, so the hammer falls twice, swinging between -1.2
  // (raised) and -0.1 (down). With eight frames it is down at indexes 2 and 6, and only there does
  // the angle pass the -0.2 that shows sparks.
  const double a = -1.2 + 1.1 * std::fabs(std::sin(f.cycle()));
  const double hx = cx + 10 + 50 * std::cos(a), hy = bottom - 46 + 50 * std::sin(a);
  set_colour(f.cr, Rgb{0.55, 0.36, 0.22});
  stroke_line(f.cr, cx + 10, bottom - 46, hx, hy, 5);
  rounded_rect(f.cr, hx - 10, hy - 8, 20, 16, 3);
  fill_outlined(f.cr, f.colours.light, ink_line, 2);
  if (a > -0.2) {  // sparks on the strike
    set_colour(f.cr, Rgb{0.94, 0.75, 0.24});
    star(f.cr, cx + 10, bottom - 44, 12, 4, 6, f.phase);
    cairo_fill(f.cr);
  }
}

// A hanging beehive: a stem from the top edge, stacked rounded bands widest below the middle, and its mouth.
void hive(const Frame& f) {
  const double cx = f.box_cx(), top = f.box().top, bottom = f.box().bottom, w = f.box_w();
  set_colour(f.cr, f.colours.dark);
  stroke_line(f.cr, cx, 0, cx, top + 6, 5);
  constexpr int bands = 5;
  const double band_h = (bottom - top) / bands;
  for (int i = 0; i < bands; ++i) {
    // t is the middle of the band, from 0.1 to 0.9. The sine makes the bands about 0.85, 0.97,
    // 0.99, 0.91 and 0.73 of the box width, from top to bottom.
    const double t = (i + 0.5) / bands, bw = w * (0.55 + 0.45 * std::sin(pi * (0.15 + 0.8 * t)));
    // The 2 extra units of height tuck each band under the next, so no gap shows between them.
    rounded_rect(f.cr, cx - bw / 2, top + i * band_h, bw, band_h + 2, band_h * 0.5);
    fill_outlined(f.cr, i % 2 ? f.colours.base : f.colours.light, ink_line, 2);
  }
  ellipse(f.cr, cx, top + band_h * 3.1, w * 0.12, band_h * 0.32);
  set_colour(f.cr, ink_line);
  cairo_fill(f.cr);
}

using PropFn = void (*)(const Frame&);
struct NamedProp {
  std::string_view name;
  PropFn fn;
};
// The size must change with the list: too many entries fail to compile, but too few leave entries
// with a null function.
constexpr std::array<NamedProp, 15> props{{
    {"chest", chest}, {"barrel", barrel}, {"torch", torch}, {"crystal", crystal}, {"base", base},
    {"base_broken", base_broken}, {"barrier", barrier}, {"portal_open", portal_open},
    {"portal_opening", portal_opening}, {"portal_closed", portal_closed}, {"platform", platform}, {"rock", rock},
    {"spike", spike}, {"anvil", anvil}, {"hive", hive},
}};

}  // namespace

// Finds the look's "shape" by exact name in the table and hands the frame to that function. A
// missing key or an unknown name throws instead of leaving the picture blank.
void draw_prop(const Frame& f) {
  const std::string shape = f.param("shape");
  for (const NamedProp& p : props)
    if (p.name == shape) return p.fn(f);
  throw std::runtime_error(f.picture.file + ": unknown prop '" + shape + "'");
}

// Each frame a different chip, so a debris piece that picks a random frame looks different.
void draw_debris(const Frame& f) {
  // Index 0 uses the plain seed and index 1 the seed plus 977, so chips differ between frames yet
  // come out the same on each run. The sum is unsigned, so overflow simply wraps.
  StableRandom rnd(f.seed + 977u * static_cast<unsigned>(f.index));
  const double cx = f.w() / 2, cy = f.h() / 2, r = std::min(f.w(), f.h()) * 0.45;
  // A remainder of 0, 1 or 2 gives five, six or seven corners. This number is drawn before the
  // radii, and changing the order of draws would change the chips.
  const int corners = 5 + static_cast<int>(rnd.next() % 3);
  cairo_new_path(f.cr);
  for (int i = 0; i < corners; ++i) {
    const double a = f.index * 0.7 + i * 2 * pi / corners, k = r * rnd.uniform(0.55, 1.0);
    // Each axis is stretched by its length over the shorter side, so the chip fills an oblong
    // picture: at 40 by 20, r is 9 and corners reach at most 18 sideways and 9 up or down.
    cairo_line_to(f.cr, cx + k * std::cos(a) * (f.w() / std::min(f.w(), f.h())), cy + k * std::sin(a) * (f.h() / std::min(f.w(), f.h())));
  }
  cairo_close_path(f.cr);
  fill_outlined(f.cr, f.index % 2 ? f.colours.base : f.colours.light, f.colours.dark, 1.5);
}

// Hit and floor masks only give a box to collide with: their picture stays clear, and the debug overlay shows
// the box instead.
void draw_mask(const Frame&) {}

}  // namespace asset_gen
