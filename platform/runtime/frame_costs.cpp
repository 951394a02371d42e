/*
 * Gives each frame cost its label.
 */
#include "platform/runtime/frame_costs.hpp"

namespace platform {

const char* FrameCosts::name(FrameCost cost) {
    // In the enum's order, since the cost's own value is the index.
    static constexpr std::array<const char*, static_cast<int>(FrameCost::count)> names{
        "logic", "draw", "room change", "tile painting", "picture reads", "picture waits", "texture making", "kept making"};
    return names[static_cast<int>(cost)];
}

}  // namespace platform
