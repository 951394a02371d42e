/*
 * Checks the save made during play through real files in a scoped working directory. One test
 * creates the overlay object in an empty room and follows its save and its lifetime; the other
 * writes a save first, starts a continued game and steps it until the camp has loaded it and saved
 * again.
 */
#include <gtest/gtest.h>

#include "core/globals.hpp"
#include "save/save_container.hpp"
#include "save/save_data.hpp"
#include "save/save_keys.hpp"
#include "save/save_overlay.hpp"
#include "tests/support/test_world.hpp"

namespace {

using game::global;

TEST(Autosave, SavesAtOnceAndShowsForFiftyFramesWithoutPausing) {
    test_support::ScopedWorkingDirectory wd("autosave_overlay");
    test_support::TestWorld tw;
    tw.memory_rooms["ro_test"] = test_support::TestWorld::empty_room("ro_test");
    tw.world->start("ro_test");
    global.gold = 4321;
    // Creating the overlay is enough to save, as the file is read back before a frame has run. The
    // id is kept instead of a pointer because the object is gone by the end.
    const platform::InstanceId overlay = tw.world->create(platform::kind<game::ob_save>(), 0, 0, "MENU_3")->id();
    const auto saved = game::read_save_map(platform::working_directory(), game::save_file);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->at("gold"), 4321);
    tw.frames(game::ob_save::shown_frames - 1);
    ASSERT_NE(tw.world->find(overlay), nullptr);
    EXPECT_EQ(global.pausa, 0);
    // It follows the view's centre, wherever it was made.
    tw.world->view().x = 300;
    tw.frames(1);
    EXPECT_EQ(tw.world->find(overlay), nullptr);
}

TEST(Autosave, AContinuedRunGoesOnWithTheSavedGameAtItsCamp) {
    test_support::ScopedWorkingDirectory wd("continue_saved_game");
    // Starts from a full start-up map and changes two values, as a map short of keys is refused on
    // load.
    nlohmann::json saved = game::start_up_save_map();
    saved["hero_lv"] = 7;
    saved["gold"] = 321;
    ASSERT_TRUE(game::write_save_map(platform::working_directory(), game::save_file, saved));
    test_support::HeadlessGame run(test_support::HeadlessGame::continued(5));
    ASSERT_TRUE(run.started);
    platform::World& w = run.game->world();
    // The limit of 3000 steps ends a run that never reaches the camp; the checks below then report
    // it.
    for (int i = 0; i < 3000 && !(w.room() == "ro_stage_1_lobby" && global.menu_tela == 1); ++i) run.game->step();
    EXPECT_EQ(w.room(), "ro_stage_1_lobby");
    EXPECT_EQ(global.hero_lv, 7);
    EXPECT_EQ(global.gold, 321);
    // Arriving at the camp saved the game again, keeping the save it replaced.
    for (int i = 0; i < 600 && !platform::working_directory().exists(game::save_backup_file); ++i) run.game->step();
    // A backup appears when a save replaces an earlier one, so its presence marked the second
    // save.
    const auto after = game::read_save_map(platform::working_directory(), game::save_file);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->at("gold"), 321);
    EXPECT_EQ(after->size(), 726u);
}

}  // namespace
