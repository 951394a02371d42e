#pragma once
// The idle life both fish share: now and then a new drift (none, rightward or leftward, at a swelling speed),
// a slow bob, and a bubble every so often.
#include "core/effects_support.hpp"
#include "platform/runtime/instance.hpp"

namespace game {

constexpr int fish_bubble_timer = 9;
constexpr int fish_drift_timer = 10;
constexpr int fish_bubble_frames = 100;

// Timer 10: a new drift (dir 0 none, 1 right, 2 left) at one of the speeds, and the next change armed.
void fish_roll_drift(platform::Instance& fish, double& dir, double& vel, const fx::Pick& speeds);
// One frame of drift and bob.
void fish_drift(platform::Instance& fish, double dir, double vel);
// A bubble just in front of the fish.
void fish_bubble(const platform::Instance& fish);

}  // namespace game
