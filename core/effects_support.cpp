/*
 * Gives effects one route to the current world's random source, audio, sprites and renderer. Each
 * helper asks for the world when called, so no world pointer is kept between calls. The sprite
 * drawing functions first resolve a picture and wrap its frame number, then subtract the draw
 * origin to turn room positions into renderer positions. Missing kinds, sounds and pictures are
 * skipped quietly, so callers need no checks of their own.
 */
#include "core/effects_support.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "core/globals.hpp"
#include "core/kind_lookup.hpp"
#include "platform/runtime/world.hpp"

namespace game::fx {

double Pick::draw(platform::Random& random) const {
    // A range reads only the first two values as its bounds; count matters only for the list case.
    if (range) return random.range(values[0], values[1]);
    if (count <= 1) return values[0];
    // The upper bound of integer() is included, so three values draw an index from 0, 1 or 2.
    return values[static_cast<size_t>(random.integer(count - 1))];
}

platform::World& world() { return platform::World::current(); }
double pick(const Pick& p) { return p.draw(world().random()); }
double uniform(double lo, double hi) { return world().random().range(lo, hi); }

// A scale of exactly 0 counts as facing right.
double facing(const platform::Instance& inst) { return inst.image_xscale < 0 ? -1 : 1; }

platform::Instance* create(platform::KindId k, double x, double y, double depth) {
    if (k == platform::no_kind) return nullptr;
    return world().create_depth(k, x, y, depth);
}

platform::Instance* random_dust(double x, double y, double depth) {
    return create_named(world().random().integer(1) == 0 ? "ob_run_fumaca" : "ob_fumaca_1", x, y, depth);
}

bool playing(platform::SoundId sound) { return sound != platform::no_sound && world().audio().is_playing(sound); }

void play(platform::SoundId sound) {
    if (sound != platform::no_sound) world().audio().play(global.sfx, sound, false);
}

void play_unless_playing(platform::SoundId sound) {
    // For no_sound, playing() is false and play() then ignores it, so the pair still does nothing.
    if (!playing(sound)) play(sound);
}

void play_one_of(std::initializer_list<platform::SoundId> sounds) {
    // An empty list must stop here, since the last index would become -1.
    if (sounds.size() == 0) return;
    auto n = static_cast<std::int64_t>(sounds.size()) - 1;
    play(sounds.begin()[world().random().integer(n)]);
}

double box_gap(const platform::Instance& a, const platform::Instance& b) {
    platform::Rect ra, rb;
    if (!world().bbox(a, ra) || !world().bbox(b, rb)) return 0;
    // At most one difference per axis is positive. Boxes spanning x 0 to 10 and 13 to 20 give
    // max(0, -20, 3) = 3; with a vertical gap of 4 the result is 5.
    double dx = std::max({0.0, ra.x1 - rb.x2, rb.x1 - ra.x2});
    double dy = std::max({0.0, ra.y1 - rb.y2, rb.y1 - ra.y2});
    return std::hypot(dx, dy);
}

double drawn_height(const platform::Instance& inst) {
    const platform::SpriteRegistry& s = world().sprites();
    if (!s.valid(inst.sprite_index)) return 0;
    // The absolute value keeps the height positive for a picture flipped vertically.
    return s.info(inst.sprite_index).height * std::fabs(inst.image_yscale);
}

double point_direction(double x1, double y1, double x2, double y2) {
    if (x1 == x2 && y1 == y2) return 0;
    // Room y grows downward, so it is negated: a target straight above gives 90, while one
    // straight below gives -90, returned as 270.
    double d = std::atan2(-(y2 - y1), x2 - x1) * 180.0 / std::numbers::pi;
    return d < 0 ? d + 360 : d;
}

namespace {
// Null covers both an unknown sprite and one without a texture, so callers test one pointer before
// drawing.
const platform::SpriteInfo* drawable(platform::SpriteId id) {
    const platform::SpriteRegistry& s = world().sprites();
    if (!s.valid(id) || s.info(id).texture == platform::no_texture) return nullptr;
    return &s.info(id);
}

int frame_of(const platform::SpriteInfo& s, double frame) {
    if (s.frames <= 0 || !std::isfinite(frame)) return 0;
    // Frames wrap both ways: with 4 frames, 5.7 becomes 1, and -1 leaves a remainder of -1 that
    // the next line turns into 3.
    int f = static_cast<int>(std::floor(frame)) % s.frames;
    return f < 0 ? f + s.frames : f;
}
}  // namespace

void draw_rect(double x1, double y1, double x2, double y2, platform::Color colour, double alpha) {
    platform::World& w = world();
    const double ox = w.draw_origin_x(), oy = w.draw_origin_y();
    w.renderer().draw_rect(x1 - ox, y1 - oy, x2 - ox, y2 - oy, colour, alpha, false);
}

void draw_silhouette(platform::SpriteId id, double frame, double x, double y, double xscale, double yscale,
                     platform::Color colour, double alpha) {
    const platform::SpriteInfo* s = drawable(id);
    if (!s) return;
    platform::World& w = world();
    w.renderer().draw_texture_silhouette(s->texture, frame_of(*s, frame), s->width, s->height, s->origin_x,
                                         s->origin_y, x - w.draw_origin_x(), y - w.draw_origin_y(), xscale, yscale,
                                         colour, alpha);
}

void draw_stretched(platform::SpriteId id, double frame, double x1, double y1, double x2, double y2,
                    platform::Color colour, double alpha) {
    const platform::SpriteInfo* s = drawable(id);
    // The size check also protects the divisions below from a zero width or height.
    if (!s || s->width <= 0 || s->height <= 0) return;
    platform::World& w = world();
    const double xs = (x2 - x1) / s->width, ys = (y2 - y1) / s->height;
    // The renderer places the sprite by its origin, so the scaled origin is added to the corner. A
    // width of 100 with origin 50, stretched from 0 to 200, has scale 2 and is placed at 100,
    // putting its left edge at 0.
    w.renderer().draw_texture_frame(s->texture, frame_of(*s, frame), s->width, s->height, s->origin_x, s->origin_y,
                                    x1 + s->origin_x * xs - w.draw_origin_x(), y1 + s->origin_y * ys - w.draw_origin_y(),
                                    xs, ys, 0, colour, alpha);
}

void draw_like(const platform::Instance& inst, platform::Color colour, double alpha, platform::BlendMode mode) {
    const platform::SpriteInfo* s = drawable(inst.sprite_index);
    if (!s) return;
    platform::World& w = world();
    if (mode != platform::BlendMode::normal) w.renderer().set_blend_mode(mode);
    w.renderer().draw_texture_frame(s->texture, frame_of(*s, inst.image_index), s->width, s->height, s->origin_x,
                                    s->origin_y, inst.x - w.draw_origin_x(), inst.y - w.draw_origin_y(),
                                    inst.image_xscale, inst.image_yscale, inst.image_angle, colour, alpha);
    // Blending returns to normal, not to whatever mode was set before the call.
    if (mode != platform::BlendMode::normal) w.renderer().set_blend_mode(platform::BlendMode::normal);
}

platform::SpriteId sprite(std::string_view name) { return world().sprites().get(std::string(name)); }

// The whole drawing state is copied before the setters change it, so nested styles unwind
// correctly in reverse order.
TextStyle::TextStyle(platform::FontId font, platform::HAlign h, platform::VAlign v) : saved_(draw_state) {
    draw_set_font(font);
    draw_set_halign(h);
    draw_set_valign(v);
}

TextStyle::~TextStyle() { draw_state = saved_; }

}  // namespace game::fx
