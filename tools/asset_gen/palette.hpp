// One palette for all placeholder art: named colour sets built from a small master list.
#pragma once

#include <string_view>

namespace asset_gen {

struct Rgb {
  double r = 0, g = 0, b = 0;
};

struct Palette {
  Rgb base, dark, light, accent;
};

// Outlines of every shape, and the skin of the people.
inline constexpr Rgb ink_line{20 / 255.0, 18 / 255.0, 28 / 255.0};
inline constexpr Rgb skin_tone{237 / 255.0, 199 / 255.0, 158 / 255.0};
// Light paper under the interface's dark texts (brown, dark grey): 4.5:1 and more against them.
inline constexpr Rgb parchment{240 / 255.0, 226 / 255.0, 196 / 255.0};

// Throws std::runtime_error for a name the palette does not know.
const Palette& palette_named(std::string_view name);

// Item rank colours: 1 grey, 2 green, 3 blue, 4 purple, 5 gold.
Rgb rank_colour(int rank);

Rgb mix(Rgb a, Rgb b, double t);

}  // namespace asset_gen
