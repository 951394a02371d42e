// Gold and crystal pickups: bounces, collection within reach, the launch and flight home, the one currency
// limit with toasts that count only what was added, the bursts' counts, and the reward pseudo-items.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "items/bag.hpp"
#include "items/pickups.hpp"
#include "items/pickups_rewards.hpp"
#include "tests/items/world_items_fixture.hpp"

namespace {

using game::Currency;
using game::currency_pickup;
using world_items_test::recorded;
using world_items_test::ToastEvent;

struct PickupTest : world_items_test::WorldItemsFixture {
    currency_pickup* pickup(const std::string& kind, double x, double y) {
        return static_cast<currency_pickup*>(w.create_depth(tw.kinds.find(kind), x, y, 0));
    }
    // Steps until the pickup rests; false when it does not within the frames.
    bool rest(const currency_pickup& p, int within = 600) {
        for (int i = 0; i < within && p.nochao == 0; ++i) frames(1);
        return p.nochao == 1;
    }
    int count(const std::string& kind) { return w.count(tw.kinds.find(kind)); }
};

// Three contacts: up at 4 px a frame, up at 2, then at rest; with the hero beside it all along it is only taken
// once resting.
TEST_F(PickupTest, BouncesTwiceAndIsNeverTakenInTheAir) {
    hero_at(540, floor_y);
    currency_pickup* p = pickup("ob_cristal", 500, 400);
    std::vector<double> bounces;
    for (int i = 0; i < 600 && p->nochao == 0; ++i) {
        const double kik = p->kik + p->kik2;
        frames(1);
        ASSERT_TRUE(p->pegar == 0 || p->nochao == 1) << "taken before resting";
        if (p->kik + p->kik2 != kik) bounces.push_back(p->yvel);
    }
    EXPECT_EQ(bounces, (std::vector<double>{-4, -2}));
    ASSERT_EQ(p->nochao, 1);
    EXPECT_EQ(p->pegar, 1) << "taken in the frame it comes to rest";
    EXPECT_DOUBLE_EQ(game::global.cristal, 1);
}

// A resting pickup farther than 100 px waits; within reach it is taken at once, launched at 25 to 26 px a frame
// for 15 frames, then flies home at 20 px a frame and is gone on reaching the hero.
TEST_F(PickupTest, TakenWithinReachThenLaunchedAndFliesHome) {
    hero_at(900, floor_y);
    currency_pickup* p = pickup("ob_gold", 500, floor_y - 30);
    ASSERT_TRUE(rest(*p));
    frames(30);
    EXPECT_EQ(p->pegar, 0) << "the hero is some 370 px away";
    hero_at(p->x + 12 + 99 + 14, floor_y);  // box to box: 99 px
    frames(1);
    EXPECT_EQ(p->pegar, 1);
    EXPECT_FALSE(p->visible);
    EXPECT_DOUBLE_EQ(game::global.gold, 1);
    // The launch comes the frame after; its 15-frame timer counts down that same frame, so 14 frames of flight
    // out, then home.
    for (int i = 0; i < 15; ++i) {
        const double x = p->x, y = p->y;
        frames(1);
        const double moved = std::hypot(p->x - x, p->y - y);
        if (i < 14) {
            EXPECT_GE(moved, 25 - 1e-9) << "launch frame " << i;
            EXPECT_LT(moved, 26 + 1e-9) << "launch frame " << i;
            EXPECT_LE(p->y, y) << "launched into the upper half";
        } else {
            EXPECT_NEAR(moved, 20, 1e-9) << "flying home";
        }
    }
    EXPECT_EQ(p->seguir_hero, 1);
    const platform::InstanceId id = p->id();
    int flown = 0;
    while (w.exists(id) && flown < 200) {
        frames(1);
        ++flown;
    }
    EXPECT_FALSE(w.exists(id));
    EXPECT_LT(flown, 200);
    EXPECT_DOUBLE_EQ(game::global.gold, 1) << "added once";
}

// One limit for both currencies, 999,999; what does not fit is not added, and the toast counts what was.
TEST_F(PickupTest, CurrenciesStopAtTheirLimitAndToastsCountWhatWasAdded) {
    const struct {
        const char* kind;
        double held, after;
    } cases[] = {
        {"ob_cristal_20", 9998, 10018},  // no lower limit below the one of the currencies
        {"ob_cristal_20", 999990, 999999},
        {"ob_cristal", 999999, 999999},
        {"ob_gold", 999998, 999999},
        {"ob_gold", 999999, 999999},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " from " + std::to_string(c.held));
        const bool gold = std::string(c.kind) == "ob_gold";
        double& currency = gold ? game::global.gold : game::global.cristal;
        currency = c.held;
        recorded.gains.clear();
        recorded.live[0] = recorded.live[1] = false;
        hero_at(700, floor_y);
        currency_pickup* p = pickup(c.kind, 650, floor_y - 40);
        ASSERT_TRUE(rest(*p));
        if (p->pegar == 0) frames(1);
        EXPECT_DOUBLE_EQ(currency, c.after);
        const double added = c.after - c.held;
        if (added > 0) {
            ASSERT_EQ(recorded.gains.size(), 1u);
            EXPECT_DOUBLE_EQ(recorded.gains[0].amount, added);
            EXPECT_EQ(recorded.gains[0].currency, gold ? Currency::gold : Currency::cristal);
        } else {
            EXPECT_TRUE(recorded.gains.empty()) << "nothing added, nothing counted";
        }
        w.destroy_all(p->kind());
        frames(1);
    }
}

