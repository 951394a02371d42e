#pragma once
#include "platform/runtime/kinds.hpp"

namespace game {

// Registers the kinds of room change, fades, the loading rooms and the staged loaders.
void register_travel_kinds(platform::KindRegistry& reg);

}  // namespace game
