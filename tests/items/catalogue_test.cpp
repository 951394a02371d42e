// The item catalogue read from data/items: every definition by its exact name with the values its tables and
// the equipment rules give, the name and mission tables, the selection globals, and broken data refused with
// its file and row.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/base_kinds.hpp"
#include "core/data_table.hpp"
#include "core/globals.hpp"
#include "core/translation.hpp"
#include "items/catalogue.hpp"
#include "items/item_data.hpp"
#include "items/item_icon.hpp"
#include "items/item_mission.hpp"
#include "items/item_select.hpp"
#include "items/use_scripts.hpp"
#include "tests/support/test_world.hpp"

namespace {

using game::ItemDefinition;
using Mods = std::vector<std::pair<std::string, double>>;

// Looks a definition up by name and throws when there is none, so a mistyped name fails its test
// with a message instead of reading through a null pointer. The reference is to the catalogue's
// own object, which lets a test compare addresses.
const ItemDefinition& def(const std::string& name) {
    const ItemDefinition* d = game::item_definition(game::item_key_named(name));
    if (!d) throw std::runtime_error("the catalogue has no " + name);
    return *d;
}

// Leaves out the unused modifier slots, those with neither kind nor value. A slot with just one of
// the two is kept, so half-written data shows up in the comparisons. The order of the slots is
// kept as well.
Mods mods_of(const ItemDefinition& d) {
    Mods out;
    for (const game::ItemModifier& m : d.mods)
        if (!m.kind.empty() || m.value != 0) out.emplace_back(m.kind, m.value);
    return out;
}

// Gives every test a world of its own. Reading the catalogue needs no room; a test that makes
// icons has to call start_room first.
class Catalogue : public ::testing::Test {
protected:
    test_support::TestWorld w;
    // An empty room to make icons in.
    void start_room() {
        w.memory_rooms["ro_item_test"] = test_support::TestWorld::empty_room("ro_item_test");
        w.world->start("ro_item_test");
    }
};

// The catalogue, the table of kinds and the lookup by name must agree on one key per item. Saves
// and rooms refer to items by name, so a name that led to another key would turn one item into
// another.
TEST_F(Catalogue, EveryDefinitionIsAKindBelowTheIconByItsExactName) {
    std::map<std::string, int> per_kind;
    std::set<int> keys;
    for (const ItemDefinition& d : game::item_catalogue()) {
        ++per_kind[d.type];
        EXPECT_EQ(game::item_key_named(d.name), d.key) << d.name;
        EXPECT_EQ(w.kinds.find_nameable(d.name), d.key) << d.name;
        EXPECT_TRUE(w.kinds.is_a(d.key, platform::kind<game::ob_item_icon_parent>())) << d.name;
        // The address is compared, not the contents: the lookup has to return the catalogue's own
        // entry.
        ASSERT_EQ(game::item_definition(d.key), &d) << d.name;
        // insert reports false for a key that is in the set already, so two definitions sharing a
        // key fail here.
        EXPECT_TRUE(keys.insert(d.key).second) << d.name;
    }
    // The six equipment kinds add up to 285 definitions, which is 57 pieces with five ranks each.
    // The rules test further down counts the same 57.
    const std::map<std::string, int> expected{{"use", 14},  {"mate", 75}, {"arma", 50}, {"elmo", 45}, {"armadura", 45},
                                              {"luva", 60}, {"ace", 40},  {"bota", 45}, {"missao", 25}};
    EXPECT_EQ(per_kind, expected);
    EXPECT_EQ(w.kinds.info(platform::kind<game::ob_item_icon_parent>()).parent, platform::kind<game::ob_render>());

    // Names the save or a room might hold that are no definition.
    for (const char* name : {"ob_item_arma_06_icon6", "ob_item_arma_06_icon1", "ob_item_arma_11_icon", "ob_item_arma_6_icon",
                             "OB_ITEM_USE_01_ICON", "ob_item_use_15_icon", "ob_item_mate_76_icon", "ob_item_arma_06",
                             "ob_item_icon_parent", "ob_null", "ob_item_missao_25", ""})
        EXPECT_EQ(game::item_key_named(name), platform::no_kind) << name;
    // Existing kinds that are no items, the icon family itself among them, give a null definition.
    // So do no_kind and a key beyond the last kind, which must not be used as an index unchecked.
    EXPECT_EQ(game::item_definition(platform::kind<game::ob_null>()), nullptr);
    EXPECT_EQ(game::item_definition(platform::no_kind), nullptr);
    EXPECT_EQ(game::item_definition(platform::kind<game::ob_item_icon_parent>()), nullptr);
    EXPECT_EQ(game::item_definition(w.kinds.find("ob_render")), nullptr);
    EXPECT_EQ(game::item_definition(static_cast<platform::KindId>(w.kinds.size()) + 5), nullptr);
}

// Definitions as the catalogue's tables and the equipment rules give them, with the exceptions.
struct Expected {
    const char* name;
    double compra, price, vidio, lv_max;
    Mods mods;
    // Zero means that the row does not check them. Ids start at 1, so no real id is lost by this.
    int item_id = 0, rank = 0;
};

TEST_F(Catalogue, DefinitionsHoldTheirTablesValues) {
    // The equipment rows can be worked out by hand. Rank 5 of arma 08 costs 9600 = 40 * 48 * 5,
    // sells for 9600 / 30 = 320 and has 9600 / 5 = 1920 as its ad-coin price. Its level limit is 5
    // * 5 = 25. Consumables, materials and missions follow no such formula and take their numbers
    // from their rows. Their limit is 2 throughout.
    const Expected cases[] = {
        {"ob_item_arma_06_icon", 240, 8, 0, 5, {}, 6, 1},
        {"ob_item_arma_04_icon", 960, 32, 192, 5, {}, 4, 1},
        {"ob_item_arma_01_icon2", 960, 32, 0, 10, {{"crit", 2}}, 1, 2},
        {"ob_item_arma_08_icon5", 9600, 320, 1920, 25, {{"spup", 7}, {"cure", 14}, {"cure", 21}, {"atk", 46}}, 8, 5},
        {"ob_item_arma_10_icon5", 12000, 400, 2400, 25, {{"crit", 20}, {"tec", 17}, {"tec", 40}, {"cure", 44}}, 10, 5},
        {"ob_item_arma_09_icon3", 6480, 216, 1296, 15, {{"tec", 16}, {"tec", 35}}, 9, 3},
        {"ob_item_elmo_01_icon2", 960, 32, 0, 10, {{"def", 4}}},
        {"ob_item_elmo_01_icon3", 1440, 48, 288, 15, {{"def", 2}, {"red", 2}}},
        {"ob_item_elmo_01_icon4", 1920, 64, 384, 20, {{"def", 4}, {"red", 2}, {"red", 4}}},
        {"ob_item_elmo_01_icon5", 2400, 80, 480, 25, {{"def", 4}, {"red", 2}, {"red", 4}, {"def", 6}}},
        {"ob_item_elmo_02_icon", 1440, 48, 0, 5, {}},
        {"ob_item_elmo_06_icon3", 5040, 168, 1008, 15, {{"crit", 12}, {"red", 20}}},
        {"ob_item_armadura_01_icon", 240, 8, 0, 5, {}},
        {"ob_item_armadura_01_icon3", 720, 24, 0, 15, {{"red", 2}, {"red", 2}}},
        {"ob_item_armadura_02_icon2", 960, 32, 0, 10, {{"def", 2}}},
        {"ob_item_armadura_02_icon3", 1440, 48, 288, 15, {{"def", 8}, {"def", 4}}},
        {"ob_item_armadura_02_icon4", 1920, 64, 384, 20, {{"def", 2}, {"def", 8}, {"red", 2}}},
        {"ob_item_armadura_02_icon5", 2400, 80, 480, 25, {{"def", 2}, {"def", 8}, {"red", 2}, {"red", 4}}},
        {"ob_item_armadura_06_icon5", 8400, 280, 1680, 25, {{"cure", 5}, {"cure", 11}, {"spup", 16}, {"def", 40}}},
        {"ob_item_armadura_09_icon", 2400, 80, 480, 5, {}},
        {"ob_item_armadura_09_icon5", 12000, 400, 2400, 25, {{"atk", 8}, {"atk", 50}, {"red", 20}, {"spup", 44}}},
        {"ob_item_luva_02_icon", 720, 24, 144, 5, {}},
        {"ob_item_luva_08_icon", 720, 24, 0, 5, {}},
        {"ob_item_luva_01_icon4", 960, 32, 0, 20, {{"crit", 2}, {"def", 2}, {"red", 2}}},
        {"ob_item_luva_01_icon5", 1200, 40, 0, 25, {{"crit", 2}, {"def", 2}, {"red", 2}, {"def", 2}}},
        {"ob_item_luva_05_icon5", 6000, 200, 1200, 25, {{"atk", 6}, {"crit", 18}, {"tec", 10}, {"tec", 12}}},
        {"ob_item_luva_12_icon", 2400, 80, 480, 5, {}, 12, 1},
        {"ob_item_ace_02_icon2", 960, 32, 0, 10, {{"def", 4}}},
        {"ob_item_ace_02_icon3", 1440, 48, 288, 15, {{"def", 4}, {"def", 6}}},
        {"ob_item_ace_04_icon3", 2160, 72, 432, 15, {{"red", 2}, {"red", 3}}},
        {"ob_item_ace_04_icon4", 2880, 96, 576, 20, {{"red", 2}, {"red", 6}, {"def", 4}}},
        {"ob_item_ace_04_icon5", 3600, 120, 720, 25, {{"red", 2}, {"red", 6}, {"def", 4}, {"def", 12}}},
        {"ob_item_ace_05_icon3", 2160, 72, 432, 15, {{"spup", 2}, {"spup", 3}}},
        {"ob_item_ace_05_icon4", 2880, 96, 576, 20, {{"spup", 2}, {"spup", 3}, {"tec", 4}}},
        {"ob_item_ace_05_icon5", 3600, 120, 720, 25, {{"spup", 2}, {"spup", 6}, {"tec", 4}, {"tec", 12}}},
        {"ob_item_ace_08_icon4", 5760, 192, 1152, 20, {{"cure", 4}, {"cure", 9}, {"cure", 13}}},
        {"ob_item_bota_01_icon5", 1200, 40, 0, 25, {{"def", 4}, {"cure", 1}, {"red", 1}, {"red", 2}}},
        {"ob_item_bota_05_icon", 1440, 48, 0, 5, {}},
        {"ob_item_bota_06_icon", 1680, 56, 336, 5, {}},
        {"ob_item_bota_06_icon2", 3360, 112, 672, 10, {{"tec", 40}}},
        {"ob_item_use_01_icon", 50, 20, 5, 2, {}, 1, 1},
        {"ob_item_use_02_icon", 250, 20, 0, 2, {}, 2, 1},
        {"ob_item_use_05_icon", 0, 5, 0, 2, {}, 5, 1},
        {"ob_item_use_14_icon", 0, 10, 0, 2, {}, 14, 5},
        {"ob_item_mate_01_icon", 0, 100, 0, 2, {}, 1, 3},
        {"ob_item_mate_40_icon", 100, 50, 10, 2, {}, 36, 2},
        {"ob_item_mate_47_icon", 200, 100, 15, 2, {}, 39, 3},
        {"ob_item_mate_53_icon", 0, 5, 0, 2, {}, 41, 3},
        {"ob_item_mate_66_icon", 40, 20, 0, 2, {}, 42, 1},
        {"ob_item_mate_69_icon", 0, 280, 15, 2, {}, 43, 3},
        {"ob_item_mate_70_icon", 0, 600, 0, 2, {}, 43, 4},
        {"ob_item_mate_72_icon", 150, 10, 0, 2, {}, 45, 2},
        {"ob_item_mate_73_icon", 240, 10, 0, 2, {}, 46, 3},
        {"ob_item_mate_75_icon", 0, 10, 0, 2, {}, 48, 5},
        {"ob_item_missao_01", 200, 0, 0, 2, {}, 1, 1},
        {"ob_item_missao_05", 2000, 0, 0, 2, {}, 1, 5},
        {"ob_item_missao_09", 800, 0, 0, 2, {}, 1, 4},
        {"ob_item_missao_11", 0, 0, 0, 2, {}, 2, 1},
        {"ob_item_missao_24", 0, 0, 0, 2, {}, 15, 1},
        {"ob_item_missao_bag", 200, 0, 0, 2, {}, 16, 1},
    };
    for (const Expected& e : cases) {
        SCOPED_TRACE(e.name);
        const ItemDefinition& d = def(e.name);
        EXPECT_EQ(d.item_compra, e.compra);
        EXPECT_EQ(d.item_price, e.price);
        EXPECT_EQ(d.item_compra_vidio, e.vidio);
        EXPECT_EQ(d.lv_max, e.lv_max);
        // The modifiers are compared in order, so the same pairs in other slots count as a
        // difference.
        EXPECT_EQ(mods_of(d), e.mods);
        // A row without an id skips the rank as well.
        if (e.item_id) {
            EXPECT_EQ(d.item_id, e.item_id);
            EXPECT_EQ(d.rank, e.rank);
        }
    }
}

// Rules every equipment definition follows, and the balance of the rank-5 modifiers by price class.
TEST_F(Catalogue, EquipmentFollowsTheSharedRules) {
    // Σ of the four rank-5 modifiers by price class, with the kinds or pieces that depart from the class.
    const std::map<double, double> balance{{6, 8}, {12, 16}, {18, 24}, {24, 34}, {30, 46}, {42, 72}};
    // A piece listed here is measured against its own total, and the class total is not consulted.
    // Arma 08 has 7 + 14 + 21 + 46 = 88. Elmo 01 is not listed and falls to its class of 12: 4 + 2
    // + 4 + 6 = 16.
    const std::map<std::string, double> balance_by_name{
        {"ob_item_arma_05_icon5", 58},     {"ob_item_elmo_02_icon5", 58},  {"ob_item_armadura_05_icon5", 58},
        {"ob_item_luva_03_icon5", 60},     {"ob_item_ace_08_icon5", 60},   {"ob_item_bota_05_icon5", 60},
        {"ob_item_arma_08_icon5", 88},     {"ob_item_elmo_07_icon5", 88},  {"ob_item_armadura_07_icon5", 88},
        {"ob_item_luva_10_icon5", 88},     {"ob_item_bota_07_icon5", 69},  {"ob_item_elmo_08_icon5", 101},
        {"ob_item_arma_09_icon5", 103},    {"ob_item_armadura_08_icon5", 103}, {"ob_item_luva_11_icon5", 103},
        {"ob_item_bota_08_icon5", 104},    {"ob_item_arma_10_icon5", 121}, {"ob_item_elmo_09_icon5", 122},
        {"ob_item_armadura_09_icon5", 122}, {"ob_item_luva_12_icon5", 122}, {"ob_item_bota_09_icon5", 122}};
    // The ranks whose modifiers are not "the rank below's plus one".
    const std::set<std::string> departures{"ob_item_elmo_01_icon3",     "ob_item_elmo_01_icon4", "ob_item_armadura_02_icon3",
                                           "ob_item_armadura_02_icon4", "ob_item_ace_04_icon4",  "ob_item_ace_05_icon5"};
    // pieces counts the rank-5 definitions and balanced those whose total was really compared.
    // Checking both at the end keeps the test from passing on a catalogue that has lost its
    // equipment.
    int pieces = 0, balanced = 0;
    const std::vector<ItemDefinition>& all = game::item_catalogue();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const ItemDefinition& d = all[i];
        // Items that are not equipment carry fixed values here and no modifiers. The equipment
        // rules below would not hold for them, so the loop moves on.
        if (!game::is_equipment_kind(d.type)) {
            EXPECT_EQ(d.lv_max, 2) << d.name;
            EXPECT_EQ(d.xp_max, 1) << d.name;
            EXPECT_EQ(d.atri_tipo, "") << d.name;
            EXPECT_TRUE(mods_of(d).empty()) << d.name;
            continue;
        }
        SCOPED_TRACE(d.name);
        // Steps back to rank 1 of the same piece: rank 4 at index i has its first rank at i - 3.
        // This needs the five ranks of a piece to stand side by side in rising order, which the
        // checks of rank and name below confirm.
        const ItemDefinition& first = all[i - static_cast<std::size_t>(d.rank - 1)];
        EXPECT_EQ(first.rank, 1);
        // Rank 1 has no number after its name; the higher ranks add theirs, as in icon2 to icon5.
        EXPECT_EQ(d.name, d.rank == 1 ? first.name : first.name + std::to_string(d.rank));
        // The id, class, minimum level and base attribute belong to the piece, so its five ranks
        // share them.
        EXPECT_EQ(d.item_id, first.item_id);
        EXPECT_EQ(d.cp, first.cp);
        EXPECT_EQ(d.lv_minimo, first.lv_minimo);
        EXPECT_EQ(d.atri_tipo, first.atri_tipo);
        EXPECT_EQ(d.atri_cp, first.atri_cp);
        EXPECT_EQ(std::fmod(d.cp, 6), 0);
        EXPECT_GE(d.lv_minimo, 2);
        EXPECT_LE(d.lv_minimo, 18);
        EXPECT_EQ(d.lv_max, 5 * d.rank);
        EXPECT_EQ(d.xp_max, 20);
        EXPECT_EQ(d.atri_base, d.atri_cp + 2);
        // The gold price grows with both class and rank: class 24 at rank 1 gives 40 * 24 = 960.
        EXPECT_EQ(d.item_compra, 40 * d.cp * d.rank);
        // Written as a product so that no division has to be rounded: 32 * 30 = 960.
        EXPECT_EQ(d.item_price * 30, d.item_compra);
        // The class-6 piece of each kind has no ad-coin price; every other piece has one from rank 3 on.
        if (d.cp == 6 || d.rank < 3) {
            // Below rank 3 the price is optional outside class 6, but where it exists it must
            // still be a fifth of the gold price. Arma 04 has 192 at rank 1 (960 / 5), while elmo
            // 02 has none at that rank.
            EXPECT_TRUE(d.item_compra_vidio == 0 || (d.cp != 6 && d.item_compra_vidio * 5 == d.item_compra));
        } else {
            EXPECT_EQ(d.item_compra_vidio * 5, d.item_compra);
        }
        const Mods mods = mods_of(d);
        // An ASSERT, because the code below takes the last modifier and may do so only when there
        // is one. Rank 1 has none, and each rank above it has one more.
        ASSERT_EQ(mods.size(), static_cast<std::size_t>(d.rank - 1));
        for (const auto& [kind, value] : mods) EXPECT_GT(value, 0) << kind;
        if (d.rank > 1) {
            // A rank normally repeats the modifiers of the rank below and adds one at the end:
            // luva 01 goes from crit 2, def 2, red 2 to the same three and def 2. At ace 05 rank 5
            // an earlier modifier changes too, from spup 3 to spup 6, so it is among the
            // departures.
            Mods below = mods_of(all[i - 1]);
            below.push_back(mods.back());
            // This works in both directions: a piece that departs without being listed fails, and
            // so does a listed piece that follows the rule after all.
            EXPECT_EQ(mods == below, !departures.count(d.name));
        }
        if (d.rank == 5) {
            ++pieces;
            double sum = 0;
            for (const auto& m : mods) sum += m.second;
            // The piece's own total goes first, and the class total is used when there is none.
            const auto own = balance_by_name.find(d.name);
            if (own != balance_by_name.end()) {
                EXPECT_EQ(sum, own->second);
                ++balanced;
            } else {
                // Stops with a readable message for a class without a total, where the at() below
                // would throw.
                ASSERT_TRUE(balance.count(d.cp)) << "no balance for class " << d.cp;
                EXPECT_EQ(sum, balance.at(d.cp));
                ++balanced;
            }
        }
    }
    EXPECT_EQ(pieces, 57);
    EXPECT_EQ(balanced, 57);
    // The class-24 piece is the one weapon; the classes whose total depends on the piece are all named above.
    for (const ItemDefinition& d : all)
        if (game::is_equipment_kind(d.type) && d.rank == 5 && !balance.count(d.cp)) {
            // Runs over the rank-5 pieces once more: a class with no total of its own is allowed
            // only if the piece is listed by name.
            EXPECT_TRUE(balance_by_name.count(d.name)) << d.name;
        }
    EXPECT_EQ(def("ob_item_arma_04_icon").cp, 24);
}

