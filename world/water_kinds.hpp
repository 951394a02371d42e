#pragma once
// Registers the water's kinds: the liquid surface, the zones, the oxygen bar and the water's effects.
#include "platform/runtime/kinds.hpp"

namespace game {

void register_water_kinds(platform::KindRegistry& reg);

}  // namespace game
