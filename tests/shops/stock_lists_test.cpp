// The smith's equipment offers and the mission board's hunts, drawn with a seeded random source: what a restock
// may hold, how often each tier and kind comes, and the stock table's refusals.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "core/data_table.hpp"
#include "core/globals.hpp"
#include "items/catalogue.hpp"
#include "shops/stock_list_table.hpp"
#include "shops/stock_lists.hpp"
#include "tests/items/icon_fixture.hpp"

namespace {

using game::global;
using icon_test::IconFixture;

// A piece's rank-1 name, whatever tier the offer is.
std::string family_of(const game::ItemDefinition& d) {
    // Cuts whatever follows the last "_icon", so the tiers of one piece compare equal. For
    // ob_item_arma_02_icon the match is at 15 and the first 20 characters are kept. The name has
    // to contain "_icon": without it, npos + 5 wraps round to 4 and a meaningless stub comes back.
    const std::size_t at = d.name.rfind("_icon");
    return d.name.substr(0, at + 5);
}

// The fixed seed makes the counted draws repeatable. Both progress flags start at 0, so a test
// sees the smallest lists until it raises one of them.
struct StockLists : IconFixture {
    StockLists() {
        w.random().seed(2024);
        global.cena[2] = 0;
        global.bos_s1_1_complete = 0;
    }
};

// Over many restocks: five kinds each time, each kind left out about one time in six, the tiers at their odds,
// never tier 5 and never a piece the smith does not offer.
TEST_F(StockLists, EquipmentOffersFollowTheirOdds) {
    // 6000 restocks give 30000 offers. Each kind should be left out about 1000 times, give or take
    // 120, and a tier may be off by one percentage point, or 300 offers.
    constexpr int restocks = 6000;
    const std::set<std::string> never(game::stock_list_table().never_offered.begin(),
                                      game::stock_list_table().never_offered.end());
    std::map<std::string, int> left_out;
    std::map<int, int> tiers;
    for (int n = 0; n < restocks; ++n) {
        // Starts with the six kinds and strikes out each offer's kind. A second offer of the same
        // kind erases nothing and returns 0, and after five different ones the single name left is
        // the kind that was left out.
        std::set<std::string> kinds{"arma", "elmo", "armadura", "ace", "bota", "luva"};
        for (const platform::KindId offer : game::draw_equipment_offers()) {
            const game::ItemDefinition* d = game::item_definition(offer);
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(kinds.erase(d->type), 1u) << "two offers of the kind " << d->type;
            EXPECT_FALSE(never.count(family_of(*d))) << d->name;
            tiers[d->rank] += 1;
        }
        // An assertion that stops the test, because reading begin() of an empty set below would be
        // undefined.
        ASSERT_EQ(kinds.size(), 1u);
        left_out[*kinds.begin()] += 1;
    }
    for (const auto& [kind, times] : left_out) EXPECT_NEAR(times, restocks / 6.0, 120) << kind;
    EXPECT_EQ(left_out.size(), 6u);
    struct Odds {
        int tier;
        double percent;
    };
    // The figures add up to 100 and fit chances taken in turn from the top: 7 for tier 4, then 13
    // percent of the remaining 93 is 12.09, then 27 percent of the remaining 80.91 is 21.8457, and
    // tier 1 takes the 59.0643 left.
    const Odds odds[] = {{1, 59.0643}, {2, 21.8457}, {3, 12.09}, {4, 7}, {5, 0}};
    for (const Odds& o : odds)
        EXPECT_NEAR(100.0 * tiers[o.tier] / (restocks * 5), o.percent, 1.0) << "tier " << o.tier;
}

// The second region's briefing widens each kind's list; before it, a weapon is one of the first five.
TEST_F(StockLists, TheBriefingAddsTheSecondPartOfEachList) {
    // The value of the progress flag and the exact set of weapons that may turn up under it. The
    // second part adds 08, 09 and 10, so 06 and 07 stay out in both cases.
    struct Case {
        double cena_2;
        std::set<std::string> weapons;
    };
    const Case cases[] = {
        {0, {"ob_item_arma_01_icon", "ob_item_arma_02_icon", "ob_item_arma_03_icon", "ob_item_arma_04_icon",
             "ob_item_arma_05_icon"}},
        {1, {"ob_item_arma_01_icon", "ob_item_arma_02_icon", "ob_item_arma_03_icon", "ob_item_arma_04_icon",
             "ob_item_arma_05_icon", "ob_item_arma_08_icon", "ob_item_arma_09_icon", "ob_item_arma_10_icon"}},
    };
    for (const Case& c : cases) {
        global.cena[2] = c.cena_2;
        // With a weapon in about five of six restocks, 1500 of them give some 1250 weapons, enough
        // for all eight to appear. Sets are compared whole, so a missing weapon fails as well as
        // an extra one.
        std::set<std::string> seen;
        for (int n = 0; n < 1500; ++n)
            for (const platform::KindId offer : game::draw_equipment_offers())
                if (game::item_definition(offer)->type == "arma") seen.insert(family_of(*game::item_definition(offer)));
        EXPECT_EQ(seen, c.weapons) << "cena[2] " << c.cena_2;
    }
}

TEST_F(StockLists, TheEquipmentListFillsTheOffersAndClearsTheirMarks) {
    for (int i = 1; i <= 5; ++i) global.loja_equip_compra[i] = 1;
    global.craft_missao_complete = 5;
    // The list function needs an instance to set its timer on; this one merely carries the alarm.
    platform::Instance* step = w.create_depth(platform::kind<game::ob_render>(), 0, 0, 0);
    game::sc_loja_equip_list(*step);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_NE(game::item_definition(global.loja_equip_oferta[i]), nullptr) << i;
        EXPECT_EQ(global.loja_equip_compra[i], 0) << i;
    }
    EXPECT_EQ(global.craft_missao_complete, 0);
    // The list does not finish its caller itself. It starts a two-frame timer on the instance it
    // was given.
    EXPECT_EQ(step->alarm[game::equip_list_timer], 2);
}