TEST_F(Catalogue, ConsumablesAndMaterials) {
    for (const ItemDefinition& d : game::item_catalogue()) {
        if (d.type == "use") {
            SCOPED_TRACE(d.name);
            const int n = d.item_id;
            // The name is rebuilt from the id with a leading zero below 10, so the id and the
            // number in the name cannot drift apart.
            EXPECT_EQ(d.name, (n < 10 ? "ob_item_use_0" : "ob_item_use_") + std::to_string(n) + "_icon");
            // Consumables from 10 on carry the shortcut block, and their ranks count up from
            // there: 10 has rank 1 and 14 has rank 5. The ones before them are all rank 1.
            EXPECT_EQ(d.item_atalho_block, n >= 10 ? 1 : 0);
            EXPECT_EQ(d.rank, n >= 10 ? n - 9 : 1);
            // Item 08 shares script 05; there is no script 08.
            const std::string script = "sc_item_use_" + std::string(n == 8 ? "05" : (n < 10 ? "0" : "") + std::to_string(n));
            // The definition holds a function pointer, and use_script_name turns it back into a
            // name that can be compared. Item 12 must give sc_item_use_12.
            EXPECT_EQ(game::use_script_name(d.sc_use), script);
        } else {
            // Items without a use hold the do-nothing script instead of a null pointer.
            EXPECT_EQ(d.sc_use, &game::sc_null) << d.name;
            EXPECT_EQ(d.item_atalho_block, 0) << d.name;
        }
        // Every gold price of a material is twice its sell price, but for 72 and 73.
        if (d.type == "mate" && d.item_compra > 0 && d.name != "ob_item_mate_72_icon" && d.name != "ob_item_mate_73_icon") {
            EXPECT_EQ(d.item_compra, 2 * d.item_price) << d.name;
        }
    }
}

