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

// A recording that counts from play begun begins on the first frame after play has begun that is on the
// culling's beat, so that what the culling wakes falls on the same frames of the recording.
bool recording_may_begin(platform::World& world);

// A recording counts its frames from the moment play begins, so that how long start-up takes never shifts its
// input: steps the game until it may begin, then seeds the random source with `seed`. False when play has not
// begun within a minute of frames.
bool begin_recorded_play(Game& game, std::uint64_t seed);

// The options a recording's run starts with: `base` (the data folder, the build) with the recording's start and
// `seed`.
GameOptions recording_options(const InputScript& script, std::uint64_t seed, GameOptions base = {});

// Puts the save a recording starts from into the working directory as save.dat (nothing for a recording without
// one). False, and why, when the folder already holds another save or a backup: a player's save is never
// overwritten.
bool lay_out_recording_save(const InputScript& script, std::string& why);

// Once the game has started: a recording that counts from play begun steps the game there (see
// begin_recorded_play); one that counts from the first frame is there already. False when play never begins.
bool begin_recording(Game& game, const InputScript& script, std::uint64_t seed);

}  // namespace game
