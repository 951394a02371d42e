#pragma once
// The start-up pass of the game controller's creation: gives every global its start-up value, in order.
#include <cstdint>
#include <span>

namespace platform {
class World;
}

namespace game {

struct StartupStep {
    int number;
    void (*run)(platform::World& world, std::uint64_t clock_seed);
};

// The steps in the order the pass runs them. The controller itself goes on with the Steam query and its
// timer 0 after the last of them.
std::span<const StartupStep> startup_steps();

void run_startup_pass(platform::World& world, std::uint64_t clock_seed);

}  // namespace game