// A recipe belongs to the material listed first. The second input does not carry it, though it may
// carry one of its own: mate 13 is the second input of mate 09's recipe and the first of another.
TEST_F(Catalogue, OnlyTheFirstInputCarriesItsRecipe) {
    struct Recipe {
        const char *first, *second, *result;
        double first_quant, second_quant;
    };
    const Recipe recipes[] = {
        {"ob_item_mate_09_icon", "ob_item_mate_13_icon", "ob_item_mate_01_icon", 1, 5},
        {"ob_item_mate_13_icon", "ob_item_mate_12_icon", "ob_item_mate_09_icon", 5, 1},
        {"ob_item_mate_22_icon", "ob_item_mate_21_icon", "ob_item_mate_28_icon", 5, 1},
        {"ob_item_mate_23_icon", "ob_item_mate_21_icon", "ob_item_mate_27_icon", 5, 1},
        {"ob_item_mate_24_icon", "ob_item_mate_21_icon", "ob_item_mate_29_icon", 5, 1},
        {"ob_item_mate_25_icon", "ob_item_mate_21_icon", "ob_item_mate_26_icon", 5, 1},
        {"ob_item_mate_30_icon", "ob_item_mate_05_icon", "ob_item_mate_21_icon", 2, 2},
        {"ob_item_mate_66_icon", "ob_item_mate_09_icon", "ob_item_mate_10_icon", 5, 1},
    };
    std::set<std::string> carriers;
    for (const Recipe& r : recipes) {
        SCOPED_TRACE(r.first);
        // Remembers who carries a recipe, so that the last loop can demand that nobody else does.
        carriers.insert(r.first);
        const ItemDefinition& d = def(r.first);
        EXPECT_TRUE(d.combinar);
        EXPECT_EQ(d.recipe.second, game::item_key_named(r.second));
        EXPECT_EQ(d.recipe.result, game::item_key_named(r.result));
        EXPECT_EQ(d.recipe.first_quant, r.first_quant);
        EXPECT_EQ(d.recipe.second_quant, r.second_quant);
        EXPECT_EQ(d.recipe.result_quant, 1);
    }
    // Mate 26 is the result of the recipe that mate 25 carries.
    EXPECT_EQ(def("ob_item_mate_26_icon").rank, 2);  // "Barra de ferro" shows rank 2 when combined
    // Covers the whole catalogue, including second inputs such as mate 21, which four of the
    // recipes use and which carries none.
    for (const ItemDefinition& d : game::item_catalogue())
        if (!carriers.count(d.name)) {
            EXPECT_FALSE(d.combinar) << d.name;
            EXPECT_EQ(d.recipe.second, platform::no_kind) << d.name;
            EXPECT_EQ(d.recipe.result, platform::no_kind) << d.name;
        }
}

