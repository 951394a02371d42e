#include "core/helpers_math.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <numbers>

#include "core/rounding.hpp"
#include "platform/runtime/world.hpp"

namespace game {

double approach(double value, double target, double step) {
    if (value < target) return std::min(value + step, target);
    return std::max(value - step, target);
}

namespace {
// The swing at a moment for a period and phase, from -1 to 1. Hundreds of objects ask for the same few in a
// frame, so the last ones are kept, matched bit for bit.
double swing(double t, double period, double phase) {
    struct Kept {
        std::uint64_t t, period, phase;
        double value;
    };
    static std::array<Kept, 8> kept{};
    static std::size_t next = 0, used = 0;
    const auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
    const std::uint64_t bt = bits(t), bp = bits(period), bf = bits(phase);
    for (std::size_t i = 0; i < used; ++i)
        if (kept[i].t == bt && kept[i].period == bp && kept[i].phase == bf) return kept[i].value;
    const double value = std::sin(2 * std::numbers::pi * (t + period * phase) / period);
    kept[next] = Kept{bt, bp, bf, value};
    next = (next + 1) % kept.size();
    used = std::min(used + 1, kept.size());
    return value;
}
}  // namespace

double wave(double from, double to, double period, double phase) {
    const double a = (to - from) / 2;
    // A zero period has no swing; stay in the middle rather than return NaN.
    if (period == 0) return from + a;
    const double t = platform::World::current().clock().now_ms() / 1000.0;
    return from + a + a * swing(t, period, phase);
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
