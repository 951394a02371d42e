#pragma once
// A run started with a room to travel to or the saved game to continue (the headless driver, the tests, the
// benchmarks, a developer's window) goes its way as soon as the shipped packs are in place, instead of stopping
// for the updater's question and the title's buttons.
#include "platform/runtime/instance.hpp"

namespace game {

// True when the run was started with such an option and its journey has begun; at most once a run, so that a
// trip back into the start-up chain passes through it as a player does.
bool take_start_options(platform::Instance& caller);

}  // namespace game