TEST_F(Catalogue, NameTablesHoldTheirEntriesAndBlanks) {
    struct Table {
        const std::vector<std::string>* name;
        const std::vector<std::string>* desc;
        std::size_t entries;
        // The indices that exist in the table but have no text.
        std::set<std::size_t> blank;
    };
    const game::Globals& g = game::global;
    // Gaps in the numbering of the materials' texts. The definitions may still point at them, as
    // mate 06 does below, and then show a blank title.
    std::set<std::size_t> mate_blank{6, 7, 11, 14, 15, 16, 17, 18, 19, 20, 35, 40, 41, 44, 45, 46, 47, 48};
    const Table tables[] = {
        {&g.item_use_name, &g.item_use_desc, 14, {10, 11, 12, 13, 14}},
        {&g.item_mate_name, &g.item_mate_desc, 48, mate_blank},
        {&g.item_arma_name, &g.item_arma_desc, 10, {}},
        {&g.item_elmo_name, &g.item_elmo_desc, 9, {}},
        {&g.item_armadura_name, &g.item_armadura_desc, 9, {}},
        {&g.item_luva_name, &g.item_luva_desc, 12, {}},
        {&g.item_ace_name, &g.item_ace_desc, 8, {}},
        {&g.item_bota_name, &g.item_bota_desc, 9, {}},
        {&g.item_missao_name, &g.item_missao_desc, 16, {16}},
    };
    for (const Table& t : tables) {
        // One more than the number of entries: index 0 is unused, so an item id serves as the
        // index without subtracting 1. An ASSERT, because the loop below reads up to the last
        // entry.
        ASSERT_EQ(t.name->size(), t.entries + 1);
        ASSERT_EQ(t.desc->size(), t.entries + 1);
        for (std::size_t i = 1; i <= t.entries; ++i) {
            SCOPED_TRACE((*t.name)[i] + " at " + std::to_string(i));
            const bool blank = t.blank.count(i) > 0;
            // A blank is a single space, not an empty string, and it stands in the name and the
            // description together.
            EXPECT_EQ((*t.name)[i] == " ", blank);
            EXPECT_EQ((*t.desc)[i] == " ", blank);
            EXPECT_FALSE((*t.name)[i].empty());
            // The placeholder must not be left in a stored description, where the player would
            // read it.
            EXPECT_EQ((*t.desc)[i].find("{a}"), std::string::npos);
        }
    }
    // Every definition's index lies inside its kind's table.
    const std::map<std::string, const Table*> by_type{
        {"use", &tables[0]},  {"mate", &tables[1]}, {"arma", &tables[2]}, {"elmo", &tables[3]}, {"armadura", &tables[4]},
        {"luva", &tables[5]}, {"ace", &tables[6]},  {"bota", &tables[7]}, {"missao", &tables[8]}};
    // An id outside its table would read past the end when the item is shown, so every definition
    // is held against the size of the table for its own kind.
    for (const ItemDefinition& d : game::item_catalogue()) {
        EXPECT_GE(d.item_id, 1) << d.name;
        EXPECT_LE(static_cast<std::size_t>(d.item_id), by_type.at(d.type)->entries) << d.name;
    }
    // Several materials share one text through a common id: mate 40 has id 36, as its row in the
    // table of values shows. The number in the name is therefore not the index into the table.
    const std::pair<const char*, const char*> shown[] = {
        {"ob_item_mate_36_icon", "Fragmento da vitalidade"}, {"ob_item_mate_40_icon", "Fragmento da vitalidade"},
        {"ob_item_mate_44_icon", "Fragmento da vitalidade"}, {"ob_item_mate_48_icon", "Fragmento da vitalidade"},
        {"ob_item_mate_54_icon", "Fragmento da vitalidade"}, {"ob_item_mate_60_icon", "Fragmento da vitalidade"},
        {"ob_item_mate_43_icon", "Fragmento da vontade"},    {"ob_item_mate_67_icon", "Livro de habilidades"},
        {"ob_item_mate_70_icon", "Livro de habilidades"},    {"ob_item_mate_06_icon", " "},
        {"ob_item_mate_52_icon", " "},                       {"ob_item_mate_71_icon", " "},
        {"ob_item_mate_66_icon", "Pele de aninal"},          {"ob_item_use_08_icon", "Abóbora"},
    };
    for (const auto& [name, title] : shown) {
        const ItemDefinition& d = def(name);
        const auto& table = d.type == "use" ? g.item_use_name : g.item_mate_name;
        EXPECT_EQ(table.at(static_cast<std::size_t>(d.item_id)), title) << name;
    }
    // A higher rank keeps the id of its piece, so rank 3 shows the same name as rank 1.
    EXPECT_EQ(g.item_luva_name.at(static_cast<std::size_t>(def("ob_item_luva_12_icon3").item_id)), "Manopla desbravadora");
    EXPECT_EQ(g.item_elmo_name.at(5), "chapéu de caçador");
}

