/*
 * Runs a button-mashing meter from its opening to full, along with the visuals around it. Creating
 * the meter also spawns a flash, a backdrop and, when an ob_riza exists, a burst that slows the
 * game. Presses are added to the fill in the step, the full test follows in that same step, and
 * drawing then shows the fill and drains it. Once full, the meter sets the crystal's break timer
 * and destroys the backdrop and itself; the ripple and the burst end on their own.
 */
#include "enemies/tap_meter.hpp"

#include <algorithm>

#include "core/draw_text_sprites.hpp"
#include "core/effects.hpp"
#include "core/effects_objects.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/helpers_math.hpp"
#include "core/hero_body.hpp"
#include "enemies/gate_battle.hpp"
#include "hero/companion.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

using platform::Instance;
using platform::World;

}  // namespace

// ---------------------------------------------------------------- the meter

void ob_botao_quicktime::on_create() {
    World& w = world();
    image_alpha = 0;
    image_speed = 0.15;
    sprite_index = fx::sprite("sp_effect_quicktime_botao");
    fx::play(global.sfx_quicktime_botao);
    fx::play(global.sfx_riza_absorve);
    if (global.sfx_absorcao != platform::no_sound) w.audio().play(global.sfx, global.sfx_absorcao, true);
    w.create_depth<ob_effect_hit_tela_branca>(x, y, depth);
    tap = start_fill;
    tap_max = full;
    if (const ob_riza* riza = w.first<ob_riza>())
        w.create_depth<ob_efeito_quebra_barra_especial_riza>(riza->x, riza->y - 50, depth);
    // Bound to C, so a finger landing in the square from (421, 380) to (491, 450) reads as a key
    // press: it adds 6, not the 5 of a bare touch, and read_input returns before it looks at the
    // fingers.
    touch_key_ = w.input().add_virtual_key(key_x, key_y, key_x + key_size, key_y + key_size, platform::Key::c);
    w.create_depth<ob_cena_quicktime_fundo>(w.view().x, w.view().y, 0.2);
}

void ob_botao_quicktime::on_destroy() {
    if (touch_key_ != 0) world().input().remove_virtual_key(touch_key_);
    touch_key_ = 0;
}

void ob_botao_quicktime::tap_feedback(double ripple_x, double ripple_y) {
    World& w = world();
    fx::play(global.sfx_quicktime_botao_tap);
    // Sound and shake answer each counted tap, but a new ripple waits until the last one is gone,
    // so fast tapping does not pile them up.
    if (!w.exists<ob_effect_botao_quicktime>()) w.create_depth<ob_effect_botao_quicktime>(ripple_x, ripple_y, depth - 1);
    sc_effect_tremor(6, 20);
}

// A key or button press counts once however many fingers also land; without one, each new finger counts.
void ob_botao_quicktime::read_input() {
    const platform::Input& in = world().input();
    const int pad = static_cast<int>(global.maxpads);
    b_tap = in.key_pressed(platform::Key::c) || in.pad_pressed(pad, platform::PadButton::face3) ? 1 : 0;
    if (b_tap == 1) {
        tap += per_press;
        effect_press = 1;
        tap_feedback(x, y);
        return;
    }
    // Touches leave effect_press at 0, so the button keeps pulsing under fingers and shows white
    // and shrunk for a key or pad press alone. Three fingers landing on one frame add 15.
    effect_press = 0;
    for (int point = 0; point < platform::max_touch_points; ++point) {
        if (!in.touch_pressed(point)) continue;
        tap += per_touch;
        tap_feedback(x + 49, y + 48);
    }
}

void ob_botao_quicktime::on_step() {
    World& w = world();
    read_input();
    if (effect_press == 0) {
        image_xscale = image_yscale = wave(0.8, 1, 0.2, 0);
    } else {
        image_xscale = image_yscale = 0.8;
        sc_effect_tremor(10, 20);
    }
    image_alpha = std::min(1.0, image_alpha + 0.04);
    // Tested before this frame's drain, so a press that lifts 95 to 101 ends the meter on that
    // very step.
    if (tap < tap_max) return;
    fx::play(global.sfx_quicktime_botao);
    if (ob_cristal_gate_quicktime* crystal = gate_crystal())
        crystal->set_timer(ob_cristal_gate_quicktime::timer_break, 1);
    if (global.sfx_absorcao != platform::no_sound) w.audio().stop(global.sfx_absorcao);
    w.destroy_all(platform::kind<ob_cena_quicktime_fundo>());
    w.destroy(*this);
}

