// Combining: the room test counts the entries the ingredients free and the stack the result joins, the material
// test wants the whole quantity, and a confirmed recipe swaps the ingredients for the result.
#include "bag/combine_window.hpp"

#include <gtest/gtest.h>

#include "items/catalogue.hpp"
#include "menus/quick_toast.hpp"
#include "tests/bag/bag_fixture.hpp"

namespace {

using bag_test::BagFixture;
using bag_test::Entry;
using game::global;
using game::ItemAction;
using inventory_test::bag_entries;
using inventory_test::fill_bag;
using inventory_test::key;

// The check is asked directly, without a world or windows. The recipe takes 5 of the first and 1
// of the second and gives 1.
TEST(CombineCheck, RoomAndMaterial) {
    game::ItemRecipe r;
    r.first_quant = 5;
    r.second_quant = 1;
    r.result_quant = 1;
    struct Case {
        const char* what;
        game::CombineHeld held;
        double item_slot, item_slot_max;
        bool sem_slot, sem_material;
    };
    // `held` lists the amounts of first, second and result. In a full bag a new result needs an
    // entry to be freed: from {7, 1, 0} the second goes to 1 - 1 = 0 and its place is free, while
    // {7, 2, 0} leaves 2 and 1, so both entries stay and there is no room.
    const Case cases[] = {
        {"room to spare", {7, 2, 0}, 5, 20, false, false},
        {"full, both ingredients stay, result new", {7, 2, 0}, 20, 20, true, false},
        {"full, but the result stacks", {7, 2, 1}, 20, 20, false, false},
        {"full, but the second is used up", {7, 1, 0}, 20, 20, false, false},
        {"full, but the first is used up", {5, 2, 0}, 20, 20, false, false},
        {"exactly enough of both", {5, 1, 0}, 2, 20, false, false},
        {"one short of the first", {4, 1, 0}, 2, 20, false, true},
        {"none of the second", {7, 0, 0}, 1, 20, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const game::CombineCheck k = game::combine_check(r, c.held, c.item_slot, c.item_slot_max);
        EXPECT_EQ(k.sem_slot, c.sem_slot);
        EXPECT_EQ(k.sem_material, c.sem_material);
    }
}

struct CombineWindow : BagFixture {
    // Takes the player's path: tab, item window, then its combine button. The result of `press` is
    // not looked at; a button that is absent shows up as a null window, which the callers assert
    // on.
    game::ob_janela_item_combinar* open_combine(double slot) {
        open_tab();
        if (!open(slot)) return nullptr;
        press(ItemAction::combine);
        frames(game::ob_janela_item_combinar::build_delay_frames + 2);
        return w.first<game::ob_janela_item_combinar>();
    }
    void press_confirm() {
        // The button is picked by what it answers to `confirms()`, so its place in the window does
        // not matter.
        w.for_each<game::combine_window_button>([&](game::combine_window_button& b) {
            if (b.confirms()) b.press();
        });
        frames(game::menu_button::act_delay + 10);
    }
};

// With 7 and 1 held, 7 - 5 leaves 2 and 1 - 1 empties the second entry, whose place the new result
// takes.
TEST_F(CombineWindow, TheRecipeSwapsIngredientsForTheResult) {
    const game::ItemDefinition* def = game::item_definition(key("ob_item_mate_13_icon"));
    ASSERT_NE(def, nullptr);
    ASSERT_TRUE(def->combinar);
    fill_bag({{"ob_item_mate_13_icon", 7}, {"ob_item_mate_12_icon", 1}});
    ASSERT_NE(open_combine(1), nullptr);
    press_confirm();
    EXPECT_EQ(bag_entries(), (std::vector<Entry>{{"ob_item_mate_13_icon", 2}, {"ob_item_mate_09_icon", 1}}));
    // The wait in `press_confirm` must outlast the animation too: by now it and the window are
    // gone and the layer is back at the top.
    EXPECT_FALSE(w.exists<game::ob_item_combina_animacao>());
    EXPECT_FALSE(w.exists<game::ob_janela_item_combinar>());
    EXPECT_EQ(global.menu_layer, game::menu_layer::top);
}

// 4 held against 5 needed. A refusal must take nothing, not even the second ingredient, which is
// sufficient, and it leaves the window open under the notice.
TEST_F(CombineWindow, AShortIngredientIsRefused) {
    fill_bag({{"ob_item_mate_13_icon", 4}, {"ob_item_mate_12_icon", 1}});
    ASSERT_NE(open_combine(1), nullptr);
    press_confirm();
    EXPECT_TRUE(w.exists<game::ob_janela_aviso_rapido>());
    EXPECT_TRUE(w.exists<game::ob_janela_item_combinar>());
    EXPECT_EQ(bag_entries(), (std::vector<Entry>{{"ob_item_mate_13_icon", 4}, {"ob_item_mate_12_icon", 1}}));
}

}  // namespace
