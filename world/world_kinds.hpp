#pragma once
// Registers the kinds of the world: ground, platforms, water, pits, scenery.
#include "platform/runtime/kinds.hpp"

namespace game {

void register_world_kinds(platform::KindRegistry& reg);

}  // namespace game
