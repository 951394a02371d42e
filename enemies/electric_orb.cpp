/*
 * Runs the orb from its release to its end. A timer switches volta from growing to fading, and in
 * both phases the step event lays a fresh hit box over the orb; when the orb is destroyed it takes
 * its glow along, found by the stored id.
 */
#include "enemies/electric_orb.hpp"

#include <algorithm>

#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/helpers_math.hpp"
#include "hero/hit_boxes.hpp"
#include "platform/runtime/world.hpp"
#include "world/water_effects.hpp"

namespace game {

void ob_ini_12_esfera::on_create() {
    sprite_index = fx::sprite("sp_ini_12_effect_esfera");
    volta = 0;
    image_alpha = 0;
    if (auto* g = world().create_depth<ob_ini_12_effect_atk>(x, y, depth - 1)) glow = g->id();
    set_timer(0, grow_frames);
    fx::play(global.sfx_cristal_carregando_raio);
}

void ob_ini_12_esfera::on_alarm(int n) {
    if (n != 0) return;
    image_alpha = 1;
    volta = 1;
}

void ob_ini_12_esfera::on_step() {
    if (volta == 0) {
        // Starting from scale 1, 40 steps of 0.04 reach 2.6; the orb then keeps that size and
        // pulses until the 80-frame timer fires.
        if (image_xscale < max_scale) {
            image_xscale += growth;
            image_yscale += growth;
        }
        image_alpha = wave(0.4, 1, 2, 0);
    } else {
        image_alpha -= fade;
        if (image_alpha < 0) {
            world().destroy(*this);
            // Leaves at once, so a destroyed orb lays no further hit box or bubble.
            return;
        }
    }
    // Uses the orb's own picture and scale, so its reach grows with what is seen, and it strikes
    // at full strength even while fading.
    sc_ini_hit_mask_create(x, y, platform::kind<ob_hit_mask_ini>(), sprite_index, image_xscale, image_yscale,
                           HeroState::levando_dano, 30, 0, 0, 0, atk);
    fx::create(platform::kind<ob_effect_water_bolha>(), x + fx::uniform(-bubble_reach, bubble_reach),
               y + fx::uniform(-bubble_reach, bubble_reach), depth);
}

// Only its own glow: another fish's orb may still be lit.
void ob_ini_12_esfera::on_destroy() {
    if (platform::Instance* g = world().find_including_suspended(glow)) world().destroy(*g);
}

void ob_ini_12_effect_atk::on_create() {
    sprite_index = fx::sprite("sp_ini_12_effect_atk");
    image_alpha = 0;
}

void ob_ini_12_effect_atk::on_step() { image_alpha = std::min(1.0, image_alpha + fade_in); }

void ob_ini_12_effect_shock::on_create() { sprite_index = fx::sprite("sp_ini_12_effect_frente"); }

void ob_ini_12_effect_shock::on_animation_end() { world().destroy(*this); }

}  // namespace game
