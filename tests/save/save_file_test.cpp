/*
 * Saves and loads through real files in a temporary folder and checks which file is read, kept or
 * replaced in each case. A save writes save.dat and turns the whole save it replaces into
 * save.bak; a load prefers savecloud.dat, then save.dat, then save.bak, and moves what it cannot
 * read to a "_damaged" name. Saves finish in the background, so the disk is looked at after
 * settle_saves. The globals are shared by the process, so tests reset them before a load to show
 * that the values came from the file.
 */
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

// The files as the disk holds them, once the saves written in the background are there.
std::string file_text(const fs::path& p) {
    game::settle_saves();
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The folder and the cloud slot are built from dir, so dir has to be declared before them. The
// slot is registered by address with the platform, which is why TearDown unregisters it before the
// fixture goes away.
struct SaveFileTest : ::testing::Test {
    test_support::TestWorld tw;
    fs::path dir = test_support::unique_temp_dir("save_file");
    platform::FileFolder folder{dir};
    platform::LocalCloudSlot cloud{platform::FileFolder{dir}, true};
    platform::Instance caller;
    platform::KindId sword = game::item_key_named("ob_item_arma_06_icon3");

    void SetUp() override {
        // A save still under way could otherwise land in the folder after it was emptied.
        game::settle_saves();
        fs::remove_all(dir);
        fs::create_directories(dir);
        platform::set_cloud_slot(&cloud);
    }
    void TearDown() override {
        // Pending saves may still need the slot and the folder, so they finish before either is
        // taken away.
        game::settle_saves();
        platform::set_cloud_slot(nullptr);
        fs::remove_all(dir);
    }
    void write(const std::string& name, const std::string& bytes) {
        // A rename still pending would replace the bytes written here. The unnamed stream closes
        // at the end of its statement, so the bytes are in the file on return.
        game::settle_saves();
        std::ofstream(dir / name, std::ios::binary) << bytes;
    }
    bool on_disk(const std::string& name) const {
        game::settle_saves();
        return fs::exists(dir / name);
    }
    // Sets values of several kinds: numbers, item names, a flag and a script, at low and high
    // positions. Later tests recognise this state by level 9 and gold 1234.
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
    // Reads the live globals through the save's own key table, without a file, so the state before
    // a save can be compared with the state after a load.
    static nlohmann::json globals_as_saved() {
        nlohmann::json m;
        for (const game::SaveKey& k : game::save_keys()) m[k.key] = k.read();
        return m;
    }
};

TEST_F(SaveFileTest, RoundTripThroughTheFile) {
    // An unknown name would give no_kind, and the round trip would then compare an empty slot with
    // an empty slot.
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
    // file_text above has settled the save, so its upload is already counted.
    EXPECT_EQ(cloud.uploads(), 1);

    global = game::Globals{};
    // Cleared so that the 90 checked below has to come from the load and not from the earlier
    // save.
    caller.alarm[1] = -1;
    EXPECT_EQ(game::sc_load_data(caller, folder), LoadOutcome::loaded);
    EXPECT_EQ(globals_as_saved(), saved);
    EXPECT_EQ(global.item_bau[29].quant, 7);
    EXPECT_EQ(caller.alarm[1], 90);
}

TEST_F(SaveFileTest, NoSaveYetBecomesTheFirstSave) {
    EXPECT_EQ(game::sc_load_data(caller, folder), LoadOutcome::no_save);
    EXPECT_TRUE(on_disk("save.dat"));
    EXPECT_EQ(caller.alarm[1], 90);
}

TEST_F(SaveFileTest, CloudCopyWinsAndTheLocalSaveIsKept) {
    play_some();
    ASSERT_TRUE(game::sc_save_data(caller, folder));
    // Makes two saves that differ in level: the first one's bytes return as save.dat, the level 30
    // one is renamed to the cloud copy.
    const std::string local = file_text(dir / "save.dat");
    global.hero_lv = 30;
    ASSERT_TRUE(game::sc_save_data(caller, folder));
    // The rename below goes straight to the disk, so the save has to have landed first.
    game::settle_saves();
    fs::rename(dir / "save.dat", dir / "savecloud.dat");
    write("save.dat", local);
    global = game::Globals{};
    EXPECT_EQ(game::sc_load_data(caller, folder), LoadOutcome::loaded);
    EXPECT_EQ(global.hero_lv, 30);
    // The cloud copy is used up by the load, and the local save it overrules becomes the backup.
    EXPECT_FALSE(on_disk("savecloud.dat"));
    EXPECT_EQ(file_text(dir / "save.bak"), local);
}

// Files that are no save of this game at all, or not whole: each loads nothing, is kept aside byte for byte,
// and leaves the backup as it was; with a backup the game goes on from it, without one nothing is saved.
TEST_F(SaveFileTest, ADamagedSaveIsKeptAsideAndTheBackupLoadsUntouched) {
    // Wraps the text in valid Base64, so that the refusal comes from what is inside and not from
    // the encoding.
    const auto b64 = [](const std::string& s) { return platform::base64_encode(s); };
    play_some();
    const nlohmann::json whole = globals_as_saved();
    // Changes just the given keys of a whole save, so that the changed value is the one reason to
    // refuse it.
    const auto with = [&](std::initializer_list<std::pair<const char*, nlohmann::json>> changes) {
        nlohmann::json m = whole;
        for (const auto& [key, value] : changes) m[key] = value;
        return game::encode_save_map(m);
    };
    // Keeps the entries whose position divides by keep_every: for 2 those are positions 0, 2, 4
    // and so on.
    const auto without = [&](std::size_t keep_every) {
        nlohmann::json m = nlohmann::json::object();
        std::size_t n = 0;
        for (const auto& [key, value] : whole.items())
            if (n++ % keep_every == 0) m[key] = value;
        return game::encode_save_map(m);
    };
    nlohmann::json lacking_one = whole;
    lacking_one.erase("itembau_xp60");
    // The rows go from broken containers through missing keys and wrong types to single values out
    // of range. Several lie just past a limit: gold 1000000 where 999999 still loads, hero_sp 101
    // where 100 does. The binary row passes its length of 4, as a string built without it would
    // end at the leading zero byte.
    const struct {
        const char* name;
        std::string bytes;
    } damaged[] = {
        {"empty", ""},
        {"not base64", "this is not a save!"},
        {"truncated", game::encode_save_map(whole).substr(0, 200)},
        {"not json", b64("hero_lv=9")},
        {"json array", b64("[1,2,3]")},
        {"nested value", b64(R"({"hero_lv":{"a":1}})")},
        {"deep nesting", b64(std::string(10000, '[') + std::string(10000, ']'))},
        {"huge", std::string(6u << 20, 'A')},
        {"binary", std::string("\0\xff\x01\x02", 4)},
        {"empty object", b64("{}")},
        {"half the keys", without(2)},
        {"one key short", game::encode_save_map(lacking_one)},
        {"a number where a name belongs", with({{"item1", 17}})},
        {"a name where a number belongs", with({{"hero_lv", "nine"}})},
        {"a script by number", with({{"item_atalho_sc_1", 3}})},
        {"level below 1", with({{"hero_lv", 0}})},
        {"level not whole", with({{"item_lv_1", 1.5}})},
        {"skill level below 0", with({{"skill_1_lv", -1}})},
        {"negative quantity", with({{"item_quant1", -3}})},
        {"quantity past any count", with({{"itembau_quant5", 1e7}})},
        {"bag position past the bag", with({{"item_slot", 21}})},
        {"storage position past the storage", with({{"item_bau_slot", 61}})},
        {"flag of 2", with({{"map_item_3", 2}})},
        {"flag of a half", with({{"iap_compra_1", 0.5}})},
        {"gold past the cap", with({{"gold", 1000000}})},
        {"negative crystals", with({{"cristal", -1}})},
        {"no such skill", with({{"hero_skill_1", 9}})},
        {"no such region", with({{"map_stage", 0}})},
        {"gauge past full", with({{"hero_sp", 101}})},
        {"picture number below none", with({{"loja_shop_oferta_rank2", -2}})},
        {"clock text not a date", with({{"presente_time", "yesterday"}})},
        {"clock text on 30 February", with({{"loja_oferta_time", "2026-02-30 10:00:00"}})},
        {"clock text in month 13", with({{"loja_vidio_shop_time", "2026-13-01 00:00:00"}})},
        {"clock text at hour 24", with({{"oferta_especial_time", "2026-01-01 24:00:00"}})},
        {"clock text on 29 February of a common year", with({{"presente_time", "2025-02-29 12:00:00"}})},
        {"clock text with other separators", with({{"presente_time", "2026/01/01 12.00.00"}})},
        {"older key of the wrong type", with({{"loja_equip_time", 5}})},
        {"no format version", with({{"save_format", "two"}})},
    };
    ASSERT_TRUE(game::sc_save_data(caller, folder));
    // Held in memory because SetUp empties the folder for each case; the cases with a backup write
    // it out again.
    const std::string good_backup = file_text(dir / "save.dat");
    for (const bool backup : {true, false}) {
        for (const auto& d : damaged) {
            SCOPED_TRACE(std::string(d.name) + (backup ? ", with a backup" : ", without a backup"));
            // Called by hand to empty the folder, so that no damaged copy or backup of the case
            // before is left to be mistaken for this one's.
            SetUp();
            global = game::Globals{};
            // A mark to tell the outcomes apart: it stays 3 when nothing is loaded and becomes 9
            // when the backup is.
            global.hero_lv = 3;
            write("save.dat", d.bytes);
            if (backup) write("save.bak", good_backup);
            // The slot lives through the whole loop and its count keeps growing, so each case
            // compares with its own starting value.
            const int uploads = cloud.uploads();
            const LoadOutcome outcome = game::sc_load_data(caller, folder);
            EXPECT_EQ(file_text(dir / "save_damaged.dat"), d.bytes);
            if (backup) {
                EXPECT_EQ(outcome, LoadOutcome::from_backup);
                EXPECT_EQ(global.hero_lv, 9);
                EXPECT_EQ(global.gold, 1234);
                EXPECT_EQ(file_text(dir / "save.bak"), good_backup);
                // Going on from the backup also puts a readable save.dat back, with the same
                // content.
                EXPECT_EQ(game::read_save_map(folder, "save.dat"), game::read_save_map(folder, "save.bak"));
            } else {
                // Without a backup the load leaves neither save.dat nor save.bak, so the damaged
                // copy is what remains of the player's progress.
                EXPECT_EQ(outcome, LoadOutcome::failed);
                EXPECT_EQ(global.hero_lv, 3);
                EXPECT_FALSE(on_disk("save.dat"));
                EXPECT_FALSE(on_disk("save.bak"));
                EXPECT_EQ(cloud.uploads(), uploads);
            }
        }
    }
}

TEST_F(SaveFileTest, DamagedSaveFallsBackToTheBackup) {
    play_some();
    ASSERT_TRUE(game::sc_save_data(caller, folder));
    global.gold = 99;
    ASSERT_TRUE(game::sc_save_data(caller, folder));  // the first save is now the backup
    write("save.dat", "garbage");
    global = game::Globals{};
    testing::internal::CaptureStderr();
    EXPECT_EQ(game::sc_load_data(caller, folder), LoadOutcome::from_backup);
    // The whole text is compared, so any other output to stderr during the load fails the test,
    // and a new wording has to be changed here too.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "save.dat could not be read (it does not decode to a save map) and is kept as save_damaged.dat; "
              "save.bak was loaded instead\n");
    // The backup holds the first save, so gold is 1234 again and not the 99 of the save that was
    // lost.
    EXPECT_EQ(global.gold, 1234);
    EXPECT_EQ(global.hero_lv, 9);
    EXPECT_EQ(file_text(dir / "save_damaged.dat"), "garbage");
}

