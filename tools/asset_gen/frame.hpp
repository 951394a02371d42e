// What a drawing function is given for one frame of a picture, and the shapes they share.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>

#include <cairo.h>
#include <nlohmann/json.hpp>

#include "tools/asset_gen/manifest.hpp"
#include "tools/asset_gen/palette.hpp"

namespace asset_gen {

constexpr double pi = 3.14159265358979323846;

struct Frame {
  cairo_t* cr;
  const Picture& picture;
  int index;       // 0 .. frames - 1
  double phase;    // index / frames, so a cycle closes on itself
  Palette colours;
  std::uint32_t seed;  // from the file name: the same picture always draws the same way

  double w() const { return picture.width; }
  double h() const { return picture.height; }
  double ox() const { return picture.origin_x; }
  double oy() const { return picture.origin_y; }
  const Box& box() const { return picture.box; }
  double box_w() const { return box().right - box().left; }
  double box_h() const { return box().bottom - box().top; }
  double box_cx() const { return (box().left + box().right) / 2.0; }
  double box_cy() const { return (box().top + box().bottom) / 2.0; }
  double cycle() const { return 2 * pi * phase; }  // angle that runs once round over the strip
  std::string param(const char* key) const;       // throws when the look lacks the key
  int number(const char* key, int fallback) const;
};

using DrawFn = void (*)(const Frame&);

// Shapes on a cairo context.
void set_colour(cairo_t* cr, Rgb c, double alpha = 1.0);
void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double r);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn);
// A closed path through points given in units of r from (cx, cy).
void polygon(cairo_t* cr, double cx, double cy, double r, std::initializer_list<std::array<double, 2>> points);
void stroke_line(cairo_t* cr, double x0, double y0, double x1, double y1, double width);
void fill_outlined(cairo_t* cr, Rgb fill, Rgb outline, double line_width);
void radial_glow(cairo_t* cr, double cx, double cy, double radius, Rgb c, double alpha);

// One drawing function per look style; each keeps a table of the shapes, poses or glyphs it knows.
void draw_figure(const Frame& f);
void draw_portrait(const Frame& f);
void draw_effect(const Frame& f);
void draw_panel(const Frame& f);
void draw_button(const Frame& f);
void draw_bar(const Frame& f);
void draw_icon(const Frame& f);
void draw_rank_frame(const Frame& f);
void draw_item(const Frame& f);
void draw_prop(const Frame& f);
void draw_debris(const Frame& f);
void draw_mask(const Frame& f);
void draw_cursor(const Frame& f);
void draw_logo(const Frame& f);
void draw_video(const Frame& f);
void draw_stick(const Frame& f);
void draw_slot(const Frame& f);
void draw_tileset(const Frame& f);

// Input hints: a keycap or a gamepad button with its printed name, from the look's "keys" or "buttons".
void draw_key_hint(const Frame& f);
void draw_pad_hint(const Frame& f);

// Glyphs shared by icons, buttons and items, drawn centred at (cx, cy) within radius r.
void draw_glyph(cairo_t* cr, const std::string& glyph, double cx, double cy, double r, const Palette& p, int frame);

// The symbol of skill `frame` (1 to 8; nothing for 0, the empty slot) within radius r.
void draw_skill_symbol(cairo_t* cr, double cx, double cy, double r, const Palette& p, int frame);

}  // namespace asset_gen
