#include "hero/hero_kinds.hpp"

namespace game {

void register_hero_kinds(platform::KindRegistry& reg) { (void)reg; }

}  // namespace game
