// The sell window: the quantity stays within 1 and the opened entry's quantity, the sale takes that many from
// the entry that was opened and pays the total, and the windows close as the sale leaves the entry.
#include "bag/sell_window.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "items/bag.hpp"
#include "items/catalogue.hpp"
#include "platform/input/input.hpp"
#include "tests/bag/bag_fixture.hpp"

namespace {

using bag_test::BagFixture;
using bag_test::Entry;
using game::global;
using game::ItemAction;
using game::SellButton;
using inventory_test::bag_entries;
using inventory_test::fill_bag;
using platform::InputEvent;
using platform::Key;

// Adds the steps of a sale to the bag fixture: open the window on an entry, press its buttons by
// role, tap keys and look up a price.
struct SellWindow : BagFixture {
    // Opens the tab, then the entry's item window, then the sell window through its sell button.
    // The position counts from 1. The result is null when the item window does not open, so
    // callers assert on it first, and the pointer must not be used once a sale or a cancel has
    // closed the window.
    game::ob_janela_item_venda* open_sell(double opened) {
        open_tab();
        if (!open(opened)) return nullptr;
        press(ItemAction::sell);
        // Runs one frame past the build delay, so that the window's buttons are looked for only
        // after it.
        frames(game::ob_janela_item_venda::build_delay_frames + 1);
        return w.first<game::ob_janela_item_venda>();
    }
    // Finds the button by role rather than by position. If no button has the role nothing is
    // pressed, and only the caller's later checks show it. This overload hides the fixture's press
    // for ItemAction, which open_sell needs, hence the using declaration below.
    void press(SellButton role) {
        w.for_each<game::sell_window_button>([&](game::sell_window_button& b) {
            if (b.role() == role) b.press();
        });
        // Lets the button's delay run out, so that one press has acted before the next begins.
        frames(game::menu_button::act_delay + 1);
    }
    using BagFixture::press;
    // The name must be in the catalogue, because the definition is dereferenced at once.
    double unit_price(const std::string& name) {
        return game::item_definition(inventory_test::key(name))->item_price;
    }
    // Both events go in before the same frame, which makes a tap and not a held key.
    void key(Key k) {
        w.input().push({.type = InputEvent::Type::key_down, .key = k});
        w.input().push({.type = InputEvent::Type::key_up, .key = k});
        frames(1);
    }
};

// The quantity starts at 1, so two presses of "+" on a stack of 5 give 3, and the sale leaves 2.
// When the whole stack is sold its entry goes and the one behind it moves up.
TEST_F(SellWindow, SellsTheChosenQuantityOfTheOpenedEntry) {
    const std::string stone = "ob_item_mate_02_icon", sword = "ob_item_arma_06_icon";
    struct Case {
        const char* what;
        std::vector<Entry> bag;
        double opened;
        int more, less;  // presses of "+" and then "-"
        double quant, units_paid;
        std::vector<Entry> after;
        // True while units remain in the opened entry; a sale that empties it closes the item
        // window too.
        bool item_window_stays;
    };
    const Case cases[] = {
        {"3 of a stack of 5", {{stone, 5}}, 1, 2, 0, 3, 3, {{stone, 2}}, true},
        {"\"+\" stops at the stack", {{stone, 2}, {sword, 1, 2}}, 1, 4, 0, 2, 2, {{sword, 1, 2}}, false},
        {"\"-\" stops at 1", {{stone, 5}}, 1, 1, 3, 1, 1, {{stone, 4}}, true},
        {"a piece of equipment sells alone", {{sword, 1, 2}}, 1, 2, 0, 1, 1, {}, false},
        {"the second of two stacks", {{stone, 5}, {stone, 3}}, 2, 0, 0, 1, 1, {{stone, 5}, {stone, 2}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fill_bag(c.bag);
        global.gold = 100;
        game::ob_janela_item_venda* win = open_sell(c.opened);
        ASSERT_NE(win, nullptr);
        EXPECT_EQ(global.menu_layer, game::menu_layer::item_sub_window);
        for (int i = 0; i < c.more; ++i) press(SellButton::more);
        for (int i = 0; i < c.less; ++i) press(SellButton::less);
        EXPECT_EQ(win->quant, c.quant);
        // The opened position counts from 1 and the vector from 0.
        const double unit = unit_price(c.bag[static_cast<std::size_t>(c.opened) - 1].name);
        EXPECT_EQ(win->price, c.quant * unit);
        press(SellButton::sell);
        frames(10);
        EXPECT_FALSE(w.exists<game::ob_janela_item_venda>());
        EXPECT_EQ(global.gold, 100 + c.units_paid * unit);
        EXPECT_EQ(bag_entries(), c.after);
        EXPECT_EQ(w.exists<game::ob_janela_item_desc>(), c.item_window_stays);
        EXPECT_EQ(global.menu_layer, c.item_window_stays ? game::menu_layer::item_window : game::menu_layer::top);
        // The cases share one world, so the windows left open are destroyed here before the next
        // case opens its own.
        w.destroy_all(platform::kind<game::ob_janela_item_desc>());
        w.destroy_all(platform::kind<game::ob_menubag_aba_itens>());
        frames(8);
    }
}

// A selection that moves while the window is open does not move the sale to another entry.
TEST_F(SellWindow, TheSaleStaysOnTheOpenedEntry) {
    const std::string stone = "ob_item_mate_02_icon";
    fill_bag({{stone, 5}, {stone, 3}});
    ASSERT_NE(open_sell(2), nullptr);
    // Entry 2 was opened and the selection now points at entry 1. The sale still takes its one
    // unit from the stack of 3, leaving 2, and the stack of 5 is untouched.
    global.item_select_slot = 1;
    press(SellButton::sell);
    frames(10);
    EXPECT_EQ(bag_entries(), (std::vector<Entry>{{stone, 5}, {stone, 2}}));
}

TEST_F(SellWindow, CancellingSellsNothing) {
    const std::string stone = "ob_item_mate_02_icon";
    struct Case {
        const char* what;
        // Takes the fixture as an argument, so the table can hold both a button press and a key
        // tap.
        std::function<void(SellWindow&)> cancel;
        bool closes;
    };
    const Case cases[] = {
        {"Cancelar", [](SellWindow& f) { f.press(SellButton::cancel); }, true},
        {"the back key", [](SellWindow& f) { f.key(Key::backspace); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fill_bag({{stone, 5}});
        global.gold = 100;
        ASSERT_NE(open_sell(1), nullptr);
        c.cancel(*this);
        frames(10);
        EXPECT_EQ(w.exists<game::ob_janela_item_venda>(), !c.closes);
        EXPECT_EQ(global.gold, 100);
        EXPECT_EQ(bag_entries(), (std::vector<Entry>{{stone, 5}}));
        // Cancelling goes back one layer, to the item window, and not to the top.
        EXPECT_EQ(global.menu_layer, game::menu_layer::item_window);
        w.destroy_all(platform::kind<game::ob_janela_item_venda>());
        w.destroy_all(platform::kind<game::ob_janela_item_desc>());
        w.destroy_all(platform::kind<game::ob_menubag_aba_itens>());
        frames(8);
    }
}

// The keyboard alone: down to the button row, right to "Vender", confirm; up again, and the arrows step.
TEST_F(SellWindow, TheKeysStepAndSell) {
    const std::string stone = "ob_item_mate_02_icon";
    fill_bag({{stone, 5}});
    global.mostrar_botoes = game::layout_keyboard;
    game::ob_janela_item_venda* win = open_sell(1);
    ASSERT_NE(win, nullptr);
    // Two steps right and one left take the quantity from 1 to 3 and back to 2. The frames after
    // each key let the step act before the next one.
    key(Key::right);
    frames(game::menu_button::act_delay + 1);
    key(Key::right);
    frames(game::menu_button::act_delay + 1);
    key(Key::left);
    frames(game::menu_button::act_delay + 1);
    EXPECT_EQ(win->quant, 2);
    // Down alone lands on column 1 of the button row, the button that sells when confirmed.
    key(Key::down);
    EXPECT_EQ(win->cursor_posy, 1);
    EXPECT_EQ(win->cursor_posx, 1);
    // Raised for a single frame, so that it counts as one confirmation.
    global.b_hud_confirm = 1;
    frames(1);
    global.b_hud_confirm = 0;
    frames(game::menu_button::act_delay + 10);
    EXPECT_EQ(bag_entries(), (std::vector<Entry>{{stone, 3}}));
}

}  // namespace
