/*
 * Runs the door's scene as a chain of timers and events. The interact alarm starts the cutscene
 * and a 50-frame wait, the opening animation then plays once, its end starts the rise, and the
 * step event lifts the door 1 px a frame until the last timer removes the block and ends the
 * cutscene. fechado and abrindo tell the events which part of the chain they are in.
 */
#include "enemies/crystal_door.hpp"

#include <algorithm>

#include "core/draw_text_sprites.hpp"
#include "core/effects.hpp"
#include "core/effects_support.hpp"
#include "core/ground.hpp"
#include "core/helpers_math.hpp"
#include "platform/runtime/world.hpp"
#include "story/cutscene_kit.hpp"

namespace game {
namespace {

constexpr double shake = 10;
constexpr int shake_frames = 10;
constexpr double light_fade = 0.04;
constexpr double glow_dx = 32, glow_dy = 133;

}  // namespace

void ob_portao_cristal::on_create() {
    image_speed = 0;
    fechado = 1;
    abrindo = 0;
    brilho_luz = 1;
}

void ob_portao_cristal::on_alarm(int n) {
    if (n == timer_interact) {
        // Used once a visit: a door already opening or open does not start its scene again.
        if (used_) return;
        used_ = true;
        sc_cutscene_start();
        set_timer(timer_open, wait_frames);
    } else if (n == timer_open) {
        image_index = 0;
        image_speed = opening_speed;
        fechado = 0;
    } else if (n == timer_raised) {
        // Cleared before anything else can step the door again: with abrindo still 1, on_step
        // would find the timer idle, arm it anew and go on rising.
        abrindo = 0;
        platform::World& w = world();
        if (platform::Instance* block = w.nearest(x, y, platform::kind<ob_mask_chao_quebra>())) w.destroy(*block);
        sc_cutscene_end();
    }
}

void ob_portao_cristal::on_animation_end() {
    // The second test ignores an animation end once the last frame is held; setting abrindo again
    // would start another rise.
    if (fechado == 1 || image_speed == 0) return;
    image_speed = 0;
    image_index = std::max(0, image_number() - 1);
    abrindo = 1;
}

void ob_portao_cristal::on_step() {
    // From 1 the light is gone after about 25 frames; the value then runs on below 0, which
    // on_draw leaves undrawn.
    if (fechado == 0) brilho_luz -= light_fade;
    if (abrindo != 1) return;
    y -= 1;
    fx::random_dust(x + fx::uniform(0, width), y + dust_below, depth - 1);
    sc_effect_tremor(shake, shake_frames);
    // Armed on the first frame of the rise only; setting it every frame would keep it from running
    // out.
    if (!timer_running(timer_raised)) set_timer(timer_raised, rise_frames);
}

void ob_portao_cristal::on_draw() {
    draw_self();
    const platform::SpriteId light = fx::sprite("sp_portao_cristal_porta_luz");
    if (fechado == 1) {
        draw_sprite_ext(light, 0, x, y, 1, 1, 0, platform::c_white, wave(0.3, 0.8, 10, 0));
        draw_sprite_ext(fx::sprite("sp_brilho_fogo_portao"), 0, x + glow_dx, y + glow_dy, 1, 1, 0, platform::c_white, 1);
    } else if (brilho_luz > 0) {
        draw_sprite_ext(light, 0, x, y, 1, 1, 0, platform::c_white, brilho_luz);
    }
}

void register_crystal_door_kinds(platform::KindRegistry& reg) {
    reg.add<ob_portao_cristal, ob_interativo_parent>("ob_portao_cristal").sprite("sp_portao_cristal");
}

}  // namespace game
