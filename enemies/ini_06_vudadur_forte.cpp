// "Vudadur Forte": the second region's strong walker. It chases on its own rule and strikes at contact; from afar
// it flies in with a kick, and it charges a stomp that dashes and strikes over and over, untouchable meanwhile.
// Four hits since it last waited may drive it into that stomp.
#include "core/effects.hpp"
#include "core/effects_support.hpp"
#include "core/helpers_math.hpp"
#include "enemies/story_walkers.hpp"
#include "enemies/walker.hpp"
#include "enemies/walking_kinds.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

constexpr WalkerLook forte_look{
    "sp_ini_06_parado", "sp_ini_06_correndo", "sp_ini_06_dano", "sp_ini_06_dano_2", "sp_ini_06_dano_chao",
    "sp_ini_06_ataque", "sp_ini_06_ataque_2", "sp_ini_06_ataque_3", "sp_ini_06_dano_pulo", "sp_ini_06_cair", ""};

const KindSound sfx_effect_1{"ob_ini_06", "effect_1"};
const KindSound sfx_effect_2{"ob_ini_06", "effect_2"};
const KindSound sfx_effect_3{"ob_ini_06", "effect_3"};
const KindSound sfx_effect_4{"ob_ini_06", "effect_4"};

constexpr double far_gap = 150;
constexpr double kick_after = 20, stomp_after = 40;         // chase frames before each skill may roll
constexpr double stomp_strikes_after = 100, stomp_end = 110;  // frames of the stomp charge
constexpr double hits_before_stomp = 4;
constexpr double hurt_frames_before_stomp = 20;
constexpr double kick_end_frame = 7, stomp_loop_frame = 7;

}  // namespace

class ob_ini_06 : public walker {
protected:
    const WalkerLook& look() const override { return forte_look; }

    void run_state() override {
        static constexpr std::array<StateRow<ob_ini_06>, 9> states{{
            {EnemyState::pausa, &ob_ini_06::sc_ini_state_pause},
            {EnemyState::espera, &ob_ini_06::wait},
            {EnemyState::seguir, &ob_ini_06::chase},
            {EnemyState::ataque_1, &ob_ini_06::strike},
            {EnemyState::skill_voadora, &ob_ini_06::flying_kick},
            {EnemyState::skill_voadora_perto, &ob_ini_06::close_kick},
            {EnemyState::especial, &ob_ini_06::stomp_charge},
            {EnemyState::levando_dano, &ob_ini_06::hurt},
            {EnemyState::morrendo, &ob_ini_06::sc_ini_state_morrendo},
        }};
        if (!run_named_state(*this, states)) {
            // An unknown state may leave it moving, so it is stopped before the chase takes over.
            xvel = 0;
            state = EnemyState::seguir;
        }
    }

    void animation_ended() override {
        if (state == EnemyState::ataque_1) state = EnemyState::espera;
        // Both kicks test for this same frame before they end. Holding it lets a flying kick that
        // is still in the air wait there for the ground.
        if (state == EnemyState::skill_voadora || state == EnemyState::skill_voadora_perto) hold_frame(kick_end_frame);
        // The charge goes back to frame 7 and its dash-and-strike part repeats until it ends.
        if (state == EnemyState::especial) hold_frame(stomp_loop_frame);
    }

private:
    platform::Random& random() { return world().random(); }
    bool coin() { return random().integer(1) == 0; }

    void wait() {
        state_espera();
        image_speed = 0.3;
        hit_cont = 0;
        imune = 0;
        const EnemyKindRow* row = kind_row();
        // Undoes the doubling made by the stomp. Without it a base attack of 10 would go to 20
        // and, at the next stomp, to 40. It is restored only when the row gives a value, and a
        // kick entered straight from the stomp still strikes with the doubled attack.
        if (row && row->atk_when_waiting) atk = *row->atk_when_waiting;
    }

