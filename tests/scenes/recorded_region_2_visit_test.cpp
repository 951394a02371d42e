// A recorded arrival in the second region as a regression test: the party lands in ro_stage_2_3, watches the
// first boss's appearance, reads its five lines with the keyboard, goes through the black teleport screen to the
// new camp site in ro_stage_2_2 and reads the briefing to its end, where the region's first save is written. The
// recording in tests/data/region2_visit.json replays headless to the end state stored beside it: the room, the
// briefing's flag, the captain's talk state, the map's count and play given back; the replay also reads the
// flags back from the save file it wrote.
//
// To record it again after an intended change of play, run
//   game_tests --gtest_also_run_disabled_tests --gtest_filter='RecordedRegion2Visit.DISABLED_Record*'
// which presses the confirm key whenever a line waits for it, and writes the file.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/globals.hpp"
#include "platform/io/files.hpp"
#include "platform/runtime/world.hpp"
#include "save/save_container.hpp"
#include "save/save_data.hpp"
#include "save/save_overlay.hpp"
#include "scenes/region_2_scenes.hpp"
#include "story/dialogue_balloon.hpp"
#include "tests/support/recorded_runs.hpp"
#include "tests/support/scripted_player.hpp"
#include "tests/support/test_world.hpp"

namespace {

using namespace platform;
using game::global;

const std::string recording_path = std::string(GAME_TEST_DIR) + "/data/region2_visit.json";
constexpr const char* arrival_room = "ro_stage_2_3";
constexpr const char* camp_site = "ro_stage_2_2";
constexpr std::uint64_t seed = 21;
constexpr std::uint64_t step_away_frames = 60;

nlohmann::json visit_end_state(World& w) {
    return {{"room", w.room()},
            {"cena_2", global.cena[2]},
            {"npc_03_cena", global.npc_03_cena},
            {"map_s2_a3", global.map_s2_a3},
            {"map_s2_on", global.map_s2_on},
            {"cutscene", global.cutscene}};
}

// What the briefing's save holds of the story, read from the file.
nlohmann::json saved_story() {
    const auto map = game::read_save_map(platform::working_directory(), game::save_file);
    if (!map) return {};
    return {{"cena_2", map->value("cena_2", -1.0)}, {"npc_03_cena", map->value("npc_03_cena", -1.0)}};
}

TEST(RecordedRegion2Visit, DISABLED_RecordRegion2Visit) {
    test_support::ScopedWorkingDirectory workdir("recorded_region_2_record");
    const game::InputScript begun = test_support::recording_from(seed, arrival_room);
    const auto run = test_support::start_recorded_run(begun);
    ASSERT_TRUE(run->started);
    World& w = run->game->world();
    test_support::InputRecorder rec(w, begun);
    std::uint64_t& frame = rec.frame;
    test_support::ScriptedPlayer player(w.input());
    int settle = -1;
    bool held = false;
    for (; frame < 12000 && settle != 0; ++frame) {
        // The room's start puts the hero by its exit to the camp site, and without the captain's talk before it
        // nothing holds him: he steps away first, so that the presses' swings never carry him out.
        player.hold(Key::left, frame < step_away_frames);
        // A line typed out waits for the press; the key goes up again the next frame, as a player's would.
        const bool press = !held && w.exists<game::ob_balao_fala_enter>();
        player.hold(Key::c, press);
        held = press;
        const bool done = w.room() == camp_site && global.cena[2] == 1 && !w.exists<game::ob_save>();
        if (done && settle < 0) settle = 60;
        if (settle > 0) --settle;
        run->game->step();
    }
    player.hold(Key::c, false);
    player.hold(Key::left, false);
    rec.script.frames = frame;
    const nlohmann::json end = visit_end_state(w);
    ASSERT_EQ(end.value("cena_2", 0.0), 1) << end.dump();
    EXPECT_EQ(saved_story(), nlohmann::json({{"cena_2", 1.0}, {"npc_03_cena", 2.0}}));
    test_support::write_recording(recording_path, rec.script, end);
}

TEST(RecordedRegion2Visit, ReplaysTwiceToTheRecordedEndStateAndItsSave) {
    const auto stored = test_support::read_recording(recording_path);
    ASSERT_TRUE(stored);
    const nlohmann::json expect = stored->expect();
    // The stored end state itself must show the trip done: at the camp site, briefed, play given back.
    ASSERT_EQ(expect.value("room", ""), camp_site);
    ASSERT_EQ(expect.value("cena_2", 0.0), 1);
    ASSERT_EQ(expect.value("npc_03_cena", 0.0), 2);
    ASSERT_EQ(expect.value("cutscene", 1.0), 0);

    for (const char* folder : {"recorded_region_2_replay_1", "recorded_region_2_replay_2"}) {
        SCOPED_TRACE(folder);
        nlohmann::json saved;
        const nlohmann::json end = test_support::replayed_end_state(*stored, folder, [&](World& w) {
            saved = saved_story();
            return visit_end_state(w);
        });
        EXPECT_EQ(end, expect);
        EXPECT_EQ(saved, nlohmann::json({{"cena_2", 1.0}, {"npc_03_cena", 2.0}}));
    }
}

}  // namespace
