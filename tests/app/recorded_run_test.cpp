// A recorded run as a regression test: from the first room to the camp, out through its loading exit, across
// ro_stage_1 (running, jumping the gap, dashing, attacking) and into ro_stage_1_2. The recording in
// tests/data/stage_1_run.json replays headless to the end state stored beside it.
//
// To record it again after an intended change of play, run
//   game_tests --gtest_also_run_disabled_tests --gtest_filter='RecordedRun.DISABLED_Record*'
// which drives the hero with a small scripted player and writes the file.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/game/recorded_run.hpp"
#include "core/globals.hpp"
#include "core/ground.hpp"
#include "tests/support/scripted_player.hpp"
#include "tests/support/test_world.hpp"

namespace {

using namespace platform;
using game::global;

const std::string recording_path = std::string(GAME_TEST_DIR) + "/data/stage_1_run.json";

using test_support::ScriptedPlayer;

TEST(RecordedRun, DISABLED_RecordStageOneRun) {
    test_support::ScopedWorkingDirectory workdir("recorded_run_record");
    game::InputScript recording;
    recording.seed = 11;
    test_support::HeadlessGame run(recording.seed);
    ASSERT_TRUE(run.started);
    World& w = run.game->world();
    std::uint64_t frame = 0;
    w.input().set_recorder([&](const InputEvent& e) { recording.add(frame, e); });
    ScriptedPlayer player(w.input());
    int in_target = 0;
    int gap_frames = 0;
    for (; frame < 3600 && in_target < 60; ++frame) {
        Instance* hero = w.first(global.hero);
        bool playing = hero && (w.room() == "ro_stage_1_lobby" || w.room() == "ro_stage_1");
        std::uint64_t t = frame % 240;
        player.hold(Key::right, playing);
        // Jump where the floor ends ahead, and hop now and then on the way.
        bool at_gap = playing && !w.collision_point(hero->x + 70, hero->y + 8, kind<game::ob_chao>()) &&
                      w.collision_point(hero->x, hero->y + 8, kind<game::ob_chao>());
        if (at_gap) gap_frames = 14;
        at_gap = gap_frames-- > 0;
        player.hold(Key::x, playing && (at_gap || (t >= 20 && t < 34)));
        player.hold(Key::z, playing && t >= 100 && t < 103);                      // a dash
        player.hold(Key::c, playing && !at_gap && ((t >= 160 && t < 163) || (t >= 175 && t < 178)));  // a combo
        if (w.room() == "ro_stage_1_2") ++in_target;
        run.game->step();
    }
    recording.frames = frame;
    ASSERT_EQ(w.room(), "ro_stage_1_2") << "the scripted player did not get through";
    nlohmann::json out = nlohmann::json::parse(recording.to_json());
    out["expect"] = game::run_end_state(w);
    std::ofstream file(recording_path, std::ios::trunc);
    file << out.dump(1) << "\n";
    ASSERT_TRUE(file.good());
}

TEST(RecordedRun, ReplaysToTheRecordedEndState) {
    std::ifstream file(recording_path);
    ASSERT_TRUE(file) << recording_path;
    std::stringstream text;
    text << file.rdbuf();
    std::string error;
    auto script = game::parse_input_script(text.str(), &error);
    ASSERT_TRUE(script) << error;
    nlohmann::json expect = nlohmann::json::parse(text.str())["expect"];
    test_support::ScopedWorkingDirectory workdir("recorded_run_replay");
    test_support::HeadlessGame run(script->seed);
    ASSERT_TRUE(run.started);
    game::replay(*run.game, *script, script->frames);
    EXPECT_EQ(game::run_end_state(run.game->world()), expect);
}

}  // namespace
