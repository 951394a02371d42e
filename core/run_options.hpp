#pragma once
// How this run was started: fixed by the headless driver and the tests so that runs repeat.
#include <cstdint>
#include <optional>

namespace game {

struct RunOptions {
    std::optional<std::uint64_t> seed;  // random seed; taken from the clock when empty
};
inline RunOptions run_options;

}  // namespace game