    // Its own chase: not the shared follow.
    void chase() {
        const EnemyKindRow* row = kind_row();
        // Counts chase frames for the skills below. The stomp and the hurt state count in the same
        // field, so a value left here carries over into them.
        skill_time += 1;
        // Replaces the notice distance from the first chase frame on; nothing in this class puts
        // the earlier value back.
        if (row && row->notice_after_chase) distancia_segue = *row->notice_after_chase;
        image_speed = 0.5;
        sprite_index = sp_correndo;
        face_hero();
        xvel = mov * facing();
        if (ground_ahead(facing()) && on_ground()) yvel = -pulo_forca;

        const double gap = gap_to_hero();
        const double contact = row && row->contact_gap ? *row->contact_gap : 2;
        if (gap <= contact) {
            xvel = 0;
            show(sp_parado, 0.15);
            atk_time += 1;
            if (atk_time >= vel_atk) {
                image_index = 0;
                skill_time = 0;
                // An even choice: one in three on the ground, one in two in the air. The stomp is
                // left out in the air because it breaks off as soon as it finds no ground under
                // it.
                state = on_ground() ? pick({EnemyState::ataque_1, EnemyState::especial, EnemyState::skill_voadora_perto})
                                    : pick({EnemyState::ataque_1, EnemyState::skill_voadora_perto});
                return;
            }
        }
        if (gap >= distancia_segue) {
            image_index = 0;
            state = EnemyState::espera;
            return;
        }
        if (gap >= far_gap && on_ground()) {
            // The kick is tried first and from frame 20, the stomp only from frame 40 and only if
            // the kick's roll failed. Both are rolled again on each far frame on the ground, so a
            // longer chase makes a skill more likely.
            if (skill_time >= kick_after && chance(40)) {
                begin_skill(EnemyState::skill_voadora);
                skill_time = 0;
                return;
            }
            if (skill_time >= stomp_after && chance(50)) {
                // The frame count is not cleared here, so the stomp goes on from it: entered at
                // 40, it passes 100 on its 61st frame, against the 101st when entered from
                // contact.
                begin_skill(EnemyState::especial);
                return;
            }
            if (xvel != 0 && window(1, 2)) dust_pair();
        }
        if (on_ground())
            sprite_index = xvel != 0 ? sp_correndo : sp_parado;
        else
            sprite_index = yvel < 0 ? sp_pulo : sp_cair;
    }

    EnemyState pick(std::initializer_list<EnemyState> states) {
        // The draw includes its upper bound, hence the minus one: three states give an index of 0,
        // 1 or 2. The list must not be empty.
        const auto n = static_cast<std::int64_t>(states.size()) - 1;
        return *(states.begin() + random().integer(n));
    }

    void begin_skill(EnemyState skill_state) {
        xvel = 0;
        image_index = 0;
        state = skill_state;
    }

    void strike() {
        xvel = 0;
        atk_time = 0;
        // The picture change marks the first frame, so one of the two sounds plays once per
        // strike, while the strike itself is made on every frame.
        if (!showing(sp_ataque)) {
            fx::play_one_of({*sfx_effect_2, *sfx_effect_3});
            sprite_index = sp_ataque;
        }
        image_speed = 0.4;
        attack_box(fx::sprite("sp_ini_mask_perto"), HeroState::levando_dano, 26, 10, 0, 0, atk);
    }

    // What both kicks do on every frame: the strike and, on the ground, dust.
    void kick_strike() {
        attack_box(fx::sprite("sp_ini_mask_investida"), HeroState::levando_dano_forte, 26, 20, 0, 0, atk);
        if (on_ground()) dust_at_feet();
    }

    // The three skills share one setup flag that only waiting clears: entered with it still set, a skill skips
    // its setup.
    bool first_skill_frame() {
        if (skill != 0) return false;
        skill = 1;
        return true;
    }

    void flying_kick() {
        skill_time = 0;
        if (first_skill_frame()) {
            show(sp_ataque_2, 0.5);
            fx::play(voice_dano_3);
        }
        // Not tied to the setup, so the launch also happens when the setup was skipped. The speeds
        // are set again on each frame of this window, which keeps gravity from bending the start
        // of the flight.
        if (window(0, 2)) {
            yvel = -4;
            xvel = 10 * facing();
        }
        kick_strike();
        // Both tests are needed: it starts from the ground, so the ground alone would end the kick
        // before it took off.
        if (image_index >= kick_end_frame && on_ground()) {
            xvel = 0;
            state = EnemyState::espera;
        }
    }