// Before the first boss the board always holds the same five hunts, reordered; after it, five of fourteen.
TEST_F(StockLists, TheBoardDrawsFiveHuntsFromItsPool) {
    std::set<std::string> first_five;
    for (int i = 11; i <= 15; ++i) first_five.insert("ob_item_missao_" + std::to_string(i));
    // Keeps whole draws in their order, so the same five hunts in another order count as a new
    // entry. Five hunts have 120 orders, and 200 draws should reach well over 50 of them.
    std::set<std::vector<platform::KindId>> orders;
    for (int n = 0; n < 200; ++n) {
        const auto offers = game::draw_hunt_offers();
        std::set<std::string> names;
        for (const platform::KindId k : offers) names.insert(game::item_definition(k)->name);
        EXPECT_EQ(names, first_five);
        orders.insert(std::vector<platform::KindId>(offers.begin(), offers.end()));
    }
    EXPECT_GT(orders.size(), 50u) << "the five are shuffled";

    global.bos_s1_1_complete = 1;
    // 4200 draws of five out of fourteen give each hunt about 4200 * 5 / 14 = 1500 appearances,
    // checked within 120.
    constexpr int draws = 4200;
    std::map<std::string, int> times;
    for (int n = 0; n < draws; ++n) {
        std::set<platform::KindId> distinct;
        for (const platform::KindId k : game::draw_hunt_offers()) {
            distinct.insert(k);
            times[game::item_definition(k)->name] += 1;
        }
        EXPECT_EQ(distinct.size(), 5u);
    }
    EXPECT_EQ(times.size(), 14u);
    for (const auto& [name, n] : times) EXPECT_NEAR(n, draws * 5 / 14.0, 120) << name;
}

