#pragma once
#include <cmath>

namespace game {

// The one rounding rule of the game: exact halves go away from zero (2.5 -> 3, -2.5 -> -3).
inline double round_nearest(double v) { return std::round(v); }

}  // namespace game
