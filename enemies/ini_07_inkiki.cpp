// "Inkiki": a spearman that never sleeps. Within 150 px it thrusts its spear, a single strike per thrust; kept
// further off it may spin into a long leap that leaves afterimages and hurts no one.
#include "core/effects_support.hpp"
#include "core/helpers_math.hpp"
#include "enemies/afterimage.hpp"
#include "enemies/walker.hpp"
#include "enemies/walking_kinds.hpp"

namespace game {
namespace {

constexpr WalkerLook inkiki_look{
    "sp_ini_07_parado", "sp_ini_07_correndo", "sp_ini_07_dano", "sp_ini_07_dano_2", "sp_ini_07_dano_chao",
    "sp_ini_07_ataque", "", "", "sp_ini_07_pulo", "sp_ini_07_cair", ""};

const KindSound sfx_ataque_1{"ob_ini_07", "ataque_1"};
const KindSound sfx_ataque_2{"ob_ini_07", "ataque_2"};
const KindSound sfx_ataque_3{"ob_ini_07", "ataque_3"};
const KindSound sfx_move{"ob_ini_07", "move"};
const KindSound sfx_move_2{"ob_ini_07", "move_2"};
const KindSound sfx_salto{"ob_ini_07", "salto"};
const KindSound sfx_salto_2{"ob_ini_07", "salto_2"};
const KindSound sfx_salto_3{"ob_ini_07", "salto_3"};

constexpr double far_gap = 150;
constexpr double thrust_frame = 3;  // the picture's last frame: the spear strikes as it is reached
constexpr double leap_rise = 13, leap_speed = 15, leap_min_frames = 10;

class ob_ini_07 : public walker {
protected:
    const WalkerLook& look() const override { return inkiki_look; }

    // A state set from outside that it does not know is left as it is; it has no end-of-animation rule.
    void run_state() override {
        static constexpr std::array<StateRow<ob_ini_07>, 8> states{{
            {EnemyState::pausa, &ob_ini_07::sc_ini_state_pause},
            {EnemyState::espera, &ob_ini_07::state_espera},
            {EnemyState::seguir, &ob_ini_07::follow},
            {EnemyState::ataque_1, &ob_ini_07::thrust},
            {EnemyState::ataque_2, &ob_ini_07::thrust},
            {EnemyState::pulo_giratorio, &ob_ini_07::spinning_leap},
            {EnemyState::levando_dano, &ob_ini_07::sc_ini_state_levando_dano},
            {EnemyState::morrendo, &ob_ini_07::sc_ini_state_morrendo},
        }};
        run_named_state(*this, states);
    }

private:
    void air_picture() {
        if (!on_ground()) sprite_index = yvel < 0 ? sp_pulo : sp_cair;
    }

    void follow() {
        image_speed = 0.4;
        if (!showing(sp_correndo) && chance(30) &&
            !(fx::playing(*sfx_move) && fx::playing(*sfx_move_2)))
            fx::play_one_of({*sfx_move, *sfx_move_2});
        air_picture();
        sc_ini_state_seguir();
        if (gap_to_hero() >= far_gap && on_ground()) sc_ini_skill(EnemyState::pulo_giratorio, skill_chance);
        if (showing(sp_correndo) && on_ground() && window(1, 2)) dust_pair();
        // Against a wall it touches it hops lower than the shared hop.
        const EnemyKindRow* row = kind_row();
        if (row && row->wall_hop_touching && ground_ahead(facing()) && on_ground()) yvel = -*row->wall_hop_touching;
        air_picture();
    }

    void thrust() {
        atk_time = 0;
        show(sp_ataque, 0.3);
        if (window(thrust_frame, thrust_frame + 1)) {
            fx::play_one_of({*sfx_ataque_1, *sfx_ataque_2, *sfx_ataque_3});
            attack_box(fx::sprite("sp_ini_07_mask_lanca"), HeroState::levando_dano, 20, 12, 0, 0, atk);
        }
        if (image_index > thrust_frame) state = EnemyState::espera;
    }

    void spinning_leap() {
        skill_time += 1;
        image_speed = 0.6;
        if (!showing(sp_cair)) {
            yvel -= leap_rise;
            fx::play_one_of({*sfx_salto, *sfx_salto_2, *sfx_salto_3});
            sprite_index = sp_cair;
        }
        xvel = leap_speed * facing();
        leave_afterimage(*this, depth + 1);
        if (on_ground() && skill_time > leap_min_frames) state = EnemyState::espera;
    }
};

const WalkingKind<ob_ini_07> walking{"ob_ini_07"};

}  // namespace

}  // namespace game
