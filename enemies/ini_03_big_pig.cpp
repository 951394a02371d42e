// "Big Pig": a heavy boar that falls hard. It bites at close range and slams its belly down in a short leap,
// untouchable from the leap until it next waits; even a hurt Big Pig on the ground may burst into the slam.
#include "core/effects.hpp"
#include "core/effects_support.hpp"
#include "enemies/walker.hpp"
#include "enemies/walking_kinds.hpp"

namespace game {
namespace {

constexpr WalkerLook pig_look{
    "sp_ini_03_parado", "sp_ini_03_correndo", "sp_ini_03_dano", "sp_ini_03_dano_2", "sp_ini_03_dano_chao",
    "sp_ini_03_ataque", "sp_ini_03_ataque_2", "", "", "", "sp_ini_03_pulando"};

class ob_ini_03 : public walker {
protected:
    const WalkerLook& look() const override { return pig_look; }

    double gravity() const override {
        const EnemyKindRow* row = kind_row();
        // The row's special gravity applies during the slam alone, and only if the row gives one.
        // Otherwise the walker's usual gravity holds, so changing the state also changes how it
        // falls.
        if (state == EnemyState::barrigada && row && row->gravity_special) return *row->gravity_special;
        return walker::gravity();
    }

    void run_state() override {
        static constexpr std::array<StateRow<ob_ini_03>, 8> states{{
            {EnemyState::pausa, &ob_ini_03::sc_ini_state_pause},
            {EnemyState::espera, &ob_ini_03::wait},
            {EnemyState::seguir, &ob_ini_03::follow},
            {EnemyState::ataque_1, &ob_ini_03::bite},
            {EnemyState::ataque_2, &ob_ini_03::quick_bite},
            {EnemyState::barrigada, &ob_ini_03::belly_slam},
            {EnemyState::levando_dano, &ob_ini_03::hurt},
            {EnemyState::morrendo, &ob_ini_03::sc_ini_state_morrendo},
        }};
        if (!run_named_state(*this, states)) state = EnemyState::seguir;
    }

    void animation_ended() override {
        if (state == EnemyState::ataque_1 || state == EnemyState::ataque_2 || state == EnemyState::barrigada) state = EnemyState::espera;
    }

private:
    platform::SpriteId belly() const { return fx::sprite("sp_ini_03_mask_barriga"); }

    void wait() {
        // The slam turns this on and nothing else in this class turns it off, so a way out of the
        // slam that skips waiting leaves the body untouchable.
        imune = 0;
        state_espera();
    }

    void follow() {
        image_speed = 0.2;
        sc_ini_state_seguir();
        if (on_ground()) sc_ini_skill(EnemyState::barrigada, skill_chance);
        if (xvel != 0 && on_ground() && window(3, 4)) dust_pair();
    }

    void bite() {
        atk_time = 0;
        show(sp_ataque, 0.3);
        if (window(8, 14)) attack_box(belly(), HeroState::levando_dano, 26, 10, 0, 0, atk);
    }

    void quick_bite() {
        atk_time = 0;
        show(sp_ataque_2, 0.7);
        if (window(1, 2)) attack_box(belly(), HeroState::levando_dano, 26, 10, 0, 0, atk);
    }

    void belly_slam() {
        if (global.hero_especial == 0) imune = 1;  // until it next waits
        // The picture serves as the once-only mark: the voice plays on the frame that switches to
        // it, not on every frame of the slam.
        if (!showing(sp_pulando)) {
            fx::play(voice_dano_3);
            show(sp_pulando, 1);
        }
        image_speed = 1;
        if (window(3, 4)) yvel = -5;
        // Set on every frame and then overridden below for the opening frames. The order matters:
        // with the two swapped, the body would slide during its wind-up.
        xvel = 5 * facing();
        if (window(8, 12)) attack_box(belly(), HeroState::levando_dano_forte, 26, 20, 0, 150, atk);
        if (window(0, 3)) xvel = 0;  // it only starts moving after frame 3
        if (window(0, 1))
            flash(platform::c_white);
        else
            ini_pisca = 0;
        if (window(12, 16) && on_ground()) dust_at_feet();
        // The impact follows the picture, not the ground. The window can span several game frames,
        // which is why the sound is started only if it is not already playing.
        if (window(12, 13)) {
            sc_effect_tremor(10, 10);
            fx::play_unless_playing(global.sfx_ataque_down_aerio_chao);
        }
    }

    void hurt() {
        // Rolled before the shared hurt step, which still runs on the frame in which the roll
        // succeeds; the slam's own method starts on a later frame.
        if (on_ground()) sc_ini_skill(EnemyState::barrigada, skill_chance);
        sc_ini_state_levando_dano();
    }
};

const WalkingKind<ob_ini_03> walking{"ob_ini_03"};

}  // namespace

}  // namespace game
