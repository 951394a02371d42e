/*
 * Looks the option up in a fixed table; anything outside 0 to 4, such as -1 or 5, gives 1024 x 576
 * windowed.
 */
#include "platform/services/device.hpp"

#include <array>

namespace platform {

WindowMode window_mode_for_option(int option) {
    static constexpr std::array<WindowMode, 5> modes{{
        {640, 360, false}, {1024, 576, false}, {1280, 720, false}, {1920, 1080, false}, {1920, 1080, true}}};
    if (option < 0 || option >= static_cast<int>(modes.size())) return modes[1];
    return modes[static_cast<size_t>(option)];
}

}  // namespace platform
