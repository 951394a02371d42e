/*
 * Takes one game through two saves, a reset and a load in a temporary folder, with a local cloud
 * slot that counts uploads. The reset is judged first by the files it leaves, while the running
 * game's values stay as they were, and then by what loading those files does to the global state.
 * The order matters: each stage checks what the one before it left on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/globals.hpp"
#include "items/catalogue.hpp"
#include "platform/services/cloud_slot.hpp"
#include "save/save_check.hpp"
#include "save/save_container.hpp"
#include "save/save_data.hpp"
#include "save/save_reset.hpp"
#include "tests/support/test_world.hpp"

namespace {

using game::global;
namespace fs = std::filesystem;

TEST(SaveReset, WritesTheStartUpValuesAndTheLoadBringsThemIn) {
    test_support::TestWorld tw;
    const fs::path dir = test_support::unique_temp_dir("save_reset");
    fs::remove_all(dir);
    fs::create_directories(dir);
    platform::FileFolder folder(dir);
    platform::LocalCloudSlot cloud(folder, true);
    platform::set_cloud_slot(&cloud);
    platform::Instance caller;

    global.hero_lv = 12;
    global.gold = 5000;
    global.iap_compra[3] = 1;
    global.equip_arma = game::item_key_named("ob_item_arma_06_icon");
    global.equ_arma_lv = 4;
    ASSERT_TRUE(game::sc_save_data(caller, folder));
    // The second save is what gives the folder a backup, which the reset must then remove.
    ASSERT_TRUE(game::sc_save_data(caller, folder));
    game::settle_saves();
    ASSERT_TRUE(fs::exists(dir / "save.bak"));
    std::ofstream(dir / "savecloud.dat") << "an old cloud copy";

    game::sc_reset_save_data(caller, folder);
    // The load further down arms the same alarm with 90, so the two values tell which call set it
    // last.
    EXPECT_EQ(caller.alarm[1], 320);
    EXPECT_FALSE(fs::exists(dir / "savecloud.dat"));
    EXPECT_EQ(global.hero_lv, 12);  // the reset changes files only
    const auto reset = game::read_save_map(folder, game::save_file);
    ASSERT_TRUE(reset);
    EXPECT_EQ(reset->size(), 726u);
    // iap_compra_3 is 1 because the running game had it set, while its neighbour iap_compra_4
    // shows the plain start value.
    const std::pair<const char*, nlohmann::json> defaults[] = {
        {"hero_lv", 1}, {"hero_for", 6}, {"hero_res", 2}, {"hero_von", 1}, {"hero_vit", 3}, {"map_stage", 1},
        {"npc_02_cena", 1}, {"item_slot_max", 20}, {"gold", 0}, {"equip_arma", "ob_null"}, {"itembau60", "ob_null"},
        {"loja_shop_oferta_quant4", 0}, {"loja_oferta_time", "1989-05-01 00:00:00"}, {"item_atalho_sc_1", "sc_null"},
        {"iap_compra_3", 1}, {"iap_compra_4", 0}, {"equ_arma_lv", 0}, {"savedata_ver", 0},
    };
    for (const auto& [key, value] : defaults) EXPECT_EQ(reset->at(key), value) << key;
    EXPECT_EQ(game::save_map_problem(*reset), std::nullopt);  // a whole save: the load takes it
    // No copy of the deleted game stays behind.
    EXPECT_FALSE(fs::exists(dir / "save.bak"));
    // Two saves and one reset, each uploaded once.
    EXPECT_EQ(cloud.uploads(), 3);

    EXPECT_EQ(game::sc_load_data(caller, folder), game::LoadOutcome::loaded);
    EXPECT_EQ(global.hero_lv, 1);
    EXPECT_EQ(global.gold, 0);
    EXPECT_EQ(global.equip_arma, platform::no_kind);
    EXPECT_EQ(global.equ_arma_lv, 0);  // no stale level of a piece that is no longer worn
    EXPECT_EQ(global.iap_compra[3], 1);  // a purchase is not taken back
    // The reset left no backup, so this one was made by the load and holds the reset game.
    EXPECT_EQ(game::read_save_map(folder, game::save_backup_file)->at("gold"), 0);
    EXPECT_EQ(caller.alarm[1], 90);
    // The registered pointer refers to a local object, so it is cleared before that object goes
    // away.
    platform::set_cloud_slot(nullptr);
    fs::remove_all(dir);
}

}  // namespace
