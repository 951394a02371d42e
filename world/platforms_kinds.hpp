#pragma once
// The platforms, hazards, ambient props and creatures, the cave music switch and the third region's wind,
// boulder and sun, registered together.
#include "platform/runtime/kinds.hpp"

namespace game {

void register_platforms_and_stage3_kinds(platform::KindRegistry& reg);

}  // namespace game
