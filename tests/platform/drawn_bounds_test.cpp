// A copy is said to miss its target only when no turn about its centre can bring a pixel of it inside.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "platform/gfx/drawn_bounds.hpp"

namespace {

using platform::DrawnBox;
using platform::misses_target;

// Each box gives position, size, the centre of the turn relative to that position, and a clockwise
// angle in degrees, against a target of 1024 by 576.
TEST(DrawnBoundsTest, ACopyMissesOnlyWhenItsTurnedBoxLiesWhollyOutside) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        DrawnBox box;
        bool misses;
    };
    // At 1030 a 100 by 10 bar lies outside. Turned 180 about its left edge it covers 930 to 1030
    // and comes in; turned 90 about its corner its height reaches back to 1020, but at -90 it
    // spans 1030 to 1040 and misses. Whatever is doubtful, a one-pixel gap or a NaN, counts as not
    // missing.
    const Case cases[] = {
        {"inside", {100, 100, 50, 50, 0, 0, 0}, false},
        {"across the left edge", {-40, 100, 50, 50, 0, 0, 0}, false},
        {"left of it", {-60, 100, 50, 50, 0, 0, 0}, true},
        {"right of it", {1030, 100, 50, 50, 0, 0, 0}, true},
        {"above it", {100, -60, 50, 50, 0, 0, 0}, true},
        {"below it", {100, 580, 50, 50, 0, 0, 0}, true},
        {"a pixel away, within rounding", {-51, 100, 50, 50, 0, 0, 0}, false},
        {"right of it, turned back about its left edge", {1030, 100, 100, 10, 0, 5, 180}, false},
        {"right of it, turned down clockwise", {1030, 100, 100, 10, 0, 0, 90}, false},
        {"right of it, turned up counter-clockwise", {1030, 100, 100, 10, 0, 0, -90}, true},
        {"a long bar right of it, corner turned in", {1040, 300, 200, 4, 0, 2, 135}, false},
        {"a coordinate that is no number", {nan, 100, 50, 50, 0, 0, 0}, false},
        {"an angle that is no number", {-500, 100, 50, 50, 0, 0, nan}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(misses_target(c.box, 1024, 576), c.misses) << c.what;
}

}  // namespace
