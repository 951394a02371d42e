#pragma once
#include "platform/runtime/kinds.hpp"

namespace game {

// Registers the menus that sit over the hero and the world: the skill menu, the game-over screen, the save
// portal's chapters window and the exploration map; and fills the hooks through which the death and the portal
// open them.
void register_menu_screen_kinds(platform::KindRegistry& reg);

}  // namespace game
