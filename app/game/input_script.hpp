#pragma once
// A recording: where the run starts, the seed of the run and the input events of each frame. The windowed game
// writes one while the player plays; the headless driver and the tests replay it to the same end state.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/input/input.hpp"

namespace game {

// The longest recording replayed: a day of play at 60 frames a second.
inline constexpr std::uint64_t max_script_frames = std::uint64_t{60} * 60 * 60 * 24;
// The largest save a recording carries.
inline constexpr std::size_t max_script_save = 4u << 20;

// Where a recorded run starts. With a room or the continued game its frames count from the moment play begins
// there, so that how long start-up takes never shifts its input; without either, from the run's first frame.
struct RecordingStart {
    std::string room;                   // travelled to once the packs are in place (--room); empty: none
    bool continue_saved_game = false;   // the saved game at its camp (--continue)
    std::optional<std::string> save;    // the save.dat the run began with; none: no save
    bool from_play_begun() const { return !room.empty() || continue_saved_game; }
    bool operator==(const RecordingStart&) const = default;
};

struct InputScript {
    RecordingStart start;
    std::uint64_t seed = 1;
    std::uint64_t frames = 0;  // length of the recorded run
    std::map<std::uint64_t, std::vector<platform::InputEvent>> events;  // by frame number, 0 = first frame

    void add(std::uint64_t frame, const platform::InputEvent& e) { events[frame].push_back(e); }
    // Pushes the events of a frame into the input, before that frame runs.
    void feed(std::uint64_t frame, platform::Input& input) const;
    std::string to_json() const;
};

// Parses a recording; nothing (and why, in error) when it is malformed: not JSON, nested too deep, a field of
// the wrong type, a number out of range (frames past max_script_frames, a pad or touch point that does not
// exist, an axis value outside -1..1), an unknown event type, key, button or axis, or a start with an unknown
// field, a room name that is no plain name or a save past max_script_save.
std::optional<InputScript> parse_input_script(const std::string& text, std::string* error);

}  // namespace game
