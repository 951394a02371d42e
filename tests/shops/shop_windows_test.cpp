// The camp shops in a booted headless game: when each shows its contents and what its stock step draws, the
// smith's restock after the fifth craft, the board's prize and new set, the cursor walked by the keyboard and the
// gamepad, the docked item window, the close and the stand-ins that open the shops in the camps.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "bag/item_window.hpp"
#include "bag/menubag.hpp"
#include "core/globals.hpp"
#include "core/interactive_base.hpp"
#include "items/catalogue.hpp"
#include "items/pickups_rewards.hpp"
#include "menus/menu_cursor.hpp"
#include "menus/menu_kinds_above.hpp"
#include "menus/menu_layers.hpp"
#include "menus/menu_load_transitions.hpp"
#include "menus/reward_followups.hpp"
#include "menus/reward_window.hpp"
#include "menus/store_shortcut.hpp"
#include "shops/bag_store/store_screen.hpp"
#include "shops/board_shop.hpp"
#include "shops/potion_shop.hpp"
#include "shops/smith_shop.hpp"
#include "tests/support/test_world.hpp"

namespace {

using game::global;
using platform::InputEvent;
using platform::Key;
using platform::PadButton;

// The fixture moves the view to this point and open() creates the shops at it, so an expected
// position is this origin plus one of the shop's own offsets.
constexpr double view_x = 200, view_y = 64;

platform::KindId key(const char* name) { return game::item_key_named(name); }

// Gives the smith a full stock of catalogue items with no bought or done marks, so a visit has no
// gap to refill. The slots run from 1 to 5: slot 3 gets the order ob_item_missao_03, while the
// offers and the materials repeat one icon each, which does no harm where a saved stock is merely
// shown.
void stock_smith() {
    for (std::size_t i = 1; i <= 5; ++i) {
        global.loja_equip_missao[i] = key(("ob_item_missao_0" + std::to_string(i)).c_str());
        global.loja_equip_oferta[i] = key("ob_item_arma_02_icon");
        global.loja_equip_mate[i] = key("ob_item_mate_25_icon");
        global.loja_equip_compra[i] = global.loja_equip_missao_compra[i] = 0;
    }
}

// Slot i takes hunt 2(i - 1), so slots 1 to 5 hold ob_item_missao_20 to ob_item_missao_24, and the
// taken flags are cleared with them.
void stock_board() {
    for (std::size_t i = 1; i <= 5; ++i) {
        global.loja_missao[i] = key(("ob_item_missao_2" + std::to_string(i - 1)).c_str());
        global.loja_missao_compra[i] = 0;
    }
}

// Each test boots its own world, enters an empty room and starts on the play layer. The shops are
// created directly in that world, and the helpers count time in whole frames, which the expected
// build times rely on.
class ShopWindows : public testing::Test {
public:
    void SetUp() override {
        tw.memory_rooms["ro_shop_test"] = test_support::TestWorld::empty_room("ro_shop_test");
        tw.boot();
        ASSERT_TRUE(tw.enter("ro_shop_test"));
        // Pad 0 is connected here and given a frame of its own, because pad_press sends its
        // buttons to that pad.
        w().input().push({.type = InputEvent::Type::pad_connect, .pad = 0});
        frame();
        w().view().x = view_x;
        w().view().y = view_y;
        // The keyboard is the starting layout; a test that uses the gamepad or touch sets this
        // again before it opens its shop.
        global.mostrar_botoes = game::layout_keyboard;
        global.menu_layer = game::menu_layer::play;
        global.game_versao = "PC";  // the keyboard's confirm and cancel
    }

    platform::World& w() { return *tw.world; }
    void frame() { tw.frames(1); }

