#include "people/people_kinds.hpp"

namespace game {

// Stub: nothing registered yet.
void register_captain_kinds(platform::KindRegistry&) {}

}  // namespace game
