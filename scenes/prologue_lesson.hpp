#pragma once
// The first controls lesson, raised when the opening lets go of the player.

namespace game {

void raise_movement_lesson();

}  // namespace game
