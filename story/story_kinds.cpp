#include "story/story_kinds.hpp"

namespace game {

void register_story_kinds(platform::KindRegistry& reg) { (void)reg; }

}  // namespace game