TEST_F(Catalogue, MissionTableHoldsTheHunts) {
    const game::Globals& g = game::global;
    // Both lists begin with entry 2, the first hunt, so entry n is read at n - 2. Entry 4 needs 5
    // kills of Big Pig.
    const double kills[] = {30, 15, 5, 25, 50, 30, 12, 5, 15, 50, 10, 10, 50, 10};
    const char* const targets[] = {"Vudadur", "Bode",  "Big Pig", "Vudadur roxo", "Morcego", "Inkiki",  "Gobim",
                                   "Vudadur Forte", "Planta venenosas", "Abelha", "Vespão", "Colmeia", "Piranha",
                                   "Peixe Elétrico"};
    // Sixteen entries and the unused index 0.
    ASSERT_EQ(g.item_missao_tipo.size(), 17u);
    for (std::size_t entry = 2; entry <= 15; ++entry) {
        SCOPED_TRACE(entry);
        EXPECT_EQ(g.item_missao_tipo[entry], "cacada");
        EXPECT_EQ(g.item_missao_objetivo[entry], targets[entry - 2]);
        EXPECT_EQ(g.item_missao_hunt[entry], 0);
        EXPECT_EQ(g.item_missao_hunt_max[entry], kills[entry - 2]);
        const platform::KindId item = g.item_missao_hunt_item[entry];
        ASSERT_NE(game::item_definition(item), nullptr);
        // Hunt items are numbered 9 above their entry: entry 2 belongs to ob_item_missao_11 and
        // entry 15 to ob_item_missao_24. The id in the definition leads back to the entry, so the
        // link is checked both ways.
        EXPECT_EQ(game::item_definition(item)->name, "ob_item_missao_" + std::to_string(entry + 9));
        EXPECT_EQ(game::item_definition(item)->item_id, static_cast<int>(entry));
    }
    // The first and the last entry are no hunts: they need no kills and name ob_null as their
    // item.
    for (std::size_t entry : {1u, 16u}) {
        EXPECT_EQ(g.item_missao_tipo[entry], "coleta");
        EXPECT_EQ(g.item_missao_hunt_max[entry], 0);
        EXPECT_EQ(g.item_missao_hunt_item[entry], platform::kind<game::ob_null>());
    }
    EXPECT_EQ(g.item_missao_name[1], "Manual de fabricação de equipamento");
    EXPECT_EQ(g.item_missao_name[15], "Protetor das águas");
}

