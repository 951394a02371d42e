/*
 * Checks the table of save keys, whose entries each tie a name in the save to a form and to
 * functions that read and write one value. The tests move from the table's shape and start values,
 * through a full read and write round trip and bad input, to the checking and loading of whole
 * save maps. Apart from the version test, which builds a small table over local variables, reads
 * and writes land in the one shared global. Each test therefore sets up the state it relies on
 * before it calls a key.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "core/globals.hpp"
#include "items/catalogue.hpp"
#include "items/use_scripts.hpp"
#include "save/save_check.hpp"
#include "save/save_keys.hpp"
#include "tests/support/test_world.hpp"

namespace {

using game::global;
using game::SaveForm;
using nlohmann::json;

// Searches the table from the front and returns a reference to the matching entry, not a copy, so
// the result is good only while the table's own storage lives.
const game::SaveKey& key_named(const std::string& name) {
    for (const game::SaveKey& k : game::save_keys())
        if (k.key == name) return k;
    // A misspelt name in a test ends that test with a failure here; there is no fallback entry
    // that could make a check pass by accident.
    throw std::runtime_error("no save key " + name);
}

TEST(SaveKeys, TheTableHoldsEveryKeyOnceInItsForm) {
    std::map<SaveForm, int> forms;
    std::set<std::string> names;
    for (const game::SaveKey& k : game::save_keys()) {
        ++forms[k.form];
        // insert() reports false in second when the name is already there. Names must be unique
        // because the tests below keep values in maps by name, where a repeated key would
        // overwrite the earlier one's value.
        EXPECT_TRUE(names.insert(k.key).second) << "twice: " << k.key;
    }
    // The five form counts below add up to this total: 581 + 139 + 4 + 1 + 1 = 726. A new key
    // therefore changes two numbers here, the total and the count of its form.
    EXPECT_EQ(game::save_keys().size(), 726u);
    EXPECT_EQ(forms[SaveForm::number], 581);
    EXPECT_EQ(forms[SaveForm::object_name], 139);
    EXPECT_EQ(forms[SaveForm::clock_text], 4);
    EXPECT_EQ(forms[SaveForm::sprite_name], 1);
    EXPECT_EQ(forms[SaveForm::script_name], 1);
    // Spellings that saves rely on, odd ones included.
    for (const char* odd : {"loja_misao_compra1", "loja_vidio_shop_time", "cristal_gate_cont", "cristal_gate_cont2",
                            "item_lv_1", "item_xp_20", "itembau_lv1", "itembau_xp60", "iap_compra_10",
                            "map_portalsave9", "item_missao_hunt15", "skill_8_xp", "cena_0", "map_event_28"})
        EXPECT_EQ(names.count(odd), 1u) << odd;
    // These are near misses of real names. For instance, position 1 of cristal_gate_cont is saved
    // without a number, so "cristal_gate_cont1" must not exist although "cristal_gate_cont2" does.
    for (const char* absent : {"map_portalsave1", "map_portalsave6", "map_portalsave10", "item21", "itembau61",
                               "item_missao_hunt1", "skill_0_lv", "loja_missao_compra1", "cristal_gate_cont1"})
        EXPECT_EQ(names.count(absent), 0u) << absent;
    EXPECT_EQ(game::save_keys().front().key, "savedata_ver");
    EXPECT_EQ(game::save_keys().back().key, "itembau_xp60");
}

TEST(SaveKeys, StartUpValuesAsTheSaveWritesThem) {
    test_support::TestWorld tw;
    // Empty things have their own spelling in the save: an item or piece of equipment reads as
    // "ob_null", a script as "sc_null" and an offer's picture as the number 0.
    const std::map<std::string, json> expected{
        {"hero_lv", 1}, {"hero_for", 6}, {"npc_00_cena", 1}, {"item_slot_max", 20}, {"item1", "ob_null"},
        {"itembau60", "ob_null"}, {"equip_bota", "ob_null"}, {"item_missao20", "ob_null"},
        {"loja_shop_oferta_item6", "ob_null"}, {"loja_shop_oferta_quant1", 1}, {"item_atalho_sc_1", "sc_null"},
        {"presente_time", "1989-05-01 00:00:00"}, {"oferta_especial_time", "1989-05-01 00:00:00"},
        {"item_atalho_sp_1", ""}, {"loja_shop_oferta_rank1", 0}, {"loja_shop_oferta_rank6", 0},
    };
    for (const auto& [name, value] : expected) EXPECT_EQ(key_named(name).read(), value) << name;
}

TEST(SaveKeys, EveryKeyWritesBackWhatItRead) {
    test_support::TestWorld tw;
    const platform::KindId sword = game::item_key_named("ob_item_arma_06_icon3");
    // An unknown name would give no_kind, and the round trip would then compare empty positions
    // with each other and prove nothing about items.
    ASSERT_NE(sword, platform::no_kind);
    // The third value is the level, the fourth the experience and the last the position's own
    // number, as the checks on item_lv_4, xp and slot below show.
    global.item[4] = {sword, 1, 7, 33, 4};
    global.item_bau[39] = {game::item_key_named("ob_item_mate_36_icon"), 12, 1, 0};
    global.equip_arma = sword;
    global.item_atalho_sc[1] = game::use_script_named("sc_item_use_01");
    global.map_item[15] = 1;
    global.cristal_gate_cont[1] = 3;
    // The price is saved under a name that does not mention it, loja_shop_oferta_comprado2.
    global.loja_shop_oferta[2].price = 300;
    global.presente_time = "2026-12-27 10:11:12";
    std::map<std::string, json> saved;
    // All values are copied out before the reset below, since a key reads the live global each
    // time it is called.
    for (const game::SaveKey& k : game::save_keys()) saved[k.key] = k.read();
    EXPECT_EQ(saved["item4"], "ob_item_arma_06_icon3");
    EXPECT_EQ(saved["item_lv_4"], 7);
    EXPECT_EQ(saved["itembau39"], "ob_item_mate_36_icon");
    EXPECT_EQ(saved["item_atalho_sc_1"], "sc_item_use_01");
    EXPECT_EQ(saved["cristal_gate_cont"], 3);
    EXPECT_EQ(saved["loja_shop_oferta_comprado2"], 300);

    // Wiping the state makes the write loop do the work: a write that stored nothing would leave a
    // start value and fail the comparison. The slot number 4 checked at the end comes from these
    // fresh Globals.
    global = game::Globals{};
    for (const game::SaveKey& k : game::save_keys())
        EXPECT_EQ(k.write(saved[k.key]), game::SaveWrite::stored) << k.key;
    // Reading back waits until every key is written, so a key whose write disturbs another key's
    // value is caught too.
    for (const game::SaveKey& k : game::save_keys()) EXPECT_EQ(k.read(), saved[k.key]) << k.key;
    EXPECT_EQ(global.item[4].item, sword);
    EXPECT_EQ(global.item[4].xp, 33);
    EXPECT_EQ(global.item[4].slot, 4);  // the position's own number is not saved and stays
}

TEST(SaveKeys, WrongTypesAreRefusedAndUnknownNamesBecomeEmpty) {
    test_support::TestWorld tw;
    using game::SaveWrite;
    const platform::KindId sword = game::item_key_named("ob_item_arma_06_icon");
    const game::Script potion = game::use_script_named("sc_item_use_02");
    // The two refusals differ in what they leave behind. A value of the wrong form keeps what was
    // there, while a well-formed name or number that matches nothing clears the field. "yesterday"
    // is text but no clock time, so it counts as the wrong form; 1.5 is a number but no picture,
    // so it counts as unknown.
    const struct {
        const char* key;
        json value;
        SaveWrite result;
    } cases[] = {
        {"item1", 12, SaveWrite::wrong_type},  // a number where a name belongs
        {"item1", nullptr, SaveWrite::wrong_type},
        {"hero_lv", "5", SaveWrite::wrong_type},  // a name where a number belongs
        {"hero_lv", json::array({1, 2}), SaveWrite::wrong_type},
        {"item_atalho_sc_1", 3, SaveWrite::wrong_type},
        {"presente_time", "yesterday", SaveWrite::wrong_type},
        {"loja_shop_oferta_rank1", "sp_x", SaveWrite::wrong_type},
        {"item1", "ob_hero", SaveWrite::unknown_name},  // a kind, but no item
        {"item1", "no_such_thing", SaveWrite::unknown_name},
        {"item_atalho_sc_1", "sc_save_data", SaveWrite::unknown_name},  // a script outside the use scripts
        {"item_atalho_sp_1", "sp_no_such_picture", SaveWrite::unknown_name},
        {"loja_shop_oferta_rank1", 99999999, SaveWrite::unknown_name},
        {"loja_shop_oferta_rank1", 1.5, SaveWrite::unknown_name},
    };
    for (const auto& c : cases) {
        // The fields are filled again for each case, because an unknown name empties its field and
        // the next case must start from a value that can be seen to survive or go.
        global.item[1].item = sword;
        global.hero_lv = 5;
        global.item_atalho_sc[1] = potion;
        global.presente_time = "2000-01-01 00:00:00";
        EXPECT_EQ(key_named(c.key).write(c.value), c.result) << c.key << " " << c.value;
        // For item1, the number 12 is a wrong type and the sword stays; "ob_hero" is an unknown
        // name and the position becomes no_kind.
        const bool untouched = c.result == SaveWrite::wrong_type;
        const std::string key = c.key;
        if (key == "item1") {
            EXPECT_EQ(global.item[1].item, untouched ? sword : platform::no_kind);
        } else if (key == "hero_lv") {
            // Both hero_lv cases are wrong types, so the old level must stand whichever case runs.
            EXPECT_EQ(global.hero_lv, 5);
        } else if (key == "item_atalho_sc_1") {
            EXPECT_EQ(global.item_atalho_sc[1], untouched ? potion : &game::sc_null);
        } else if (key == "presente_time") {
            EXPECT_EQ(global.presente_time, "2000-01-01 00:00:00");
        }
    }
}

// Every saved number's start value lies in its range: a save of a new game, or of a reset, is whole.
TEST(SaveKeys, EveryRangeHoldsItsStartValueAndTheStartUpMapIsWhole) {
    test_support::TestWorld tw;
    const json start = game::start_up_save_map();
    // at() throws if the start map lacks a key, so this loop also proves that the map covers the
    // whole table.
    for (const game::SaveKey& k : game::save_keys())
        EXPECT_TRUE(game::holds_value(k, start.at(k.key))) << k.key << " " << start.at(k.key);
    EXPECT_EQ(game::save_map_problem(start), std::nullopt);
}

// No picture is 0 in the save, as the default map has it; -1, as builds before wrote it, is no picture too.
TEST(SaveKeys, AnOffersPictureOfZeroIsNoPicture) {
    test_support::TestWorld tw;
    const game::SaveKey& rank = key_named("loja_shop_oferta_rank3");
    const platform::SpriteId picture = tw.world->sprites().get("sp_load_icon");
    ASSERT_NE(picture, platform::no_sprite);
    // Since 0 in the save means no picture, a real picture numbered 0 could not be told from none,
    // and the last case would contradict the first.
    ASSERT_NE(picture, 0);
    const struct {
        json stored;
        platform::SpriteId loaded;
    } cases[] = {{0, platform::no_sprite}, {-1, platform::no_sprite}, {picture, picture}};
    for (const auto& c : cases) {
        // A filler that matches none of the expected results, so a write that reports success
        // without storing is noticed.
        global.loja_shop_oferta[3].picture = 12345;
        EXPECT_EQ(rank.write(c.stored), game::SaveWrite::stored) << c.stored;
        EXPECT_EQ(global.loja_shop_oferta[3].picture, c.loaded) << c.stored;
        // Both spellings of no picture come back as 0: a stored -1 loads as no_sprite and is read
        // out as 0.
        EXPECT_EQ(rank.read(), c.loaded == platform::no_sprite ? json(0) : json(picture)) << c.stored;
    }
}

// A file of an older format lacks the keys added after it; those take their start values. A file that says
// it is of the newer format must have them.
TEST(SaveKeys, AnOlderFormatLoadsWithTheAddedKeysAtTheirStartValues) {
    double first = 0, added = 0;
    // Builds a key over a local variable. The lambdas hold a reference to target, so the variable
    // must outlive the key; since is the format version from which a save must hold it.
    const auto number_key = [](const char* name, double& target, int since) {
        return game::SaveKey{name, SaveForm::number, {0, 100}, since, [&target] { return json(target); },
                             [&target](const json& v) {
                                 target = v.get<double>();
                                 return game::SaveWrite::stored;
                             }};
    };
    const std::vector<game::SaveKey> keys{number_key("first", first, 1), number_key("added", added, 2)};
    // The start values 1 and 7 differ from the 3 and 4 used in the maps, so a result shows where
    // it came from: {"first": 3} alone gives first 3 from the map and added 7 from here.
    const auto start_values = [] { return json{{"first", 1}, {"added", 7}}; };
    const struct {
        const char* what;
        json map;
        bool whole;
        double first, added;
    } cases[] = {
        {"version 1, without a version key", {{"first", 3}}, true, 3, 7},
        {"version 1, said", {{"first", 3}, {"save_format", 1}}, true, 3, 7},
        {"version 2 with its key", {{"first", 3}, {"added", 4}, {"save_format", 2}}, true, 3, 4},
        {"version 1 holding the later key", {{"first", 3}, {"added", 4}}, true, 3, 4},
        {"version 2 without its key", {{"first", 3}, {"save_format", 2}}, false, 0, 0},
        {"version 1 without its key", {{"added", 4}}, false, 0, 0},
        {"no version", {{"first", 3}, {"added", 4}, {"save_format", 1.5}}, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        first = added = 0;
        const std::optional<std::string> problem = game::save_map_problem(c.map, keys, {});
        EXPECT_EQ(!problem, c.whole) << problem.value_or("");
        // A map with a problem is not applied, so the zeros in those rows are never compared.
        if (!c.whole) continue;
        game::apply_save_map(c.map, keys, {}, start_values);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(added, c.added);
    }
    // A key dated later than the current version would not be demanded even of a save in the
    // current format.
    for (const game::SaveKey& k : game::save_keys()) EXPECT_LE(k.since, game::save_format_version) << k.key;
}

TEST(SaveKeys, OlderSavesKeysStillLoad) {
    global = game::Globals{};
    ASSERT_EQ(game::legacy_save_keys().size(), 2u);
    // The values are looked up by key with at(), so a legacy key without an entry here throws and
    // fails the test.
    const std::map<std::string, json> older{{"loja_equip_time", "2020-01-02 03:04:05"}, {"loja_equip_vidio", 4}};
    for (const game::SaveKey& k : game::legacy_save_keys()) {
        EXPECT_EQ(k.write(older.at(k.key)), game::SaveWrite::stored) << k.key;
    }
    EXPECT_EQ(global.loja_equip_time, "2020-01-02 03:04:05");
    EXPECT_EQ(global.loja_equip_vidio, 4);
}

}  // namespace
