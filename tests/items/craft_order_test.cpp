// The smith's craft orders as icons: what each order asks and promises, when it counts as ready, the piece it
// draws at each creation, and when a craft leaves room for its product in a full bag.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "core/globals.hpp"
#include "core/translation.hpp"
#include "items/bag_icons.hpp"
#include "items/catalogue.hpp"
#include "items/craft_order.hpp"
#include "items/pickups_rewards.hpp"
#include "tests/items/icon_fixture.hpp"

namespace {

using game::global;
using game::ob_item_craft_order;
using icon_test::IconFixture;
using inventory_test::Entry;
using inventory_test::fill_bag;
using inventory_test::fill_storage;
using inventory_test::key;
using inventory_test::repeated;

// A weapon that is no order's material, so it can take up bag entries without changing what an
// order counts.
const std::string sword = "ob_item_arma_06_icon";

// gtest builds the fixture anew for each test, so the language, cena[2] and the seed are back at
// these values however the last test left them. The labels are compared in Portuguese, and the
// fixed seed repeats the same draws on each run.
struct CraftOrders : IconFixture {
    CraftOrders() {
        global.linguage = game::language_portuguese;
        global.cena[2] = 0;
        w.random().seed(77);
    }
    // A failed cast is recorded, but EXPECT does not stop the test, so the null pointer is still
    // returned; the table test stops on it with ASSERT_NE.
    ob_item_craft_order* order(const std::string& name) {
        auto* o = dynamic_cast<ob_item_craft_order*>(icon(name));
        EXPECT_NE(o, nullptr) << name << " is made as a craft order";
        return o;
    }
    // The order made anew, as the smith's rows make it each time they are built.
    ob_item_craft_order* fresh(const std::string& name) {
        // Destroys each live craft order, whatever its name, and leaves the other icons alone.
        // Materials are counted and the product is drawn at creation, so an order left from before
        // would show old counts and an old draw. A pointer taken before this call must not be used
        // after it.
        game::for_each_item_icon([&](game::ob_item_icon_parent& i) {
            if (dynamic_cast<ob_item_craft_order*>(&i)) w.destroy(i);
        });
        return order(name);
    }
};

TEST_F(CraftOrders, EachOrderAsksAndPromisesItsTableValues) {
    struct Case {
        const char* name;
        int rank;
        double fee;
        const char *mate_1, *mate_1_name;
        double needed_1;
        const char *mate_2, *mate_2_name;
        double needed_2;
        std::size_t products;  // entries of its list: 30 metal, 17 cloth, 0 for the bag position
        const char* product_label;
    };
    const Case cases[] = {
        {"ob_item_missao_01", 1, 200, "ob_item_mate_25_icon", "Minério de ferro", 1, "ob_item_mate_21_icon", "Carvão", 1, 30,
         "33% chance de obter rank comum"},
        {"ob_item_missao_02", 2, 400, "ob_item_mate_26_icon", "Barra de ferro", 1, "ob_item_mate_21_icon", "Carvão", 1, 30,
         "33% chance de obter rank raro"},
        {"ob_item_missao_03", 3, 600, "ob_item_mate_27_icon", "Barra de bronze", 1, "ob_item_mate_21_icon", "Carvão", 2,
         30, "33% chance de obter rank supremo"},
        {"ob_item_missao_04", 4, 800, "ob_item_mate_28_icon", "Barra de prata", 1, "ob_item_mate_21_icon", "Carvão", 3, 30,
         "33% chance de obter rank épico"},
        {"ob_item_missao_05", 5, 2000, "ob_item_mate_29_icon", "Barra de ouro", 1, "ob_item_mate_21_icon", "Carvão", 3, 30,
         "33% chance de obter rank lendário"},
        {"ob_item_missao_06", 1, 200, "ob_item_mate_13_icon", "Algodão", 1, "ob_item_mate_12_icon", "Fibra vegetal", 1, 17,
         "33% chance de obter rank comum"},
        {"ob_item_missao_07", 2, 400, "ob_item_mate_13_icon", "Algodão", 1, "ob_item_mate_09_icon", "Fio de lã", 1, 17,
         "33% chance de obter rank raro"},
        {"ob_item_missao_08", 3, 600, "ob_item_mate_13_icon", "Algodão", 2, "ob_item_mate_01_icon", "Tecido", 1, 17,
         "33% chance de obter rank supremo"},
        {"ob_item_missao_09", 4, 800, "ob_item_mate_10_icon", "Tecido de couro", 1, "ob_item_mate_09_icon", "Fio de lã", 2,
         17, "33% chance de obter rank épico"},
        {"ob_item_missao_10", 5, 2000, "ob_item_mate_01_icon", "Tecido", 2, "ob_item_mate_10_icon", "Tecido de couro", 2,
         17, "33% chance de obter rank lendário"},
        {"ob_item_missao_bag", 1, 200, "ob_item_mate_13_icon", "Algodão", 1, "ob_item_mate_09_icon", "Fio de lã", 1, 0,
         "+1 de capacidade da mochila."},
    };
    // An ASSERT that fails in this loop ends the whole test, so the orders after it go unchecked;
    // a failed EXPECT lets the loop go on, and the trace names the order.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ob_item_craft_order* o = order(c.name);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->def().type, "missao");
        EXPECT_EQ(o->missao_tipo, "coleta");
        EXPECT_EQ(o->def().rank, c.rank);
        EXPECT_EQ(o->def().item_compra, c.fee);
        EXPECT_EQ(o->item_mate_1, key(c.mate_1));
        EXPECT_EQ(o->item_mate_2, key(c.mate_2));
        EXPECT_EQ(o->item_mate_1_name, c.mate_1_name);
        EXPECT_EQ(o->item_mate_2_name, c.mate_2_name);
        EXPECT_EQ(o->item_mate_1_quant_max, c.needed_1);
        EXPECT_EQ(o->item_mate_2_quant_max, c.needed_2);
        // The first reward is experience for each order. The second is the drawn product, or the
        // bag position for the order whose list is empty.
        EXPECT_EQ(o->item_rec[0].item, platform::kind<game::ob_item_rec_exp>());
        EXPECT_EQ(o->item_rec_1_name, "+4% Experiência");
        EXPECT_EQ(o->item_rec_2_name, c.product_label);
        EXPECT_EQ(o->item_rec[1].quant, 1);
        EXPECT_EQ(o->equip.size(), c.products);
        // With an empty list there is no entry to look up, and the index below would read past the
        // vector, so the bag order's checks end here.
        if (c.products == 0) {
            EXPECT_EQ(o->item_rec[1].item, platform::kind<game::ob_item_rec_bagslot>());
            continue;
        }
        // equip_sorteado counts from 1: a draw of 1 is equip[0], a draw of 30 is equip[29]. A 0
        // would wrap to a huge unsigned index, hence ASSERT and not EXPECT.
        ASSERT_GE(o->equip_sorteado, 1);
        const game::CraftProduct& drawn = o->equip[static_cast<std::size_t>(o->equip_sorteado) - 1];
        EXPECT_EQ(o->item_rec[1].item, drawn.item);
        EXPECT_EQ(o->item_rec[1].tipo, drawn.kind);
        // A list entry stores its kind beside its key, so the two can drift apart; this holds the
        // drawn entry to the catalogue's type.
        EXPECT_EQ(game::item_definition(drawn.item)->type, drawn.kind);
    }
}

