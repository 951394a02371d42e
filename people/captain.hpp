#pragma once
// The captain: talks in the prologue, at the camp's mission board and before the second region; fights beside
// the hero where scenes put him.
#include <string_view>

#include "people/npc_base.hpp"
#include "people/talk_lines.hpp"
#include "platform/runtime/enum_texts.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

#define CAPTAIN_STATES(S) S(parado) S(ataque) S(especial)
GAME_ENUM(CaptainState, CAPTAIN_STATES)

// His talk states (global.npc_03_cena).
inline constexpr double captain_after_crystal = 1;
inline constexpr double captain_at_camp = 2;
inline constexpr double captain_briefing = 7;

#define OB_NPC_03_FIELDS(F) F(CaptainState, state, CaptainState::parado)
class ob_npc_03 : public ob_npc_parent {
public:
    static constexpr int timer_strike = 3;
    static constexpr int strike_wait = 45;     // frames from an enemy in reach to the strike
    static constexpr double strike_reach = 30; // px between the boxes
    static constexpr double standing_speed = 0.12, strike_speed = 0.25;
    static constexpr double strike_damage = 50, strike_push = 10, strike_stun = 20;
    static constexpr double special_hold_frame = 6;

    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_animation_end() override;

    // The prologue's rescue: he raises his blade and holds it (state "especial") until a scene stands him down.
    void begin_special();
    // ...and lets the slash wave go, 50 px ahead and below him, with the debris of its start. Returns the wave.
    platform::Instance* unleash_slash();

    GAME_FIELDS(ob_npc_03, ob_npc_parent, OB_NPC_03_FIELDS)

    platform::SpriteId foto = platform::no_sprite;  // his portrait in the balloon

private:
    void dialogue_step();
    void step_standing();
    void step_striking();
    void say(Speaker who, int frame, std::string_view line);
    void end_in_scene(platform::KindId scene, int timer, int frames);
};

// The slash wave of his special: it grows and runs right for 120 frames, fades for 32 more, shakes the view,
// strikes everything under it hard and carries along the enemy it touches.
#define OB_NPC_03_ESPECIAL_CORTE_FIELDS(F) F(double, sumindo, 0)
class ob_npc_03_especial_corte : public platform::Instance {
public:
    static constexpr double start_alpha = 0.8, growth = 0.015, run_speed = 5, fade_per_frame = 0.025;
    static constexpr int crack_every = 20, fade_after = 120, dust_every = 6;
    static constexpr double box_above = 200, debris_above = 100, dust_above = 80, carry_reach = 5;
    static constexpr double damage = 999, push = 50, stun = 20;
    static constexpr double shake_force = 10;
    static constexpr int shake_frames = 20;

    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    GAME_FIELDS(ob_npc_03_especial_corte, platform::Instance, OB_NPC_03_ESPECIAL_CORTE_FIELDS)

    platform::InstanceId inimigo_perto = platform::noone;  // the enemy found nearest last frame
};

// The scenes his talks end in belong to the layers above; those fill these as they register their kinds.
struct CaptainFollowUps {
    platform::KindId prologue_end = platform::no_kind;         // the trip from the boss room to the camp
    platform::KindId teleport_to_region_2 = platform::no_kind; // the black fade to the second region
};
CaptainFollowUps& captain_follow_ups();

}  // namespace game