// What selecting an icon puts into the selection and description globals.
TEST_F(Catalogue, SelectingAnIconFillsTheDescription) {
    // The icons made below need a running room.
    start_room();
    struct Case {
        const char* name;
        double linguage;
        const char *title, *kind_line;
    };
    const Case cases[] = {
        {"ob_item_elmo_01_icon", game::language_portuguese, "Elmo do recruta", "Elmo rank comum"},
        {"ob_item_luva_03_icon4", game::language_portuguese, "Manoplas reluzente", "Luvas rank épico"},
        {"ob_item_luva_03_icon4", game::language_english, "Manoplas reluzente", "Gloves Epic"},
        {"ob_item_arma_03_icon5", game::language_english, "Espada de caça", "Weapon Legendary"},
        {"ob_item_use_01_icon", game::language_english, "Poção Vermelha", "Consumível"},
        {"ob_item_mate_44_icon", game::language_portuguese, "Fragmento da vitalidade", "Material"},
        {"ob_item_use_12_icon", game::language_portuguese, " ", "Consumível"},
        {"ob_item_missao_05", game::language_portuguese, "Manual de fabricação de equipamento", ""},
        {"ob_item_missao_13", game::language_portuguese, "Punhos perigosos!", ""},
        {"ob_item_missao_bag", game::language_portuguese, " ", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.linguage == game::language_english ? " in English" : ""));
        // The language is set before inittranslations runs, and both happen before the icon is
        // selected, so that the texts are looked up in the language of this case.
        game::global.linguage = c.linguage;
        game::inittranslations();
        // Missions have no kind line. The leftover text shows that selecting one empties the field
        // and does not just leave it alone.
        game::global.item_select_desc_tipo = "left over";
        auto* icon = static_cast<game::ob_item_icon_parent*>(
            w.world->create(game::item_key_named(c.name), 0, 0, "Instances"));
        ASSERT_NE(icon, nullptr);
        // A slot different from the default shows that the number is taken over from the icon.
        icon->slot = 7;
        game::item_select_ifo(*icon);
        EXPECT_EQ(game::global.item_select, game::item_key_named(c.name));
        EXPECT_EQ(game::global.item_select_tipo, icon->def().type);
        EXPECT_EQ(game::global.item_select_slot, 7);
        // The title stays as it is stored in English too; in the equipment cases the language
        // shows in the kind line, where rank 4 reads "rank épico" in one language and "Epic" in
        // the other.
        EXPECT_EQ(game::global.item_desc_title, c.title);
        EXPECT_EQ(game::global.item_select_desc_tipo, c.kind_line);
        w.world->destroy(*icon);
    }
    // Weapon 3's description is stored in English; the others are Portuguese sources with an English row.
    EXPECT_EQ(game::global.item_arma_desc.at(3).rfind("A light", 0), 0u);
    // From here on, a text that comes back unchanged is taken to have no English row. Blanks are
    // skipped, and so is the description that is stored in English already.
    game::global.linguage = game::language_english;
    game::inittranslations();
    for (const auto* table : {&game::global.item_use_name, &game::global.item_arma_name, &game::global.item_bota_desc,
                              &game::global.item_missao_name})
        for (std::size_t i = 1; i < table->size(); ++i)
            if ((*table)[i] != " " && (*table)[i].rfind("A light", 0) != 0) {
                EXPECT_NE(game::text((*table)[i]), (*table)[i]) << (*table)[i] << " has no English row";
            }
    // The language is global and would otherwise carry over into later tests.
    game::global.linguage = game::language_portuguese;
}