// With a toast of the currency live, a pickup adds to it and sets its hold: 100 frames for a single crystal,
// 200 for twenty crystals and for a coin.
TEST_F(PickupTest, ALiveToastTakesTheGainAndItsHold) {
    const struct {
        const char* kind;
        Currency currency;
        double value;
        int hold;
    } cases[] = {
        {"ob_cristal", Currency::cristal, 1, 100},
        {"ob_cristal_20", Currency::cristal, 20, 200},
        {"ob_gold", Currency::gold, 1, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        recorded.gains.clear();
        recorded.live[0] = recorded.live[1] = true;
        hero_at(700, floor_y);
        currency_pickup* p = pickup(c.kind, 650, floor_y - 40);
        ASSERT_TRUE(rest(*p));
        if (p->pegar == 0) frames(1);
        ASSERT_EQ(recorded.gains.size(), 1u);
        EXPECT_FALSE(recorded.gains[0].made);
        EXPECT_EQ(recorded.gains[0].currency, c.currency);
        EXPECT_DOUBLE_EQ(recorded.gains[0].amount, c.value);
        EXPECT_EQ(recorded.gains[0].hold, c.hold);
        w.destroy_all(p->kind());
        frames(1);
    }
}

TEST_F(PickupTest, NoHeroBodyLeavesRestingPickupsWaiting) {
    currency_pickup* p = pickup("ob_cristal", 650, floor_y - 40);
    ASSERT_TRUE(rest(*p));
    frames(60);
    EXPECT_EQ(p->pegar, 0);
    hero_at(700, floor_y);
    frames(1);
    EXPECT_EQ(p->pegar, 1);
}

// The bursts: ob_gold_colect makes one coin a frame, 51 minus its start value (one from a start above 50);
// ob_cristal_colect 25 twenty-crystal pickups; ob_item_cristal_colect 1 to 4 coins or crystals at once, at most
// 30 px aside, and is gone the next frame.
TEST_F(PickupTest, BurstsMakeTheirCounts) {
    const struct {
        const char* burst;
        double quant;
        const char* made;
        int count;
    } cases[] = {
        {"ob_gold_colect", 0, "ob_gold", 51},
        {"ob_gold_colect", 1, "ob_gold", 50},
        {"ob_gold_colect", 60, "ob_gold", 1},
        {"ob_cristal_colect", 0, "ob_cristal_20", 25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.burst) + " from " + std::to_string(c.quant));
        const double q = c.quant;
        platform::Instance* b = w.create_depth(tw.kinds.find(c.burst), 300, 300, 0,
                                               [q](platform::Instance& i) { i.set_field("quant", q); });
        const platform::InstanceId id = b->id();
        int frame = 0;
        while (w.exists(id) && frame < 200) {
            frames(1);
            ++frame;
            EXPECT_LE(count(c.made), frame) << "one a frame";
        }
        EXPECT_EQ(count(c.made), c.count);
        w.destroy_all(tw.kinds.find(c.made));
        frames(1);
    }
    std::set<int> sizes;
    for (int i = 0; i < 60; ++i) {
        platform::Instance* b = w.create_depth(tw.kinds.find("ob_item_cristal_colect"), 1000, 300, 0);
        const int made = count("ob_gold") + count("ob_cristal");
        EXPECT_GE(made, 1);
        EXPECT_LE(made, 4);
        sizes.insert(made);
        for (const char* kind : {"ob_gold", "ob_cristal"})
            w.for_each(tw.kinds.find(kind), [](platform::Instance& p) {
                EXPECT_LE(std::fabs(p.x - 1000), 30);
                EXPECT_EQ(std::fmod(p.x, 10), 0);
            });
        const platform::InstanceId id = b->id();
        frames(1);
        EXPECT_FALSE(w.exists(id));
        w.destroy_all(tw.kinds.find("ob_gold"));
        w.destroy_all(tw.kinds.find("ob_cristal"));
    }
    EXPECT_EQ(sizes, (std::set<int>{1, 2, 3, 4}));
}

