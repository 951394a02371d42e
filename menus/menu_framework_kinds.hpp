#pragma once
#include "platform/runtime/kinds.hpp"

namespace game {

// Registers the shared window pieces and the menu transitions.
void register_menu_framework_kinds(platform::KindRegistry& reg);

}  // namespace game
