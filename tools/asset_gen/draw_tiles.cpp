// Tilesets for the rooms' tile layers: each frame of the strip is one tile, named in the look's "tiles" list with
// its shape and palette. Ground tiles meet their neighbours seamlessly; backdrop tiles repeat side by side.
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

#include "tools/asset_gen/frame.hpp"
#include "tools/asset_gen/stable_hash.hpp"

namespace asset_gen {
namespace {

struct Tile {
  cairo_t* cr;
  double w, h;
  Palette c;           // base: soil or rock, dark: its shade, light: the surface, accent: the surface's highlight
  std::uint32_t seed;  // from the tile's name
};

// Which edges of a ground piece a tile lies on.
struct Edges {
  bool top, left, right, bottom;
};

// The underside of a ledge: the soil ends in a rough edge of rock over the hollow below, a root hanging here and
// there, so that a slab reads as the roof of the space beneath rather than a board in the air. The edge meets its
// neighbours at the same height on both sides.
void underside(const Tile& t) {
  StableRandom rnd(t.seed);
  const double edge = t.h - 9;
  cairo_set_operator(t.cr, CAIRO_OPERATOR_CLEAR);
  cairo_move_to(t.cr, 0, t.h);
  cairo_line_to(t.cr, 0, edge);
  for (double x = 4; x < t.w; x += 4) cairo_line_to(t.cr, x, edge + rnd.uniform(-2, 4));
  cairo_line_to(t.cr, t.w, edge);
  cairo_line_to(t.cr, t.w, t.h);
  cairo_close_path(t.cr);
  cairo_fill(t.cr);
  cairo_set_operator(t.cr, CAIRO_OPERATOR_OVER);
  set_colour(t.cr, mix(t.c.dark, ink_line, 0.4));
  cairo_rectangle(t.cr, 0, edge - 4, t.w, 3);
  cairo_fill(t.cr);
  if (rnd.uniform(0, 1) < 0.5) {
    const double x = rnd.uniform(6, t.w - 6);
    cairo_set_line_width(t.cr, 1.5);
    cairo_move_to(t.cr, x, edge - 2);
    cairo_curve_to(t.cr, x + 3, edge + 2, x - 2, edge + 5, x + 1, t.h - 1);
    cairo_stroke(t.cr);
  }
}

void soil(const Tile& t, Edges e) {
  set_colour(t.cr, t.c.base);
  cairo_paint(t.cr);
  // Pebbles kept off the edges, so that tiles side by side join without a seam.
  StableRandom rnd(t.seed);
  set_colour(t.cr, t.c.dark, 0.6);
  for (int i = 0; i < 4; ++i) ellipse(t.cr, rnd.uniform(5, t.w - 5), rnd.uniform(5, t.h - 5), 2.5, 1.6);
  cairo_fill(t.cr);
  set_colour(t.cr, t.c.dark);
  if (e.left) cairo_rectangle(t.cr, 0, 0, 3, t.h);
  if (e.right) cairo_rectangle(t.cr, t.w - 3, 0, 3, t.h);
  cairo_fill(t.cr);
  if (e.bottom) underside(t);
  if (!e.top) return;
  // The surface: a band with a wavy lower edge and a bright rim.
  set_colour(t.cr, t.c.light);
  cairo_move_to(t.cr, 0, 0);
  cairo_line_to(t.cr, t.w, 0);
  for (double x = t.w; x >= 0; x -= 4) cairo_line_to(t.cr, x, 9 + 2 * std::sin(x / t.w * 2 * pi * 2));
  cairo_close_path(t.cr);
  cairo_fill(t.cr);
  set_colour(t.cr, t.c.accent);
  cairo_rectangle(t.cr, 0, 0, t.w, 3);
  cairo_fill(t.cr);
}

void ground(const Tile& t, Edges e) {
  soil(t, e);
  // A rounded corner where the surface meets a side.
  set_colour(t.cr, t.c.light);
  if (e.top && e.left) cairo_rectangle(t.cr, 0, 0, 3, 12);
  if (e.top && e.right) cairo_rectangle(t.cr, t.w - 3, 0, 3, 12);
  cairo_fill(t.cr);
}

void top_left(const Tile& t) { ground(t, {true, true, false, false}); }
void top(const Tile& t) { ground(t, {true, false, false, false}); }
void top_right(const Tile& t) { ground(t, {true, false, true, false}); }
void left(const Tile& t) { ground(t, {false, true, false, false}); }
void fill(const Tile& t) { ground(t, {false, false, false, false}); }
void right(const Tile& t) { ground(t, {false, false, true, false}); }
void bottom_left(const Tile& t) { ground(t, {false, true, false, true}); }
void bottom(const Tile& t) { ground(t, {false, false, false, true}); }
void bottom_right(const Tile& t) { ground(t, {false, false, true, true}); }

// Stone blocks in courses: a wall that looks like the rock around it.
void wall(const Tile& t) {
  set_colour(t.cr, t.c.dark);
  cairo_paint(t.cr);
  set_colour(t.cr, t.c.base);
  const double course = t.h / 2;
  for (int row = 0; row < 2; ++row) {
    const double shift = row % 2 ? t.w / 2 : 0;
    for (double x = -t.w + shift; x < t.w; x += t.w)
      rounded_rect(t.cr, x + 1, row * course + 1, t.w - 2, course - 2, 3);
  }
  cairo_fill(t.cr);
}

// Backdrops: the far layer's rolling hills or flat-topped rocks, the near layer's trees, dunes and cave pillars.
// Every outline returns to its height at both sides, so that a row of them reads as one.
double wave(double x, double w, double phase) { return std::sin(2 * pi * x / w + phase); }

void silhouette(const Tile& t, Rgb colour, double base_height, double swell, int waves, double phase) {
  set_colour(t.cr, colour);
  cairo_move_to(t.cr, 0, t.h);
  for (double x = 0; x <= t.w; x += 4)
    cairo_line_to(t.cr, x, t.h - base_height - swell * wave(x * waves, t.w, phase));
  cairo_line_to(t.cr, t.w, t.h);
  cairo_close_path(t.cr);
  cairo_fill(t.cr);
}

void hills(const Tile& t) {
  silhouette(t, mix(t.c.light, t.c.accent, 0.55), t.h * 0.55, t.h * 0.12, 1, 0);
  silhouette(t, mix(t.c.base, t.c.accent, 0.45), t.h * 0.32, t.h * 0.1, 2, 1.3);
}

void mesas(const Tile& t) {
  set_colour(t.cr, mix(t.c.base, t.c.accent, 0.5));
  cairo_move_to(t.cr, t.w * 0.12, t.h);
  cairo_line_to(t.cr, t.w * 0.22, t.h * 0.35);
  cairo_line_to(t.cr, t.w * 0.55, t.h * 0.35);
  cairo_line_to(t.cr, t.w * 0.66, t.h);
  cairo_close_path(t.cr);
  cairo_fill(t.cr);
  silhouette(t, mix(t.c.dark, t.c.accent, 0.5), t.h * 0.2, t.h * 0.05, 1, 0.5);
}

void trees(const Tile& t) {
  StableRandom rnd(t.seed);
  // Placed so that no crown is cut by the tile's sides.
  const std::array<double, 3> spots{0.21, 0.5, 0.77};
  for (double at : spots) {
    const double cx = t.w * at + rnd.uniform(-5, 5), tall = t.h * rnd.uniform(0.5, 0.8);
    const double r = t.w * rnd.uniform(0.1, 0.13), crown = t.h - tall + r;
    set_colour(t.cr, t.c.dark);
    cairo_rectangle(t.cr, cx - r * 0.2, crown, r * 0.4, tall - r);
    cairo_fill(t.cr);
    // A crown of three blobs, the middle one highest.
    for (double dx : {-0.55, 0.55, 0.0}) {
      ellipse(t.cr, cx + dx * r, crown + (dx == 0.0 ? -r * 0.35 : r * 0.25), r * 0.85, r * 0.8);
      fill_outlined(t.cr, t.c.base, mix(t.c.base, ink_line, 0.5), 2);
    }
    set_colour(t.cr, t.c.light, 0.45);
    ellipse(t.cr, cx - r * 0.3, crown - r * 0.55, r * 0.35, r * 0.3);
    cairo_fill(t.cr);
  }
}

void dunes(const Tile& t) {
  silhouette(t, mix(t.c.base, t.c.light, 0.3), t.h * 0.22, t.h * 0.08, 1, 2.0);
  silhouette(t, mix(t.c.base, t.c.dark, 0.2), t.h * 0.1, t.h * 0.05, 2, 0.3);
}

void rock_face(const Tile& t) {
  set_colour(t.cr, mix(t.c.dark, ink_line, 0.4));
  cairo_paint(t.cr);
  StableRandom rnd(t.seed);
  set_colour(t.cr, mix(t.c.base, ink_line, 0.55));
  for (int i = 0; i < 7; ++i) {
    const double x = rnd.uniform(24, t.w - 24), y = rnd.uniform(24, t.h - 24);
    ellipse(t.cr, x, y, rnd.uniform(10, 22), rnd.uniform(6, 14));
    cairo_fill(t.cr);
  }
}

void pillars(const Tile& t) {
  StableRandom rnd(t.seed);
  for (double at : {0.25, 0.7}) {
    const double cx = t.w * at + rnd.uniform(-10, 10), tall = t.h * rnd.uniform(0.4, 0.8), half = t.w * 0.12;
    cairo_move_to(t.cr, cx - half, t.h);
    cairo_line_to(t.cr, cx - half * 0.3, t.h - tall);
    cairo_line_to(t.cr, cx + half * 0.3, t.h - tall);
    cairo_line_to(t.cr, cx + half, t.h);
    cairo_close_path(t.cr);
    fill_outlined(t.cr, mix(t.c.base, ink_line, 0.3), ink_line, 2);
  }
}

// Below the surface every space is in the earth: the hollows between floors, the cellars, the basins and the
// shafts show a dim back wall of packed earth with a few stones, darker than any ground in front of it.
void hollow(const Tile& t) {
  set_colour(t.cr, mix(t.c.dark, ink_line, 0.45));
  cairo_paint(t.cr);
  StableRandom rnd(t.seed);
  set_colour(t.cr, mix(t.c.base, ink_line, 0.6));
  for (int i = 0; i < 2; ++i) ellipse(t.cr, rnd.uniform(6, t.w - 6), rnd.uniform(6, t.h - 6), 3.5, 2.2);
  cairo_fill(t.cr);
}

// A pit: a chasm that drops into darkness, with the rock of its walls breaking off in stones along its sides and
// bigger stones jutting over its lips, so that it reads as a fall and not as a hole to the sky.
void chasm_fill(const Tile& t) {
  set_colour(t.cr, mix(ink_line, t.c.dark, 0.15));
  cairo_paint(t.cr);
}

void side_stones(const Tile& t, bool on_left, double from) {
  StableRandom rnd(t.seed);
  for (double y = from; y < t.h; y += 11) {
    const double r = rnd.uniform(4, 6.5), x = on_left ? r * 0.6 : t.w - r * 0.6;
    ellipse(t.cr, x, y + r * 0.5, r, r * 0.75);
    fill_outlined(t.cr, mix(t.c.dark, ink_line, 0.35), ink_line, 1);
  }
}

// A loose stone over the lip, lit on top, with a smaller one under it on the chasm's wall.
void lip_stone(const Tile& t, bool on_left) {
  const double side = on_left ? 1 : -1, x = on_left ? 0 : t.w;
  cairo_move_to(t.cr, x, 0);
  cairo_line_to(t.cr, x + side * 20, 1);
  cairo_line_to(t.cr, x + side * 17, 11);
  cairo_line_to(t.cr, x + side * 6, 16);
  cairo_line_to(t.cr, x, 15);
  cairo_close_path(t.cr);
  const Rgb stone = mix(t.c.base, Rgb{1, 1, 1}, 0.25);
  fill_outlined(t.cr, stone, ink_line, 1.5);
  set_colour(t.cr, mix(stone, Rgb{1, 1, 1}, 0.4));
  cairo_rectangle(t.cr, on_left ? x + 1 : x - 19, 1, 18, 3);
  cairo_fill(t.cr);
  ellipse(t.cr, x + side * 7, 22, 6, 4.5);
  fill_outlined(t.cr, mix(stone, ink_line, 0.3), ink_line, 1);
}

void chasm(const Tile& t) { chasm_fill(t); }
void chasm_left(const Tile& t) {
  chasm_fill(t);
  side_stones(t, true, 2);
}
void chasm_right(const Tile& t) {
  chasm_fill(t);
  side_stones(t, false, 2);
}
void chasm_top_left(const Tile& t) {
  chasm_fill(t);
  side_stones(t, true, 28);
  lip_stone(t, true);
}
void chasm_top_right(const Tile& t) {
  chasm_fill(t);
  side_stones(t, false, 28);
  lip_stone(t, false);
}

using TileFn = void (*)(const Tile&);
struct NamedShape {
  std::string_view name;
  TileFn fn;
};
constexpr std::array<NamedShape, 22> shapes{{
    {"top_left", top_left}, {"top", top}, {"top_right", top_right}, {"left", left}, {"fill", fill},
    {"right", right}, {"bottom_left", bottom_left}, {"bottom", bottom}, {"bottom_right", bottom_right},
    {"wall", wall}, {"hills", hills}, {"mesas", mesas}, {"trees", trees}, {"dunes", dunes},
    {"rock_face", rock_face}, {"pillars", pillars}, {"hollow", hollow}, {"chasm", chasm},
    {"chasm_left", chasm_left}, {"chasm_right", chasm_right}, {"chasm_top_left", chasm_top_left},
    {"chasm_top_right", chasm_top_right},
}};

TileFn shape_named(const std::string& file, const std::string& name) {
  for (const NamedShape& s : shapes)
    if (s.name == name) return s.fn;
  throw std::runtime_error(file + ": unknown tile shape '" + name + "'");
}

}  // namespace

void draw_tileset(const Frame& f) {
  const auto& tiles = f.picture.look.at("tiles");
  if (!tiles.is_array() || static_cast<int>(tiles.size()) != f.picture.frames)
    throw std::runtime_error(f.picture.file + ": 'tiles' must name one tile per frame");
  const auto& entry = tiles.at(static_cast<std::size_t>(f.index));
  const std::string name = entry.at("name").get<std::string>();
  const Tile t{f.cr, f.w(), f.h(), palette_named(entry.at("palette").get<std::string>()), stable_hash(name)};
  shape_named(f.picture.file, entry.at("shape").get<std::string>())(t);
}

}  // namespace asset_gen
