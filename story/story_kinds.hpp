#pragma once
#include "platform/runtime/kinds.hpp"

namespace game {

// Registers the kinds of the cutscene mode and scene kit.
void register_story_kinds(platform::KindRegistry& reg);

}  // namespace game
