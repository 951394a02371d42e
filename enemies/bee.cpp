/*
 * Runs the flying stinger as a table of states: on_create arms a timer whose alarm drops the
 * launch push and starts the chase, contact turns the chase into a sting, and the end of the
 * sting's animation turns it back. The states choose drift, heading and picture, while move() adds
 * drift and push to the position and, in rooms with water, sets the flag the chase obeys.
 */
#include "enemies/bee.hpp"

#include <array>

#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/helpers_math.hpp"
#include "core/helpers_motion.hpp"
#include "core/hero_body.hpp"
#include "enemies/state_table.hpp"
#include "enemies/water.hpp"
#include "hero/hit_boxes.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

void buzz() { fx::play_unless_playing(global.sfx_ini_08_voando); }

// The sound is one global shared by the bees, so stopping it for one silences the others until one
// of them next calls buzz() while waiting or chasing.
void stop_buzz() {
    if (fx::playing(global.sfx_ini_08_voando)) fx::world().audio().stop(global.sfx_ini_08_voando);
}

}  // namespace

void ob_ini_08::on_create() {
    enemy_body::on_create();
    image_alpha = 0;
    set_timer(launch_timer, launch_frames);
    read_kind_row();
    atk_time = 950;
    pode_seguir = 1;
    const Pictures p = pictures();
    one_body_picture(fx::sprite(p.idle));
    sp_ataque = fx::sprite(p.sting);
    one_voice(global.sfx_ini_08_morte);
    fx::play(global.sfx_ini_08_ataque);
}

void ob_ini_10::on_create() {
    // pictures() is virtual, so the base set-up already loads the wasp's own pictures.
    ob_ini_08::on_create();
    fx::play(global.sfx_ini_08_ataque);  // the wasp's launch sounds twice
}

void ob_ini_08::on_alarm(int n) {
    if (n != launch_timer) return enemy_body::on_alarm(n);
    launch_xvel = launch_yvel = 0;
    state = EnemyState::seguir;
}

void ob_ini_08::on_room_end() { stop_buzz(); }

void ob_ini_08::on_animation_end() {
    // The picture is checked as well as the state: contact sets the state before state_ataque
    // swaps the picture, and an idle animation ending in between must not cancel the sting.
    if (state == EnemyState::ataque && sprite_index == sp_ataque) {
        image_index = 0;
        state = EnemyState::seguir;
    }
}

void ob_ini_08::run_state() {
    static constexpr std::array<StateRow<ob_ini_08>, 6> states{{
        {EnemyState::espera, &ob_ini_08::state_espera},
        {EnemyState::seguir, &ob_ini_08::state_seguir},
        {EnemyState::ataque, &ob_ini_08::state_ataque},
        {EnemyState::levando_dano, &ob_ini_08::sc_ini_state_levando_dano},
        {EnemyState::morrendo, &ob_ini_08::state_morrendo},
        {EnemyState::pausa, &ob_ini_08::sc_ini_state_pause},
    }};
    run_named_state(*this, states);
}

// Drifting on each axis the launch does not push along; the drift it has when the chase begins stays with it.
void ob_ini_08::state_espera() {
    buzz();
    if (launch_xvel == 0) xvel = wave(-1, 2, 6, 0);
    if (launch_yvel == 0) yvel = wave(-1, 2, 6, 0);
}

void ob_ini_08::state_seguir() {
    // While the flag is 0 neither the flight nor the contact test runs, so no new sting can start.
    if (pode_seguir != 1) return;
    const HeroBody* hero = the_hero();
    buzz();
    show(sp_parado, 1);
    jumpInDirection(*this, mov, fx::point_direction(x, y, hero->x, hero->y - above_hero));
    face(x <= hero->x ? 1 : -1);
    if (touches(gap_to_hero(), contact_gap)) {
        image_index = 0;
        state = EnemyState::ataque;
    }
}

void ob_ini_08::state_ataque() {
    image_speed = 1;
    if (sprite_index != sp_ataque) {
        fx::play(global.sfx_ini_08_ataque);
        sprite_index = sp_ataque;
    }
    if (window(5, 6))
        sc_ini_hit_mask_create(x, y + sting_below, platform::kind<ob_hit_mask_ini>(),
                               fx::sprite("sp_ini_08_mask_ferrao"), facing(), 1, HeroState::levando_dano, 30, 10, 0, 0, atk);
}

void ob_ini_08::state_morrendo() {
    stop_buzz();
    sc_ini_state_morrendo();
}

void ob_ini_08::move() {
    // Steps of 0.005 take alpha from 0 to 1 in 200 frames, the length of the launch.
    if (image_alpha < 1) image_alpha += fade_in;
    // In deep water the hero is out of reach: the bee holds still but for its own drift.
    if (water_exists()) pode_seguir = hero_in_deep_water() ? 0 : 1;
    x += xvel + launch_xvel;
    y += yvel + launch_yvel;
}

}  // namespace game
