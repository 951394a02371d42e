// The purchase overlay and the store's deliveries: the layer each outcome leaves, the refusals before a
// purchase starts, each product's grant and the ledger's part in it.
#include <gtest/gtest.h>

#include "shops/bag_store/chest_opening.hpp"
#include "shops/purchase/purchase_overlay.hpp"
#include "shops/purchase/store_purchase.hpp"
#include "tests/shops/purchase_rig.hpp"

namespace {

using game::global;
using platform::PurchaseOutcome;
using purchase_test::PurchaseRig;

// The scratch directory is declared before the rig, so it is entered before the rig starts and
// left after the rig is gone.
struct PurchaseOverlay : ::testing::Test {
    test_support::ScopedWorkingDirectory wd{"purchase_overlay_test"};
    PurchaseRig rig;

    // A tile's press: the layer it takes, then the purchase.
    platform::Instance* press(int product) {
        global.menu_layer = game::menu_layer::second;
        // Null means the purchase was refused, and the layer is then top again instead of second.
        return game::start_store_purchase(product);
    }
    const std::vector<game::LedgerEntry>& ledger() const { return game::purchase_ledger().entries(); }
};

TEST_F(PurchaseOverlay, EveryOutcomeGivesTheShopItsLayerBack) {
    const struct {
        const char* what;
        PurchaseOutcome outcome;
        const char* build;
        bool window;
    } cases[] = {
        {"finished on a phone", PurchaseOutcome::finished, "Android", true},
        {"finished on PC", PurchaseOutcome::finished, "PC", true},
        {"cancelled", PurchaseOutcome::cancelled, "Android", false},
        {"failed", PurchaseOutcome::failed, "Android", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        global.game_versao = c.build;
        global.gold = 0;
        // The second value is how many frames the store waits before it answers. With 5, five
        // frames pass under the overlay and the sixth handles the answer.
        rig.store.line_up({c.outcome, 5, {}});
        ASSERT_NE(press(1), nullptr);
        rig.frames(5);
        EXPECT_EQ(global.menu_layer, game::menu_layer::second) << "the shop takes input under the overlay";
        rig.frames(1);
        EXPECT_EQ(rig.w.count(platform::kind<game::ob_compra_iap>()), 0);
        EXPECT_EQ(rig.reward_window() != nullptr, c.window);
        // A finished purchase holds the reward layer until its window is closed; a cancelled or
        // failed one is back at top as soon as the overlay goes.
        if (c.window) {
            EXPECT_EQ(global.menu_layer, game::menu_layer::reward);
            rig.close_reward_window();
        }
        EXPECT_EQ(global.menu_layer, game::menu_layer::top);
        rig.frames(60);  // the save's notice goes
    }
}

TEST_F(PurchaseOverlay, RefusalsComeBeforeAnythingIsPaid) {
    // Product 1 pays 2000. From 998000 that would make 1000000, which is refused; from 997999 it
    // makes 999999, which is allowed. A featured pack starts when its number equals pack_id and
    // pack_bought is 0: 8 passes against 8, 9 does not, and 12 fails against 0.
    const struct {
        const char* what;
        int product;
        double conexao, gold, pack_id, pack_bought;
        const char* toast;  // empty: a silent refusal
        bool starts;
    } cases[] = {
        {"offline", 1, 0, 0, 8, 0, "Falha na conexão!", false},
        {"gold one past the cap", 1, 1, 998000, 8, 0, "Limite de gold atingido.", false},
        {"gold reaching the cap exactly", 1, 1, 997999, 8, 0, "", true},
        {"the largest pack at zero gold", 6, 1, 0, 8, 0, "", true},
        {"a regular price", 7, 1, 0, 8, 0, "", false},
        {"the other regular price", 11, 1, 0, 8, 0, "", false},
        {"no product", 0, 1, 0, 8, 0, "", false},
        {"past the products", 15, 1, 0, 8, 0, "", false},
        {"the featured pack", 8, 1, 0, 8, 0, "", true},
        {"a featured pack already bought", 8, 1, 0, 8, 1, "", false},
        {"a featured pack that is not today's", 9, 1, 0, 8, 0, "", false},
        {"a featured pack before the first draw", 12, 1, 0, 0, 0, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        global.conexao = c.conexao;
        global.gold = c.gold;
        global.loja_specialpack_id = c.pack_id;
        global.loja_specialpack_compra = c.pack_bought;
        platform::Instance* overlay = press(c.product);
        EXPECT_EQ(overlay != nullptr, c.starts);
        if (overlay) {
            EXPECT_EQ(static_cast<game::ob_compra_iap*>(overlay)->iap_id, c.product);
            EXPECT_EQ(global.menu_layer, game::menu_layer::second);
            // Product, gold and layer are the same as for the first press, so the overlay still
            // standing is what turns this one down.
            EXPECT_EQ(press(c.product), nullptr) << "a second purchase while one runs";
            // Destroyed before a frame has run, so the overlay never gets as far as asking the
            // store; the zero count after the loop relies on this.
            rig.w.destroy(*overlay);
        } else {
            EXPECT_EQ(global.menu_layer, game::menu_layer::top);
        }
        const std::vector<std::string> toasts = rig.toasts();
        if (*c.toast) {
            EXPECT_EQ(toasts, std::vector<std::string>{c.toast});
        } else {
            EXPECT_TRUE(toasts.empty());
        }
        // Removed at once instead of left to expire, so the next case finds its own toasts and no
        // older ones.
        rig.w.destroy_all(platform::kind<game::ob_janela_aviso_rapido>());
        rig.frames(1);
    }
    EXPECT_EQ(rig.store.purchases_started(), 0) << "no refusal or unstarted overlay reached the store";
}

TEST_F(PurchaseOverlay, EachGoldPackPaysItsAmountOnceAndSaves) {
    const double amounts[] = {2000, 5000, 9500, 18500, 35000, 50000};
    for (int pack = 1; pack <= 6; ++pack) {
        SCOPED_TRACE(pack);
        global.gold = 100;
        // Each pack needs a transaction of its own, since a repeated one is not granted again.
        const std::string transaction = "order-" + std::to_string(pack);
        rig.store.line_up({PurchaseOutcome::finished, 2, transaction});
        ASSERT_NE(press(pack), nullptr);
        rig.frames(3);
        game::ob_janela_recompensa* win = rig.reward_window();
        ASSERT_NE(win, nullptr);
        EXPECT_EQ(win->item_quant, 1);
        EXPECT_EQ(win->items[0].quant, amounts[pack - 1]);
        ASSERT_EQ(ledger().back().transaction, transaction);
        // If the run ended while the window is open, the entry would still stand as paid and
        // undelivered, so a later start could give the gold.
        EXPECT_FALSE(ledger().back().delivered) << "noted as paid before the grant";
        EXPECT_EQ(global.gold, 100) << "the gold comes as the window closes";
        // Closing the window adds the gold, for pack 3 100 + 9500 = 9600, starts one save and
        // turns the entry delivered.
        rig.close_reward_window();
        EXPECT_EQ(global.gold, 100 + amounts[pack - 1]);
        EXPECT_EQ(rig.count("ob_save"), 1);
        EXPECT_TRUE(ledger().back().delivered) << "the save holds it";
        // Gives the save object time to go, so that the next pack's count of ob_save is 1 again.
        rig.frames(60);
    }
}

TEST_F(PurchaseOverlay, AFeaturedPackOpensItsTwoChestsThroughItsTilesWindow) {
    const struct {
        int pack;
        double chest;
    } cases[] = {{8, 1}, {10, 1}, {12, 0}, {14, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pack);
        // The pack must be the current one and not yet bought, or the press is refused. Closing
        // the window sets the bought flag, so each round clears it.
        global.loja_specialpack_id = c.pack;
        global.loja_specialpack_compra = 0;
        rig.store.line_up({PurchaseOutcome::finished, 1, "pack-" + std::to_string(c.pack)});
        ASSERT_NE(press(c.pack), nullptr);
        rig.frames(2);
        ASSERT_NE(rig.reward_window(), nullptr);
        EXPECT_EQ(rig.reward_window()->alvo, game::store_delivery_kinds().featured_pack);
        rig.close_reward_window();
        EXPECT_EQ(global.loja_specialpack_compra, 1);
        // Looked for once the window has closed. Packs 8 and 10 give _id 1, packs 12 and 14 give
        // 0, and each opens two chests.
        auto* chests = rig.w.first<game::ob_menubag_bau_open_control>();
        ASSERT_NE(chests, nullptr);
        EXPECT_EQ(chests->_id, c.chest);
        EXPECT_EQ(chests->bau_open_quant, 2);
        EXPECT_TRUE(ledger().back().delivered);
        // Removed by hand, so that first() in the next round cannot return this one.
        rig.w.destroy_all(platform::kind<game::ob_menubag_bau_open_control>());
        rig.frames(60);
    }
}

// A store that reports one payment twice (a retried callback) is granted once.
TEST_F(PurchaseOverlay, APaymentReportedTwiceIsGrantedOnce) {
    global.gold = 0;
    // The first round grants 5000 and records the transaction. The second reports it again: the
    // overlay ends without a window, the ledger keeps its one entry and the gold stays at 5000.
    for (int i = 0; i < 2; ++i) {
        rig.store.line_up({PurchaseOutcome::finished, 1, "same-order"});
        ASSERT_NE(press(2), nullptr);
        rig.frames(2);
        EXPECT_EQ(rig.reward_window() != nullptr, i == 0);
        if (rig.reward_window()) rig.close_reward_window();
        EXPECT_EQ(global.menu_layer, game::menu_layer::top) << "the shop goes on either way";
        rig.frames(60);
    }
    EXPECT_EQ(global.gold, 5000);
    EXPECT_EQ(ledger().size(), 1u);
}

// The prices the store reports, with "----" for what it does not price.
TEST_F(PurchaseOverlay, PriceTextsComeFromTheStore) {
    // Prices have to be set before fill_store_prices, which puts them in the table by product
    // number, with the text at index 1. Product 7 is given none here and gets the dashes.
    rig.store.set_price(1, "US$ 0,99");
    rig.store.set_price(14, "US$ 9,99");
    game::fill_store_prices();
    EXPECT_EQ(global.IAP_ProductData[1].at(1), "US$ 0,99");
    EXPECT_EQ(global.IAP_ProductData[14].at(1), "US$ 9,99");
    EXPECT_EQ(global.IAP_ProductData[7].at(1), "----");
}

}  // namespace
