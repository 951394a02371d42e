#pragma once
// Whole-view fills: the fades of a room change, the cutscenes' veils and the pit fall's dark.
#include "platform/gfx/renderer.hpp"

namespace game {

inline constexpr platform::Color fade_colour = platform::make_color_rgb(44, 44, 44);

// Fills the whole view at that opacity (drawn fully opaque above 1); for the draw phase.
void fill_view(platform::Color colour, double alpha);

}  // namespace game