    // The shop belongs to the world, so the pointer is good until the shop is closed or destroyed
    // there.
    template <class Shop>
    Shop* open() {
        return w().create<Shop>(view_x, view_y, "MENU");
    }
    // Frames until the shop shows its contents (at most `limit`), or -1.
    int frames_until_built(const game::ob_menu_loja_parent& shop, int limit = 120) {
        // The frame runs before the look, so the result counts frames from 1 and a shop that is
        // already built would also give 1. The -1 at the limit matches no expected count, so a
        // shop that stays unbuilt fails the caller's check.
        for (int f = 1; f <= limit; ++f) {
            frame();
            if (shop.texto == 1) return f;
        }
        return -1;
    }
    // Down and up go in separate frames, so one press costs two frames. Tests that count frames
    // after a press have to include both.
    void key_press(Key k) {
        w().input().push({.type = InputEvent::Type::key_down, .key = k});
        frame();
        w().input().push({.type = InputEvent::Type::key_up, .key = k});
        frame();
    }
    // Takes two frames like key_press, which lets the same walking test run on either device with
    // the same waits.
    void pad_press(PadButton b) {
        w().input().push({.type = InputEvent::Type::pad_down, .pad = 0, .button = b});
        frame();
        w().input().push({.type = InputEvent::Type::pad_up, .pad = 0, .button = b});
        frame();
    }
    platform::Instance* item_window() { return w().first(game::menu_kinds_above().item_window); }
    // Waits for the bag the store shortcut opens, presses its close and waits until it and its transition are gone.
    void close_the_bag_it_opens() {
        // The close button may not exist yet, or its press() may be refused, so it is tried again
        // frame by frame. The loop's step still runs once after the accepted press, so one frame
        // has passed when the loop ends.
        bool closing = false;
        for (int f = 0; f < 300 && !closing; ++f, frame())
            if (auto* close = w().first<game::ob_menubag_botao_fechar>()) closing = close->press();
        // A failed assertion leaves this helper but not the test that called it, which goes on to
        // its own checks.
        ASSERT_TRUE(closing);
        // Both have to be gone: the closing transition is an instance of its own, and whichever of
        // the two lasts longer decides the wait.
        for (int f = 0; f < 300 && (w().exists<game::ob_menubag>() || w().exists<game::ob_menu_load_close>()); ++f)
            frame();
    }
    // The icon the open item window shows.
    platform::InstanceId shown_icon() {
        // With no item window open this gives noone, which differs from a real icon's id, so
        // comparing it with an icon also proves that a window is open.
        const auto* d = w().first<game::ob_janela_item_desc>();
        return d ? d->item_select : platform::noone;
    }