// Two damaged files in one load are both kept: the backup's copy is the newer.
TEST_F(SaveFileTest, WhenTheBackupIsDamagedTooBothAreKeptAndNothingIsSaved) {
    write("save.dat", "first");
    write("save.bak", platform::base64_encode("{}"));
    // save.dat is tried first and moved to save_damaged.dat. When save.bak is refused as well it
    // takes that name, and the earlier copy moves on to save_damaged_1.dat.
    EXPECT_EQ(game::sc_load_data(caller, folder), LoadOutcome::failed);
    EXPECT_EQ(file_text(dir / "save_damaged.dat"), platform::base64_encode("{}"));
    EXPECT_EQ(file_text(dir / "save_damaged_1.dat"), "first");
    EXPECT_FALSE(on_disk("save.dat"));
    EXPECT_FALSE(on_disk("save.bak"));
}

TEST_F(SaveFileTest, FiveDamagedCopiesAreKeptTheNewestFirst) {
    // Seven damaged files for five places: copies 7 to 3 stay, 1 and 2 drop out. In the numbered
    // names a higher number is older, so _1 holds "damaged 6" and _4 holds "damaged 3".
    for (int n = 1; n <= 7; ++n) {
        write("save.dat", "damaged " + std::to_string(n));
        EXPECT_EQ(game::sc_load_data(caller, folder), LoadOutcome::failed);
    }
    EXPECT_EQ(file_text(dir / "save_damaged.dat"), "damaged 7");
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(file_text(dir / ("save_damaged_" + std::to_string(n) + ".dat")), "damaged " + std::to_string(7 - n));
    EXPECT_EQ(folder.find("save_damaged*").size(), 5u);
}

