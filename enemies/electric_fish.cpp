/*
 * Drives the fish through a state table on top of the shared enemy body. Waiting leads to a strike
 * when the hero is near, or to a dash when he is far; a dash ends in the attack, and the attack
 * releases one orb before the fish waits again. The waiting state clears what the others leave
 * behind, so each of them relies on passing through it. Drift, bubbles and sparks run on their own
 * timers, and alarms the fish does not use go on to the shared body.
 */
#include "enemies/electric_fish.hpp"

#include <array>

#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/helpers_math.hpp"
#include "core/helpers_motion.hpp"
#include "core/hero_body.hpp"
#include "enemies/electric_orb.hpp"
#include "enemies/fish_drift.hpp"
#include "enemies/state_table.hpp"
#include "enemies/water.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

constexpr fx::Pick drift_speeds = fx::any(0.5, 0.6, 0.75);
constexpr fx::Pick first_drift_frames = fx::any(10, 60, 100, 160, 200, 400);

}  // namespace

void ob_ini_12::on_create() {
    enemy_body::on_create();
    read_kind_row();
    ataque_time = 0;
    atk_time = 950;
    cria_esfera = 0;
    dir = 0;
    vel = 0;
    set_timer(shock_timer, 10);
    set_timer(fish_drift_timer, static_cast<int>(fx::pick(first_drift_frames)));
    sp_parado = sprite_index = fx::sprite("sp_ini_12_parado");
    sp_dash = fx::sprite("sp_ini_12_dash");
    sp_ataque = fx::sprite("sp_ini_12_ataque");
    // Replaces the knock-down picture that enemy_body::on_create has just set, so this must come
    // after that call.
    sp_dano = sp_dano_chao = fx::sprite("sp_ini_12_dano");
    sp_dano_2 = fx::sprite("sp_ini_12_dano_2");
}

void ob_ini_12::on_alarm(int n) {
    if (n == shock_timer) {
        if (state == EnemyState::espera && chance(shock_percent))
            if (auto* s = world().create_depth<ob_ini_12_effect_shock>(x, y - shock_above, depth - 1))
                s->image_xscale = facing();
        // Armed again whatever the state, so the rolls never stop. While the fish waits, 40
        // percent every 20 frames comes to a spark about every 50 frames.
        set_timer(shock_timer, shock_frames);
    } else if (n == fish_drift_timer) {
        fish_roll_drift(*this, dir, vel, drift_speeds);
    } else if (n == fish_bubble_timer) {
        fish_bubble(*this);
    } else {
        enemy_body::on_alarm(n);
    }
}

void ob_ini_12::end_hurt() {
    ini_pisca = 0;
    vel = 0;
    dir = 0;
    state = EnemyState::espera;
}

// It holds the last two frames of its attack; a dash that runs its course ends in the attack wherever it is.
void ob_ini_12::on_animation_end() {
    if (sprite_index == sp_ataque) {
        image_index = 6;
    } else if (sprite_index == sp_dash && state == EnemyState::dash) {
        image_index = 0;
        state = EnemyState::ataque;
    }
}

void ob_ini_12::run_state() {
    static constexpr std::array<StateRow<ob_ini_12>, 6> states{{
        {EnemyState::espera, &ob_ini_12::state_espera},
        {EnemyState::dash, &ob_ini_12::state_dash},
        {EnemyState::ataque, &ob_ini_12::state_ataque},
        {EnemyState::levando_dano, &ob_ini_12::state_levando_dano},
        {EnemyState::morrendo, &ob_ini_12::sc_ini_state_morrendo},
        {EnemyState::pausa, &ob_ini_12::sc_ini_state_pause},
    }};
    // A state without a row here, such as the shared follow state, falls back to waiting instead
    // of leaving the fish stuck.
    if (!run_named_state(*this, states)) state = EnemyState::espera;
}

void ob_ini_12::strike() {
    image_index = 0;
    state = EnemyState::ataque;
}

// Entered every frame while waiting, so these resets are what allow the next orb (cria_esfera),
// the next hit to count (levando_dano) and the end of the attack's immunity (imune).
void ob_ini_12::state_espera() {
    show(sp_parado, 0.2);
    cria_esfera = 0;
    imune = 0;
    xvel = yvel = 0;
    ini_pisca = 0;
    levando_dano = 0;
    dano_aerio = 0;
    ataque_time = 0;
    pode_atacar = 1;
    fish_drift(*this, dir, vel);
    if (!timer_running(fish_bubble_timer)) set_timer(fish_bubble_timer, fish_bubble_frames);
    const double gap = gap_to_hero();
    // Below 50 px it strikes at once and from 150 px it rolls for a dash; at 100 px, say, it only
    // drifts and the dash roll's counter stands still.
    if (gap < strike_gap)
        strike();
    else if (gap >= dash_gap)
        sc_ini_skill(EnemyState::dash, skill_chance);
}

void ob_ini_12::state_dash() {
    const HeroBody* hero = the_hero();
    if (sprite_index != sp_dash) {
        face_hero();
        sprite_index = sp_dash;
    }
    image_speed = 1;
    // sc_ini_skill set image_index to 0 and waiting left both speeds at 0, so the fish hangs in
    // place through the first pictures and shoots off only past frame 7.
    if (image_index > 7) {
        xvel = dash_speed * facing();
        // Steered up or down only while the hero swims in deep water.
        if (hero_in_deep_water()) {
            const double target = hero->y - above_hero;
            if (target < y)
                yvel = -dash_climb;
            else if (target > y)
                yvel = dash_climb;
        }
    }
    if (gap_to_hero() < strike_gap) strike();
    fish_bubble(*this);
}

void ob_ini_12::state_ataque() {
    ataque_time += 1;
    dir = 0;
    xvel = yvel = 0;
    show(sp_ataque, 0.5);
    // on_animation_end keeps sending the picture back to frame 6, so this window comes round
    // again; cria_esfera keeps the attack to one orb.
    if (cria_esfera == 0 && window(6, 7)) {
        imune = 1;  // until it waits again
        const double strength = atk;
        world().create_depth<ob_ini_12_esfera>(x, y, depth - 1, [strength](platform::Instance& i) {
            static_cast<ob_ini_12_esfera&>(i).atk = strength;
        });
        cria_esfera = 1;
    }
    // Trembles by moving the position directly, as the speeds are held at 0 during the attack.
    x += wave(-0.5, 0.5, 0.4, 0);
    y += wave(-0.5, 0.5, 0.4, 0);
    if (ataque_time >= attack_frames) {
        image_index = 0;
        state = EnemyState::espera;
    }
}

// The shared hurt state sets yvel from the blow, so it is cleared afterwards: the fish is pushed
// sideways but never thrown up.
void ob_ini_12::state_levando_dano() {
    sc_ini_state_levando_dano();
    dir = 0;
    yvel = 0;
}

void ob_ini_12::move() {
    horizontal_collision(*this, xvel, yvel);
    y += yvel;
    // Last, so that it clamps the x the movement has just produced.
    sc_ini_limit_x_room();
}

}  // namespace game
