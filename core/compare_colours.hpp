#pragma once
// The colours of a comparison wherever a stat is shown against another: up in green, down in red.
#include "platform/gfx/renderer.hpp"

namespace game {

inline constexpr platform::Color compare_higher_colour = platform::make_color_rgb(60, 230, 60);
inline constexpr platform::Color compare_lower_colour = platform::make_color_rgb(230, 50, 50);

}  // namespace game
