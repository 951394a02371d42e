#pragma once
// Every kind of the way into the game, registered in one place.
#include "platform/runtime/kinds.hpp"

namespace game {

// The start-up chain's kinds; the updater's family (ob_update_check) is among them, so a kind below it is
// registered after this.
void register_frontend_kinds(platform::KindRegistry& reg);

}  // namespace game