// A save that loaded whole becomes the backup at the next save; a save.dat damaged since then is kept aside
// instead and the backup stays.
TEST_F(SaveFileTest, OnlyAWholeSaveBecomesTheBackup) {
    play_some();
    ASSERT_TRUE(game::sc_save_data(caller, folder));
    // The second save is what turns the first into save.bak.
    ASSERT_TRUE(game::sc_save_data(caller, folder));
    const std::string good = file_text(dir / "save.bak");
    // Decodes to a proper JSON object but holds a single key, so it is not whole. No load comes
    // between, so the save itself has to check the file it replaces.
    write("save.dat", platform::base64_encode(R"({"hero_lv":4})"));
    ASSERT_TRUE(game::sc_save_data(caller, folder));
    EXPECT_EQ(file_text(dir / "save.bak"), good);
    EXPECT_EQ(file_text(dir / "save_damaged.dat"), platform::base64_encode(R"({"hero_lv":4})"));
    // The new save comes from the globals in memory, still at level 9, and takes nothing from the
    // damaged file.
    EXPECT_EQ(game::read_save_map(folder, "save.dat")->at("hero_lv"), 9);
}

// The backup is the save it replaces, whether this game wrote it last or a whole save was put there since.
TEST_F(SaveFileTest, TheBackupIsTheWholeSaveItReplaces) {
    play_some();
    ASSERT_TRUE(game::sc_save_data(caller, folder));
    const std::string first = file_text(dir / "save.dat");
    global.gold = 77;
    ASSERT_TRUE(game::sc_save_data(caller, folder));
    EXPECT_EQ(file_text(dir / "save.bak"), first);
    const std::string second = file_text(dir / "save.dat");
    // Puts an older whole save on the disk without the game's doing. The next backup has to match
    // these bytes, not the second save that the game wrote last.
    write("save.dat", first);
    global.gold = 78;
    ASSERT_TRUE(game::sc_save_data(caller, folder));
    EXPECT_EQ(file_text(dir / "save.bak"), first);
    EXPECT_NE(file_text(dir / "save.bak"), second);
    EXPECT_EQ(game::read_save_map(folder, "save.dat")->at("gold"), 78);
    EXPECT_FALSE(on_disk("save_damaged.dat"));
}

