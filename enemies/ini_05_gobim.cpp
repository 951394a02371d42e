// "Gobim": a quick goblin of the second region. A stab and a slash at close range; kept at a distance, every 180
// frames it may leap into a dashing slash that ends where it lands. Back from a hurt it gives chase at once.
#include "core/effects_support.hpp"
#include "enemies/walker.hpp"
#include "enemies/walking_kinds.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

// The fourth and fifth entries are the same picture, so being down looks like the second hurt.
constexpr WalkerLook gobim_look{
    "sp_ini_05_parado", "sp_ini_05_correndo", "sp_ini_05_dano", "sp_ini_05_dano_2", "sp_ini_05_dano_2",
    "sp_ini_05_ataque", "sp_ini_05_ataque_2", "", "", "", ""};

const KindSound sfx_ataque{"ob_ini_05", "ataque"};
const KindSound sfx_ataque_2{"ob_ini_05", "ataque_2"};

constexpr int timer_dash_roll = 1;
constexpr int dash_roll_frames = 180;

class ob_ini_05 : public walker {
public:
    void on_alarm(int n) override {
        // This class keeps its own timer number and handles it completely; the other numbers must
        // reach the walker, or the shared timers would stop working.
        if (n == timer_dash_roll) {
            roll_dash();
            return;
        }
        walker::on_alarm(n);
    }

protected:
    const WalkerLook& look() const override { return gobim_look; }

    void run_state() override {
        static constexpr std::array<StateRow<ob_ini_05>, 8> states{{
            {EnemyState::pausa, &ob_ini_05::sc_ini_state_pause},
            {EnemyState::espera, &ob_ini_05::state_espera},
            {EnemyState::seguir, &ob_ini_05::follow},
            {EnemyState::ataque_1, &ob_ini_05::stab},
            {EnemyState::ataque_2, &ob_ini_05::slash},
            {EnemyState::skill_ataque_correndo, &ob_ini_05::dash},
            {EnemyState::levando_dano, &ob_ini_05::sc_ini_state_levando_dano},
            {EnemyState::morrendo, &ob_ini_05::sc_ini_state_morrendo},
        }};
        if (!run_named_state(*this, states)) state = EnemyState::seguir;
    }

    void end_hurt() override {
        walker::end_hurt();
        // Set after the shared ending so that the chase wins over whatever state that ending
        // chose.
        state = EnemyState::seguir;
    }

    void met_ground() override {
        // The dash has no landing test of its own; this is what ends it.
        if (state == EnemyState::skill_ataque_correndo) state = EnemyState::espera;
    }

    void animation_ended() override {
        if (state == EnemyState::ataque_1 || state == EnemyState::ataque_2) state = EnemyState::espera;
        // Frame 6 is held so that the picture does not start over while the body is still in the
        // air.
        if (state == EnemyState::skill_ataque_correndo) hold_frame(6);
    }

private:
    platform::SpriteId slash_shape() const { return fx::sprite("sp_ini_05_mask_corte"); }

    void follow() {
        image_speed = 0.6;
        sc_ini_state_seguir();
        // The running test is essential: without it each chase frame would set the countdown back
        // to 180 and it would never run out while the hero stayed away. The distance matters only
        // when the countdown starts, so a hero who has come close by its end can still be dashed
        // at.
        if (gap_to_hero() >= 150 && on_ground() && !timer_running(timer_dash_roll))
            set_timer(timer_dash_roll, dash_roll_frames);
    }

    void roll_dash() {
        if (state == EnemyState::levando_dano || state == EnemyState::morrendo || global.hero_especial != 0 || !on_ground()) return;
        // The bound is included, so the draw is 0 or 1 and the dash starts half the time. A failed
        // roll sets nothing; a later chase frame has to start a new countdown.
        if (world().random().integer(1) == 0) {
            // The dash picks its stages by frame number, so it must begin from the first frame.
            image_index = 0;
            state = EnemyState::skill_ataque_correndo;
        }
    }

    void stab() {
        atk_time = 0;
        // Sound and picture change together on the first frame of the stab; later frames find the
        // picture already showing and leave the sound alone.
        if (!showing(sp_ataque)) {
            fx::play(*sfx_ataque);
            sprite_index = sp_ataque;
        }
        image_speed = 0.3;
        if (window(2, 6)) attack_box(fx::sprite("sp_ini_05_mask_estocada"), HeroState::levando_dano, 26, 10, 0, 0, atk);
    }

    void slash() {
        atk_time = 0;
        if (!showing(sp_ataque_2)) {
            fx::play(*sfx_ataque_2);
            sprite_index = sp_ataque_2;
        }
        image_speed = 0.3;
        if (window(2, 6)) attack_box(slash_shape(), HeroState::levando_dano, 26, 10, 0, 0, atk);
    }

    void dash() {
        // Setup happens once under the flag, then the frame number decides: the hop around frames
        // 2 to 3, the rush and its strike around 5 to 6. On the frames between, the speeds set
        // earlier are left alone.
        if (skill == 0) {
            show(sp_ataque_2, 0.3);
            fx::play(global.sfx_dash_atack);
            xvel = 0;
            flash(platform::c_white);
            skill = 1;
        } else if (window(2, 3)) {
            yvel = -5;
            ini_pisca = 0;
        } else if (window(5, 6)) {
            xvel = 7 * facing();
            attack_box(slash_shape(), HeroState::levando_dano_forte, 50, 30, 0, 200, atk);
        }
    }
};

const WalkingKind<ob_ini_05> walking{"ob_ini_05"};

}  // namespace

}  // namespace game