TEST_F(StockLists, TheMissionListFillsTheBoardAndClearsItsTakenFlags) {
    // All five flags are raised first, so a slot the list failed to clear would show.
    for (int i = 1; i <= 5; ++i) global.loja_missao_compra[i] = 1;
    platform::Instance* step = w.create_depth(platform::kind<game::ob_render>(), 0, 0, 0);
    game::sc_loja_missao_list(*step);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(game::item_definition(global.loja_missao[i])->type, "missao") << i;
        EXPECT_EQ(global.loja_missao_compra[i], 0) << i;
    }
    // The board's timer is set to 30 frames, against 2 for the smith's list.
    EXPECT_EQ(step->alarm[game::mission_list_timer], 30);
}

// The shipped table has to be accepted first, so that each refusal below comes from the one edit
// made to it.
TEST(StockListTable, ADamagedTableIsRefusedWithItsRow) {
    const std::string path = std::string(GAME_DATA_DIR) + "/shops/stock_lists.json";
    std::string error;
    const std::optional<nlohmann::json> shipped = game::data::read_json_file(path, error);
    ASSERT_TRUE(shipped) << error;
    ASSERT_TRUE(game::read_stock_list_table(*shipped, path, error)) << error;
    struct Case {
        std::function<void(nlohmann::json&)> edit;
        const char* says;
    };
    // Indexes in the edits count from 0 and rows in the messages from 1, so offers[2] is reported
    // as row 3. The last case holds back one of the five hunts open from the start, which leaves
    // four, too few to fill the board.
    const Case cases[] = {
        {[](auto& j) { j["offers"][0]["piece"] = "ob_item_arma_06_icon"; },
         "offers row 1: ob_item_arma_06_icon is never offered"},
        {[](auto& j) { j["offers"][2]["piece"] = "ob_item_elmo_01_icon"; },
         "offers row 3: ob_item_elmo_01_icon is no piece of kind arma"},
        {[](auto& j) { j["offers"][1]["piece"] = "ob_item_arma_99_icon"; },
         "offers row 2: piece 'ob_item_arma_99_icon' is not an equipment piece"},
        {[](auto& j) { j["offers"][0]["kind"] = "capa"; }, "offers row 1: kind 'capa' is not an equipment kind"},
        {[](auto& j) {
             auto& rows = j["offers"];
             // Goes backwards because erasing a row moves the later ones down, and a forward loop
             // would skip the next row. The test i-- > 0 ends the unsigned count at 0 before it
             // can wrap.
             for (std::size_t i = rows.size(); i-- > 0;)
                 if (rows[i]["kind"] == "bota") rows.erase(i);
         },
         "offers does not hold all six equipment kinds"},
        {[](auto& j) { j["tiers"][0]["tier"] = 5; }, "tiers row 1: tier is above 4"},
        {[](auto& j) { j["tiers"][1]["chance"] = 130; }, "tiers row 2: chance is not a percent"},
        {[](auto& j) { j["never_offered"][0]["piece"] = "ob_item_use_01_icon"; },
         "never_offered row 1: piece 'ob_item_use_01_icon' is not an equipment piece"},
        {[](auto& j) { j["hunts"][0]["mission"] = "ob_item_missao_01"; },
         "hunts row 1: mission 'ob_item_missao_01' is not a hunt"},
        {[](auto& j) { j["hunts"][4]["after_first_boss"] = true; },
         "hunts holds fewer than five missions from the start"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        // A fresh copy for each case, so the edits do not add up.
        nlohmann::json j = *shipped;
        c.edit(j);
        // Cleared so that the message of the case before cannot pass for this one's.
        error.clear();
        EXPECT_FALSE(game::read_stock_list_table(j, path, error));
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        // The message has to begin with the file's path, so that a refusal names the table it is
        // about.
        EXPECT_EQ(error.find(path), 0u) << error;
    }
}

}  // namespace
