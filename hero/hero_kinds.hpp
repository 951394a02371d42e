#pragma once
#include "platform/runtime/kinds.hpp"

namespace game {

// Registers the kinds of the hero, the hit boxes, the damage numbers, the hero's effects, the on-screen controls and the companion.
void register_hero_kinds(platform::KindRegistry& reg);

}  // namespace game
