#pragma once
#include "platform/runtime/kinds.hpp"

namespace game {

// Registers the kinds of the screen, hit and particle effects.
void register_effect_kinds(platform::KindRegistry& reg);

}  // namespace game
