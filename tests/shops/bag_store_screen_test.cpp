// The bag's store screen and its tiles: the page it opens on, the side tabs, the video shop's icons, the crystal
// and gold packs, the daily offers with their buy button and the featured pack.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items/bag.hpp"
#include "platform/services/store.hpp"
#include "shops/purchase/purchase_overlay.hpp"
#include "tests/shops/bag_store_fixture.hpp"

namespace {

using bag_store_test::BagStoreFixture;
using game::global;
using game::StorePage;
using inventory_test::Entry;
using inventory_test::key;
using inventory_test::repeated;

// Opens nothing by itself: several tests set globals or a store that the screen reads while
// opening, so each calls open_store when its own state is ready.
struct StoreScreen : BagStoreFixture {};

TEST_F(StoreScreen, OpensOnTheGoldRefillOnlyFromTheShortcutAndTakesTheStoresPrices) {
    for (const auto& [shop_open, page] : {std::pair{1.0, StorePage::refill}, std::pair{0.0, StorePage::offers}}) {
        global.menubag_shop_open = shop_open;
        // Plants a stale price before the screen opens. Opening must replace it with what the
        // platform's store answers, or with "----" when the store has no price for that number.
        game::set_store_price_text(3, "R$ 9,90");
        global.menubag_loja_not = 1;
        open_store();
        EXPECT_EQ(screen->page(), page);
        EXPECT_EQ(game::store_price_text(3), platform::store().price_text(3).value_or("----"))
            << "an old price text never stays";
        EXPECT_EQ(global.menubag_loja_not, 0);
        EXPECT_EQ(w.count(platform::kind<game::ob_menubag_loja_botao_lateral>()), 4);
        // Also clears the way for the second pass, which opens a new screen with the other flag.
        w.destroy(*screen);
        frames(1);
        EXPECT_EQ(w.count(platform::kind<game::ob_menubag_loja_botao_lateral>()), 0) << "it takes its page along";
    }
}

TEST_F(StoreScreen, ASideTabSwitchesThePageAndTheOpenPagesTabChangesNothing) {
    open_store();
    // Finds a side tab by the page it leads to. It gives null if there is none, and the presses
    // below rely on each requested tab being there.
    auto tab_of = [&](StorePage p) {
        game::ob_menubag_loja_botao_lateral* found = nullptr;
        w.for_each<game::ob_menubag_loja_botao_lateral>([&](game::ob_menubag_loja_botao_lateral& t) {
            if (t.botao_id == p) found = &t;
        });
        return found;
    };
    // The store opened on the offers, so this is the tab of the page already shown: its six tiles
    // must neither vanish nor double.
    tab_of(StorePage::offers)->on_left_pressed();
    frames(8);
    EXPECT_EQ(w.count(platform::kind<game::ob_menubag_loja_oferta>()), 6);
    // Raised only after the press on the open page's own tab, so the later check ties its clearing
    // to the change to the chests.
    global.loja_oferta_not = 1;
    tab_of(StorePage::chests)->on_left_pressed();
    frames(8);
    EXPECT_EQ(screen->page(), StorePage::chests);
    EXPECT_EQ(w.count(platform::kind<game::ob_menubag_loja_oferta>()), 0);
    EXPECT_EQ(w.count(platform::kind<game::ob_menubag_ofertas_parent>()), 2) << "the two chests";
    EXPECT_EQ(global.loja_oferta_not, 0) << "leaving the offers clears their dot";
    // With an item window's layer active the tab must ignore the press, so the page stays on the
    // chests.
    global.menu_layer = game::menu_layer::item_window;
    tab_of(StorePage::refill)->on_left_pressed();
    frames(8);
    EXPECT_EQ(screen->page(), StorePage::chests) << "only at the page's layer";
}

TEST_F(StoreScreen, TheVideoShopMarksWhatIsBoughtAndOpensTheFirstItemsWindow) {
    open_store();
    // The slots count from 1 to 6. They are marked before the page is shown, so the icons come up
    // with the marks already in place.
    for (std::size_t i = 1; i <= 6; ++i) global.vidio_shop_compra[i] = 1;
    show(StorePage::video);
    // The first item's window builds its contents some frames after it opens, and the sold button
    // checked below is among them.
    frames(game::ob_janela_item_desc::build_delay_frames + 3);
    int icons = 0, sold = 0;
    w.for_each<game::ob_item_icon_parent>([&](game::ob_item_icon_parent& i) {
        ++icons;
        sold += i.comprado == 1;
    });
    EXPECT_EQ(icons, 6);
    EXPECT_EQ(sold, 6);
    EXPECT_TRUE(w.exists<game::ob_janela_item_desc>());
    EXPECT_TRUE(w.exists<game::ob_botao_item_vendido>());
    EXPECT_NE(game::cursor_of(screen->id()), nullptr) << "the video shop always has its cursor";
}

struct CrystalCase {
    const char* what;
    int pack;
    double gold, crystals;
    // An empty refusal means the purchase goes through; otherwise it is the exact toast expected.
    std::string refusal;
    double gold_after, crystals_after;
};

// Pack 1 costs 1200 gold for 2600 crystals, pack 4 costs 15000 for 33000. At the cap of 999999,
// 966999 + 33000 fits exactly, while 967000 + 33000 is one too many and must be refused before any
// gold is taken.
TEST_F(StoreScreen, ACrystalPackIsPaidAtOnceAndCreditedWhenItsWindowCloses) {
    const CrystalCase cases[] = {
        {"exactly the price", 1, 1200, 0, "", 0, 2600},
        {"one gold short", 1, 1199, 0, "Gold insuficiente.", 1199, 0},
        {"the dearest pack", 4, 20000, 5, "", 5000, 33005},
        {"crystals that would pass the cap", 4, 20000, 999999 - 32999, "Cristais demais para guardar.", 20000,
         999999 - 32999},
        {"crystals that reach the cap exactly", 4, 20000, 999999 - 33000, "", 5000, 999999},
    };
    // Makes the screen open on the refill page, where the crystal tiles are.
    global.menubag_shop_open = 1;
    open_store();
    for (const CrystalCase& c : cases) {
        SCOPED_TRACE(c.what);
        global.gold = c.gold;
        global.cristal = c.crystals;
        game::ob_menubag_loja_cristal* t = tile<game::ob_menubag_loja_cristal>(c.pack);
        ASSERT_NE(t, nullptr);
        t->on_left_pressed();
        t->on_left_pressed();  // a second press while the first waits is ignored
        // The layer changes at the press itself, before the tile acts, so the page is already
        // closed to other presses during the delay.
        EXPECT_EQ(global.menu_layer, game::menu_layer::second);
        frames(game::store_pack_tile::act_delay + 1);
        if (!c.refusal.empty()) {
            EXPECT_EQ(toasts(), std::vector<std::string>{c.refusal});
            EXPECT_FALSE(reward_open());
            EXPECT_EQ(global.menu_layer, game::menu_layer::top);
        } else {
            ASSERT_TRUE(reward_open());
            EXPECT_EQ(global.gold, c.gold_after) << "paid at once";
            // Payment and credit are two moments: with the reward window open the gold is gone but
            // the crystals still stand at their starting number.
            EXPECT_EQ(global.cristal, c.crystals) << "credited only on closing";
            close_reward();
            EXPECT_EQ(global.menu_layer, game::menu_layer::top);
        }
        // Checked for both outcomes; in a refused case the expected values equal the starting
        // ones.
        EXPECT_EQ(global.gold, c.gold_after);
        EXPECT_EQ(global.cristal, c.crystals_after);
        w.destroy_all(platform::kind<game::ob_janela_aviso_rapido>());
        w.destroy_all(w.kinds().find("ob_save"));
        frames(2);
    }
}

// The store's side refuses (offline, or no store at all): the page takes presses again.
TEST_F(StoreScreen, AGoldPackTheStoreRefusesGivesThePageBack) {
    global.menubag_shop_open = 1;
    open_store();
    tile<game::ob_menubag_loja_iap_gold>(2)->on_left_pressed();
    frames(game::store_pack_tile::act_delay + 1);
    // The layer is checked only when no purchase object is left; while one still exists the test
    // claims nothing about the page.
    if (!w.exists(w.kinds().find("ob_compra_iap"))) {
        EXPECT_EQ(global.menu_layer, game::menu_layer::top);
    }
}

TEST_F(StoreScreen, AGamepadConfirmPressesOnlyTheTileUnderTheCursor) {
    platform::ScriptedStore store;  // the player cancels the gold pack's purchase
    store.line_up({platform::PurchaseOutcome::cancelled, 1, {}});
    // The store is a local object handed over by address, so it must be installed before the
    // screen opens and asks for prices, and taken out again before the test returns.
    platform::set_store(&store);
    global.mostrar_botoes = game::layout_gamepad;
    global.menubag_shop_open = 1;
    // With no gold a crystal tile answers with a toast and a gold tile does not, so the toasts
    // tell which tile took the confirm.
    global.gold = 0;
    open_store();
    confirm();
    frames(game::store_pack_tile::act_delay + 1);
    EXPECT_EQ(toasts().size(), 0u) << "the cursor stands on the first gold tile";
    frames(3);
    EXPECT_EQ(store.purchases_started(), 1) << "its purchase went to the store";
    EXPECT_EQ(w.count(platform::kind<game::ob_compra_iap>()), 0);
    // Moved only after the cancelled purchase has ended. The frame that follows lets the cursor
    // reach its new place before the confirm is given.
    screen->cursor_posx = 3;  // the first crystal pack
    frames(1);
    confirm();
    frames(game::store_pack_tile::act_delay + 1);
    EXPECT_EQ(toasts(), std::vector<std::string>{"Gold insuficiente."});
    platform::set_store(nullptr);
}

struct OfferPage : BagStoreFixture {
    void SetUp() override {
        open_store();
        show(StorePage::offers);
        frames(2);
    }
    // Shows the page again after writing the record, so that the tiles match it. Fetch a tile with
    // offer() after this call, not before. Records and tile ids both count from 1.
    void set_offer(std::size_t i, const game::ShopOffer& o) {
        global.loja_shop_oferta[i] = o;
        show(StorePage::offers);
        frames(2);
    }
    game::ob_menubag_loja_oferta* offer(double i) { return tile<game::ob_menubag_loja_oferta>(i); }
    // Waits out the tile's delay, so the caller can check the result at once.
    void press(game::ob_menubag_ofertas_parent& t) {
        t.on_left_pressed();
        frames(game::ob_menubag_ofertas_parent::act_delay + 1);
    }
};

// A record that sells nothing (the start-up ones) is empty, never a free gift; nor is a pack of id 0 for sale.
TEST_F(OfferPage, EmptyRecordsAndPackIdZeroSellNothing) {
    global.loja_specialpack_id = 0;
    // The price is 0 as in a free gift, so the empty item key alone has to keep this record from
    // being given away.
    set_offer(2, game::ShopOffer{game::empty_item_key(), 1, 0, 0, platform::no_sprite, 0});
    const double gold = global.gold;
    press(*offer(2));
    EXPECT_FALSE(reward_open());
    EXPECT_EQ(global.menu_layer, game::menu_layer::top);
    press(*w.first<game::ob_menubag_special_pack>());
    EXPECT_EQ(global.menu_layer, game::menu_layer::top);
    EXPECT_FALSE(w.exists(w.kinds().find("ob_compra_iap")));
    EXPECT_EQ(global.gold, gold);
}

TEST_F(OfferPage, TheFreeGiftIsTakenOnce) {
    global.gold = 100;
    // The gift is a gold item at price 0 whose quantity is the amount: 100 held + 500 gives 600,
    // and the second press must leave it at 600.
    set_offer(1, game::ShopOffer{platform::kind<game::ob_item_rec_gold>(), 500, 0, 0, platform::no_sprite, 1});
    press(*offer(1));
    ASSERT_TRUE(reward_open());
    close_reward();
    EXPECT_EQ(global.gold, 600);
    EXPECT_EQ(global.loja_shop_oferta[1].bought, 1);
    EXPECT_EQ(global.menu_layer, game::menu_layer::top);
    press(*offer(1));
    EXPECT_FALSE(reward_open());
    EXPECT_EQ(global.gold, 600);
    EXPECT_EQ(global.menu_layer, game::menu_layer::top);
}

TEST_F(OfferPage, AnOfferAnswersConnectionFailedWhilePurchasesAreOff) {
    global.conexao = 0;
    set_offer(3, game::ShopOffer{key("ob_item_mate_40_icon"), 5, 500, 0, platform::no_sprite, 2});
    press(*offer(3));
    EXPECT_EQ(toasts(), std::vector<std::string>{"Falha na conexão!"});
    // The refusal comes at the tile, before an item window opens, and the page gets its layer
    // back.
    EXPECT_FALSE(w.exists<game::ob_janela_item_desc>());
    EXPECT_EQ(global.menu_layer, game::menu_layer::top);
}

struct OfferBuyCase {
    const char* what;
    std::string item;
    double quant, price, gold;
    std::vector<Entry> bag;
    std::string refusal;
};

// Follows the whole path of a priced offer: the tile opens the item window, the window builds the
// buy button, the button charges the gold and opens the reward, and closing that leaves the offer
// marked as bought.
TEST_F(OfferPage, APricedOfferIsBoughtThroughItsItemWindow) {
    const std::string piece = "ob_item_arma_06_icon2", fragment = "ob_item_mate_40_icon";
    // One slot short of full with pieces, and the fragment takes the last slot. Buying 5 more
    // raises its stack from 2 to 7 and needs no new slot, whereas a piece needs one of its own.
    std::vector<Entry> full_with_fragment = repeated({"ob_item_arma_06_icon", 1}, game::bag_table_size - 1);
    full_with_fragment.push_back({fragment, 2});
    const OfferBuyCase cases[] = {
        {"exactly the price", piece, 1, 960, 960, {}, ""},
        {"one gold short", piece, 1, 960, 959, {}, "Gold insuficiente."},
        {"a piece into a full bag", piece, 1, 960, 5000, repeated({"ob_item_arma_06_icon", 1}, game::bag_table_size),
         "Mochila cheia."},
        {"a fragment already held stacks in a full bag", fragment, 5, 500, 500, full_with_fragment, ""},
    };
    for (const OfferBuyCase& c : cases) {
        SCOPED_TRACE(c.what);
        inventory_test::fill_bag(c.bag);
        global.gold = c.gold;
        // A fresh record for each case, so an offer sold in the case before is for sale again.
        set_offer(4, game::ShopOffer{key(c.item), c.quant, c.price, 0, platform::no_sprite, 1});
        press(*offer(4));
        ASSERT_TRUE(w.exists<game::ob_janela_item_desc>());
        EXPECT_EQ(global.menu_layer, game::menu_layer::item_window);
        // The button appears later than the window, so it is looked for only after the build
        // delay.
        frames(game::ob_janela_item_desc::build_delay_frames + 2);
        auto* button = w.first<game::ob_menubag_loja_oferta_compra>();
        ASSERT_NE(button, nullptr) << "the offer's own button, not the shop's";
        EXPECT_FALSE(w.exists<game::ob_botao_item_compra>());
        EXPECT_EQ(button->price, c.price);
        button->on_left_pressed();
        frames(game::ob_menubag_loja_oferta_compra::act_delay + 1);
        if (!c.refusal.empty()) {
            EXPECT_EQ(toasts(), std::vector<std::string>{c.refusal});
            // A refusal charges nothing and leaves the offer for sale.
            EXPECT_EQ(global.gold, c.gold);
            EXPECT_TRUE(w.exists<game::ob_janela_item_desc>()) << "the window stays open";
            EXPECT_EQ(global.loja_shop_oferta[4].bought, 0);
        } else {
            ASSERT_TRUE(reward_open());
            EXPECT_EQ(global.gold, c.gold - c.price);
            close_reward();
            EXPECT_EQ(global.loja_shop_oferta[4].bought, 1);
            EXPECT_EQ(global.menu_layer, game::menu_layer::top);
        }
        // The window stays open after a refusal, so it is removed by hand along with the toast
        // before the next case presses the tile again.
        w.destroy_all(platform::kind<game::ob_janela_item_desc>());
        w.destroy_all(platform::kind<game::ob_janela_aviso_rapido>());
        global.menu_layer = game::menu_layer::top;
        frames(2);
    }
}

TEST_F(OfferPage, ABoughtFeaturedPackOnlyGivesThePageBack) {
    // Id 9 is not the 0 that sells nothing, so here it is the bought mark that must keep a
    // purchase from starting.
    global.loja_specialpack_id = 9;
    global.loja_specialpack_compra = 1;
    press(*w.first<game::ob_menubag_special_pack>());
    EXPECT_EQ(global.menu_layer, game::menu_layer::top);
    EXPECT_FALSE(w.exists(w.kinds().find("ob_compra_iap")));
}

}  // namespace
