// The item window beside a shop: the button it makes for each item, and how that button takes a click, the
// keyboard and a gamepad.
#include <gtest/gtest.h>

#include <string>

#include "bag/shop_buttons.hpp"
#include "menus/menu_cursor.hpp"
#include "tests/shops/shop_fixture.hpp"

namespace {

using game::global;
using game::ShopButton;
using inventory_test::Entry;
using inventory_test::key;

// Drives the item window's button by click, confirm and cancel, and checks the gold, the bag, the
// toasts and the menu layer that result. show() opens the shop window once per test and puts an
// item window beside it, and shown() tells which button that window made. Clicks call the button
// directly and then run out its delay, while the parameterised test goes through the fixture's
// confirm() and cancel(). The gold amounts rest on a potion costing 50.
const std::string potion = "ob_item_use_01_icon", piece = "ob_item_arma_06_icon", hunt = "ob_item_missao_11",
                  order = "ob_item_missao_01";

struct ShopButtons : shop_test::ShopFixture {
    game::ob_item_icon_parent* show(const std::string& item, bool bought = false) {
        if (!first(icon_test::any_shop)) open_shop_window(icon_test::any_shop);
        game::ob_item_icon_parent* i = icon(item);
        i->comprado = bought ? 1 : 0;
        game::open_item_description(*i);
        // One frame more than the build delay, so the window has made its button by the time
        // show() returns.
        frames(game::ob_janela_item_desc::build_delay_frames + 1);
        return i;
    }
    game::ob_botao_item_compra* buy_button() const { return w.first<game::ob_botao_item_compra>(); }
    // Sold is asked first: a sold marker left from an earlier item would hide a new buy button
    // here and fail the case, not pass unnoticed.
    ShopButton shown() const {
        if (w.exists<game::ob_botao_item_vendido>()) return ShopButton::sold;
        if (w.exists<game::ob_botao_item_fabricar>()) return ShopButton::craft;
        if (w.exists<game::ob_botao_item_compra>()) return ShopButton::buy;
        return ShopButton::none;
    }
};

struct ButtonCase {
    const char* what;
    std::string item;
    bool bought;
    ShopButton button;
    std::string label;  // the sold marker's, for a bought item
};

TEST_F(ShopButtons, EachItemGetsItsButtonAndKeepsTheShopsLayer) {
    const ButtonCase cases[] = {
        {"a potion on sale", potion, false, ShopButton::buy, ""},
        {"a piece on sale", piece, false, ShopButton::buy, ""},
        {"a hunt on the board", hunt, false, ShopButton::buy, ""},
        {"a craft order", order, false, ShopButton::craft, ""},
        {"a bought piece", piece, true, ShopButton::sold, "Vendido"},
        {"a hunt taken", hunt, true, ShopButton::sold, "Adquirido"},
        {"a crafted order", order, true, ShopButton::sold, "Completa"},
    };
    // All the cases share one world and one shop window, so each pass has to close its item window
    // and see the buttons gone before the next item is shown.
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.what);
        show(c.item, c.bought);
        const auto* window = w.first<game::ob_janela_item_desc>();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->loja, 1);
        EXPECT_EQ(global.menu_layer, game::menu_layer::top) << "the shop keeps the input";
        EXPECT_EQ(game::cursor_of(window->id()), nullptr) << "the shop's cursor walks the icons";
        EXPECT_EQ(shown(), c.button);
        if (c.button == ShopButton::sold) {
            EXPECT_EQ(game::ob_botao_item_vendido::label(), c.label);
        }
        if (c.button == ShopButton::buy) {
            // The expected price comes from the catalogue, so a change of price there needs no
            // change here.
            EXPECT_EQ(buy_button()->preco, game::item_definition(key(c.item))->item_compra) << "priced in gold";
        }
        // Closing the window takes its buy or craft button with it; a sold marker stays until the next window.
        w.for_each<game::ob_janela_item_desc>([](game::ob_janela_item_desc& d) { d.request_close(); });
        frames(8);
        EXPECT_FALSE(w.exists<game::ob_botao_item_compra>());
        EXPECT_FALSE(w.exists<game::ob_botao_item_fabricar>());
    }
}

