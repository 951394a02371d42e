#pragma once
#include "platform/runtime/kinds.hpp"

namespace game {

// Registers the kinds of the play controller, the camera, the camp arrival and the material box animation, and
// fills the items' hooks.
void register_play_kinds(platform::KindRegistry& reg);

}  // namespace game