TEST_F(CraftOrders, TheSmithsPoolHoldsTheTenOrdersButNotTheBagOrder) {
    std::vector<platform::KindId> ten;
    // Numbers below ten need the extra zero: 9 gives ob_item_missao_09, 10 gives
    // ob_item_missao_10.
    for (int i = 1; i <= 10; ++i) ten.push_back(key((i < 10 ? "ob_item_missao_0" : "ob_item_missao_") + std::to_string(i)));
    // Vectors compare by size and position, so this fixes the pool's order too, and an eleventh
    // key such as the bag order's would fail it.
    EXPECT_EQ(game::craft_order_pool(), ten);
}

// Only the bag counts, a stack with its whole quantity, and exactly the quantity needed is enough.
TEST_F(CraftOrders, AnOrderIsReadyOnceTheBagHoldsBothMaterials) {
    struct Case {
        const char* what;
        std::vector<Entry> bag, storage;
        double completa;
    };
    // Together these are the exact needs of ob_item_missao_03: one bronze bar and two coals.
    const Entry bronze{"ob_item_mate_27_icon", 1}, coal_2{"ob_item_mate_21_icon", 2};
    const Case cases[] = {
        {"nothing", {}, {}, 0},
        {"exactly what it needs", {bronze, coal_2}, {}, 1},
        {"one coal short", {bronze, {"ob_item_mate_21_icon", 1}}, {}, 0},
        {"more than it needs", {{"ob_item_mate_27_icon", 3}, {sword, 1}, {"ob_item_mate_21_icon", 9}}, {}, 1},
        {"the coal in storage", {bronze}, {coal_2}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fill_bag(c.bag);
        fill_storage(c.storage);
        // Made after both tables are filled, because creation takes the counts; the frame that
        // follows lets missao_completa be worked out from them.
        ob_item_craft_order* o = fresh("ob_item_missao_03");
        frames(1);
        EXPECT_EQ(o->missao_completa, c.completa);
        EXPECT_EQ(game::craft_order_lit(*o), c.completa == 1);
        // comprado puts the order out even when its materials are held, so the second check must
        // hold in each case, whatever missao_completa says.
        o->comprado = 1;
        EXPECT_FALSE(game::craft_order_lit(*o)) << "a crafted order stays dark";
    }
}

TEST_F(CraftOrders, TheBagIsCountedAgainOnlyAtCreationAndOnTimer8) {
    // Made before the bag is filled, so its stored counts hold neither material and stay behind
    // the bag until the timer recounts.
    ob_item_craft_order* o = order("ob_item_missao_01");
    fill_bag({{"ob_item_mate_25_icon", 1}, {"ob_item_mate_21_icon", 1}});
    frames(1);
    EXPECT_EQ(o->missao_completa, 0) << "the counts are the stored ones";
    o->set_timer(game::ob_item_icon_parent::timer_count_mates, 1);
    frames(2);
    EXPECT_EQ(o->item_mate_1_quant, 1);
    EXPECT_EQ(o->missao_completa, 1);
}

// Each creation draws its piece anew: at the order's rank one time in three, else a rank lower, and from the
// second part of its list only after the second region's briefing, every open entry equally likely.
TEST_F(CraftOrders, EachCreationDrawsItsProduct) {
    struct Case {
        const char* order;
        double cena_2;
        // The share is 1 for the rank 1 orders, ob_item_missao_01 and ob_item_missao_06, which are
        // expected to draw at their own rank only.
        double own_rank_share;  // of the products, those at the order's own rank
        std::size_t open;       // entries it draws from
    };
    // With cena[2] at 0 a metal order draws from the first 19 of its 30 entries and a cloth order
    // from the first 13 of 17; at 1 the whole list is open.
    const Case cases[] = {
        {"ob_item_missao_04", 0, 0.33, 19}, {"ob_item_missao_04", 1, 0.33, 30}, {"ob_item_missao_10", 0, 0.33, 13},
        {"ob_item_missao_07", 1, 0.33, 17}, {"ob_item_missao_01", 1, 1, 30},    {"ob_item_missao_06", 0, 1, 13},
    };
    // Enough draws for the 0.03 tolerance below: a share of 0.33 over 3000 has a standard
    // deviation of about 0.0086, so the tolerance is about 3.5 of them. Fewer creations would need
    // a wider one.
    constexpr int creations = 3000;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.order) + " cena[2] " + std::to_string(c.cena_2));
        global.cena[2] = c.cena_2;
        const int rank = game::item_definition(key(c.order))->rank;
        int own_rank = 0;
        std::map<double, int> entries;
        for (int n = 0; n < creations; ++n) {
            ob_item_craft_order* o = fresh(c.order);
            const int product_rank = game::item_definition(o->item_rec[1].item)->rank;
            EXPECT_TRUE(product_rank == rank || product_rank == rank - 1) << product_rank;
            own_rank += product_rank == rank;
            entries[o->equip_sorteado] += 1;
        }
        EXPECT_NEAR(double(own_rank) / creations, c.own_rank_share, 0.03);
        // Entries are numbered from 1 and the map is sorted, so as many different numbers as are
        // open, with the highest equal to that count, means none was skipped. The loop below could
        // not notice a skipped entry, as it visits only those drawn.
        ASSERT_EQ(entries.size(), c.open);
        EXPECT_EQ(entries.rbegin()->first, double(c.open));
        // Five standard deviations of a fair draw.
        const double p = 1.0 / double(c.open), spread = 5 * std::sqrt(creations * p * (1 - p));
        // With 30 open entries each is expected 100 times, give or take about 49; with 13, about
        // 231 times, give or take about 73.
        for (const auto& [entry, times] : entries) EXPECT_NEAR(times, creations * p, spread) << entry;
    }
}

