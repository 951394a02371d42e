#pragma once
// What the recorded runs share: keeping a scripted player's input by frame, the recording's file under
// tests/data (the script, the room it starts in and the end state it must reach), the hops a scripted walker
// makes, and replaying a stored recording in a fresh headless game.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>

#include "app/game/input_script.hpp"
#include "app/game/recorded_run.hpp"
#include "core/ground.hpp"
#include "platform/runtime/world.hpp"
#include "tests/support/test_world.hpp"

namespace test_support {

// Keeps every input event the world takes, under the frame that `frame` names when it comes.
struct InputRecorder {
    game::InputScript script;
    std::uint64_t frame = 0;
    InputRecorder(platform::World& w, std::uint64_t seed) {
        script.seed = seed;
        w.input().set_recorder([this](const platform::InputEvent& e) { script.add(frame, e); });
    }
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;
};

// A scripted walker's hops: once the floor ends ahead or a wall stands in the way it holds jump for a while.
struct Hops {
    static constexpr int hold_frames = 14;
    int left = 0;
    bool jump(bool obstacle) {
        if (obstacle) left = hold_frames;
        return left-- > 0;
    }
};
inline bool floor_ends_ahead(platform::World& w, const platform::Instance& hero, double dir) {
    return !w.collision_point(hero.x + dir * 70, hero.y + 8, platform::kind<game::ob_chao>()) &&
           w.collision_point(hero.x, hero.y + 8, platform::kind<game::ob_chao>());
}
inline bool wall_ahead(platform::World& w, const platform::Instance& hero, double dir) {
    return w.collision_point(hero.x + dir * 30, hero.y - 20, platform::kind<game::ob_chao>());
}

// A recording as stored: its script and the whole file (the end state under "expect", the first room under
// "first_room" when it is not the camp).
struct StoredRecording {
    game::InputScript script;
    nlohmann::json file;
    nlohmann::json expect() const { return file.value("expect", nlohmann::json()); }
    std::string first_room() const { return file.value("first_room", std::string()); }
};

// Writes the recorded script with the end state it reached; `first_room` empty for a run from the camp.
inline void write_recording(const std::string& path, const game::InputScript& script, const nlohmann::json& expect,
                            const std::string& first_room = {}) {
    nlohmann::json out = nlohmann::json::parse(script.to_json());
    if (!first_room.empty()) out["first_room"] = first_room;
    out["expect"] = expect;
    std::ofstream file(path, std::ios::trunc);
    file << out.dump(1) << "\n";
    EXPECT_TRUE(file.good()) << path;
}

// The stored recording, or nothing after failing the calling test.
inline std::optional<StoredRecording> read_recording(const std::string& path) {
    std::ifstream file(path);
    if (!file) {
        ADD_FAILURE() << "no recording " << path;
        return std::nullopt;
    }
    std::stringstream text;
    text << file.rdbuf();
    std::string error;
    std::optional<game::InputScript> script = game::parse_input_script(text.str(), &error);
    if (!script) {
        ADD_FAILURE() << path << ": " << error;
        return std::nullopt;
    }
    return StoredRecording{*script, nlohmann::json::parse(text.str(), nullptr, false)};
}

using EndState = std::function<nlohmann::json(platform::World&)>;
using StartSetUp = std::function<void(game::Game&)>;

// The start-up a recording begins after: the trip to its first room, else the continued game (with no save, the
// start-up values) at the camp.
inline game::GameOptions recording_start(std::uint64_t seed, const std::string& first_room = {}) {
    return first_room.empty() ? HeadlessGame::continued(seed) : HeadlessGame::options(seed, first_room);
}

// The usual start set-up: the recording counts from the moment play begins, on the culling's beat, with the
// random source seeded anew.
inline StartSetUp from_play_begun(std::uint64_t seed) {
    return [seed](game::Game& g) { ASSERT_TRUE(game::begin_recorded_play(g, seed)) << "play never began"; };
}

// Replays the recording through a fresh headless game in its own working folder, from its first room, and
// reads the end state; `set_up` runs once the game has started, as it ran before the recording (it may step the
// game, say until play begins, so that the recording does not hang on how long start-up takes).
inline nlohmann::json replayed_end_state(const StoredRecording& r, const std::string& folder,
                                         const EndState& end_state, const StartSetUp& set_up = {}) {
    ScopedWorkingDirectory workdir(folder);
    HeadlessGame run(recording_start(r.script.seed, r.first_room()));
    EXPECT_TRUE(run.started) << run.game->start_error();
    if (!run.started) return {};
    if (set_up) set_up(*run.game);
    game::replay(*run.game, r.script, r.script.frames);
    return end_state(run.game->world());
}

}  // namespace test_support
