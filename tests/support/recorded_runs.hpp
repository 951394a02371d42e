#pragma once
// What the recorded runs share: keeping a scripted player's input by frame, the recording's file under
// tests/data (the script with its start, and the end state it must reach), the hops a scripted walker makes,
// and starting and replaying a stored recording in a fresh headless game, as sim does.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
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

// Keeps every input event the world takes, under the frame that `frame` names when it comes, in a copy of the
// recording begun (its start and seed).
struct InputRecorder {
    game::InputScript script;
    std::uint64_t frame = 0;
    InputRecorder(platform::World& w, const game::InputScript& begun) : script(begun) {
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

// A recording as stored: its script (with its start) and the whole file (the end state under "expect").
struct StoredRecording {
    game::InputScript script;
    nlohmann::json file;
    nlohmann::json expect() const { return file.value("expect", nlohmann::json()); }
};

// Writes the recorded script with the end state it reached.
inline void write_recording(const std::string& path, const game::InputScript& script, const nlohmann::json& expect) {
    nlohmann::json out = nlohmann::json::parse(script.to_json());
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

// The starts the recorders use: the continued game at the camp (with no save: the start-up values, past the
// prologue), or a trip to a room; `save` is the save.dat the run begins with.
inline game::InputScript recording_from(std::uint64_t seed, const std::string& room = {},
                                        std::optional<std::string> save = {}) {
    game::InputScript s;
    s.seed = seed;
    s.start.room = room;
    s.start.continue_saved_game = room.empty();
    s.start.save = std::move(save);
    return s;
}

// A fresh headless game in the working folder at the start of a recording, as sim replays it: its save laid out,
// its start options, play begun when it counts from there.
inline std::unique_ptr<HeadlessGame> start_recorded_run(const game::InputScript& script) {
    std::string why;
    EXPECT_TRUE(game::lay_out_recording_save(script, why)) << why;
    auto run = std::make_unique<HeadlessGame>(game::recording_options(script, script.seed));
    EXPECT_TRUE(run->started) << run->game->start_error();
    if (run->started && !game::begin_recording(*run->game, script, script.seed)) {
        ADD_FAILURE() << "play never began";
        run->started = false;
    }
    return run;
}

using EndState = std::function<nlohmann::json(platform::World&)>;

// Replays the recording through a fresh headless game in its own working folder, from where it starts, and reads
// the end state.
inline nlohmann::json replayed_end_state(const StoredRecording& r, const std::string& folder,
                                         const EndState& end_state) {
    ScopedWorkingDirectory workdir(folder);
    const std::unique_ptr<HeadlessGame> run = start_recorded_run(r.script);
    if (!run->started) return {};
    game::replay(*run->game, r.script, r.script.frames);
    return end_state(run->game->world());
}

}  // namespace test_support
