// "Bode": a horned beast. It butts and tosses at close range and, at any distance, may fly into a fury: flashing
// red it bounds after the hero for 440 frames, its horns striking for twice its attack.
#include "core/effects_objects.hpp"
#include "core/effects_support.hpp"
#include "core/rounding.hpp"
#include "enemies/walker.hpp"
#include "enemies/walking_kinds.hpp"
#include "hero/special_effects.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

constexpr WalkerLook bode_look{
    "sp_ini_01_parado", "sp_ini_01_correndo", "sp_ini_01_dano", "sp_ini_01_dano_2", "sp_ini_01_dano_chao",
    "sp_ini_01_ataque_correndo", "sp_ini_01_ataque_2", "", "", "", ""};

constexpr double fury_frames = 440;
constexpr platform::Color fury_red = platform::make_color_rgb(255, 0, 0);

class ob_ini_01 : public walker {
public:
    void on_alarm(int n) override {
        if (n == timer_kind && state == EnemyState::skill_furia) {
            state = EnemyState::espera;
            return;
        }
        walker::on_alarm(n);
    }

protected:
    const WalkerLook& look() const override { return bode_look; }

    // No pause state of its own: a frozen world, or the special's bar breaking, holds it where it is (its timers
    // keep counting).
    bool pause_hook() override {
        if (global.pausa == 1 || world().exists<ob_efeito_quebra_barra_especial_parent>()) {
            image_speed = 0;
            return false;
        }
        return true;
    }

    // A state set from outside that it does not know is left as it is.
    void run_state() override {
        static constexpr std::array<StateRow<ob_ini_01>, 7> states{{
            {EnemyState::espera, &ob_ini_01::state_espera},
            {EnemyState::seguir, &ob_ini_01::follow},
            {EnemyState::ataque_1, &ob_ini_01::butt},
            {EnemyState::ataque_2, &ob_ini_01::toss},
            {EnemyState::skill_furia, &ob_ini_01::fury},
            {EnemyState::levando_dano, &ob_ini_01::sc_ini_state_levando_dano},
            {EnemyState::morrendo, &ob_ini_01::sc_ini_state_morrendo},
        }};
        run_named_state(*this, states);
    }

    void animation_ended() override {
        if (state == EnemyState::ataque_1 || state == EnemyState::ataque_2) state = EnemyState::espera;
    }

private:
    platform::SpriteId horn() const { return fx::sprite("sp_ini_01_mask_chifre"); }

    void follow() {
        image_speed = 0.3;
        sc_ini_state_seguir();
        sc_ini_skill(EnemyState::skill_furia, skill_chance);
        if (xvel != 0 && on_ground() && window(3, 4)) dust_pair();
    }

    void butt() {
        atk_time = 0;
        show(sp_ataque, 1.2);
        attack_box(horn(), HeroState::levando_dano, 26, 10, 0, 0, atk);
    }

    void toss() {
        atk_time = 0;
        show(sp_ataque_2, 0.5);
        if (window(8, 13)) attack_box(horn(), HeroState::levando_dano_forte, 26, 30, 16, 150, atk);
    }

    void fury() {
        show(sp_ataque, 0.7);
        flash(fury_red);
        if (window(5, 6)) {
            yvel = -5;
            fx::play(voice_dano);
            for (int i = 0; i < 6; ++i) {
                const double ahead = x + facing() * world().random().real(245);
                fx::create(platform::kind<ob_fumaca_1>(), ahead, y, depth - 1);
                fx::create(platform::kind<ob_fumaca_2>(), ahead, y, depth - 1);
            }
        }
        if (global.cutscene == 0) {
            face_hero();
            xvel = gap_to_hero() <= 2 ? 0 : 4 * facing();
        }
        if (window(22, 26)) attack_box(horn(), HeroState::levando_dano_forte, 26, 30, 0, 0, round_nearest(2 * atk));
        skill_time += 1;
        if (skill_time == fury_frames) set_timer(timer_kind, 1);
    }
};

const WalkingKind<ob_ini_01> walking{"ob_ini_01"};

}  // namespace

}  // namespace game
