#pragma once
// The people the hero talks to: standing still beside one and pressing attack requests a talk, which starts four
// frames later as a cutscene and runs the person's dialogue steps; each person's kind decides what its talk says
// and what follows it.
#include "core/interactive_base.hpp"
#include "core/npc_icon.hpp"
#include "platform/runtime/fields.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

#define OB_NPC_PARENT_FIELDS(F)                        \
    /* 0 makes the person a mute actor of a scene */   \
    F(double, falar, 1)                                \
    F(double, npc_id, 0)
class ob_npc_parent : public ob_interativo_parent {
public:
    static constexpr int timer_talk_start = 0;
    // The hand-overs, armed by a kind's dialogue step for the next frame (arm_later_timer: they come after it).
    static constexpr int timer_potion_shop = 4;
    static constexpr int timer_mission_board = 5;
    static constexpr int timer_smith_shop = 7;

    static constexpr double talk_reach = 70;  // px between the boxes for a request to count
    static constexpr double camera_dx = 0, camera_dy = -90;
    static constexpr int start_delay = 4;
    static constexpr int first_line_delay = 20;
    static constexpr double animation_speed = 0.12;

    // A kind that overrides these calls them first.
    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_draw() override;
    GAME_FIELDS(ob_npc_parent, ob_interativo_parent, OB_NPC_PARENT_FIELDS)

    platform::InstanceId icon = platform::noone;

protected:
    // Makes the person's floating icon over its picture (each kind does so as it is created).
    void make_icon(NpcIcon which);

private:
    void request_talk();
    void start_talk();
    void hand_over(platform::KindId shop);
};

// The icons of the four people; the chest's and the portal's live with them.
class ob_npc_00_icon : public ob_npc_icon_parent {};
class ob_npc_01_icon : public ob_npc_icon_parent {};
class ob_npc_02_icon : public ob_npc_icon_parent {};
class ob_npc_03_icon : public ob_npc_icon_parent {};

}  // namespace game
