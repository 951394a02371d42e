#pragma once
// The debug overlay: every instance's body box, the hit boxes in their own colours and each instance's kind
// name, drawn over the finished frame.
namespace platform {
class World;
}

namespace game {

// Draws the overlay over every later frame of the world.
void show_debug_boxes(platform::World& world);

}  // namespace game
