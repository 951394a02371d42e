#pragma once
// Small tools the effect objects share: random picks, sounds on the effects emitter and drawing in room
// coordinates. Kinds by name are core/kind_lookup.hpp's, included here for the effects that use them.
#include <array>
#include <initializer_list>
#include <string_view>

#include "core/draw_text_state.hpp"
#include "core/kind_lookup.hpp"
#include "platform/audio/audio.hpp"
#include "platform/gfx/renderer.hpp"
#include "platform/gfx/sprites.hpp"
#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"

namespace platform {
class World;
class Random;
}  // namespace platform

namespace game::fx {

// A value chosen at creation: one of a few values with equal chance, or uniform in [lo, hi).
struct Pick {
    std::array<double, 8> values{};
    int count = 1;
    bool range = false;
    double draw(platform::Random& random) const;
};
constexpr Pick one(double v) { return Pick{{v}, 1, false}; }
template <class... T>
constexpr Pick any(T... v) {
    static_assert(sizeof...(T) >= 1 && sizeof...(T) <= 8);
    return Pick{{static_cast<double>(v)...}, static_cast<int>(sizeof...(T)), false};
}
constexpr Pick between(double lo, double hi) { return Pick{{lo, hi}, 2, true}; }

platform::World& world();
double pick(const Pick& p);
double uniform(double lo, double hi);  // [lo, hi)

// +1 facing right, -1 facing left.
double facing(const platform::Instance& inst);

// A new instance of the kind at the depth; null for no_kind.
platform::Instance* create(platform::KindId kind, double x, double y, double depth);
// One of the two dust puffs, at random (a run's puff or the plain one); null while they are not registered.
platform::Instance* random_dust(double x, double y, double depth);

// Sounds on the effects emitter; 0 plays nothing.
void play(platform::SoundId sound);
void play_unless_playing(platform::SoundId sound);
bool playing(platform::SoundId sound);
// One of the sounds at random.
void play_one_of(std::initializer_list<platform::SoundId> sounds);

// Gap between two collision boxes, 0 when they overlap (or when either has no box).
double box_gap(const platform::Instance& a, const platform::Instance& b);
// Height of the instance's picture as drawn.
double drawn_height(const platform::Instance& inst);
// Direction from one point to another in degrees, counter-clockwise with y down.
double point_direction(double x1, double y1, double x2, double y2);

// Drawing in room coordinates (the current drawing origin is taken off).
void draw_rect(double x1, double y1, double x2, double y2, platform::Color colour, double alpha);
void draw_silhouette(platform::SpriteId sprite, double frame, double x, double y, double xscale, double yscale,
                     platform::Color colour, double alpha);
// The frame stretched so that its corners land on (x1, y1) and (x2, y2).
void draw_stretched(platform::SpriteId sprite, double frame, double x1, double y1, double x2, double y2,
                    platform::Color colour, double alpha);
// The instance's own picture, frame, scale and angle, with another tint, opacity and blending.
void draw_like(const platform::Instance& inst, platform::Color colour, double alpha,
               platform::BlendMode mode = platform::BlendMode::normal);
platform::SpriteId sprite(std::string_view name);

// Sets the font and alignment for the text drawn while it lives, then puts the drawing state back.
class TextStyle {
public:
    TextStyle(platform::FontId font, platform::HAlign h, platform::VAlign v);
    ~TextStyle();
    TextStyle(const TextStyle&) = delete;
    TextStyle& operator=(const TextStyle&) = delete;

private:
    DrawState saved_;
};

}  // namespace game::fx
