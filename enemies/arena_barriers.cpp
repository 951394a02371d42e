/*
 * Shows or hides a barrier from global.gate_batle and sheds light particles while it is shown.
 * Subclasses supply just the picture's name.
 */
#include "enemies/arena_barriers.hpp"

#include "core/effects_objects.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

constexpr int particle_period = 6;
constexpr double particle_reach_x = 145, particle_reach_y = 235;

}  // namespace

void arena_barrier::on_create() {
    sprite_index = fx::sprite("sp_null");
    visible = false;
}

void arena_barrier::on_step() {
    if (global.gate_batle != 1) {
        sprite_index = fx::sprite("sp_null");
        visible = false;
        return;
    }
    sprite_index = fx::sprite(picture());
    visible = true;
    // The clock advances only while the barrier is shown, giving a particle on every sixth such
    // step.
    if (++particle_clock_ % particle_period != 0) return;
    // The facing factor puts the particles on the side the barrier faces.
    const double px = x + fx::facing(*this) * fx::uniform(0, particle_reach_x);
    const double py = y + fx::uniform(0, particle_reach_y);
    if (platform::Instance* light = fx::create(platform::kind<ob_efeito_brilho>(), px, py, depth - 1))
        light->sprite_index = fx::sprite("sp_efeito_light_particle");
}

}  // namespace game