    test_support::TestWorld tw;
};

// ---- The smith's stock step ------------------------------------------------------------------------------------

struct SmithVisit {
    // One opening of the smith: the craft count and the stock it finds, the frame in which its
    // contents show, and whether that stock is replaced on the way.
    const char* what;
    double crafts;
    bool stocked;
    int shows_after;
    bool restocks;
};

// The cases share one world, so each sets its globals first and removes its instances at the end.
// A full stock with four crafts is kept; five crafts or an empty stock lead to a new draw, which
// takes three frames more, 35 against 32.
TEST_F(ShopWindows, SmithShowsItsStockOrRestocksByTheCraftCount) {
    const SmithVisit visits[] = {
        {"stocked, four crafts: the saved stock", 4, true, 32, false},
        {"five crafts: everything drawn anew", 5, true, 35, true},
        {"an older save's empty shop with no crafts: restocked, not stuck", 0, false, 35, true},
    };
    for (const SmithVisit& v : visits) {
        SCOPED_TRACE(v.what);
        global.craft_missao_complete = v.crafts;
        stock_smith();
        if (!v.stocked)
            for (std::size_t i = 1; i <= 5; ++i)
                global.loja_equip_oferta[i] = global.loja_equip_missao[i] = global.loja_equip_mate[i] =
                    platform::kind<game::ob_null>();
        // Marks one offer and one order in different slots. A kept stock has to show both marks on
        // the right icons, and a restock has to clear both.
        global.loja_equip_compra[2] = global.loja_equip_missao_compra[3] = 1;
        // Copies taken before the shop opens, since a restock writes over the globals; the kept
        // stock is compared with them below.
        const std::vector<platform::KindId> before{global.loja_equip_missao[1], global.loja_equip_mate[1]};

        auto* shop = open<game::ob_menu_loja_equip_control>();
        EXPECT_EQ(global.menu_layer, game::menu_layer::top);
        EXPECT_EQ(global.menu_tela, 0);
        // This instance stands for the stock step: it is there as soon as the shop opens and gone
        // by the time the contents show.
        EXPECT_TRUE(w().exists<game::ob_menu_loja_equip_ofertas>());
        EXPECT_EQ(frames_until_built(*shop), v.shows_after);
        EXPECT_FALSE(w().exists<game::ob_menu_loja_equip_ofertas>());
        EXPECT_FALSE(game::smith_stock_has_gap());
        if (v.restocks) {
            // The restock uses up the crafts that earned it. Had the count stayed at 5, the next
            // visit would restock again.
            EXPECT_EQ(global.craft_missao_complete, 0);
            for (std::size_t i = 1; i <= 5; ++i) {
                EXPECT_EQ(global.loja_equip_compra[i], 0) << i;
                EXPECT_EQ(global.loja_equip_missao_compra[i], 0) << i;
            }
        } else {
            // A visit that draws nothing leaves the count at 4, so the next finished craft still
            // brings the restock.
            EXPECT_EQ(global.craft_missao_complete, v.crafts);
            EXPECT_EQ(global.loja_equip_missao[1], before[0]);
            EXPECT_EQ(global.loja_equip_mate[1], before[1]);
        }
        // Three rows of five, bought and done marks on offers and orders only.
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 5; ++col) {
                const game::ob_item_icon_parent* icon = shop->icon_at(col, row);
                ASSERT_NE(icon, nullptr) << col << "," << row;
                // Icons are placed by zero-based column and row, while the stock globals count
                // from 1.
                EXPECT_EQ(icon->x, view_x + game::ob_menu_loja_parent::column_x[std::size_t(col)]);
                EXPECT_EQ(icon->y, view_y + game::ob_menu_loja_equip_control::row_y[std::size_t(row)]);
                // Row 0 holds the orders and row 1 the offers. The offer marked in slot 2 is
                // therefore column 1 of row 1, and the order marked in slot 3 is column 2 of row
                // 0. After a restock no icon is marked.
                const bool marked = !v.restocks && ((row == 1 && col == 1) || (row == 0 && col == 2));
                EXPECT_EQ(icon->comprado, marked ? 1 : 0) << col << "," << row;
            }
        // The first order's window, beside the grid, leaving the layer with the shop.
        tw.frames(2);
        EXPECT_EQ(shown_icon(), shop->icon_at(0, 0)->id());
        ASSERT_NE(item_window(), nullptr);
        EXPECT_EQ(item_window()->x, view_x + game::ob_menu_loja_parent::dock_x);
        EXPECT_EQ(item_window()->y, view_y + game::ob_menu_loja_parent::dock_y);
        EXPECT_EQ(global.menu_layer, game::menu_layer::top);
        EXPECT_EQ(w().count(platform::kind<game::ob_cursor>()), 1) << "only the shop's cursor";
        // The shop is destroyed by kind and not closed, so its window, icons and cursor are
        // removed by kind as well. One left over would spoil the next visit's checks, such as the
        // count of a single cursor.
        w().destroy_all(platform::kind<game::ob_menu_loja_parent>());
        w().destroy_all(game::menu_kinds_above().item_window);
        w().destroy_all(platform::kind<game::ob_item_icon_parent>());
        w().destroy_all(platform::kind<game::ob_cursor>());
        frame();
    }
}

