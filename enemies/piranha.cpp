/*
 * Runs the piranha's states and moves it according to whether it is in water. Waiting turns to
 * chasing once the hero is noticed; contact or the end of an idle loop brings a bite, and a
 * finished bite goes back to waiting. move() can overrule this: out of the water it puts a fish
 * that is not dying into the leap, and back in the water it zeroes the speeds, which lets
 * state_voadora hand over to waiting. Bite and leap share the picture sp_ataque.
 */
#include "enemies/piranha.hpp"

#include <algorithm>
#include <array>

#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/helpers_math.hpp"
#include "core/helpers_motion.hpp"
#include "core/hero_body.hpp"
#include "enemies/fish_drift.hpp"
#include "enemies/state_table.hpp"
#include "enemies/water.hpp"
#include "hero/hit_boxes.hpp"
#include "platform/runtime/world.hpp"
#include "world/water_effects.hpp"

namespace game {
namespace {

constexpr fx::Pick drift_speeds = fx::any(0.5, 0.6, 0.7);
constexpr fx::Pick first_drift_frames = fx::any(10, 60, 100, 160, 200, 400);

}  // namespace

void ob_ini_11::on_create() {
    enemy_body::on_create();
    read_kind_row();
    atk_time = 950;
    image_xscale = image_yscale = scale;
    dir = 0;
    vel = 0;
    set_timer(fish_drift_timer, static_cast<int>(fx::pick(first_drift_frames)));
    one_body_picture(fx::sprite("sp_ini_11_parado"));
    sp_dash = sp_parado;
    sp_ataque = fx::sprite("sp_ini_11_ataque");
}

void ob_ini_11::on_alarm(int n) {
    if (n == fish_drift_timer)
        fish_roll_drift(*this, dir, vel, drift_speeds);
    else if (n == fish_bubble_timer)
        fish_bubble(*this);
    else
        enemy_body::on_alarm(n);
}

// Each loop of its idle picture while waiting or chasing brings a bite, wherever the hero is. A dying piranha
// keeps dying.
void ob_ini_11::on_animation_end() {
    if (sprite_index == sp_ataque)
        image_index = 6;
    else if (sprite_index == sp_parado && (state == EnemyState::espera || state == EnemyState::seguir))
        state = EnemyState::ataque;
}

void ob_ini_11::run_state() {
    static constexpr std::array<StateRow<ob_ini_11>, 7> states{{
        {EnemyState::espera, &ob_ini_11::state_espera},
        {EnemyState::seguir, &ob_ini_11::state_seguir},
        {EnemyState::ataque, &ob_ini_11::state_ataque},
        {EnemyState::voadora, &ob_ini_11::state_voadora},
        {EnemyState::levando_dano, &ob_ini_11::sc_ini_state_levando_dano},
        {EnemyState::morrendo, &ob_ini_11::sc_ini_state_morrendo},
        {EnemyState::pausa, &ob_ini_11::sc_ini_state_pause},
    }};
    // A state without a row runs nothing this frame and becomes waiting for the next one.
    if (!run_named_state(*this, states)) state = EnemyState::espera;
}

void ob_ini_11::state_espera() {
    show(sp_parado, 0.4);
    xvel = 0;
    fish_drift(*this, dir, vel);
    // Armed only when it is not running: setting it again on every frame would keep it from
    // running out.
    if (!timer_running(fish_bubble_timer)) set_timer(fish_bubble_timer, fish_bubble_frames);
    if (notices(gap_to_hero())) {
        image_index = 0;
        state = EnemyState::seguir;
    }
}

void ob_ini_11::state_seguir() {
    const HeroBody* hero = the_hero();
    jumpInDirection(*this, mov, fx::point_direction(x, y, hero->x, hero->y - above_hero));
    const double gap = gap_to_hero();
    if (!notices(gap)) {
        image_index = 0;
        state = EnemyState::espera;
    }
    face(x <= hero->x ? 1 : -1);
    // Tested last, so contact wins over the return to waiting above. The frame is zeroed because
    // state_ataque changes the picture but not the frame.
    if (touches(gap, contact_gap)) {
        image_index = 0;
        state = EnemyState::ataque;
    }
}

void ob_ini_11::bite_box() {
    sc_ini_hit_mask_create(x, y, platform::kind<ob_hit_mask_ini>(), fx::sprite("sp_ini_11_mask_mordida"), 1, 1,
                           HeroState::levando_dano, 30, 0, 0, 0, atk);
}

void ob_ini_11::state_ataque() {
    if (sprite_index != sp_ataque) {
        fx::play_one_of({global.sfx_ini_11_atk, global.sfx_ini_11_atk_2, global.sfx_ini_11_atk_3});
        sprite_index = sp_ataque;
    }
    dir = 0;
    // The zeroed frame also keeps the tests below from biting or shivering on this closing step: 0
    // is outside 9 to 17 and not above 13.
    if (image_index > 18) {
        image_index = 0;
        state = EnemyState::espera;
    }
    if (window(9, 17)) bite_box();
    // The jaws close fast, then hold and shiver.
    if (image_index > 13) {
        // At speed 2, frames 0 to 14 pass in about 7 steps; at 0.3, going from 14 to past 18 takes
        // about 14.
        image_speed = 0.3;
        x += wave(-0.5, 0.5, 0.4, 0);
        y += wave(-0.5, 0.5, 0.4, 0);
    } else {
        image_speed = 2;
    }
}

void ob_ini_11::state_voadora() {
    if (sprite_index != sp_ataque) {
        yvel = -leap_speed;
        fx::create(platform::kind<ob_effect_water_splash>(), x, y, depth - 1);
        show(sp_ataque, 0.6);
    }
    fx::create(platform::kind<ob_effect_water_splash_2>(), x, y, depth - 1);
    xvel = leap_forward * facing();
    image_index = std::min(image_index, 5.0);
    bite_box();
    // While it rises this names waiting at once, and move() sets the leap again as long as the
    // fish is out of the water. While it falls the leap holds until move() has zeroed yvel in the
    // water.
    if (yvel <= 0) state = EnemyState::espera;
}

double ob_ini_11::fall_out_of_water() const {
    const EnemyKindRow* row = kind_row();
    return row && row->gravity_special ? *row->gravity_special : fall;
}

// Out of the water it heads back to where it started, leaping and falling; in it, it floats.
void ob_ini_11::move() {
    x += xvel;
    y += yvel;
    if (!in_water(*this)) {
        jumpInDirection(*this, mov, fx::point_direction(x, y, xstart, ystart));
        // Dying is spared, or the leap would replace it; any other state gives way.
        if (state != EnemyState::morrendo) state = EnemyState::voadora;
        // With the fallback of 0.3, a launch at -12 loses its rise in about 40 frames.
        yvel += fall_out_of_water();
    } else {
        xvel = 0;
        yvel = 0;
    }
}

}  // namespace game
