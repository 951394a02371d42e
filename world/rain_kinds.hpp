#pragma once
// Registers the weather's kinds: the rain director and its drops, puddles and thunder, the pollen, the storm
// of the rain particle object and the windmill.
#include "platform/runtime/kinds.hpp"

namespace game {

void register_rain_kinds(platform::KindRegistry& reg);

}  // namespace game
