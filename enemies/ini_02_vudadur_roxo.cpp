// "Vudadur roxo": the purple walker. Two slow swings at close range and, at any distance, a cloud of fifty
// poison pollen motes blown up and ahead of it.
#include "core/effects_support.hpp"
#include "enemies/pollen_mote.hpp"
#include "enemies/walker.hpp"
#include "enemies/walking_kinds.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

constexpr WalkerLook purple_look{
    "sp_ini_02_parado", "sp_ini_02_correndo", "sp_ini_02_dano", "sp_ini_02_dano_2", "sp_ini_02_dano_chao",
    "sp_ini_02_ataque", "sp_ini_02_ataque_2", "", "", "", ""};

constexpr int pollen_motes = 50;
// Multiplied by the facing: with x at 100 the motes start at 156 when it faces right and at 44
// when it faces left.
constexpr double pollen_ahead = 56;
constexpr platform::Color pollen_purple = platform::make_color_rgb(160, 60, 220);

class ob_ini_02 : public walker {
protected:
    const WalkerLook& look() const override { return purple_look; }

    void run_state() override {
        static constexpr std::array<StateRow<ob_ini_02>, 8> states{{
            {EnemyState::pausa, &ob_ini_02::sc_ini_state_pause},
            {EnemyState::espera, &ob_ini_02::state_espera},
            {EnemyState::seguir, &ob_ini_02::follow},
            {EnemyState::ataque_1, &ob_ini_02::swing},
            {EnemyState::ataque_2, &ob_ini_02::lunge},
            {EnemyState::skill_ataque_correndo, &ob_ini_02::pollen_cloud},
            {EnemyState::levando_dano, &ob_ini_02::hurt},
            {EnemyState::morrendo, &ob_ini_02::sc_ini_state_morrendo},
        }};
        if (!run_named_state(*this, states)) state = EnemyState::seguir;
    }

    void animation_ended() override {
        // The cloud has no ending of its own: after its single burst the body stays in that state
        // until the picture runs out and this sends it back to waiting.
        if (state == EnemyState::ataque_1 || state == EnemyState::ataque_2 || state == EnemyState::skill_ataque_correndo) state = EnemyState::espera;
    }

private:
    void follow() {
        image_speed = 0.5;
        sc_ini_state_seguir();
        // No distance or ground test stands before this roll, unlike the first walker's charge, so
        // it is tried on each chase frame.
        sc_ini_skill(EnemyState::skill_ataque_correndo, skill_chance);
        if (xvel != 0 && on_ground() && window(3, 4)) dust_pair();
    }

    void swing() {
        atk_time = 0;
        show(sp_ataque, 0.15);
        if (window(2, 5)) attack_box(fx::sprite("sp_ini_mask_perto"), HeroState::levando_dano, 26, 10, 0, 0, atk);
    }

    void lunge() {
        atk_time = 0;
        show(sp_ataque_2, 0.15);
        if (window(2, 8)) attack_box(fx::sprite("sp_ini_mask_investida"), HeroState::levando_dano, 26, 10, 0, 0, atk);
    }

    // The cloud itself hits nothing; the motes poison whoever they touch.
    void pollen_cloud() {
        // The state's method runs every frame, but the burst must happen once. Without this test
        // another fifty motes would be released on each frame until the animation ended.
        if (skill != 0) return;
        show(sp_ataque, 0.2);
        fx::play(voice_dano_3);
        xvel = 0;
        flash(pollen_purple);
        // Start of a quarter circle of directions, in degrees. Facing right the motes spread from
        // 0 to 90, facing left from 90 to 180, so both fans reach from straight ahead to straight
        // up.
        const double from = facing() > 0 ? 0 : 90;
        platform::Random& random = world().random();
        for (int i = 0; i < pollen_motes; ++i) {
            const double direction = from + random.real(90);
            // Each mote gets its own direction and its own speed between 1 and 2, which makes the
            // cloud spread out instead of moving as one clump.
            release_pollen(*this, x + pollen_ahead * facing(), y, direction, random.range(1, 2));
        }
        skill = 1;
    }

    void hurt() {
        // The dust is added on each hurt frame spent on the ground; the shared state does the
        // rest.
        if (on_ground()) dust_at_feet();
        sc_ini_state_levando_dano();
    }
};

const WalkingKind<ob_ini_02> walking{"ob_ini_02", "ob_ini_00"};

}  // namespace

}  // namespace game
