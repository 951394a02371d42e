#pragma once
// Colour arithmetic and named colours for text mark-up (colours are 24-bit, red in the lowest byte).
#include <optional>
#include <string_view>

#include "platform/gfx/renderer.hpp"

namespace game {

// Hue, saturation and value each 0..255 (a hue of 255 is a full turn); values outside are clamped.
platform::Color make_colour_hsv(double h, double s, double v);
// Red, green and blue each 0..255, clamped and rounded.
platform::Color make_colour_rgb_clamped(double r, double g, double b);
// The colour at fraction f from a (0) to b (1), channel by channel; f is clamped to 0..1.
platform::Color merge_colour(platform::Color a, platform::Color b, double f);
// The standard colour names ("red", "c_red", "ltgray", ...); nullopt for an unknown name.
std::optional<platform::Color> colour_by_name(std::string_view name);

}  // namespace game
