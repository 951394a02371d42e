#pragma once
// A recording: the seed of the run and the input events of each frame. The windowed game writes one while the
// player plays; the headless driver and the tests replay it to the same end state.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/input/input.hpp"

namespace game {

// The longest recording replayed: a day of play at 60 frames a second.
inline constexpr std::uint64_t max_script_frames = std::uint64_t{60} * 60 * 60 * 24;

struct InputScript {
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
// exist, an axis value outside -1..1) or an unknown event type, key, button or axis.
std::optional<InputScript> parse_input_script(const std::string& text, std::string* error);

}  // namespace game