// The saved stock is left alone here because five crafts force a draw. The inner loop starts at i
// + 1, so the ten pairs of slots are compared once each and no slot with itself.
TEST_F(ShopWindows, SmithDrawsFiveDifferentOrdersAndMaterials) {
    global.craft_missao_complete = 5;
    auto* shop = open<game::ob_menu_loja_equip_control>();
    ASSERT_EQ(frames_until_built(*shop), 35);
    for (std::size_t i = 1; i <= 5; ++i)
        for (std::size_t j = i + 1; j <= 5; ++j) {
            EXPECT_NE(global.loja_equip_missao[i], global.loja_equip_missao[j]) << i << " " << j;
            EXPECT_NE(global.loja_equip_mate[i], global.loja_equip_mate[j]) << i << " " << j;
        }
    for (std::size_t i = 1; i <= 5; ++i) {
        // An order has to be a catalogue item of type missao; for a material it is enough to be in
        // the catalogue.
        const game::ItemDefinition* order = game::item_definition(global.loja_equip_missao[i]);
        ASSERT_NE(order, nullptr);
        EXPECT_EQ(order->type, "missao");
        EXPECT_NE(game::item_definition(global.loja_equip_mate[i]), nullptr);
    }
}

// The shop stays the same instance throughout: it drops its contents, runs the stock step again
// and rebuilds. Starting from 4, the one finished craft reported here makes the fifth.
TEST_F(ShopWindows, TheFifthCraftRestocksTheOpenSmith) {
    stock_smith();
    global.craft_missao_complete = 4;
    auto* shop = open<game::ob_menu_loja_equip_control>();
    ASSERT_EQ(frames_until_built(*shop), 32);
    tw.frames(2);
    ASSERT_NE(item_window(), nullptr);
    game::run_reward_followup(game::RewardFollowup::finished_craft, *shop, platform::no_kind);
    // No frame runs between the follow-up and these checks, so the contents, the item window, the
    // cursor and the close button have to go within the call itself. The player then has nothing
    // left to press on the old stock.
    EXPECT_EQ(shop->texto, 0);
    EXPECT_EQ(item_window(), nullptr);
    EXPECT_EQ(shop->icon_at(0, 0), nullptr);
    EXPECT_FALSE(w().exists<game::ob_cursor>());
    EXPECT_FALSE(w().exists<game::ob_aba_title_botao_fechar>());
    EXPECT_TRUE(w().exists<game::ob_menu_loja_equip_ofertas>());
    // Counted from the follow-up, the second build takes the same 35 frames as opening with five
    // crafts.
    EXPECT_EQ(frames_until_built(*shop), 35);
    EXPECT_EQ(global.craft_missao_complete, 0);
    // Column 4 of row 2 is the last cell of the grid, so all three rows are back.
    EXPECT_NE(shop->icon_at(4, 2), nullptr);
}

TEST_F(ShopWindows, ASmithClosedDuringItsStockStepStillRestocksAndLeavesPlayFree) {
    global.craft_missao_complete = 5;
    auto* shop = open<game::ob_menu_loja_equip_control>();
    // Three frames are far short of the 35 a restock needs, so the close comes while the shop has
    // nothing to show.
    tw.frames(3);
    shop->request_close();
    // Forty frames outlast the whole stock step. A step that still built its contents after the
    // close would leave icons behind, and one cut short would leave the count at 5 or a gap in the
    // stock.
    tw.frames(40);
    EXPECT_EQ(global.craft_missao_complete, 0) << "the due restock is drawn";
    EXPECT_FALSE(game::smith_stock_has_gap());
    EXPECT_FALSE(w().exists<game::ob_menu_loja_parent>());
    EXPECT_FALSE(w().exists<game::ob_item_icon_parent>());
    EXPECT_EQ(global.menu_layer, game::menu_layer::play);
    EXPECT_EQ(global.menu_tela, 1);
}

// ---- The potion shop -------------------------------------------------------------------------------------------

