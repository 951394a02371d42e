#pragma once
// Solid boxes joined where they touch, so that a mover asking about its surroundings reads a couple of long
// boxes instead of every block a floor is built from.
#include <vector>

#include "platform/runtime/world.hpp"

namespace platform {

// Joins boxes of the same height that touch or overlap side by side, then those of the same width that touch or
// overlap one above the other. Every box taken is the exact union of boxes given, so a box with width and
// height meets one of the result exactly when it meets one of the given (boxes that only touch never meet).
// Boxes given must have width and height.
std::vector<Rect> merge_touching_boxes(std::vector<Rect> boxes);

}  // namespace platform
