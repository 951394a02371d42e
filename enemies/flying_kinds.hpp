#pragma once
// The enemy kinds that do not walk (the hive and its bees, the bat, the poison plant, both fish) and what they
// throw or leave behind.
#include "platform/runtime/kinds.hpp"

namespace game {

void register_flying_kinds(platform::KindRegistry& reg);

}  // namespace game
