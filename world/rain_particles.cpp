/*
 * Makes, moves and draws particles whose look and motion come from a ParticleKind held outside the
 * particle list. burst scatters new ones, advance ages and moves them and drops the dead, and draw
 * works out colour and alpha from age. Particles keep a pointer to their kind, so the kind must
 * stay at its address while they live, and a change to its steps or looks reaches particles
 * already flying.
 */
#include "world/rain_particles.hpp"

#include <cmath>
#include <numbers>

namespace game::weather {
namespace {

constexpr double to_radians = std::numbers::pi / 180;

// Spaces the stops evenly over t from 0 to 1. With stops 0.01, 1, 0.01 and t 0.75, at is 1.5, so
// the result lies halfway between the last two: 0.505. Capping i at used - 2 keeps t = 1 on the
// last pair instead of reading past it.
template <size_t N>
double along(const std::array<double, N>& stops, int used, double t) {
    if (used <= 1) return stops[0];
    const double at = t * (used - 1);
    const int i = std::min(static_cast<int>(at), used - 2);
    return stops[static_cast<size_t>(i)] + (stops[static_cast<size_t>(i) + 1] - stops[static_cast<size_t>(i)]) * (at - i);
}

platform::Color blend(platform::Color a, platform::Color b, double t) {
    auto ch = [&](int shift) {
        const double va = (a >> shift) & 0xFF, vb = (b >> shift) & 0xFF;
        return static_cast<platform::Color>(std::lround(va + (vb - va) * t)) << shift;
    };
    return ch(0) | ch(8) | ch(16);
}

platform::Color colour_at(const ParticleKind& k, double t) {
    if (k.colour_stops <= 1) return k.colours[0];
    const double at = t * (k.colour_stops - 1);
    const int i = std::min(static_cast<int>(at), k.colour_stops - 2);
    return blend(k.colours[static_cast<size_t>(i)], k.colours[static_cast<size_t>(i) + 1], at - i);
}

}  // namespace

void ParticleSystem::spawn(const ParticleKind& k, double x, double y, platform::Random& random) {
    Particle p{&k, x, y, 0, 0, random.range(k.speed_min, k.speed_max), random.range(k.direction_min, k.direction_max),
               random.range(k.size_min, k.size_max), 0,
               static_cast<int>(random.integer_range(k.life_min, k.life_max))};
    particles_.push_back(p);
}

void ParticleSystem::burst(const ParticleKind& kind, double count, const platform::Rect& region,
                           platform::Random& random) {
    if (!(count > 0)) return;
    // The whole part is made now and the rest waits: at 2.55 a call, the first makes 2 and keeps
    // 0.55, the second makes 3 and keeps 0.10.
    carry_ += count;
    const int whole = static_cast<int>(carry_);
    carry_ -= whole;
    const double cx = (region.x1 + region.x2) / 2, cy = (region.y1 + region.y2) / 2;
    const double rx = (region.x2 - region.x1) / 2, ry = (region.y2 - region.y1) / 2;
    for (int i = 0; i < whole; ++i) {
        // The square root spreads particles evenly over the area; a plain random radius would
        // crowd them at the centre.
        const double a = random.real(2 * std::numbers::pi), r = std::sqrt(random.real(1));
        spawn(kind, cx + std::cos(a) * r * rx, cy + std::sin(a) * r * ry, random);
    }
}

void ParticleSystem::advance(platform::Random& random) {
    const size_t before = particles_.size();
    size_t kept = 0;
    for (size_t i = 0; i < before; ++i) {
        // A copy, because a spawn below may grow the vector and move its elements.
        Particle p = particles_[i];
        const ParticleKind& k = *p.kind;
        if (++p.age >= p.life) {
            if (k.on_death) spawn(*k.on_death, p.x, p.y, random);
            continue;
        }
        p.speed += k.speed_step;
        // Gravity builds up in hspeed and vspeed, apart from the speed along direction. Screen y
        // grows downwards, so the sine is subtracted: direction 270 pulls down.
        p.hspeed += std::cos(k.gravity_direction * to_radians) * k.gravity;
        p.vspeed -= std::sin(k.gravity_direction * to_radians) * k.gravity;
        p.x += std::cos(p.direction * to_radians) * p.speed + p.hspeed;
        p.y -= std::sin(p.direction * to_radians) * p.speed;
        p.y += p.vspeed;
        p.size += k.size_step;
        particles_[kept++] = p;
    }
    // Particles born of deaths were added past the old end: keep them after the survivors.
    for (size_t i = before; i < particles_.size(); ++i) particles_[kept++] = particles_[i];
    // Newborns lie beyond the old end, so they first move on the next call.
    particles_.resize(kept);
}

void ParticleSystem::draw(platform::World& w) const {
    platform::Renderer& r = w.renderer();
    const double ox = w.draw_origin_x(), oy = w.draw_origin_y();
    for (const Particle& p : particles_) {
        const ParticleKind& k = *p.kind;
        const double t = p.life > 0 ? static_cast<double>(p.age) / p.life : 1;
        const double alpha = along(k.alphas, k.alpha_stops, t);
        if (alpha <= 0) continue;
        const platform::Color c = colour_at(k, t);
        if (k.additive) r.set_blend_mode(platform::BlendMode::additive);
        if (w.sprites().valid(k.sprite)) {
            const platform::SpriteInfo& s = w.sprites().info(k.sprite);
            const double angle = k.turned ? p.direction : k.angle;
            const int frames = std::max(1, s.frames);
            r.draw_texture_frame(s.texture, p.age % frames, s.width, s.height, s.origin_x, s.origin_y, p.x - ox,
                                 p.y - oy, p.size * k.xscale, p.size * k.yscale, angle, c, alpha);
        } else {
            // Without a valid sprite the base is a 32 px square: size 0.5 with scales 0.5 and 0.1
            // gives a bar 8 px wide and 1.6 px high.
            const double hw = 16 * p.size * k.xscale, hh = 16 * p.size * k.yscale;
            r.draw_rect(p.x - hw - ox, p.y - hh - oy, p.x + hw - ox, p.y + hh - oy, c, alpha, false);
        }
        if (k.additive) r.set_blend_mode(platform::BlendMode::normal);
    }
}

}  // namespace game::weather
