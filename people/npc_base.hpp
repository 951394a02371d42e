#pragma once
// The people the hero talks to: standing still beside one and pressing attack requests a talk, which starts four
// frames later as a cutscene and runs the person's dialogue steps; each person's kind decides what its talk says
// and what follows it.
#include "core/interactive_base.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

class ob_npc_parent : public ob_interativo_parent {
public:
    static constexpr int timer_talk_start = 0;
    static constexpr int timer_potion_shop = 4;
    static constexpr int timer_mission_board = 5;
    static constexpr int timer_smith_shop = 7;
};

}  // namespace game