TEST_F(ShopWindows, PotionShopShowsItsFixedRowAfterFourFrames) {
    // No stock is set up first, since this shop's row does not come from the saved globals the
    // other two shops use.
    auto* shop = open<game::ob_menu_loja_dadu>();
    EXPECT_EQ(frames_until_built(*shop), game::ob_menu_loja_dadu::build_after);
    // Listed by column from left to right. The order is part of the check and does not follow the
    // item numbers.
    const char* stock[] = {"ob_item_use_06_icon", "ob_item_use_01_icon", "ob_item_use_03_icon", "ob_item_use_02_icon",
                           "ob_item_use_04_icon"};
    for (int col = 0; col < 5; ++col) {
        const game::ob_item_icon_parent* icon = shop->icon_at(col, 0);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->kind(), key(stock[col])) << col;
    }
    tw.frames(2);
    EXPECT_EQ(shown_icon(), shop->icon_at(0, 0)->id());
}

// ---- The mission board -----------------------------------------------------------------------------------------

struct BoardVisit {
    // One opening of the board: whether it finds hunts, whether a new set is asked for, and the
    // frame in which its contents show.
    const char* what;
    bool stocked;
    double renew;
    int shows_after;
};

// A standing set shows in frame 15. Drawing takes longer, and an empty board that nobody asked to
// renew needs 46 frames, two more than a requested set.
TEST_F(ShopWindows, BoardShowsItsSetOrDrawsANewOne) {
    const BoardVisit visits[] = {
        {"a standing set", true, 0, 15},
        {"an empty board", false, 0, 46},
        {"a new set asked for", true, 1, 44},
    };
    for (const BoardVisit& v : visits) {
        SCOPED_TRACE(v.what);
        stock_board();
        if (!v.stocked)
            for (std::size_t i = 1; i <= 5; ++i) global.loja_missao[i] = platform::kind<game::ob_null>();
        global.loja_missao_renew = v.renew;
        // Slot 4 is column 3. The taken mark has to survive on the standing set and to vanish in
        // the two cases that draw new hunts.
        global.loja_missao_compra[4] = 1;
        auto* board = open<game::ob_menu_loja_missoes>();
        EXPECT_EQ(frames_until_built(*board), v.shows_after);
        // Holds in all three cases: a request is used up by the draw, and a board without one
        // stays at 0.
        EXPECT_EQ(global.loja_missao_renew, 0);
        for (int col = 0; col < 5; ++col) {
            const game::ob_item_icon_parent* icon = board->icon_at(col, 0);
            ASSERT_NE(icon, nullptr);
            EXPECT_EQ(icon->kind(), global.loja_missao[std::size_t(col + 1)]);
            EXPECT_EQ(icon->comprado, v.stocked && v.renew == 0 && col == 3 ? 1 : 0) << col;
        }
        // Closed in the regular way, with ten frames to finish, so the next visit opens its board
        // after this one.
        board->request_close();
        tw.frames(10);
    }
}

