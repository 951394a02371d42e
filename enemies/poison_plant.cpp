/*
 * Runs the plant's cycle of waiting, charging and spitting. state_espera clears both the charge in
 * atk_time and the cuspiu mark, state_seguir fills the charge and picks an attack, and both
 * attacks go back to state_espera when their picture has played far enough. An attack therefore
 * has to pass through waiting before the next one can spit. The spits are separate objects that
 * fly on their own once spit() has set them up.
 */
#include "enemies/poison_plant.hpp"

#include <array>

#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/helpers_math.hpp"
#include "core/hero_body.hpp"
#include "enemies/plant_spit.hpp"
#include "enemies/state_table.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

constexpr double charge_full = 1000;
constexpr std::array<double, 3> blob_heights{50, 100, 150};

// A spit of the plant's facing from its mouth, `rise` px up.
template <class Spit>
Spit* spit(const ob_ini_09& plant, double rise, double xvel) {
    // The side both places and mirrors the spit: a plant at x 400 facing left (-1) spits from x
    // 320. Null comes back when no spit was made.
    const double side = plant.facing();
    auto* s = plant.world().create_depth<Spit>(plant.x + side * ob_ini_09::mouth_ahead, plant.y - rise,
                                              plant.depth - 1);
    if (!s) return nullptr;
    s->image_xscale = side;
    s->xvel = xvel;
    s->image_speed = ob_ini_09::spit_speed;
    return s;
}

}  // namespace

void ob_ini_09::on_create() {
    enemy_body::on_create();
    read_kind_row();
    atk_time = 950;
    preso_chao = 1;  // rooted: the special's cut does not pull it along
    sp_parado = sprite_index = fx::sprite("sp_ini_09_parado");
    sp_ataque = fx::sprite("sp_ini_09_ataque");
    sp_ataque_2 = fx::sprite("sp_ini_09_ataque_2");
    sp_dano = sp_dano_chao = fx::sprite("sp_ini_09_dano");
    sp_dano_2 = fx::sprite("sp_ini_09_dano_2");
    voice_dano = voice_dano_3 = global.sfx_ini_09_dano;
    voice_dano_2 = global.sfx_ini_09_dano_2;
    voice_morte = global.sfx_ini_09_morte;
}

void ob_ini_09::run_state() {
    static constexpr std::array<StateRow<ob_ini_09>, 7> states{{
        {EnemyState::espera, &ob_ini_09::state_espera},
        {EnemyState::seguir, &ob_ini_09::state_seguir},
        {EnemyState::ataque_1, &ob_ini_09::state_ataque_1},
        {EnemyState::ataque_2, &ob_ini_09::state_ataque_2},
        {EnemyState::levando_dano, &ob_ini_09::sc_ini_state_levando_dano},
        {EnemyState::morrendo, &ob_ini_09::sc_ini_state_morrendo},
        {EnemyState::pausa, &ob_ini_09::sc_ini_state_pause},
    }};
    // The result is dropped: in a state without a row the plant runs nothing and stays in that
    // state until something else changes it.
    run_named_state(*this, states);
}

void ob_ini_09::face_hero_squarely() {
    // Puts the width back to plain facing() before turning, which drops any other horizontal
    // stretch.
    image_xscale = facing();
    face_hero();
}

void ob_ini_09::state_espera() {
    image_yscale = 1;
    face_hero_squarely();
    atk_time = 0;
    cuspiu = 0;
    // Set on every waiting frame, so a distance stored here earlier does not last.
    distancia_segue = notice_gap;
    show(sp_parado, 0.15);
    if (gap_to_hero() <= distancia_segue) state = EnemyState::seguir;
}

// Charging keeps the idle picture and no longer looks at the distance.
void ob_ini_09::state_seguir() {
    atk_time += vel_atk;
    if (atk_time < charge_full) return;
    // The attacks time their spit and their end by the frame but do not reset it on entry, so it
    // has to start from 0 here.
    image_index = 0;
    state = chance(skill_chance) ? EnemyState::ataque_2 : EnemyState::ataque_1;
}

void ob_ini_09::state_ataque_1() {
    // Stretched for the attack only; state_espera sets it back to 1.
    image_yscale = 1.1;
    face_hero_squarely();
    image_speed = 0.45;
    if (sprite_index != sp_ataque) {
        fx::play_one_of({global.sfx_ini_09_ataque_1, global.sfx_ini_09_ataque_2, global.sfx_ini_09_ataque_3});
        sprite_index = sp_ataque;
    }
    // At speed 0.45 the picture stays between frames 6 and 7 for more than one step; without
    // cuspiu each of them would spit again.
    if (cuspiu == 0 && window(6, 7)) {
        spit<ob_ini_09_cuspe>(*this, 50, facing() * fx::pick(fx::any(5, 6, 7)));
        cuspiu = 1;
    }
    if (image_index > 9) {
        image_index = 0;
        state = EnemyState::espera;
    }
}

void ob_ini_09::state_ataque_2() {
    face_hero_squarely();
    image_speed = 0.5;
    if (sprite_index != sp_ataque_2) {
        fx::play(global.sfx_ini_09_ataque_4);
        sprite_index = sp_ataque_2;
    }
    if (cuspiu == 0 && window(3, 4)) {
        const bool right = facing() > 0;
        for (int i = 0; i < 3; ++i) {
            // integer(2) gives 0, 1 or 2, both ends included. Each blob draws its own height, so
            // two may start level.
            const double rise = blob_heights[static_cast<std::size_t>(world().random().integer(2))];
            // These speeds carry their own sign and are not multiplied by facing(), unlike the
            // straight spit's.
            spit<ob_ini_09_cuspe2>(*this, rise, right ? fx::pick(fx::any(5, 2, 6)) : fx::pick(fx::any(-5, -2.5, -6)));
        }
        cuspiu = 1;
    }
    if (image_index > 7) {
        image_index = 0;
        state = EnemyState::espera;
    }
}

}  // namespace game
