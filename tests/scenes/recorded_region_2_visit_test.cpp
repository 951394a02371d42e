// A recorded trip into the second region as a regression test: a continued game in the first camp after the
// first boss's fall, where the hero talks to the captain, whose briefing blackens the screen and sends the party
// through the loading room to ro_stage_2_3. There the party watches the first boss's appearance and reads its
// lines with the keyboard, goes through the black teleport screen to the new camp site in ro_stage_2_2 and reads
// the briefing to its end, where the region's first save is written. The recording in
// tests/data/region2_visit.json replays headless to the end state stored beside it: the room, the briefing's
// flag, the captain's talk state, the map's count and play given back; the replay also reads the flags back from
// the save file it wrote.
//
// To record it again after an intended change of play, run
//   game_tests --gtest_also_run_disabled_tests --gtest_filter='RecordedRegion2Visit.DISABLED_Record*'
// which walks to the captain, presses the confirm key whenever a line waits for it, and writes the file.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/hero_body.hpp"
#include "people/captain.hpp"
#include "platform/io/files.hpp"
#include "platform/runtime/world.hpp"
#include "save/save_container.hpp"
#include "save/save_data.hpp"
#include "save/save_overlay.hpp"
#include "scenes/region_2_scenes.hpp"
#include "story/dialogue_balloon.hpp"
#include "tests/support/camp_visits.hpp"
#include "tests/support/recorded_runs.hpp"
#include "tests/support/scripted_player.hpp"
#include "tests/support/test_world.hpp"

namespace {

using namespace platform;
using game::global;

const std::string recording_path = std::string(GAME_TEST_DIR) + "/data/region2_visit.json";
constexpr const char* first_camp = "ro_stage_1_lobby";
constexpr const char* camp_site = "ro_stage_2_2";
constexpr std::uint64_t seed = 21;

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

// The first boss beaten and the second region not yet briefed: the camp's arrival gives the captain the talk
// that sends the party on.
void give_visit_start(game::Game& game) {
    test_support::wait_for_camp_play(game);
    global.bos_s1_1_complete = 1;
    global.cena[2] = 0;
    global.npc_03_cena = game::captain_briefing;
    global.hero_vit = 40;
    global.hero_res = 20;
}

TEST(RecordedRegion2Visit, DISABLED_RecordRegion2Visit) {
    const std::optional<std::string> save =
        test_support::camp_visit_save(seed, "recorded_region_2_save", give_visit_start);
    ASSERT_TRUE(save);
    test_support::ScopedWorkingDirectory workdir("recorded_region_2_record");
    const game::InputScript begun = test_support::recording_from(seed, {}, save);
    const auto run = test_support::start_recorded_run(begun);
    ASSERT_TRUE(run->started);
    World& w = run->game->world();
    ASSERT_EQ(w.room(), first_camp) << "play did not begin in the camp";
    ASSERT_EQ(global.npc_03_cena, game::captain_briefing);
    test_support::InputRecorder rec(w, begun);
    std::uint64_t& frame = rec.frame;
    test_support::ScriptedPlayer player(w.input());
    int settle = -1;
    bool held = false, talked = false;
    for (; frame < 15000 && settle != 0; ++frame) {
        // In the camp he walks up to the captain and starts the talk with the attack key.
        bool left = false, right = false, talk = false;
        const game::HeroBody* hero = game::the_hero();
        const platform::Instance* captain = w.first<game::ob_npc_03>();
        if (!talked && w.room() == first_camp && hero && test_support::hero_in_play()) {
            // Far off the view he is not active yet: the hero heads right, toward the board's end of the camp.
            if (!captain || game::fx::box_gap(*hero, *captain) >= global.npc_distancia / 2) {
                left = captain && captain->x < hero->x;
                right = !left;
            } else if (hero->xvel == 0) {
                talk = true;
            }
        }
        player.hold(Key::left, left);
        player.hold(Key::right, right);
        // A line typed out waits for the press; the key goes up again the next frame, as a player's would.
        const bool press = !held && (talk || w.exists<game::ob_balao_fala_enter>());
        talked = talked || (talk && press);
        player.hold(Key::c, press);
        held = press;
        const bool done = w.room() == camp_site && global.cena[2] == 1 && !w.exists<game::ob_save>();
        if (done && settle < 0) settle = 60;
        if (settle > 0) --settle;
        run->game->step();
    }
    player.hold(Key::c, false);
    player.hold(Key::left, false);
    player.hold(Key::right, false);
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
