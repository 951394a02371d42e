/*
 * Drives the bat as a state machine in which run_state calls the handler for the current state.
 * From espera it moves to seguir, where skill_time counts up through the approach and the dive;
 * carregando resets that count and a timer leads back to seguir. The hurt, dying and pause
 * handlers are inherited.
 */
#include "enemies/bat.hpp"

#include <array>
#include <cmath>

#include "core/effects.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/helpers_motion.hpp"
#include "core/hero_body.hpp"
#include "enemies/afterimage.hpp"
#include "enemies/state_table.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

// The three colourings, equally likely: the hanging picture and the flying one.
struct BatColours {
    std::string_view idle, flight;
};
constexpr std::array<BatColours, 3> colourings{{
    {"sp_ini_04_parado", "sp_ini_04_voando"},
    {"sp_ini_04_parado_2", "sp_ini_04_voando_2"},
    {"sp_ini_04_parado_3", "sp_ini_04_voando_3"},
}};

double sign(double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

}  // namespace

void ob_ini_04::on_create() {
    enemy_body::on_create();
    read_kind_row();
    atk_time = 0;
    // Bats of a group start their approach out of step, so they do not dive together.
    skill_time = fx::pick(fx::any(1, 8, 16, 24));
    skill_carregando = 0;
    dir = 0;
    const BatColours& c = colourings[static_cast<std::size_t>(world().random().integer(colourings.size() - 1))];
    sp_voando = fx::sprite(c.flight);
    one_body_picture(sp_voando);
    sp_parado = sprite_index = fx::sprite(c.idle);
    one_voice(global.sfx_ini_04_morte);
}

void ob_ini_04::on_alarm(int n) {
    if (n == wing_timer) {
        // Flips between frames 0 and 1; state_espera sets the timer for the next beat.
        image_index = image_index < 1 ? 1 : 0;  // one wing beat
    } else if (n == timer_kind && state == EnemyState::carregando) {
        state = EnemyState::seguir;
    } else {
        enemy_body::on_alarm(n);
    }
}

// skill_time is not touched here, so an approach or dive is not restarted by this call.
void ob_ini_04::end_hurt() {
    ini_pisca = 0;
    state = EnemyState::seguir;
}

void ob_ini_04::run_state() {
    static constexpr std::array<StateRow<ob_ini_04>, 6> states{{
        {EnemyState::espera, &ob_ini_04::state_espera},
        {EnemyState::seguir, &ob_ini_04::state_seguir},
        {EnemyState::carregando, &ob_ini_04::state_carregando},
        {EnemyState::levando_dano, &ob_ini_04::sc_ini_state_levando_dano},
        {EnemyState::morrendo, &ob_ini_04::sc_ini_state_morrendo},
        {EnemyState::pausa, &ob_ini_04::sc_ini_state_pause},
    }};
    if (!run_named_state(*this, states)) state = EnemyState::seguir;
}

void ob_ini_04::state_espera() {
    show(sp_parado, 0);
    if (!timer_running(wing_timer)) set_timer(wing_timer, wing_frames);
    xvel = 0;
    ini_pisca = 0;
    levando_dano = 0;
    skill = 0;
    pode_atacar = 1;
    if (gap_to_hero() <= notice_gap) {
        image_index = 0;
        state = EnemyState::seguir;
    }
}

void ob_ini_04::state_seguir() {
    const HeroBody* hero = the_hero();
    skill_time += 1;
    levando_dano = 0;
    pode_atacar = 1;
    // Recovery already shows the flying picture, so the sound marks taking wing and does not
    // repeat between dives.
    if (sprite_index != sp_voando) {
        fx::play(global.sfx_ini_04_ataque);
        show(sp_voando, 0.5);
    }
    // Counts up to 59 approach, 60 does neither, and 61 onward dive. A bat created with 24 is at
    // 25 on its first call, which leaves it 35 approach frames.
    if (skill_time < approach_frames) {
        face(sign(hero->x - x));
        jumpInDirection(*this, approach_speed, fx::point_direction(x, y, hero->x, hero->y - above_hero));
    } else if (skill_time > approach_frames) {
        dive();
    }
}

void ob_ini_04::dive() {
    const HeroBody* hero = the_hero();
    // skill_time holds whole numbers and grows by 1, so this equality is met once per dive. The
    // direction then stays fixed, which keeps the dive straight even if the hero moves.
    if (skill_time == aim_frame) {
        dir = fx::point_direction(x, y, hero->x, hero->y - above_hero);
        sc_effect_ring(*this);
        fx::play(global.sfx_ini_04_ataque_2);
        skill_carregando = fx::pick(fx::any(120, 80, 60, 40));
        image_index = 0;
        image_speed = 0;
    }
    // The first dive frame still follows the last dive's line, before this one is aimed.
    jumpInDirection(*this, dive_speed, dir);
    leave_afterimage(*this, depth - 1);
    attack_box(fx::sprite("sp_ini_04_mask_mergulho"), HeroState::levando_dano, 26, 5, 0, 0, atk);
    // The last dive frame is count 121, so the aimed part, 62 to 121, lasts 60 frames.
    if (skill_time > dive_end) state = EnemyState::carregando;
}

// Recovering, it drifts slowly the way it faces, toward the hero it turns to.
void ob_ini_04::state_carregando() {
    show(sp_voando, 0.5);
    // Moves before face_hero, so each drift step uses the previous frame's facing.
    x += recovery_drift * facing();
    // Set only when not running; restarting it every frame would keep the recovery from ending.
    if (!timer_running(timer_kind)) set_timer(timer_kind, static_cast<int>(skill_carregando));
    face_hero();
    skill_time = 0;
}

}  // namespace game
