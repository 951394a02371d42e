#pragma once
// The rooms' own creation steps: what a room does once its placed instances exist, before room start.
#include "platform/runtime/world.hpp"

namespace game {

void register_room_creation_steps(platform::World& world);

}  // namespace game
