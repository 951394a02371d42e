#include "core/travel_kinds.hpp"

namespace game {

void register_travel_kinds(platform::KindRegistry& reg) { (void)reg; }

}  // namespace game
