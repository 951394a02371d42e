#pragma once
// What the first boss's fight calls of the scenes around it.
#include "platform/runtime/instance.hpp"

namespace game {

// The boss's defeat scene at the boss's place, unless one already runs; it takes the boss's place at once.
void start_boss_01_defeat(const platform::Instance& boss);

}  // namespace game
