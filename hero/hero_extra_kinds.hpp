#pragma once
#include "platform/runtime/kinds.hpp"

namespace game {

// Registers the damage numbers, the status and item-use effects, the special-move and hero effects, the
// on-screen combat controls and the companion.
void register_hero_extra_kinds(platform::KindRegistry& reg);

}  // namespace game
