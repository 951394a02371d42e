#include "core/helpers_math.hpp"

#include <numbers>

#include "core/rounding.hpp"
#include "platform/runtime/world.hpp"

namespace game {

double approach(double value, double target, double step) {
    if (value < target) return std::min(value + step, target);
    return std::max(value - step, target);
}

double wave(double from, double to, double period, double phase) {
    const double a = (to - from) / 2;
    // A zero period has no swing; stay in the middle rather than return NaN.
    if (period == 0) return from + a;
    const double t = platform::World::current().clock().now_ms() / 1000.0;
    return from + a + a * std::sin(2 * std::numbers::pi * (t + period * phase) / period);
}

double wrap(double value, double min, double max) {
    if (!(max > min)) return min;  // an empty range has nothing to wrap into
    const double m = std::fmod(value - min, max - min);  // keeps the sign of value - min
    const double r = m < 0 ? m + max : m + min;
    // A tiny negative remainder can round up to max itself, which the range excludes.
    return r < max ? r : min;
}

bool chance(double percent) { return platform::World::current().random().real(100) < percent; }

double por(double value, double percent) { return round_nearest(value * percent / 100); }

}  // namespace game