// Six completed hunts, a renewal request and five taken slots make the prize due. The board has to
// wait for the prize window before it draws, and paying resets the count and the taken flags.
TEST_F(ShopWindows, BoardPaysItsPrizeThenDrawsANewSet) {
    stock_board();
    global.loja_missao_complete = 6;
    global.loja_missao_renew = 1;
    global.cristal = 100;
    for (std::size_t i = 1; i <= 5; ++i) global.loja_missao_compra[i] = 1;
    auto* board = open<game::ob_menu_loja_missoes>();
    tw.frames(10);
    auto* prize = w().first<game::ob_janela_recompensa>();
    ASSERT_NE(prize, nullptr);
    // The prize window's target is the board's stock step, not the board, so the draw can go on
    // once the prize is closed.
    EXPECT_EQ(prize->alvo, platform::kind<game::ob_menu_loja_missoes_ofertas>());
    EXPECT_EQ(prize->items[0].item, platform::kind<game::ob_item_rec_cristal>());
    EXPECT_EQ(prize->items[0].quant, 1000);
    // The board shows no contents while the prize window is up.
    EXPECT_EQ(board->texto, 0);

    // Cancel under the prize leaves the board open.
    tw.frames(game::ob_janela_recompensa_parent::closable_after + 2);
    // Sent after the prize window's closing delay, when input counts again. The prize has to stay
    // up as well, because the frames below are counted from the confirm that closes it.
    key_press(Key::x);
    tw.frames(2);
    EXPECT_TRUE(w().exists<game::ob_menu_loja_missoes>());
    EXPECT_EQ(board->fechar, 0);
    // The new set shows 44 frames after the prize window closes, counting the frame it closes in.
    w().input().push({.type = InputEvent::Type::key_down, .key = Key::c});
    frame();
    w().input().push({.type = InputEvent::Type::key_up, .key = Key::c});
    frame();
    ASSERT_FALSE(w().exists<game::ob_janela_recompensa>());
    // The 100 held before plus the prize of 1000.
    EXPECT_EQ(global.cristal, 1100);
    EXPECT_EQ(global.loja_missao_complete, 0);
    for (std::size_t i = 1; i <= 5; ++i) EXPECT_EQ(global.loja_missao_compra[i], 0) << i;
    // The key-up frame just run is the first of the 44, which leaves 43 to wait.
    EXPECT_EQ(frames_until_built(*board), 44 - 1);
}

// ---- Walking the grid and closing --------------------------------------------------------------------------------

struct Device {
    // One input device for the tests that run on both: its name for the trace, the button layout
    // it needs, and a press that takes an index and so hides whether a key or a pad button is
    // sent.
    const char* name;
    double layout;
    std::function<void(ShopWindows&, int)> press;  // 0 left, 1 right, 2 up, 3 down, 4 the face button's own
};
// The keyboard and the gamepad, their fifth press being that key and that face button.
std::array<Device, 2> keyboard_and_gamepad(Key fifth_key, PadButton fifth_button) {
    // Both arrays follow the index order of Device::press. The lambdas capture them by value, so
    // the devices stay usable after this function returns.
    const std::array<Key, 5> keys{Key::left, Key::right, Key::up, Key::down, fifth_key};
    const std::array<PadButton, 5> buttons{PadButton::pad_left, PadButton::pad_right, PadButton::pad_up,
                                           PadButton::pad_down, fifth_button};
    return {{{"keyboard", game::layout_keyboard, [keys](ShopWindows& t, int i) { t.key_press(keys[i]); }},
             {"gamepad", game::layout_gamepad, [buttons](ShopWindows& t, int i) { t.pad_press(buttons[i]); }}}};
}

// Runs the whole walk and the close once per device in the same world, so the second device also
// proves that the first close left nothing behind.
TEST_F(ShopWindows, KeyboardAndGamepadWalkTheGridAndClose) {
    for (const Device& d : keyboard_and_gamepad(Key::x, PadButton::face2)) {
        SCOPED_TRACE(d.name);
        global.mostrar_botoes = d.layout;
        stock_smith();
        global.craft_missao_complete = 0;
        auto* shop = open<game::ob_menu_loja_equip_control>();
        ASSERT_EQ(frames_until_built(*shop), 32);
        tw.frames(2);
        struct Step {
            int press;
            int col, row;
        };
        // The press index comes first, then the expected cell. From (0,0): right to (1,0), down to
        // (1,1), down to (1,2), left to (0,2), left again with no move because column 0 is the
        // edge, and up to (0,1).
        const Step steps[] = {{1, 1, 0}, {3, 1, 1}, {3, 1, 2}, {0, 0, 2}, {0, 0, 2}, {2, 0, 1}};
        for (const Step& s : steps) {
            d.press(*this, s.press);
            tw.frames(1);
            EXPECT_EQ(shop->cursor_posx, s.col);
            EXPECT_EQ(shop->cursor_posy, s.row);
            const game::ob_cursor* c = game::cursor_of(shop->id());
            ASSERT_NE(c, nullptr);
            EXPECT_EQ(c->x, shop->icon_at(s.col, s.row)->x);
            EXPECT_EQ(c->y, shop->icon_at(s.col, s.row)->y);
            EXPECT_EQ(shown_icon(), shop->icon_at(s.col, s.row)->id()) << "the window follows the cursor";
        }
        // Index 4 is the cancel here, Key::x or face2. The shop closes after its cancel delay, and
        // six more frames cover the rest of the close.
        d.press(*this, 4);
        tw.frames(game::ob_menu_loja_parent::cancel_delay + 6);
        EXPECT_FALSE(w().exists<game::ob_menu_loja_parent>());
        EXPECT_FALSE(w().exists<game::ob_item_icon_parent>());
        EXPECT_EQ(item_window(), nullptr);
        EXPECT_FALSE(w().exists<game::ob_cursor>());
        EXPECT_EQ(global.menu_layer, game::menu_layer::play);
        EXPECT_EQ(global.menu_tela, 1);
        EXPECT_EQ(global.pausa, 0);
    }
}

