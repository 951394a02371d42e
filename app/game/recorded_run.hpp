#pragma once
// Replaying a recording through the whole game from its first room, as the headless driver does, and the few
// facts of the end state that a regression test compares.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "app/game/game.hpp"
#include "app/game/input_script.hpp"

namespace game {

// The end state a recording must reach: the room, where the hero stands and what he holds.
nlohmann::json run_end_state(platform::World& world);

// Steps the game `frames` frames, feeding the recording's events on their frames.
void replay(Game& game, const InputScript& script, std::uint64_t frames);

}  // namespace game
