// The save's sync and renames run off the frame: what the game reads afterwards is the new save, saves land
// in the order made, a write that fails late is told on a fixed frame, and a killed save's temporary files are
// cleared at the next start.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "core/globals.hpp"
#include "platform/io/background_commits.hpp"
#include "platform/services/cloud_slot.hpp"
#include "save/save_container.hpp"
#include "save/save_data.hpp"
#include "save/save_notice.hpp"
#include "save/save_overlay.hpp"
#include "tests/support/test_world.hpp"

namespace {

using game::global;
namespace fs = std::filesystem;

struct SaveInBackground : ::testing::Test {
    test_support::ScopedWorkingDirectory wd{"save_in_background"};
    test_support::TestWorld tw;
    const platform::FileFolder& folder = platform::working_directory();
    platform::LocalCloudSlot cloud{platform::working_directory(), true};
    std::vector<game::SaveNotice> notices;

    void SetUp() override {
        platform::set_cloud_slot(&cloud);
        game::set_save_notice_handler([this](game::SaveNotice n) { notices.push_back(n); });
        tw.memory_rooms["ro_test"] = test_support::TestWorld::empty_room("ro_test");
        tw.world->start("ro_test");
    }
    void TearDown() override {
        game::settle_saves();
        game::set_save_notice_handler(nullptr);
        platform::set_cloud_slot(nullptr);
    }
    int saved_gold(const char* name) const {
        const auto map = game::read_save_map(folder, name);
        return map ? map->at("gold").get<int>() : -1;
    }
};

TEST_F(SaveInBackground, WhatIsReadAfterASaveIsTheNewSaveAndSavesLandInOrder) {
    platform::Instance caller;
    for (int gold : {111, 222, 333}) {
        global.gold = gold;
        ASSERT_TRUE(game::sc_save_data(caller, folder));
        // Read at once, in the same frame: the read waits for the sync it would otherwise overtake.
        EXPECT_EQ(saved_gold(game::save_file), gold);
    }
    // Each save kept the one it replaced, so none was overtaken by the next.
    EXPECT_EQ(saved_gold(game::save_backup_file), 222);
    global.gold = 444;
    ASSERT_TRUE(game::sc_save_data(caller, folder));
    global.gold = 555;
    ASSERT_TRUE(game::sc_save_data(caller, folder));
    EXPECT_EQ(saved_gold(game::save_file), 555);
    EXPECT_EQ(saved_gold(game::save_backup_file), 444);
    game::settle_saves();
    EXPECT_EQ(cloud.uploads(), 5);
    EXPECT_TRUE(notices.empty());
}

// A save's frame does not wait for other files still landing (a left region's pictures being deleted): the save is
// handed over at once and lands after them, in turn.
TEST_F(SaveInBackground, ASaveIsHandedOverWithoutWaitingForDeletionsStillUnderWay) {
    std::promise<void> release;
    auto deleted = std::make_shared<std::atomic<bool>>(false);
    const fs::path picture = wd.dir / "sp_left_behind.png";
    std::ofstream(picture) << "png";
    platform::commit_in_background(
        {picture},
        [gate = release.get_future().share(), deleted, picture] {
            (void)gate.wait_for(std::chrono::seconds(20));  // a save that waited for this would wait this long
            fs::remove(picture);
            *deleted = true;
            return true;
        },
        nullptr);
    global.gold = 777;
    platform::Instance caller;
    ASSERT_TRUE(game::sc_save_data(caller, folder));
    EXPECT_FALSE(*deleted);
    release.set_value();
    EXPECT_EQ(saved_gold(game::save_file), 777);
    EXPECT_TRUE(*deleted);
    EXPECT_FALSE(fs::exists(picture));
}

// save.dat is a folder: the frame writes the new bytes beside it, and only the rename, in the background,
// fails. The overlay says so, the notice comes and nothing is uploaded, all on the frame the commit is due,
// however long before the worker knew.
TEST_F(SaveInBackground, AWriteThatFailsLateIsToldOnItsFrameAndUploadsNothing) {
    fs::create_directories(wd.dir / game::save_file / "in_the_way");
    const platform::InstanceId overlay = tw.world->create(platform::kind<game::ob_save>(), 0, 0, "MENU_3")->id();
    platform::wait_for_commit_of(wd.dir / game::save_file);
    const auto saved = [&] { return dynamic_cast<game::ob_save*>(tw.world->find(overlay))->saved(); };
    tw.frames(platform::commit_frames - 1);
    EXPECT_TRUE(saved());
    EXPECT_TRUE(game::last_save_written());
    EXPECT_TRUE(notices.empty());
    tw.frames(1);
    EXPECT_FALSE(saved());
    EXPECT_FALSE(game::last_save_written());
    EXPECT_EQ(notices, std::vector{game::SaveNotice::not_written});
    EXPECT_EQ(cloud.uploads(), 0);
    // The next save that can be written says so again.
    fs::remove_all(wd.dir / game::save_file);
    platform::Instance caller;
    ASSERT_TRUE(game::sc_save_data(caller, folder));
    game::settle_saves();
    EXPECT_TRUE(game::last_save_written());
    EXPECT_EQ(cloud.uploads(), 1);
}

// Reading the save it replaces is the worker's too: a damaged save.dat that cannot be moved aside (a folder holds
// the damaged copy's name) is not saved over, and that is told like a write that failed.
TEST_F(SaveInBackground, ADamagedSaveThatCannotBeMovedAsideIsNotSavedOverAndThatIsTold) {
    std::ofstream(wd.dir / game::save_file, std::ios::binary) << "not a save";
    fs::create_directories(wd.dir / "save_damaged.dat" / "in_the_way");
    platform::Instance caller;
    ASSERT_TRUE(game::sc_save_data(caller, folder));
    game::settle_saves();
    EXPECT_FALSE(game::last_save_written());
    EXPECT_EQ(notices, std::vector{game::SaveNotice::not_written});
    EXPECT_EQ(folder.read_text(game::save_file, 100), "not a save");
    EXPECT_FALSE(fs::exists(wd.dir / game::save_backup_file));
    EXPECT_EQ(cloud.uploads(), 0);
}

// Only the hidden names a killed save's write leaves (a dot, the file's name, a dot and six letters or digits).
TEST_F(SaveInBackground, AStartClearsTheTemporaryFilesOfKilledSavesOnly) {
    const struct {
        const char* name;
        bool cleared;
    } cases[] = {
        {".save.dat.Ab3xYz", true},   {".save.bak.000000", true},  {".save.dat.Ab3xY", false},
        {".save.dat.Ab3xYz1", false}, {".save.dat.Ab-xYz", false}, {".qmsettings.ini.Ab3xYz", false},
        {".save.dat.Ab3xYz.part", false}, {"save.dat.Ab3xYz", false}, {"save.dat", false},
    };
    for (const auto& c : cases) std::ofstream(wd.dir / c.name) << "x";
    game::remove_stale_save_temps(folder);
    for (const auto& c : cases) EXPECT_EQ(fs::exists(wd.dir / c.name), !c.cleared) << c.name;
}

}  // namespace
