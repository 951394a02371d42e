// "Vudadur": the first region's common walker. Two swings at close range and, from afar, a running charge that
// hops and rushes at the hero until it lands.
#include "core/effects_support.hpp"
#include "enemies/story_walkers.hpp"
#include "enemies/walker.hpp"
#include "enemies/walking_kinds.hpp"

namespace game {
namespace {

constexpr WalkerLook vudadur_look{
    "sp_ini_00_parado",  "sp_ini_00_correndo", "sp_ini_00_dano",     "sp_ini_00_dano_2",      "sp_ini_00_dano_chao",
    "sp_ini_00_ataque",  "sp_ini_00_ataque_2", "sp_ini_00_ataque_3", "",                      "",
    ""};

}  // namespace

class ob_ini_00 : public walker {
protected:
    const WalkerLook& look() const override { return vudadur_look; }

    void run_state() override {
        // Each frame runs the one method paired with the current state; a state handled by this
        // class needs a row here, or the fallback below replaces it with the chase.
        static constexpr std::array<StateRow<ob_ini_00>, 8> states{{
            {EnemyState::pausa, &ob_ini_00::sc_ini_state_pause},
            {EnemyState::espera, &ob_ini_00::state_espera},
            {EnemyState::seguir, &ob_ini_00::follow},
            {EnemyState::ataque_1, &ob_ini_00::swing},
            {EnemyState::ataque_2, &ob_ini_00::second_swing},
            {EnemyState::skill_ataque_correndo, &ob_ini_00::charge},
            {EnemyState::levando_dano, &ob_ini_00::sc_ini_state_levando_dano},
            {EnemyState::morrendo, &ob_ini_00::sc_ini_state_morrendo},
        }};
        if (!run_named_state(*this, states)) state = EnemyState::seguir;
    }

    void animation_ended() override {
        if (state == EnemyState::ataque_1 || state == EnemyState::ataque_2) state = EnemyState::espera;
        // The charge holds its rush picture until it lands.
        if (state == EnemyState::skill_ataque_correndo) hold_frame(8);
    }

private:
    void follow() {
        image_speed = 0.5;
        sc_ini_state_seguir();
        // The roll follows the shared chase step and needs both distance and ground: a gap of 149
        // gives no roll, 150 does.
        if (gap_to_hero() >= 150 && on_ground()) sc_ini_skill(EnemyState::skill_ataque_correndo, skill_chance);
    }

    void swing() {
        // Zeroed on each frame of the swing, so the count towards the next attack starts from
        // nothing once the swing is over.
        atk_time = 0;
        show(sp_ataque, 0.3);
        attack_box(fx::sprite("sp_ini_mask_perto"), HeroState::levando_dano, 26, 10, 0, 0, atk);
    }

    void second_swing() {
        atk_time = 0;
        show(sp_ataque_2, 0.3);
        if (window(2, 8)) attack_box(fx::sprite("sp_ini_mask_perto"), HeroState::levando_dano, 26, 10, 0, 0, atk);
    }

    void charge() {
        // The charge goes through setup, hop and rush. The skill flag makes the sound, dust and
        // halt happen once, and the later stages follow the picture's frames.
        if (skill == 0) {
            show(sp_ataque_3, 0.3);
            fx::play(voice_dano_3);
            run_dust(100, 1);
            run_dust(-100, -1);
            xvel = 0;
            skill = 1;
        } else if (window(4, 5)) {
            yvel = -6;
        } else if (window(5, 8)) {
            xvel = 7 * facing();
            // Landing is tested only in the rush stage, because the body still stands on the
            // ground during setup and would end the charge before its hop. Clearing the flag here
            // lets the next charge run its setup again.
            if (on_ground()) {
                skill = 0;
                state = EnemyState::espera;
            }
        }
        // This stands outside the chain above, so the strike is made on every frame of the charge,
        // including the setup frame and the one on which it lands.
        attack_box(fx::sprite("sp_ini_mask_investida"), HeroState::levando_dano_forte, 26, 30, 0, 100, atk);
        if (on_ground()) dust_at_feet();
    }
};

namespace {

const WalkingKind<ob_ini_00> walking{"ob_ini_00"};

}  // namespace

}  // namespace game
