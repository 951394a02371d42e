#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/globals.hpp"
#include "items/catalogue.hpp"
#include "items/use_scripts.hpp"
#include "platform/io/base64.hpp"
#include "platform/services/cloud_slot.hpp"
#include "save/save_container.hpp"
#include "save/save_data.hpp"
#include "save/save_keys.hpp"
#include "tests/support/test_world.hpp"

namespace {

using game::global;
using game::LoadOutcome;
namespace fs = std::filesystem;

std::string file_text(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct SaveFileTest : ::testing::Test {
    test_support::TestWorld tw;
    fs::path dir = test_support::unique_temp_dir("save_file");
    platform::FileFolder folder{dir};
    platform::LocalCloudSlot cloud{platform::FileFolder{dir}, true};
    platform::Instance caller;
    platform::KindId sword = game::item_key_named("ob_item_arma_06_icon3");

    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
        platform::set_cloud_slot(&cloud);
    }
    void TearDown() override {
        platform::set_cloud_slot(nullptr);
        fs::remove_all(dir);
    }
    void write(const std::string& name, const std::string& bytes) { std::ofstream(dir / name, std::ios::binary) << bytes; }
    void play_some() {
        global.hero_lv = 9;
        global.gold = 1234;
        global.item[1] = {sword, 1, 4, 12, 1};
        global.item_slot = 1;
        global.item_bau[29] = {game::item_key_named("ob_item_mate_36_icon"), 7, 1, 0};
        global.map_item[15] = 1;
        global.item_atalho[1] = game::item_key_named("ob_item_use_01_icon");
        global.item_atalho_sc[1] = game::use_script_named("sc_item_use_01");
    }
    static nlohmann::json globals_as_saved() {
        nlohmann::json m;
        for (const game::SaveKey& k : game::save_keys()) m[k.key] = k.read();
        return m;
    }
};

TEST_F(SaveFileTest, RoundTripThroughTheFile) {
    ASSERT_NE(sword, platform::no_kind);
    play_some();
    ASSERT_TRUE(game::sc_save_data(caller, folder));
    EXPECT_EQ(caller.alarm[1], 90);
    const nlohmann::json saved = globals_as_saved();
    // One line of standard Base64 of a JSON object, no line end.
    const std::string text = file_text(dir / "save.dat");
    EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
    const auto json_text = platform::base64_decode(text);
    ASSERT_TRUE(json_text);
    EXPECT_EQ(nlohmann::json::parse(*json_text).size(), 726u);
    EXPECT_EQ(cloud.uploads(), 1);

    global = game::Globals{};
    caller.alarm[1] = -1;
    EXPECT_EQ(game::sc_load_data(caller, folder), LoadOutcome::loaded);
    EXPECT_EQ(globals_as_saved(), saved);
    EXPECT_EQ(global.item_bau[29].quant, 7);
    EXPECT_EQ(caller.alarm[1], 90);
}

TEST_F(SaveFileTest, NoSaveYetBecomesTheFirstSave) {
    EXPECT_EQ(game::sc_load_data(caller, folder), LoadOutcome::no_save);
    EXPECT_TRUE(fs::exists(dir / "save.dat"));
    EXPECT_EQ(caller.alarm[1], 90);
}

TEST_F(SaveFileTest, CloudCopyWinsAndTheLocalSaveIsKept) {
    play_some();
    ASSERT_TRUE(game::sc_save_data(caller, folder));
    const std::string local = file_text(dir / "save.dat");
    global.hero_lv = 30;
    ASSERT_TRUE(game::sc_save_data(caller, folder));
    fs::rename(dir / "save.dat", dir / "savecloud.dat");
    write("save.dat", local);
    global = game::Globals{};
    EXPECT_EQ(game::sc_load_data(caller, folder), LoadOutcome::loaded);
    EXPECT_EQ(global.hero_lv, 30);
    EXPECT_FALSE(fs::exists(dir / "savecloud.dat"));
    EXPECT_EQ(file_text(dir / "save.bak"), local);
}

TEST_F(SaveFileTest, DamagedFilesLoadNothingAndAreKeptAside) {
    const auto b64 = [](const std::string& s) { return platform::base64_encode(s); };
    const struct {
        const char* name;
        std::string bytes;
    } damaged[] = {
        {"empty", ""},
        {"not base64", "this is not a save!"},
        {"truncated", b64(R"({"hero_lv":9,"gold":1234})").substr(0, 13)},
        {"not json", b64("hero_lv=9")},
        {"json array", b64("[1,2,3]")},
        {"nested value", b64(R"({"hero_lv":{"a":1}})")},
        {"number where a name belongs", b64(R"({"hero_lv":9,"item1":17})")},
        {"name where a number belongs", b64(R"({"hero_lv":"nine"})")},
        {"deep nesting", b64(std::string(10000, '[') + std::string(10000, ']'))},
        {"huge", std::string(6u << 20, 'A')},
        {"binary", std::string("\0\xff\x01\x02", 4)},
    };
    for (const auto& d : damaged) {
        SetUp();
        global = game::Globals{};
        global.hero_lv = 3;
        write("save.dat", d.bytes);
        EXPECT_EQ(game::sc_load_data(caller, folder), LoadOutcome::failed) << d.name;
        EXPECT_EQ(global.hero_lv, 3) << d.name;
        // Kept aside byte for byte; no save of the start-up values took its place.
        EXPECT_EQ(file_text(dir / "save_damaged.dat"), d.bytes) << d.name;
        EXPECT_FALSE(fs::exists(dir / "save.dat")) << d.name;
        EXPECT_EQ(cloud.uploads(), 0) << d.name;
    }
}

TEST_F(SaveFileTest, DamagedSaveFallsBackToTheBackup) {
    play_some();
    ASSERT_TRUE(game::sc_save_data(caller, folder));
    global.gold = 99;
    ASSERT_TRUE(game::sc_save_data(caller, folder));  // the first save is now the backup
    write("save.dat", "garbage");
    global = game::Globals{};
    EXPECT_EQ(game::sc_load_data(caller, folder), LoadOutcome::from_backup);
    EXPECT_EQ(global.gold, 1234);
    EXPECT_EQ(global.hero_lv, 9);
    EXPECT_EQ(file_text(dir / "save_damaged.dat"), "garbage");
}

TEST_F(SaveFileTest, UnknownNamesLoadAsEmptyAndTheShortcutKeepsOnlyItsItemsScript) {
    const nlohmann::json map = {{"hero_lv", 4},
                                {"item1", "ob_item_from_another_build"},
                                {"item2", "ob_item_arma_06_icon3"},
                                {"item_atalho_1", "ob_item_use_01_icon"},
                                {"item_atalho_sc_1", "sc_item_use_05"}};
    ASSERT_TRUE(game::write_save_map(folder, "save.dat", map));
    EXPECT_EQ(game::sc_load_data(caller, folder), LoadOutcome::loaded);
    EXPECT_EQ(global.hero_lv, 4);
    EXPECT_EQ(global.item[1].item, platform::no_kind);
    EXPECT_EQ(global.item[2].item, sword);
    const game::ItemDefinition* potion = game::item_definition(global.item_atalho[1]);
    ASSERT_NE(potion, nullptr);
    EXPECT_EQ(global.item_atalho_sc[1], potion->sc_use);
}

TEST_F(SaveFileTest, AFailedWriteIsReportedAndUploadsNothing) {
    play_some();
    ASSERT_TRUE(game::sc_save_data(caller, folder));
    const std::string before = file_text(dir / "save.dat");
    const int uploads = cloud.uploads();
    ::chmod(dir.c_str(), 0500);
    global.gold = 5;
    const bool written = game::sc_save_data(caller, folder);
    ::chmod(dir.c_str(), 0700);
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into a read-only folder";
    EXPECT_FALSE(written);
    EXPECT_EQ(cloud.uploads(), uploads);
    EXPECT_EQ(file_text(dir / "save.dat"), before);
    EXPECT_EQ(caller.alarm[1], 90);
}

TEST_F(SaveFileTest, KilledMidWriteAlwaysLeavesASaveThatLoads) {
    play_some();
    ASSERT_TRUE(game::sc_save_data(caller, folder));
    for (int round = 0; round < 25; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int n = 0;; ++n) {
                global.gold = n;
                (void)game::sc_save_data(caller, folder);
            }
        }
        ::usleep(static_cast<useconds_t>(2000 + 1700 * round));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        global = game::Globals{};
        EXPECT_NE(game::sc_load_data(caller, folder), LoadOutcome::failed) << "round " << round;
        EXPECT_EQ(global.hero_lv, 9) << "round " << round;
    }
}

}  // namespace