// Experience and ad coins come one frame after the icon is made, gold, crystals and the bag position when it
// is removed; each once. The bag position grows by one whatever the amount, and never past the bag's table.
TEST_F(PickupTest, RewardPseudoItemsGrantOnceAtTheirMoment) {
    const struct {
        const char* kind;
        double amount;
        double game::Globals::*global;
        bool at_creation;
        double gained;
    } cases[] = {
        {"ob_item_rec_exp", 2000, &game::Globals::hero_xp, true, 2000},
        {"ob_item_rec_ad_coin", 3, &game::Globals::ad_coin, true, 3},
        {"ob_item_rec_gold", 500, &game::Globals::gold, false, 500},
        {"ob_item_rec_cristal", 40, &game::Globals::cristal, false, 40},
        {"ob_item_rec_bagslot", 5, &game::Globals::item_slot_max, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        game::global.item_slot_max = 18;
        const double before = game::global.*c.global;
        recorded.gains.clear();
        const double amount = c.amount;
        platform::Instance* r = w.create_depth(tw.kinds.find(c.kind), 100, 100, 0, [amount](platform::Instance& i) {
            static_cast<game::ob_item_icon_parent&>(i).quant_draw = amount;
        });
        ASSERT_NE(r, nullptr);
        static_cast<game::ob_item_rec_parent*>(r)->take_as_reward();  // as a reward window makes it
        EXPECT_EQ(static_cast<game::ob_item_icon_parent*>(r)->def().type, "rec");
        frames(1);
        EXPECT_DOUBLE_EQ(game::global.*c.global - before, c.at_creation ? c.gained : 0) << "a frame after";
        frames(30);
        w.destroy(*r);
        EXPECT_DOUBLE_EQ(game::global.*c.global - before, c.gained) << "once removed";
        const bool toast = !c.at_creation && c.global != &game::Globals::item_slot_max;
        ASSERT_EQ(recorded.gains.size(), toast ? 1u : 0u);
        if (toast) {
            EXPECT_TRUE(recorded.gains[0].made) << "a new toast";
            EXPECT_DOUBLE_EQ(recorded.gains[0].amount, c.amount);
        }
        frames(1);
    }
}

TEST_F(PickupTest, TheBagPositionRewardStopsAtTheBagsTable) {
    const auto bagslot = tw.kinds.find("ob_item_rec_bagslot");
    game::global.item_slot_max = 19;
    for (int i = 0; i < 3; ++i) {
        auto* r = static_cast<game::ob_item_rec_parent*>(w.create_depth(bagslot, 0, 0, 0));
        r->take_as_reward();
        w.destroy(*r);
    }
    EXPECT_DOUBLE_EQ(game::global.item_slot_max, double(game::bag_table_size));
}

// A pseudo-item's picture that no reward window made (a shop tile, a rebuilt grid) grants nothing, however
// often it is made and removed; the window's own icon grants once even when removed twice.
TEST_F(PickupTest, OnlyAWindowsOwnRewardIconGrants) {
    const struct {
        const char* kind;
        double game::Globals::*global;
    } cases[] = {
        {"ob_item_rec_exp", &game::Globals::hero_xp},
        {"ob_item_rec_ad_coin", &game::Globals::ad_coin},
        {"ob_item_rec_gold", &game::Globals::gold},
        {"ob_item_rec_cristal", &game::Globals::cristal},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const double before = game::global.*c.global;
        for (int i = 0; i < 3; ++i) {
            platform::Instance* tile = w.create_depth(tw.kinds.find(c.kind), 100, 100, 0, [](platform::Instance& t) {
                static_cast<game::ob_item_icon_parent&>(t).quant_draw = 700;
            });
            frames(2);
            w.destroy(*tile);
        }
        EXPECT_DOUBLE_EQ(game::global.*c.global, before) << "a plain picture";
        auto* own = static_cast<game::ob_item_rec_parent*>(
            w.create_depth(tw.kinds.find(c.kind), 100, 100, 0, [](platform::Instance& t) {
                static_cast<game::ob_item_icon_parent&>(t).quant_draw = 700;
            }));
        own->take_as_reward();
        frames(2);
        w.destroy(*own);
        w.destroy(*own);
        frames(1);
        EXPECT_DOUBLE_EQ(game::global.*c.global, before + 700) << "the window's own icon";
    }
}

}  // namespace
