#include "scenes/scene_kinds.hpp"

namespace game {

// Stub: nothing registered yet.
void register_region_2_scene_kinds(platform::KindRegistry&) {}

}  // namespace game
