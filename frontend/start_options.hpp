#pragma once
// A run started with a room to travel to or the saved game to continue (the headless driver, the tests, the
// benchmarks, a developer's window) goes its way as soon as every pack is in place, instead of stopping for the
// title's buttons: after the refresh of the shipped packs, or, while one is still missing, once the updater has
// fetched it.
#include "platform/runtime/instance.hpp"

namespace game {

// True when the run was started with such an option, every pack is in place and its journey has begun; at most
// once a run, so that a trip back into the start-up chain passes through it as a player does.
bool take_start_options(platform::Instance& caller);

}  // namespace game
