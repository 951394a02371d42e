#pragma once
// The story's scenes: the prologue, the second region's scenes and the barrier before its boss.
#include "platform/runtime/kinds.hpp"

namespace game {

void register_scene_kinds(platform::KindRegistry& reg);

// Each part registers its own kinds; register_scene_kinds calls them in this order.
void register_prologue_kinds(platform::KindRegistry& reg);
void register_region_2_scene_kinds(platform::KindRegistry& reg);

}  // namespace game
