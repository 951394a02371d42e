#pragma once
// The people the hero talks to: standing still beside one and pressing attack requests a talk, which starts four
// frames later as a cutscene and runs the person's dialogue steps; each person's kind decides what its talk says
// and what follows it.
#include "core/interactive_base.hpp"
#include "platform/runtime/fields.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

#define OB_NPC_PARENT_FIELDS(F) \
    /* 1 when the hero may talk to it; scenes make mute actors */ \
    F(double, falar, 1)         \
    F(double, npc_id, 0)
class ob_npc_parent : public ob_interativo_parent {
public:
    static constexpr int timer_talk_start = 0;
    static constexpr int timer_potion_shop = 4;
    static constexpr int timer_mission_board = 5;
    static constexpr int timer_smith_shop = 7;
    GAME_FIELDS(ob_npc_parent, ob_interativo_parent, OB_NPC_PARENT_FIELDS)
};

}  // namespace game
