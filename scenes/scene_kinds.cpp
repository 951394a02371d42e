/*
 * Forwards one registry to both groups of scene kinds, prologue first.
 */
#include "scenes/scene_kinds.hpp"

namespace game {

void register_scene_kinds(platform::KindRegistry& reg) {
    register_prologue_kinds(reg);
    register_region_2_scene_kinds(reg);
}

}  // namespace game
