// A save the game wrote, damaged in its file bytes and in the JSON inside its Base64, then loaded with a whole
// backup beside it: either it is still a whole save and loads, or it is kept aside byte for byte and the backup
// loads untouched. A number no key can hold never loads.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/globals.hpp"
#include "platform/io/base64.hpp"
#include "platform/services/cloud_slot.hpp"
#include "save/save_data.hpp"
#include "tests/fuzz/damage.hpp"
#include "tests/support/test_world.hpp"

namespace {

namespace fs = std::filesystem;
using game::global;
using game::LoadOutcome;

struct SaveFuzz : ::testing::Test {
    test_support::TestWorld tw;
    fs::path dir = test_support::unique_temp_dir("save_fuzz");
    platform::FileFolder folder{dir};
    platform::LocalCloudSlot cloud{platform::FileFolder{dir}, true};
    platform::Instance caller;
    std::string whole;  // the save.dat the game wrote

    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
        platform::set_cloud_slot(&cloud);
        global.hero_lv = 7;
        global.gold = 4321;
        ASSERT_TRUE(game::sc_save_data(caller, folder));
        game::settle_saves();
        whole = fuzz::file_text(dir / "save.dat");
    }
    void TearDown() override {
        game::settle_saves();
        platform::set_cloud_slot(nullptr);
        fs::remove_all(dir);
    }

    // Loads `bytes` as save.dat beside the whole backup; what came of it.
    LoadOutcome load(const std::string& bytes) {
        game::settle_saves();  // the last load's save is on the disk before its files are laid out anew
        for (const auto& e : fs::directory_iterator(dir)) fs::remove_all(e.path());
        std::ofstream(dir / "save.dat", std::ios::binary) << bytes;
        std::ofstream(dir / "save.bak", std::ios::binary) << whole;
        global = game::Globals{};
        return game::sc_load_data(caller, folder);
    }

    void expect_loaded_or_kept_aside(const std::string& bytes, bool must_be_refused, const std::string& around = {}) {
        const LoadOutcome outcome = load(bytes);
        if (must_be_refused) {
            EXPECT_EQ(outcome, LoadOutcome::from_backup) << "a number no key can hold was loaded: " << around;
        }
        if (outcome == LoadOutcome::from_backup) {
            EXPECT_EQ(fuzz::file_text(dir / "save_damaged.dat"), bytes);
            EXPECT_EQ(fuzz::file_text(dir / "save.bak"), whole);
            EXPECT_EQ(global.hero_lv, 7);
            EXPECT_EQ(global.gold, 4321);
        } else {
            EXPECT_EQ(outcome, LoadOutcome::loaded);
            game::settle_saves();
            EXPECT_TRUE(fs::exists(dir / "save.bak"));
        }
    }
};

TEST_F(SaveFuzz, DamagedFileBytesLoadOrAreKeptAside) {
    fuzz::run(whole, 3340, 120, [&](const fuzz::Damaged& d) { expect_loaded_or_kept_aside(d.bytes, false); });
}

TEST_F(SaveFuzz, DamagedJsonInsideTheBase64LoadsOrIsKeptAside) {
    const std::optional<std::string> json = platform::base64_decode(whole);
    ASSERT_TRUE(json);
    fuzz::run(*json, 3341, 200, [&](const fuzz::Damaged& d) {
        expect_loaded_or_kept_aside(platform::base64_encode(d.bytes), d.absurd_number_put, d.around());
    });
}

}  // namespace
