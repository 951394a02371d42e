#include "scenes/scene_kinds.hpp"

namespace game {

// Stub: nothing registered yet.
void register_prologue_kinds(platform::KindRegistry&) {}

}  // namespace game