// ---- The store shortcut ----------------------------------------------------------------------------------------

struct ShortcutShop {
    // Opens a shop through the common parent type, so one test body serves the three shops
    // although their rows and build times differ.
    const char* what;
    std::function<game::ob_menu_loja_parent*(ShopWindows&)> open;
};
const ShortcutShop shortcut_shops[] = {
    {"smith", [](ShopWindows& t) { return t.open<game::ob_menu_loja_equip_control>(); }},
    {"potion shop", [](ShopWindows& t) { return t.open<game::ob_menu_loja_dadu>(); }},
    {"mission board", [](ShopWindows& t) { return t.open<game::ob_menu_loja_missoes>(); }},
};

// Below the last row the cursor stands on the shortcut alone: no item window stays open there, whose buy button
// would take the same confirm; left and right keep the column for the way back up.
TEST_F(ShopWindows, TheCursorGoesDownOntoTheStoreShortcutAndItsConfirmPressesIt) {
    stock_smith();
    stock_board();
    // These names are indexes into Device::press, so their order has to match the key and button
    // arrays.
    enum { left, right, up, down, confirm };
    for (const Device& d : keyboard_and_gamepad(Key::c, PadButton::face1))
        for (const ShortcutShop& s : shortcut_shops) {
            SCOPED_TRACE(std::string(d.name) + ", " + s.what);
            global.mostrar_botoes = d.layout;
            global.craft_missao_complete = 0;
            global.menu_layer = game::menu_layer::play;
            game::ob_menu_loja_parent* shop = s.open(*this);
            // The three shops need different numbers of frames; any positive count will do, and -1
            // fails.
            ASSERT_GT(frames_until_built(*shop), 0);
            tw.frames(2);
            auto* shortcut = w().first<game::ob_botao_loja_atalho>();
            ASSERT_NE(shortcut, nullptr);
            const game::ob_cursor* c = game::cursor_of(shop->id());
            ASSERT_NE(c, nullptr);
            // The smith has three rows, so its last row is 2. From row 0 it takes last_row + 1 = 3
            // presses down to reach the shortcut, which is what the loop below sends.
            const int last_row = shop->rows() - 1;

            d.press(*this, right);
            for (int r = 0; r <= last_row; ++r) d.press(*this, down);
            EXPECT_TRUE(game::cursor_marks(*c, *shortcut));
            EXPECT_EQ(item_window(), nullptr);
            d.press(*this, down);
            d.press(*this, left);
            EXPECT_TRUE(game::cursor_marks(*c, *shortcut)) << "nothing below it, nothing beside it";
            d.press(*this, up);
            tw.frames(1);
            // Column 1 was chosen before going down. The left press made on the shortcut must not
            // have changed it.
            EXPECT_EQ(shop->cursor_posx, 1);
            EXPECT_EQ(shop->cursor_posy, last_row);
            EXPECT_FALSE(game::cursor_marks(*c, *shortcut));
            EXPECT_EQ(shown_icon(), shop->icon_at(1, last_row)->id()) << "back on the grid, its window again";

            d.press(*this, down);
            d.press(*this, confirm);
            // The press is accepted at once but acts after act_delay frames. Meanwhile the
            // hand-over layer keeps the shop from taking more input.
            EXPECT_TRUE(shortcut->pending());
            EXPECT_EQ(global.menu_layer, game::menu_layer::hand_over);
            tw.frames(game::menu_button::act_delay);
            EXPECT_EQ(shop->fechar, 1);
            close_the_bag_it_opens();
        }
}

