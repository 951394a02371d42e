// Purchases across the camp shops: the money, the bag and the ownership each shop checks, the refusal toast
// tested first, and what a purchase that goes through pays, stores and marks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "menus/mission_hud.hpp"
#include "shops/buy_button_rules.hpp"
#include "tests/shops/shop_fixture.hpp"

namespace {

using game::global;
using game::ShopKind;
using inventory_test::Entry;
using inventory_test::key;
using inventory_test::repeated;

const std::string piece = "ob_item_arma_06_icon", ore = "ob_item_mate_25_icon", potion = "ob_item_use_01_icon",
                  hunt = "ob_item_missao_11", other_hunt = "ob_item_missao_12";
constexpr std::size_t offer_slot = 2;

struct Money {
    double gold = 0, ad_coin = 0;
};

// Rows fill these fields by position, so a new field goes at the end with a default or into every
// row. A refused row repeats its before values as the expected ones, since a refusal must change
// nothing.
struct PurchaseCase {
    const char* what;
    ShopKind shop;
    std::string item;
    double price;
    Money before;
    std::vector<Entry> bag;
    std::vector<std::string> missions;  // held in the mission bag before
    // Expected:
    std::string refusal;
    Money after;
    std::vector<Entry> bag_after;
    bool mission_taken = false;  // the item entered the mission bag
    bool marked = false;         // the shop's offer slot is marked bought
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PurchaseCase; without it a failing parameter is printed as raw bytes.
void PrintTo(const PurchaseCase& c, std::ostream* os) { *os << c.what; }

std::vector<Entry> others_filling_the_bag() { return repeated({piece, 1}, game::bag_table_size); }
std::vector<Entry> full_bag_with(const Entry& e) {
    std::vector<Entry> bag = repeated({piece, 1}, game::bag_table_size - 1);
    bag.push_back(e);
    return bag;
}
// Copies of one hunt fill the mission bag, and as it is not the hunt on offer, the refusal has to
// come from the lack of room and not from holding the hunt already.
std::vector<std::string> twenty_other_hunts() { return std::vector<std::string>(game::mission_bag_size, other_hunt); }
std::vector<Entry> plus_one_ore() {
    std::vector<Entry> bag = repeated({piece, 1}, game::bag_table_size - 1);
    bag.push_back({ore, 4});
    return bag;
}

// Built at start-up in order of definition, so the item names have to stay above it. Amounts sit
// on the edges: 300 gold buys at 300, 299 is refused, and 4 ad coins do not buy at 5. Where two
// refusals could apply, the text fixes which is tested first: 10 gold with a full bag gives the
// gold message.
const PurchaseCase cases[] = {
    {"smith: an offered piece is paid, stored and marked", ShopKind::smith, piece, 300, {1000}, {}, {},
     "", {700}, {{piece, 1}}, false, true},
    {"smith: exactly enough gold", ShopKind::smith, piece, 300, {300}, {}, {}, "", {0}, {{piece, 1}}, false, true},
    {"smith: one gold short", ShopKind::smith, piece, 300, {299}, {}, {}, "Gold insuficiente.", {299}, {}},
    {"smith: gold is tested before the bag", ShopKind::smith, piece, 300, {10}, others_filling_the_bag(), {},
     "Gold insuficiente.", {10}, others_filling_the_bag()},
    {"smith: a piece needs a free entry", ShopKind::smith, piece, 300, {1000}, others_filling_the_bag(), {},
     "Mochila cheia.", {1000}, others_filling_the_bag()},
    {"smith: a material already held stacks in a full bag and stays on sale", ShopKind::smith, ore, 40, {100},
     full_bag_with({ore, 3}), {}, "", {60}, plus_one_ore(), false, false},
    {"potion shop: a potion is paid and stored, never marked", ShopKind::potion, potion, 50, {50}, {}, {}, "", {0},
     {{potion, 1}}, false, false},
    {"potion shop: not enough gold", ShopKind::potion, potion, 50, {49}, {}, {}, "Gold insuficiente.", {49}, {}},
    {"potion shop: a new potion needs a free entry", ShopKind::potion, potion, 50, {500}, others_filling_the_bag(),
     {}, "Mochila cheia.", {500}, others_filling_the_bag()},
    {"board: a hunt is free, goes to the mission bag and needs no bag entry", ShopKind::board, hunt, 0, {0},
     others_filling_the_bag(), {other_hunt}, "", {0}, others_filling_the_bag(), true, true},
    {"board: a hunt held already is refused, also when offered again", ShopKind::board, hunt, 0, {0}, {}, {hunt},
     "Você já possui essa missão.", {0}, {}, false, false},
    {"board: a full mission bag", ShopKind::board, hunt, 0, {0}, {}, twenty_other_hunts(), "Mochila cheia.", {0}, {}},
    {"store: ad coins pay, the gold stays", ShopKind::store, piece, 5, {100, 5}, {}, {}, "", {100, 0}, {{piece, 1}},
     false, true},
    {"store: too few ad coins, whatever the gold", ShopKind::store, piece, 5, {100000, 4}, {}, {},
     "Views coin insuficiente.", {100000, 4}, {}},
};

// The offers of each shop: the piece in the smith's and the store's offer slot, the ore among the smith's
// materials, the hunt on the board.
void stock_the_shops() {
    // The globals are shared between tests, so old stock and marks are cleared first; a leftover 1
    // would look like a purchase made here. Slots count from 1.
    for (std::size_t i = 1; i <= 5; ++i) {
        global.loja_equip_oferta[i] = global.loja_equip_mate[i] = global.loja_missao[i] = game::empty_item_key();
        global.loja_equip_compra[i] = global.loja_missao_compra[i] = 0;
    }
    for (std::size_t i = 1; i <= 6; ++i) {
        global.vidio_shop[i] = game::empty_item_key();
        global.vidio_shop_compra[i] = 0;
    }
    global.loja_equip_oferta[offer_slot] = key(piece);
    // The ore takes the same slot number as the piece, but in the materials. Marking by number
    // alone would set loja_equip_compra[2], which offer_mark reads and the ore's row expects to
    // stay 0.
    global.loja_equip_mate[offer_slot] = key(ore);
    global.loja_missao[offer_slot] = key(hunt);
    global.vidio_shop[offer_slot] = key(piece);
}

// The potion shop has no mark to read, so its rows get 0 here and rely on the icon's comprado to
// show that nothing was marked.
double offer_mark(ShopKind shop) {
    switch (shop) {
        case ShopKind::smith: return global.loja_equip_compra[offer_slot];
        case ShopKind::board: return global.loja_missao_compra[offer_slot];
        case ShopKind::store: return global.vidio_shop_compra[offer_slot];
        case ShopKind::none:
        case ShopKind::potion: break;
    }
    return 0;
}

bool in_mission_bag(const std::string& name) { return game::sc_inv_missao_check(key(name)); }

struct Purchases : shop_test::ShopFixture, ::testing::WithParamInterface<PurchaseCase> {};

// The checks at the end run for both outcomes, so a refused row also proves that asking
// purchase_refusal changes no money, bag or mark.
TEST_P(Purchases, RefuseOrPayStoreAndMark) {
    const PurchaseCase& c = GetParam();
    global.gold = c.before.gold;
    global.ad_coin = c.before.ad_coin;
    inventory_test::fill_bag(c.bag);
    for (const std::string& m : c.missions) game::sc_inv_add_missao(key(m));
    stock_the_shops();
    // Made before the purchase, so that comprado shows whether the mark reaches an icon that
    // already stands.
    game::ob_item_icon_parent* on_show = icon(c.item);
    global.item_select = key(c.item);
    global.item_desc_title = "Item";

    const game::Purchase p{.shop = c.shop, .item = key(c.item), .price = c.price};
    const std::string refusal = game::purchase_refusal(p);
    EXPECT_EQ(refusal, c.refusal) << c.what;
    if (refusal.empty()) {
        // The result tells whether a slot was marked, not whether the purchase went through: the
        // ore and the potion are paid for and still give false.
        EXPECT_EQ(game::complete_purchase(p), c.marked) << c.what;
    }
    frames(1);

    EXPECT_EQ(global.gold, c.after.gold) << c.what;
    EXPECT_EQ(global.ad_coin, c.after.ad_coin) << c.what;
    EXPECT_EQ(inventory_test::bag_entries(), c.bag_after) << c.what;
    // A hunt held from the start stays held when it is refused, so that row expects true although
    // mission_taken is false.
    const bool held_before = std::find(c.missions.begin(), c.missions.end(), c.item) != c.missions.end();
    EXPECT_EQ(in_mission_bag(c.item), held_before || c.mission_taken) << c.what;
    EXPECT_EQ(offer_mark(c.shop), c.marked ? 1 : 0) << c.what;
    EXPECT_EQ(on_show->comprado, c.marked ? 1 : 0) << c.what;
    // purchase_refusal returns its text without showing it, so a refused row counts no toast,
    // while a completed purchase shows one.
    EXPECT_EQ(collect_toasts(), refusal.empty() ? 1 : 0) << c.what;
    if (c.mission_taken) {
        EXPECT_EQ(global.item_missao_aviso, 1) << c.what;
        // With other_hunt held and hunt just taken, one panel is expected and not two: the new
        // hunt has none yet.
        EXPECT_EQ(w.count(platform::kind<game::ob_janela_missao_hud>()), int(c.missions.size()))
            << c.what << ": the hunts held already show their panels";
    }
}

INSTANTIATE_TEST_SUITE_P(Shops, Purchases, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<PurchaseCase>& param) {
                             // GoogleTest allows letters, digits and underscores in these names,
                             // which rules out the titles in what. The index counts from 0, so
                             // case_2 is the smith's row one gold short, and a row inserted in the
                             // middle renumbers those after it.
                             return "case_" + std::to_string(param.index);
                         });

struct SmithOrderRow : shop_test::ShopFixture {};

// The smith's crafted orders keep their mark apart from the offers.
TEST_F(SmithOrderRow, ACraftMarksTheOrdersSlotAndItsIcons) {
    stock_the_shops();
    global.loja_equip_missao[3] = key("ob_item_missao_02");
    global.loja_equip_missao_compra[3] = 0;
    game::ob_item_icon_parent* order = icon("ob_item_missao_02");
    // An order that is not in the row gives false and leaves the icon of the other order unmarked.
    EXPECT_FALSE(game::mark_crafted(key("ob_item_missao_01")));
    EXPECT_EQ(order->comprado, 0);
    EXPECT_TRUE(game::mark_crafted(key("ob_item_missao_02")));
    EXPECT_EQ(global.loja_equip_missao_compra[3], 1);
    EXPECT_EQ(order->comprado, 1);
    EXPECT_EQ(global.loja_equip_compra[offer_slot], 0);
}

}  // namespace