    // It rises in place.
    void close_kick() {
        if (first_skill_frame()) {
            show(sp_ataque_2, 0.3);
            fx::play(voice_dano_3);
        } else if (window(0, 2)) {
            yvel = -6;
        }
        kick_strike();
        // There is no ground test here, unlike the flying kick, so it may go back to waiting while
        // still in the air.
        if (image_index >= kick_end_frame) {
            xvel = 0;
            state = EnemyState::espera;
        }
    }

    void stomp_charge() {
        dano_aerio = 0;
        // Cleared on every frame, so hits taken during the charge do not count towards the four
        // that may start another.
        hit_cont = 0;
        skill_time += 1;
        // Kept apart from the setup flag: a stomp entered with the flag still set must
        // nevertheless stop the body and take its picture.
        if (!showing(sp_ataque_3)) {
            xvel = 0;
            yvel = 0;
            sprite_index = sp_ataque_3;
        }
        if (first_skill_frame()) {
            // Must stay under the flag, since doubling on every frame would make the attack
            // explode.
            atk *= 2;
            fx::play(voice_morte);
            fx::play(global.sfx_ataque_carregado);
            run_dust(20, 1);
            run_dust(-20, -1);
        }
        // Worked out afresh each frame, so the hero's special can hurt it even in the middle of a
        // charge.
        imune = global.hero_especial != 0 ? 0 : 1;
        const platform::SpriteId stomp = fx::sprite("sp_ini_06_mask_pisao");
        if (window(0, 8)) {
            sc_effect_tremor(10, 10);
            xvel = 0;
            image_speed = 0.5;
            dust_at_feet(random().range(-100, 100));
        }
        if (window(9, 17)) {
            // It turns only at the start of each dash. The direction then stays fixed through
            // frame 12, so the hero can get behind it, and the next loop aims again.
            if (window(9, 10)) {
                face_hero();
                fx::play(*sfx_effect_1);
            }
            if (window(9, 12)) {
                attack_box(stomp, HeroState::levando_dano, 1, 0, 0, 200, atk);
                xvel = 10 * facing();
                image_speed = 1;
            } else {
                xvel = 0;
            }
            dust_at_feet(random().range(-20, 20));
        }
        // Strong strikes come on counts 101 to 110, ten frames when the count starts below 100,
        // and then a coin decides between waiting and a flying kick.
        if (skill_time > stomp_strikes_after) {
            attack_box(stomp, HeroState::levando_dano_forte, 26, 35, 0, 200, atk);
            fx::play(*sfx_effect_4);
            if (skill_time >= stomp_end) state = coin() ? EnemyState::espera : EnemyState::skill_voadora;
        }
        // Tested last, so it overrides the choice just made: off the ground the charge ends in one
        // of the two kicks, not in waiting.
        if (!on_ground()) {
            image_index = 0;
            state = coin() ? EnemyState::skill_voadora_perto : EnemyState::skill_voadora;
        }
    }

    void hurt() {
        sc_ini_state_levando_dano();
        // The shared hurt step has already run; only the count towards the stomp depends on these
        // tests, and it stands still while any of them fails.
        if (hit_cont < hits_before_stomp || !on_ground() || global.hero_especial != 0) return;
        skill_time += 1;
        // More than 20 is needed, so from zero the first roll comes on the 21st counted frame. A
        // body showing its down picture does not roll.
        if (skill_time > hurt_frames_before_stomp && !showing(sp_dano_chao) && chance(50)) {
            image_index = 0;
            // Cleared so that this stomp runs its full length instead of starting from the hurt
            // count.
            skill_time = 0;
            state = EnemyState::especial;
        }
    }
};

namespace {

const WalkingKind<ob_ini_06> walking{"ob_ini_06"};

}  // namespace

}  // namespace game
