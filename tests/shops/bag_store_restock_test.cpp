// The store's restock by the clock: when each stock is due, what a draw puts on sale and what the run leaves
// for the screen, including a screen closed in the middle of a run.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "items/catalogue.hpp"
#include "shops/bag_store/store_stock.hpp"
#include "tests/shops/bag_store_fixture.hpp"

namespace {

using bag_store_test::BagStoreFixture;
using game::global;

constexpr const char* start = "2026-03-10 08:00:00";

std::string after(double seconds) {
    return game::datetime_to_clock_text(
        platform::add_seconds(game::clock_text_to_datetime(start), static_cast<std::int64_t>(seconds)));
}

struct StoreRestock : BagStoreFixture {};

// A stock is due a minute before its wait ends, never earlier, and a draw starts its wait anew from now.
TEST_F(StoreRestock, EachStockIsDueAMinuteBeforeItsWaitEnds) {
    struct Case {
        const char* stock;
        std::string* time;
        double wait;
        bool (*restock)();
    };
    const Case cases[] = {
        {"video shop", &global.vidio_shop_time, 21576, game::restock_video_shop},
        {"daily offers", &global.loja_oferta_time, 75576, game::restock_daily_offers},
        {"featured pack", &global.oferta_especial_time, 345576, game::restock_featured_pack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stock);
        for (const auto& [offset, due] : {std::pair{-60.0, false}, std::pair{-59.0, true}, std::pair{3 * c.wait, true}}) {
            *c.time = start;
            set_now(after(c.wait + offset));
            EXPECT_EQ(c.restock(), due) << offset;
            EXPECT_EQ(*c.time, due ? global.serve_time : std::string(start)) << "a draw starts from now";
        }
    }
}

TEST_F(StoreRestock, TheVideoShopSellsSixDifferentItemsOfItsPool) {
    const std::vector<platform::KindId> pool = game::video_shop_pool();
    EXPECT_EQ(pool.size(), 21u);
    EXPECT_EQ(std::set<platform::KindId>(pool.begin(), pool.end()).size(), pool.size());
    for (platform::KindId k : pool) EXPECT_NE(game::item_definition(k), nullptr);
    for (int run = 0; run < 50; ++run) {
        const auto items = game::draw_video_shop();
        EXPECT_EQ(std::set<platform::KindId>(items.begin(), items.end()).size(), items.size());
    }
}

// Rows cheaper than the gold held + 2000 (strictly); the dearer families only after the briefing; the first
// offer always the 500-gold gift.
TEST_F(StoreRestock, TheOffersAreDrawnFromRowsThePlayerCanNearlyAfford) {
    struct Case {
        double gold, briefing;
        std::size_t rows;
    };
    for (const Case& c : {Case{0, 0, 111 + 5}, Case{0, 1, 171 + 5}, Case{50000, 1, 171 + 5}}) {
        SCOPED_TRACE(testing::Message() << "gold " << c.gold << " briefing " << c.briefing);
        global.gold = c.gold;
        global.cena[2] = c.briefing;
        EXPECT_EQ(game::offer_table().size(), c.rows);
        for (int run = 0; run < 40; ++run) {
            const auto offers = game::draw_daily_offers();
            EXPECT_TRUE(game::offer_is_free_gift(offers[0]));
            EXPECT_EQ(offers[0].quant, game::free_gift_gold);
            for (std::size_t i = 1; i < offers.size(); ++i) {
                EXPECT_FALSE(game::offer_is_empty(offers[i]));
                EXPECT_LT(offers[i].price, c.gold + game::offer_reach);
                EXPECT_GT(offers[i].price, 0);
                if (c.briefing == 0) {
                    EXPECT_LT(game::item_definition(offers[i].item)->cp, 42);
                }
            }
        }
    }
}

TEST_F(StoreRestock, AnOfferAtExactlyTheReachIsLeftOutAndOneBelowItMayAppear) {
    global.gold = 0;
    std::set<double> prices;
    for (const game::ShopOffer& row : game::offer_table()) prices.insert(row.price);
    EXPECT_TRUE(prices.count(2000)) << "ten rank-3 fragments";
    EXPECT_TRUE(prices.count(1920)) << "a rank-2 weapon of family 04";
    std::set<double> drawn;
    for (int run = 0; run < 400; ++run)
        for (const game::ShopOffer& o : game::draw_daily_offers()) drawn.insert(o.price);
    EXPECT_FALSE(drawn.count(2000));
    EXPECT_TRUE(drawn.count(1920));
}

// The run checks the clocks the moment the screen opens and fills the first page 10 frames after its last step.
TEST_F(StoreRestock, TheRunRestocksWhatIsDueThenFillsTheScreen) {
    global.vidio_shop_time = global.loja_oferta_time = global.oferta_especial_time = "1989-05-01 00:00:00";
    global.menu_layer = game::menu_layer::transition;
    screen = w.create_depth<game::ob_menubag_aba_loja>(0, 52, -2000);
    frames(1);
    EXPECT_EQ(screen->texto, 0);
    EXPECT_EQ(global.loja_specialpack_id, 0) << "not before the run's steps";
    frames(bag_store_test::run_and_fill_frames);
    EXPECT_EQ(screen->texto, 1);
    EXPECT_FALSE(w.exists<game::ob_menubag_aba_loja_iap>());
    EXPECT_EQ(global.menu_layer, game::menu_layer::top);
    EXPECT_TRUE(game::is_featured_pack(global.loja_specialpack_id));
    EXPECT_EQ(global.loja_oferta_not, 1);
    for (std::size_t i = 1; i <= 6; ++i) EXPECT_FALSE(game::offer_is_empty(global.loja_shop_oferta[i])) << i;
    EXPECT_EQ(global.vidio_shop_time, global.serve_time);
    EXPECT_EQ(w.count(platform::kind<game::ob_menubag_loja_oferta>()), 6) << "it opens on the offers";
}

// The offers' new start and their draw are one step: a screen closed right after it keeps both.
TEST_F(StoreRestock, AScreenClosedDuringTheRunLosesNoOfferPeriod) {
    global.loja_oferta_time = "1989-05-01 00:00:00";
    screen = w.create_depth<game::ob_menubag_aba_loja>(0, 52, -2000);
    frames(1 + game::ob_menubag_aba_loja_iap::step_gap + 1);
    w.destroy(*screen);
    frames(40);
    EXPECT_EQ(global.loja_oferta_time, global.serve_time);
    EXPECT_TRUE(game::offer_is_free_gift(global.loja_shop_oferta[1]));
    EXPECT_FALSE(game::offer_is_empty(global.loja_shop_oferta[2]));
    EXPECT_EQ(global.loja_specialpack_id, 0) << "the run went with the screen";
}

}  // namespace