void ob_botao_quicktime::on_draw_begin() {
    const platform::View& v = world().view();
    x = v.x + view_dx;
    y = v.y + view_dy;
}

void ob_botao_quicktime::on_draw() {
    const platform::View& v = world().view();
    if (effect_press == 1)
        fx::draw_silhouette(sprite_index, image_index, x, y, image_xscale, image_yscale, platform::c_white, 1);
    else
        draw_self();
    draw_sprite_ext(fx::sprite("sp_barra_quicktime_fundo"), 0, v.x + 344, v.y + 359, 1, 1, 0, platform::c_white, 1);
    draw_sprite_ext(fx::sprite("sp_barra_quicktime"), 0, v.x + 350, v.y + 360, tap / tap_max, 1, 0,
                    platform::c_white, 1);
    // The drain sits after the bar is drawn, so it runs per drawn frame. At 0.5 a frame, one press
    // of 6 pays for 12 frames: tapping slower than that loses ground, while a press on each frame
    // would take the bar from 40 to full in 11.
    tap = std::clamp(tap - drain, 0.0, tap_max);
}

// ---------------------------------------------------------------- its effects

void ob_effect_botao_quicktime::on_create() {
    sprite_index = fx::sprite("sp_effect_quicktime_botao");
    image_speed = 0.15;
}

void ob_effect_botao_quicktime::on_step() {
    image_xscale += 0.02;
    image_yscale += 0.02;
    image_alpha -= 0.04;
    if (image_alpha < 0) world().destroy(*this);
}

void ob_effect_botao_quicktime::on_animation_end() { world().destroy(*this); }

void ob_efeito_quebra_barra_especial_riza::on_create() {
    sprite_index = fx::sprite("sp_efeito_quebra_barra_especial");
    // Slows the whole world, not just the burst: 10 frames at 8 a second last 1.25 seconds, until
    // on_alarm sets the speed to global.frame_rate.
    world().set_game_speed(slow_rate);
    depth = 0.2;
    image_alpha = 1;
    set_timer(timer_end, frames);
}

void ob_efeito_quebra_barra_especial_riza::on_step() {
    image_angle += 12;
    image_xscale += 0.2;
    image_yscale += 0.2;
    image_alpha -= 0.02;
    if (const ob_riza* riza = world().first<ob_riza>()) x = riza->x;
}

void ob_efeito_quebra_barra_especial_riza::on_alarm(int n) {
    if (n != timer_end) return;
    world().set_game_speed(global.frame_rate);
    world().destroy(*this);
}

void ob_efeito_quebra_barra_especial_riza::on_draw() {
    const platform::View& v = world().view();
    fx::draw_rect(v.x - 5, v.y - 5, v.x + v.w, v.y + v.h, platform::c_black, 1);
    draw_self();
}

void ob_cena_quicktime_fundo::on_create() {
    sprite_index = fx::sprite("bac_especial");
    depth = 0.2;
    image_alpha = 0.5;
    a = 0;
    // Facing is read once, so a hero who turns later does not flip the lines; no hero counts as
    // facing right.
    const HeroBody* hero = the_hero();
    hero_direcao = hero && hero->image_xscale < 0 ? -1 : 1;
}

void ob_cena_quicktime_fundo::on_step() {
    const platform::View& v = world().view();
    x = v.x;
    y = v.y;
    // Needs no wrap, since the strip is tiled across. Facing right, the lines shift 70 px left
    // each step; facing left, 70 px right.
    a += 70;
}

void ob_cena_quicktime_fundo::on_draw() {
    draw_self();
    const platform::View& v = world().view();
    draw_sprite_tiled_horizontal(fx::sprite("sp_hit_dash"), 0, v.x - a * hero_direcao, v.y);
}

void ob_cena_quicktime_fundo::on_room_end() { world().destroy(*this); }

void register_tap_meter_kinds(platform::KindRegistry& reg) {
    reg.add<ob_botao_quicktime, ob_render>("ob_botao_quicktime");
    reg.add<ob_effect_botao_quicktime, ob_render>("ob_effect_botao_quicktime");
    reg.add<ob_efeito_quebra_barra_especial_riza, ob_render>("ob_efeito_quebra_barra_especial_riza");
    reg.add<ob_cena_quicktime_fundo, ob_render>("ob_cena_quicktime_fundo");
}

}  // namespace game
