#pragma once
// The captain: talks in the prologue, at the camp's mission board and before the second region; fights beside
// the hero where scenes put him.
#include "people/npc_base.hpp"

namespace game {

class ob_npc_03 : public ob_npc_parent {};

}  // namespace game