TEST_F(Catalogue, AFreshIconHoldsItsDefinitionsDefaults) {
    start_room();
    // The layer is set before the icons are made, because a new icon takes over the layer that is
    // current at that moment.
    game::global.menu_layer = 3;
    struct Case {
        const char* name;
        double atri_base;
        // Whether timer 10 is set at creation, which is so for a material that carries a recipe.
        // Mate 13 carries one; mate 12 is just a second input and gets no timer.
        bool combine_timer;
    };
    const Case cases[] = {
        {"ob_item_elmo_06_icon3", 16, false},  // 14 + 2, without the rank: the creators set it from the level
        {"ob_item_luva_01_icon5", 2, false},
        {"ob_item_mate_13_icon", 0, true},
        {"ob_item_mate_12_icon", 0, false},
        {"ob_item_use_03_icon", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* icon = static_cast<game::ob_item_icon_parent*>(
            w.world->create(game::item_key_named(c.name), 0, 0, "Instances"));
        ASSERT_NE(icon, nullptr);
        // The icon points at the catalogue's entry instead of holding a copy, so the addresses are
        // equal.
        EXPECT_EQ(&icon->def(), &def(c.name));
        EXPECT_EQ(icon->lv, 1);
        EXPECT_EQ(icon->xp, 0);
        // The base without any share for rank or level: luva 01 has 2 even at rank 5, because its
        // class part is 0.
        EXPECT_EQ(icon->atri_base, c.atri_base);
        EXPECT_EQ(icon->menu_layer, 3);
        // 1 means that the timer runs out with the next step, and -1 that it is stopped.
        EXPECT_EQ(icon->alarm[10], c.combine_timer ? 1 : -1);
        w.world->destroy(*icon);
    }
    // The family itself is no item: an instance of it goes at once.
    platform::Instance* bare = w.world->create(platform::kind<game::ob_item_icon_parent>(), 0, 0, "Instances");
    // Either outcome will do: creation may return nothing, or an instance that is already gone.
    EXPECT_TRUE(bare == nullptr || !bare->alive());
}

TEST_F(Catalogue, AHuntCompletesWhenItsKillsReachTheNeed) {
    start_room();
    // The count is written before the icon is made, because the icon reads it at creation. Item 13
    // belongs to entry 4 of the mission table.
    game::global.item_missao_hunt[4] = 3;  // "Punhos perigosos!" needs 5
    auto* hunt = static_cast<game::ob_item_missao_icon*>(
        w.world->create(game::item_key_named("ob_item_missao_13"), 0, 0, "Instances"));
    ASSERT_NE(hunt, nullptr);
    EXPECT_EQ(hunt->missao_tipo, "cacada");
    EXPECT_EQ(hunt->missao_objetivo, "Big Pig");
    EXPECT_EQ(hunt->missao_hunt, 3);
    EXPECT_EQ(hunt->missao_hunt_max, 5);
    // The step is called directly, so no other event of a frame can affect the result. With 3 of 5
    // kills the hunt stays open.
    hunt->on_step();
    EXPECT_EQ(hunt->missao_completa, 0);
    // The global count rises after the icon has taken its 3, so the step has to look at the global
    // again. Reaching the need exactly is enough.
    game::global.item_missao_hunt[4] = 5;
    hunt->on_step();
    EXPECT_EQ(hunt->missao_completa, 1);
    auto* order = static_cast<game::ob_item_missao_icon*>(
        w.world->create(game::item_key_named("ob_item_missao_02"), 0, 0, "Instances"));
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->missao_tipo, "coleta");
    // This mission needs 0 kills, so a bare comparison of count and need would complete it at
    // once. The step must treat kills as a goal for hunts only.
    order->on_step();
    EXPECT_EQ(order->missao_completa, 0);
}

// A copy of the shipped item tables with one file changed; what reading it says.
class BrokenItemData : public ::testing::Test {
protected:
    // A directory made for this test, so the shipped tables are never edited.
    std::filesystem::path dir = test_support::unique_temp_dir("broken_item_data");
    // Deletes whatever an earlier copy left and copies the shipped tables again. The test also
    // calls it itself before each case, so that one case's damage does not reach the next.
    void SetUp() override {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "items");
        for (const auto& f : std::filesystem::directory_iterator(std::string(GAME_DATA_DIR) + "/items"))
            std::filesystem::copy_file(f.path(), dir / "items" / f.path().filename());
    }
    // The error_code form does not throw, so a directory that cannot be removed does not fail the
    // test.
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    // Reads one copied table, lets the case edit it and writes it back. A failed ASSERT leaves
    // this function only, not the test that called it.
    void change(const std::string& file, const std::function<void(nlohmann::json&)>& edit) {
        const std::string path = (dir / "items" / file).string();
        std::string error;
        std::optional<nlohmann::json> j = game::data::read_json_file(path, error);
        ASSERT_TRUE(j) << error;
        edit(*j);
        // The stream is a temporary that closes at the end of this statement, so the whole text is
        // on disk before the reader opens the file.
        std::ofstream(path) << j->dump();
    }
};

