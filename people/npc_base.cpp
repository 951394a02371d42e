#include "people/people_kinds.hpp"

namespace game {

// Stub: nothing registered yet.
void register_npc_base_kinds(platform::KindRegistry&) {}

}  // namespace game