// The shop's close used to land two frames into the bag's transition and give play back under its black.
TEST_F(ShopWindows, StoreShortcutClosesItsShopBeforeTheBagOpensOnTheGoldRefill) {
    // On the touch layout the shortcut is pressed directly, without a cursor.
    global.mostrar_botoes = game::layout_touch;
    stock_smith();
    stock_board();
    for (const ShortcutShop& s : shortcut_shops) {
        SCOPED_TRACE(s.what);
        // Set by hand because no conversation runs here; the shop's close has to set it back to 0.
        global.cutscene = 1;  // the talk that opened the shop
        game::ob_menu_loja_parent* shop = s.open(*this);
        ASSERT_GT(frames_until_built(*shop), 0);
        ASSERT_EQ(w().count(platform::kind<game::ob_botao_loja_atalho>()), 1);
        auto* shortcut = w().first<game::ob_botao_loja_atalho>();
        EXPECT_EQ(shortcut->janela, shop->id());
        EXPECT_EQ(shortcut->x, view_x + game::ob_menu_loja_parent::shortcut_dx);
        EXPECT_EQ(shortcut->y, view_y + game::ob_menu_loja_parent::shortcut_dy);

        ASSERT_TRUE(shortcut->press());
        EXPECT_EQ(global.menu_layer, game::menu_layer::hand_over) << "the shop stops taking input";
        tw.frames(game::menu_button::act_delay);
        EXPECT_EQ(shop->fechar, 1) << "closing at the hand-over itself";
        EXPECT_EQ(global.cutscene, 0) << "the talk ended with its shop";
        EXPECT_FALSE(w().exists<game::ob_botao_loja_atalho>());
        game::ob_menubag* bag = nullptr;
        // Checks the state before each frame is run, from the hand-over until the bag shows its
        // contents. Play must not come back even for one frame, which is why the checks stand
        // inside the loop. The bag is looked up again each time because it does not exist at
        // first.
        for (int f = 0; f < 200 && !(bag && bag->texto == 1); ++f) {
            EXPECT_EQ(global.pausa, 1) << "frame " << f;
            EXPECT_EQ(global.menu_tela, 0) << "frame " << f;
            EXPECT_NE(global.menu_layer, game::menu_layer::play) << "frame " << f;
            frame();
            bag = w().first<game::ob_menubag>();
        }
        ASSERT_NE(bag, nullptr);
        // Shop and built bag must not exist together, or the shop's late close could change the
        // layer under the bag.
        EXPECT_FALSE(w().exists<game::ob_menu_loja_parent>());
        EXPECT_TRUE(bag->shows(game::BagTab::loja));
        const auto* store = w().first<game::ob_menubag_aba_loja>();
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->page(), game::StorePage::refill);

        close_the_bag_it_opens();
        EXPECT_FALSE(w().exists<game::ob_menubag>());
        EXPECT_EQ(global.menubag_shop_open, 0) << "a bag opened later shows the map";
        EXPECT_EQ(global.menu_layer, game::menu_layer::play);
        EXPECT_EQ(global.pausa, 0);
        EXPECT_EQ(global.menu_tela, 1);
    }
}

}  // namespace
