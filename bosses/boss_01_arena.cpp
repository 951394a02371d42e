#include "bosses/boss_kinds.hpp"

namespace game {

// Stub: nothing registered yet.
void register_boss_01_arena_kinds(platform::KindRegistry&) {}

}  // namespace game
