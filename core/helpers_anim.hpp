#pragma once
// Animation windows: attacks, sounds and effects fire on ranges of a sprite's frame position.
#include "platform/gfx/sprites.hpp"
#include "platform/runtime/instance.hpp"

namespace game {

// True while self's frame position lies in [low, high]; true on every game frame that window lasts.
bool image_index_frame_rate(const platform::Instance& self, double low, double high);
// Gives self the sprite without resetting its frame position, and loops that position back to low once it
// reaches high.
void sprite_index_frame(platform::Instance& self, platform::SpriteId sprite, double low, double high);

}  // namespace game