// In a full bag a craft still finds room when a material's last units go, or when it makes a bag position.
TEST_F(CraftOrders, ACraftFreesAPlaceWhenAMaterialEntryEmpties) {
    struct Case {
        const char* order;
        std::vector<Entry> materials;
        bool frees;
    };
    // ob_item_missao_03 takes 1 bar and 2 coals: from 2 and 2 the coal entry empties, while from 2
    // and 3 one of each stays and no place opens. The bag order leaves 4 of both materials and
    // still passes, since its product takes no bag entry.
    const Case cases[] = {
        {"ob_item_missao_03", {{"ob_item_mate_27_icon", 1}, {"ob_item_mate_21_icon", 2}}, true},
        {"ob_item_missao_03", {{"ob_item_mate_27_icon", 2}, {"ob_item_mate_21_icon", 2}}, true},
        {"ob_item_missao_03", {{"ob_item_mate_27_icon", 2}, {"ob_item_mate_21_icon", 3}}, false},
        {"ob_item_missao_10", {{"ob_item_mate_01_icon", 5}, {"ob_item_mate_10_icon", 2}}, true},
        {"ob_item_missao_bag", {{"ob_item_mate_13_icon", 5}, {"ob_item_mate_09_icon", 5}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.order) + " with " + std::to_string(c.materials[0].quant) + " and " +
                     std::to_string(c.materials[1].quant));
        std::vector<Entry> bag = c.materials;
        // One sword to an entry fills the table exactly, so a place can come only from the
        // materials or from a product that needs none.
        const std::vector<Entry> swords = repeated({sword, 1}, game::bag_table_size - bag.size());
        bag.insert(bag.end(), swords.begin(), swords.end());
        fill_bag(bag);
        EXPECT_EQ(game::craft_frees_a_place(*fresh(c.order)), c.frees);
    }
}

// Unlike the other orders, this one stays lit with comprado at 1, so a change to the shared
// lighting rule must keep the two apart.
TEST_F(CraftOrders, TheBagOrderLightsWheneverItsMaterialsAreHeld) {
    fill_bag({{"ob_item_mate_13_icon", 1}, {"ob_item_mate_09_icon", 1}});
    ob_item_craft_order* o = order("ob_item_missao_bag");
    frames(1);
    o->comprado = 1;
    EXPECT_TRUE(game::craft_order_lit(*o));
}

TEST_F(CraftOrders, TheExperienceRewardIsFourPercentOfTheNextLevelRounded) {
    // 4% of 1012 is 40.48 and gives 40, 4% of 1013 is 40.52 and gives 41, so the pair sits on both
    // sides of the rounding step. No case lands on an exact half.
    const std::pair<double, double> cases[] = {{1000, 40}, {1012, 40}, {1013, 41}, {25, 1}};
    for (const auto& [xp_max, reward] : cases) {
        global.hero_xp_max = xp_max;
        EXPECT_EQ(game::craft_experience_reward(), reward) << xp_max;
    }
}

}  // namespace
