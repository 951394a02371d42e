/*
 * Turns a box's four corners about its centre, finds the upright rectangle around them and
 * compares that with the target's edges.
 */
#include "platform/gfx/drawn_bounds.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace platform {
namespace {
// Filtering and rounding may spread a copy by a pixel past its exact corners.
constexpr double spread = 2;
}  // namespace

bool misses_target(const DrawnBox& b, int target_w, int target_h) {
    for (double v : {b.x, b.y, b.w, b.h, b.centre_x, b.centre_y, b.angle})
        if (!std::isfinite(v)) return false;
    const double rad = b.angle * std::numbers::pi / 180, cs = std::cos(rad), sn = std::sin(rad);
    const double px = b.x + b.centre_x, py = b.y + b.centre_y;
    const std::array<std::array<double, 2>, 4> corners{{{0, 0}, {b.w, 0}, {b.w, b.h}, {0, b.h}}};
    double left = INFINITY, right = -INFINITY, top = INFINITY, bottom = -INFINITY;
    for (const auto& [u, v] : corners) {
        const double dx = u - b.centre_x, dy = v - b.centre_y;
        // The corner's offset from the centre is turned, then added to the centre's place in the
        // target.
        const double x = px + dx * cs - dy * sn, y = py + dx * sn + dy * cs;
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
    }
    // With a right edge at -1 the copy still counts as reaching the target (-1 + 2 is not below
    // 0); at -3 it misses.
    return right + spread < 0 || bottom + spread < 0 || left - spread > target_w || top - spread > target_h;
}

}  // namespace platform
