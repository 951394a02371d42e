#include "core/effect_kinds.hpp"

namespace game {

void register_effect_kinds(platform::KindRegistry& reg) { (void)reg; }

}  // namespace game
