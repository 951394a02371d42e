#pragma once
// A small particle system for the weather: particles of a few kinds, streamed or burst inside an ellipse,
// moving, fading and changing colour over their life, all drawn by the object that owns the system.
#include <array>
#include <vector>

#include "platform/gfx/renderer.hpp"
#include "platform/gfx/sprites.hpp"
#include "platform/runtime/random.hpp"
#include "platform/runtime/world.hpp"

namespace game::weather {

struct ParticleKind {
    platform::SpriteId sprite = platform::no_sprite;  // no picture: a flattened disc
    double size_min = 1, size_max = 1, size_step = 0;
    double xscale = 1, yscale = 1;
    std::array<platform::Color, 3> colours{platform::c_white, platform::c_white, platform::c_white};
    int colour_stops = 1;  // 1 to 3, passed evenly over the life
    std::array<double, 3> alphas{1, 1, 1};
    int alpha_stops = 1;
    double speed_min = 0, speed_max = 0, speed_step = 0;
    double direction_min = 0, direction_max = 0;
    double gravity = 0, gravity_direction = 270;
    bool turned = false;         // drawn along its motion, else at `angle`
    double angle = 0;
    bool additive = false;
    int life_min = 1, life_max = 1;
    const ParticleKind* on_death = nullptr;  // one particle of this kind where it dies
};

class ParticleSystem {
public:
    // Makes `count` particles inside the ellipse of the rectangle; a fraction is carried to the next call.
    void burst(const ParticleKind& kind, double count, const platform::Rect& region, platform::Random& random);
    void advance(platform::Random& random);
    void draw(platform::World& w) const;
    void clear() { particles_.clear(); }
    size_t size() const { return particles_.size(); }

private:
    struct Particle {
        const ParticleKind* kind;
        double x, y, hspeed, vspeed, speed, direction, size;
        int age, life;
    };
    void spawn(const ParticleKind& kind, double x, double y, platform::Random& random);
    std::vector<Particle> particles_;
    double carry_ = 0;
};

}  // namespace game::weather