// The game's own save always loads: a value it let stray past its range for a frame is saved within it.
TEST_F(SaveFileTest, ValuesPastTheirRangeAreSavedWithinIt) {
    play_some();
    global.gold = 1000050;  // a reward paid in the frame of the save, before the play controller caps it
    global.hero_sp = 100.4;
    ASSERT_TRUE(game::sc_save_data(caller, folder));
    global = game::Globals{};
    EXPECT_EQ(game::sc_load_data(caller, folder), LoadOutcome::loaded);
    // 1000050 is saved as 999999 and 100.4 as 100. Written as they were, they would be past the
    // ranges that a load accepts.
    EXPECT_EQ(global.gold, 999999);
    EXPECT_EQ(global.hero_sp, 100);
}

TEST_F(SaveFileTest, ADamagedCloudCopyIsKeptAsideAndTheLocalSaveLoads) {
    play_some();
    ASSERT_TRUE(game::sc_save_data(caller, folder));
    write("savecloud.dat", platform::base64_encode("{}"));
    global = game::Globals{};
    testing::internal::CaptureStderr();
    // The outcome is loaded and not from_backup, since save.dat itself was whole.
    EXPECT_EQ(game::sc_load_data(caller, folder), LoadOutcome::loaded);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "savecloud.dat could not be read (lacks savedata_ver) and is kept as savecloud_damaged.dat; save.dat "
              "was loaded instead\n");
    EXPECT_EQ(global.hero_lv, 9);
    EXPECT_FALSE(on_disk("savecloud.dat"));
    EXPECT_EQ(file_text(dir / "savecloud_damaged.dat"), platform::base64_encode("{}"));
}

