#include "core/play_kinds.hpp"

namespace game {

void register_play_kinds(platform::KindRegistry& reg) { (void)reg; }

}  // namespace game