TEST_F(BrokenItemData, IsRefusedWithItsFileAndRow) {
    game::ItemData shipped;
    std::string error;
    // The shipped tables must read without an error first. Only then does a refusal below prove
    // anything about the edit.
    ASSERT_TRUE(game::read_item_data(GAME_DATA_DIR, shipped, error)) << error;
    struct Case {
        const char* file;
        std::function<void(nlohmann::json&)> edit;
        // A part of the message, long enough to pin down the row and the rule that was broken.
        const char* says;
    };
    // Every edit breaks a single rule. Rows in the messages count from 1 while the edits index
    // from 0, so consumables[2] is reported as row 3. Some edits break a rule across rows: without
    // the third mission the entries run 1, 2, 4, and row 3 no longer holds entry 3. Others leave a
    // list too short, such as rank_mods of rank 3 with one modifier where two are due.
    const Case cases[] = {
        {"consumables.json", [](auto& j) { j["consumables"][2]["sc_use"] = "sc_item_use_08"; },
         "consumables.json: consumables row 3: sc_use 'sc_item_use_08' is not one of the use scripts"},
        {"consumables.json", [](auto& j) { j["consumables"][0]["sc_use"] = "sc_null"; }, "row 1: sc_use 'sc_null'"},
        {"consumables.json", [](auto& j) { j["consumables"][1]["rank"] = 6; }, "row 2: rank is above 5"},
        {"materials.json", [](auto& j) { j["materials"][4]["name"] = "ob_item_mate_04_icon"; },
         "row 5: ob_item_mate_04_icon has a row already"},
        {"materials.json", [](auto& j) { j["materials"][0]["preco"] = 3; }, "row 1: 'preco' is not a key"},
        {"recipes.json", [](auto& j) { j["recipes"][6]["second"] = "ob_item_use_01_icon"; },
         "recipes row 7: second 'ob_item_use_01_icon' is not a material"},
        {"recipes.json", [](auto& j) { j["recipes"][1]["first"] = "ob_item_mate_09_icon"; },
         "row 2: ob_item_mate_09_icon carries a recipe already"},
        {"equipment.json", [](auto& j) { j["equipment"][0]["mods"][1][0] = "crit%"; },
         "equipment row 1: modifier kind 'crit%' is not one of the known names"},
        {"equipment.json", [](auto& j) { j["equipment"][3]["atri_tipo"] = "spup"; }, "row 4: atri_tipo 'spup'"},
        {"equipment.json", [](auto& j) { j["equipment"][5]["kind"] = "capa"; }, "row 6: kind 'capa' is not an equipment kind"},
        {"equipment.json", [](auto& j) { j["equipment"][2]["mods"].erase(3); }, "row 3: mods does not hold the four"},
        {"equipment.json", [](auto& j) { j["equipment"][2]["mods"][0][1] = 0; }, "row 3: a modifier's value is not"},
        {"equipment.json", [](auto& j) { j["equipment"][2]["ad_coin_ranks"] = {3, 6}; }, "row 3: ad_coin_ranks holds"},
        {"equipment.json", [](auto& j) { j["equipment"][11]["rank_mods"]["3"].erase(1); },
         "row 12: rank_mods of rank 3 does not hold 2 modifiers"},
        {"equipment.json", [](auto& j) { j["equipment"][11]["rank_mods"]["1"] = nlohmann::json::array(); },
         "row 12: rank_mods names '1'"},
        {"equipment.json", [](auto& j) { j["equipment"][1]["number"] = 6; }, "row 2: arma 6 has a row already"},
        {"names.json", [](auto& j) { j["tables"][0]["named"][0]["index"] = 15; }, "tables row 1: index is above 14"},
        {"names.json", [](auto& j) { j["tables"][2]["named"][1]["index"] = 1; }, "tables row 3: entry 1 is named twice"},
        {"names.json", [](auto& j) { j["tables"][3]["named"][0]["name"] = ""; }, "tables row 4: name is not a non-empty"},
        {"names.json", [](auto& j) { j["rank_words"].erase(4); }, "rank_words has no word for rank 5"},
        {"missions.json", [](auto& j) { j["missions"][3]["hunt_item"] = "ob_item_missao_12"; },
         "missions entry 4 names hunt_item ob_item_missao_12"},
        {"missions.json", [](auto& j) { j["missions"][0].erase("tipo"); }, "missions row 1: has no tipo"},
        {"missions.json", [](auto& j) { j["missions"][0]["objetivo"] = "Bode"; }, "row 1: objetivo goes with the hunts, and only there"},
        {"missions.json", [](auto& j) { j["missions"][1].erase("gold"); }, "row 2: gold goes with the hunts"},
        {"missions.json", [](auto& j) { j["missions"][2]["xp"] = -5; }, "row 3: xp"},
        {"missions.json", [](auto& j) { j["missions"].erase(2); }, "row 3: entries are not 1, 2, 3"},
        {"missions.json", [](auto& j) { j["definitions"][0]["entry"] = 17; }, "definitions row 1: entry is above 16"},
        {"missions.json", [](auto& j) { j.erase("definitions"); }, "definitions is missing or has no rows"},
        {"drops.json", [](auto& j) { j["equipment_drops"][4]["piece"] = "ob_item_arma_99_icon"; },
         "drops.json: equipment_drops row 5: piece 'ob_item_arma_99_icon' is not an equipment piece"},
        {"drops.json", [](auto& j) { j["equipment_drops"][3]["piece"] = "ob_item_mate_01_icon"; },
         "row 4: piece 'ob_item_mate_01_icon' is not an equipment piece"},
        {"drops.json", [](auto& j) { j["equipment_drops"][1]["rank"] = 6; }, "equipment_drops row 2: rank is above 5"},
        {"drops.json", [](auto& j) { j["equipment_drops"][2]["kind"] = "ob_item_arma_06"; },
         "row 3: ob_item_arma_06 has a row already"},
        {"drops.json", [](auto& j) { j["equipment_drops"][0].erase("rank"); }, "row 1: has no rank"},
        {"drops.json", [](auto& j) { j["equipment_drops"][0]["rnak"] = 1; }, "row 1: 'rnak' is not a key"},
        {"craft_orders.json", [](auto& j) { j["orders"][2]["material_1"] = "ob_item_use_01_icon"; },
         "craft_orders.json: orders row 3: material_1 'ob_item_use_01_icon' is not a material"},
        {"craft_orders.json", [](auto& j) { j["orders"][0]["name"] = "ob_item_missao_11"; },
         "orders row 1: ob_item_missao_11 is no craft order's definition"},
        {"craft_orders.json", [](auto& j) { j["orders"][10]["pool"] = true; },
         "orders row 11: an order of bag capacity is in the pool"},
        {"craft_orders.json", [](auto& j) { j["orders"][4]["needed_2"] = 0; }, "orders row 5: needed_2 is"},
        {"craft_orders.json", [](auto& j) { j["orders"][1]["material_2"] = "ob_item_mate_26_icon"; },
         "orders row 2: both materials are ob_item_mate_26_icon"},
        {"craft_orders.json", [](auto& j) { j["orders"][5]["products"] = "wood"; },
         "orders row 6: products 'wood' is not one of the known names"},
        {"craft_orders.json", [](auto& j) { j["orders"].erase(9); }, "orders has no row for the craft order ob_item_missao_10"},
        {"craft_orders.json", [](auto& j) { j["products"][3]["piece"] = "ob_item_arma_01_icon2"; },
         "products row 4: piece 'ob_item_arma_01_icon2' is not an equipment piece"},
        {"craft_orders.json", [](auto& j) { j["products"][1]["piece"] = "ob_item_arma_01_icon"; },
         "products row 2: ob_item_arma_01_icon is in the metal list already"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        // Restores all the tables before the edit, so the error can come from this case alone.
        SetUp();
        change(c.file, c.edit);
        game::ItemData read;
        // Puts something into the result beforehand. If it started out empty, the check for
        // emptiness below would pass even when the reader left the caller's data alone.
        read.consumables.resize(1);
        // An old message must not be able to satisfy this case.
        error.clear();
        EXPECT_FALSE(game::read_item_data(dir.string(), read, error));
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        // The message names the full path, so a fault can be traced to the directory that was read
        // and not just to a file name.
        EXPECT_NE(error.find((dir / "items" / c.file).string()), std::string::npos) << error;
        EXPECT_TRUE(read.consumables.empty() && read.equipment.empty());  // never half read
    }
    // A table that is absent altogether. The directory still holds the last case's edit to
    // craft_orders.json, yet the missing recipes.json is what gets reported.
    std::filesystem::remove(dir / "items" / "recipes.json");
    EXPECT_FALSE(game::read_item_data(dir.string(), shipped, error));
    EXPECT_NE(error.find("recipes.json: it cannot be read"), std::string::npos) << error;
}

}  // namespace