TEST_F(SaveFileTest, UnknownNamesLoadAsEmptyAndTheShortcutKeepsOnlyItsItemsScript) {
    // Starts from a whole save, as a missing key would refuse the file before the unknown names
    // are looked at.
    nlohmann::json map = globals_as_saved();
    map["hero_lv"] = 4;
    map["item1"] = "ob_item_from_another_build";
    map["item2"] = "ob_item_arma_06_icon3";
    map["item_atalho_1"] = "ob_item_use_01_icon";
    // A known script, but not the one of the item in this shortcut. The load sets the item's own
    // sc_use in its place.
    map["item_atalho_sc_1"] = "sc_item_use_05";
    map["item_atalho_sp_1"] = "sp_from_another_build";
    ASSERT_TRUE(game::write_save_map(folder, "save.dat", map));
    EXPECT_EQ(game::sc_load_data(caller, folder), LoadOutcome::loaded);
    EXPECT_EQ(global.hero_lv, 4);
    // A name that is not known empties its slot and the rest still loads, unlike a number in a
    // name's place, which refuses the whole file.
    EXPECT_EQ(global.item[1].item, platform::no_kind);
    EXPECT_EQ(global.item[2].item, sword);
    EXPECT_EQ(global.item_atalho_sp[1], platform::no_sprite);
    const game::ItemDefinition* potion = game::item_definition(global.item_atalho[1]);
    ASSERT_NE(potion, nullptr);
    EXPECT_EQ(global.item_atalho_sc[1], potion->sc_use);
}

TEST_F(SaveFileTest, AFailedWriteIsReportedAndUploadsNothing) {
    play_some();
    ASSERT_TRUE(game::sc_save_data(caller, folder));
    const std::string before = file_text(dir / "save.dat");
    // Read after file_text has settled the first save, so that save's upload is not taken for one
    // of the failed write.
    const int uploads = cloud.uploads();
    ::chmod(dir.c_str(), 0500);
    global.gold = 5;
    // The result is kept and checked after the folder is writable again, so that a check that ends
    // the test cannot leave a folder TearDown is unable to empty.
    const bool written = game::sc_save_data(caller, folder);
    ::chmod(dir.c_str(), 0700);
    // Root is not held back by the folder's permission bits, so the write would succeed and the
    // checks below would not apply.
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into a read-only folder";
    EXPECT_FALSE(written);
    EXPECT_EQ(cloud.uploads(), uploads);
    EXPECT_EQ(file_text(dir / "save.dat"), before);
    EXPECT_EQ(caller.alarm[1], 90);
}

TEST_F(SaveFileTest, KilledMidWriteAlwaysLeavesASaveThatLoads) {
    play_some();
    ASSERT_TRUE(game::sc_save_data(caller, folder));
    // The wait before the kill grows from 2000 microseconds in round 0 to 2000 + 1700 * 24 = 42800
    // in round 24, so the kills fall at different points of a save.
    for (int round = 0; round < 25; ++round) {
        game::settle_saves();  // the child saves on threads of its own
        // fork copies just the calling thread, so a save still on a worker thread would not be
        // finished in the child.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Runs until it is killed, so the child does not return into the test runner. The
            // changing gold makes successive saves differ.
            for (int n = 0;; ++n) {
                global.gold = n;
                (void)game::sc_save_data(caller, folder);
            }
        }
        ::usleep(static_cast<useconds_t>(2000 + 1700 * round));
        ::kill(child, SIGKILL);
        // Waiting for the child makes sure it has ended, and with it its writes, before the folder
        // is read.
        int status = 0;
        ::waitpid(child, &status, 0);
        global = game::Globals{};
        // Falling back to the backup is accepted, as the kill may come between two renames. Gold
        // depends on the timing, so the level, which is 9 in every save the child makes, is
        // checked instead.
        EXPECT_NE(game::sc_load_data(caller, folder), LoadOutcome::failed) << "round " << round;
        EXPECT_EQ(global.hero_lv, 9) << "round " << round;
    }
}

}  // namespace
