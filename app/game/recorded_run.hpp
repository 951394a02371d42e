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

// Play has begun: the hero stands in a room of play with the play screen up, no loading room or fade on the way.
bool play_has_begun(platform::World& world);

// A recording counts its frames from the moment play begins, so that how long start-up takes never shifts its
// input: steps the game until then and on to the culling's next beat, then seeds the random source with
// `seed`. False when play has not begun within a minute of frames.
bool begin_recorded_play(Game& game, std::uint64_t seed);

}  // namespace game
