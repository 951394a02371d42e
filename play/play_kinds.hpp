#pragma once
#include "platform/runtime/kinds.hpp"

namespace game {

// Registers the kinds of the play controller, the camera and the camp arrival.
void register_play_kinds(platform::KindRegistry& reg);

}  // namespace game
