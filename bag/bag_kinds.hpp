#pragma once
#include "platform/runtime/kinds.hpp"

namespace game {

// The bag's kinds: the HUD button, the bag with its tabs, the items tab, the hero figure, the item window and
// its buttons.
void register_bag_kinds(platform::KindRegistry& reg);

}  // namespace game