TEST_F(ShopButtons, AHuntIsTakenWithTheFreeButton) {
    show(hunt);
    ASSERT_NE(buy_button(), nullptr);
    EXPECT_EQ(buy_button()->preco, 0);
    EXPECT_EQ(buy_button()->sprite_index, w.sprites().get("sp_menu_loja_missao_adiquirir"));
    show(potion);
    EXPECT_EQ(buy_button()->sprite_index, w.sprites().get("sp_botao_item_compra"));
    // The hunt's window was never closed, so the count shows that opening the potion's window
    // removed the hunt's button as well.
    EXPECT_EQ(w.count(platform::kind<game::ob_botao_item_compra>()), 1) << "a new window replaces the earlier button";
}

// A click refused for want of gold changes nothing; paid, a potion stays on sale and can be bought again.
TEST_F(ShopButtons, AClickRefusesThenBuysAndAPotionStaysOnSale) {
    // Enough for one potion but not two: 60 - 50 leaves 10, so the second click is refused.
    // Setting the gold to 50 later pays for exactly one more and ends at 0.
    global.gold = 60;
    show(potion);
    auto click = [&] {
        // The button is looked up again for each click, and the purchase happens only once its
        // delay has run, hence the frames after the press.
        buy_button()->on_left_pressed();
        frames(game::shop_action_button::act_delay + 1);
    };
    click();
    EXPECT_EQ(global.gold, 10);
    EXPECT_EQ(inventory_test::bag_entries(), (std::vector<Entry>{{potion, 1}}));
    ASSERT_NE(buy_button(), nullptr);
    // Lets any quick toast from the first purchase run out, so that the list checked after the
    // next click holds the refusal alone.
    frames(game::ob_janela_aviso_rapido::lifetime_frames);
    click();
    EXPECT_EQ(toasts(), std::vector<std::string>{"Gold insuficiente."});
    EXPECT_EQ(global.gold, 10);
    EXPECT_EQ(inventory_test::bag_entries(), (std::vector<Entry>{{potion, 1}}));
    global.gold = 50;
    click();
    EXPECT_EQ(global.gold, 0);
    EXPECT_EQ(inventory_test::bag_entries(), (std::vector<Entry>{{potion, 2}}));
}

// Under a reward window or the craft animation the button takes no click.
TEST_F(ShopButtons, NoClickCountsOffTheShopsLayers) {
    // More than the potion's price, so a click that is not taken is down to the layer and not to a
    // lack of gold.
    global.gold = 100;
    show(potion);
    for (double layer : {game::menu_layer::animation, game::menu_layer::reward}) {
        global.menu_layer = layer;
        buy_button()->on_left_pressed();
        EXPECT_FALSE(buy_button()->pending()) << layer;
    }
}

// The fixture starts in the touch layout; each run replaces it with its own parameter before the
// window opens.
class ShopButtonsByInput : public ShopButtons, public ::testing::WithParamInterface<double> {};

// Confirm moves the focus onto the button, cancel gives it back, a second confirm buys.
TEST_P(ShopButtonsByInput, ConfirmFocusesCancelReturnsConfirmBuys) {
    global.mostrar_botoes = GetParam();
    global.gold = 100;
    show(potion);
    // Kept by id, so the cursor checks before and after the cancel ask about the same button.
    const platform::InstanceId button = buy_button()->id();
    confirm();
    EXPECT_EQ(global.menu_layer, game::menu_layer::second);
    EXPECT_NE(game::cursor_of(button), nullptr);
    cancel();
    EXPECT_EQ(global.menu_layer, game::menu_layer::top);
    EXPECT_EQ(game::cursor_of(button), nullptr);
    EXPECT_EQ(global.gold, 100) << "focusing buys nothing";
    // After the cancel, the first confirm only moves the focus back and the second presses the
    // button. That second confirm runs one frame itself, so act_delay more frames make the same
    // total as a mouse click gets above.
    confirm();
    confirm();
    frames(game::shop_action_button::act_delay);
    EXPECT_EQ(global.gold, 50);
    EXPECT_EQ(inventory_test::bag_entries(), (std::vector<Entry>{{potion, 1}}));
    EXPECT_EQ(global.menu_layer, game::menu_layer::second) << "the focus stays for the next purchase";
}

INSTANTIATE_TEST_SUITE_P(Layouts, ShopButtonsByInput, ::testing::Values(game::layout_gamepad, game::layout_keyboard),
                         [](const ::testing::TestParamInfo<double>& p) {
                             // Names the runs by layout in place of the default index. A third
                             // layout would also come out as "keyboard", and the test library
                             // refuses duplicate names, so it needs a name of its own here.
                             return p.param == game::layout_gamepad ? std::string("gamepad") : std::string("keyboard");
                         });

}  // namespace
