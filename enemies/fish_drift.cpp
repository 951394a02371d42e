/*
 * Moves a fish by small steps added to its place each call: a sideways drift in a randomly rolled
 * direction, and a bob that goes on even without drift.
 */
#include "enemies/fish_drift.hpp"

#include <cmath>

#include "core/helpers_math.hpp"
#include "world/water_effects.hpp"

namespace game {
namespace {

constexpr fx::Pick drift_change_frames = fx::any(10, 60, 100, 160, 200, 400);
constexpr double drift_period = 8;
constexpr double bob = 0.4;
constexpr double bob_period = 10;

// Taking the absolute value first keeps the scale's size: side -1 gives -2 from either 2 or -2.
void face(platform::Instance& fish, double side) { fish.image_xscale = side * std::fabs(fish.image_xscale); }

}  // namespace

void fish_roll_drift(platform::Instance& fish, double& dir, double& vel, const fx::Pick& speeds) {
    // 0 rests, 1 goes right and 2 goes left.
    dir = fx::pick(fx::any(0, 1, 2));
    vel = fx::pick(speeds);
    fish.set_timer(fish_drift_timer, static_cast<int>(fx::pick(drift_change_frames)));
}

void fish_drift(platform::Instance& fish, double dir, double vel) {
    if (dir == 1 || dir == 2) {
        const double side = dir == 1 ? 1 : -1;
        fish.x += side * wave(0, vel, drift_period, 0);
        face(fish, side);
    }
    fish.y += wave(-bob, bob, bob_period, 0);
}

void fish_bubble(const platform::Instance& fish) {
    fx::create(platform::kind<ob_effect_water_bolha>(), fish.x, fish.y, fish.depth - 1);
}

}  // namespace game
