// A recorded run as a regression test: from the moment play begins in the camp, out through its loading exit,
// across ro_stage_1 (running, jumping the gap, dashing, attacking) and into ro_stage_1_2. The recording in
// tests/data/stage_1_run.json replays headless to the end state stored beside it.
//
// To record it again after an intended change of play, run
//   game_tests --gtest_also_run_disabled_tests --gtest_filter='RecordedRun.DISABLED_Record*'
// which drives the hero with a small scripted player and writes the file.
#include <gtest/gtest.h>

#include "app/game/recorded_run.hpp"
#include "core/globals.hpp"
#include "tests/support/recorded_runs.hpp"
#include "tests/support/scripted_player.hpp"
#include "tests/support/test_world.hpp"

namespace {

using namespace platform;
using game::global;

const std::string recording_path = std::string(GAME_TEST_DIR) + "/data/stage_1_run.json";

using test_support::ScriptedPlayer;

TEST(RecordedRun, DISABLED_RecordStageOneRun) {
    test_support::ScopedWorkingDirectory workdir("recorded_run_record");
    const game::InputScript begun = test_support::recording_from(11);
    const auto run = test_support::start_recorded_run(begun);
    ASSERT_TRUE(run->started);
    World& w = run->game->world();
    test_support::InputRecorder rec(w, begun);
    std::uint64_t& frame = rec.frame;
    ScriptedPlayer player(w.input());
    int in_target = 0;
    test_support::Hops hops;
    for (; frame < 3600 && in_target < 60; ++frame) {
        Instance* hero = w.first(global.hero);
        bool playing = hero && (w.room() == "ro_stage_1_lobby" || w.room() == "ro_stage_1");
        std::uint64_t t = frame % 240;
        player.hold(Key::right, playing);
        // Jump where the floor ends ahead, and hop now and then on the way.
        const bool at_gap = hops.jump(playing && test_support::floor_ends_ahead(w, *hero, 1));
        player.hold(Key::x, playing && (at_gap || (t >= 20 && t < 34)));
        player.hold(Key::z, playing && t >= 100 && t < 103);                      // a dash
        player.hold(Key::c, playing && !at_gap && ((t >= 160 && t < 163) || (t >= 175 && t < 178)));  // a combo
        if (w.room() == "ro_stage_1_2") ++in_target;
        run->game->step();
    }
    rec.script.frames = frame;
    ASSERT_EQ(w.room(), "ro_stage_1_2") << "the scripted player did not get through";
    test_support::write_recording(recording_path, rec.script, game::run_end_state(w));
}

TEST(RecordedRun, ReplaysToTheRecordedEndState) {
    const auto stored = test_support::read_recording(recording_path);
    ASSERT_TRUE(stored);
    EXPECT_EQ(test_support::replayed_end_state(*stored, "recorded_run_replay", game::run_end_state), stored->expect());
}

}  // namespace
