// Dismantling: the fragment's rank follows the piece's, the count is round(lv / 2 + 1) from the opened copy's
// level, the fragments join their stack, and cancelling keeps the piece.
#include "bag/dismantle_window.hpp"

#include <gtest/gtest.h>

#include "items/item_icon_rules.hpp"
#include "tests/bag/bag_fixture.hpp"

namespace {

using bag_test::BagFixture;
using bag_test::Entry;
using game::global;
using game::ItemAction;
using inventory_test::bag_entries;
using inventory_test::fill_bag;
using inventory_test::key;

// The fragments are catalogue items, so the yield is asked inside a world that holds the catalogue.
using DismantleYield = BagFixture;

// The yield is computed from a definition filled in by hand, with just the rank and attribute it
// needs, so the cases do not depend on which pieces the catalogue holds.
TEST_F(DismantleYield, CountAndFragmentRank) {
    struct Case {
        int rank;
        const char* atri_tipo;
        double lv, count;
        int fragment_rank;
    };
    // Level 10 gives 10 / 2 + 1 = 6. Level 3 gives 2.5 and must become 3; it is the one case here
    // that rounding halves to even would fail, since 1.5, 3.5, 5.5 and 13.5 go up either way. The
    // fragment's rank follows the piece's up to 3, so ranks 4 and 5 also give rank 3.
    const Case cases[] = {
        {1, "hp", 1, 2, 1},  {1, "atk", 2, 2, 1},  {2, "def", 4, 3, 2}, {2, "tec", 10, 6, 2},
        {3, "atk", 5, 4, 3}, {4, "hp", 6, 4, 3},   {5, "def", 25, 14, 3},
        {1, "atk", 3, 3, 1},  // an exact half goes up, as every stat does
        {5, "tec", 9, 6, 3},
    };
    for (const Case& c : cases) {
        game::ItemDefinition def;
        def.rank = c.rank;
        def.atri_tipo = c.atri_tipo;
        const game::DismantleYield y = game::dismantle_yield(def, c.lv);
        SCOPED_TRACE(std::string(c.atri_tipo) + " rank " + std::to_string(c.rank) + " lv " + std::to_string(c.lv));
        EXPECT_EQ(y.count, c.count);
        EXPECT_EQ(y.fragment_rank, c.fragment_rank);
        EXPECT_EQ(y.fragment, game::upgrade_fragment(c.atri_tipo, c.fragment_rank));
        // Without this the comparison above would also pass if both sides found no fragment.
        EXPECT_NE(y.fragment, platform::no_kind);
    }
    // A definition left at its defaults, with no rank or attribute set, yields no fragment.
    game::ItemDefinition material;
    EXPECT_EQ(game::dismantle_yield(material, 1).fragment, platform::no_kind);
}

struct DismantleWindow : BagFixture {
    const std::string sword = "ob_item_arma_06_icon", fragment = "ob_item_mate_37_icon";
    game::ob_janela_item_desmontar* open_dismantle(double slot) {
        open_tab();
        if (!open(slot)) return nullptr;
        press(ItemAction::dismantle);
        frames(game::ob_janela_item_desmontar::build_delay_frames + 2);
        return w.first<game::ob_janela_item_desmontar>();
    }
    // One helper serves both buttons: true presses those that confirm, false those that do not.
    void press_button(bool confirm) {
        w.for_each<game::dismantle_window_button>([&](game::dismantle_window_button& b) {
            if (b.confirms() == confirm) b.press();
        });
        frames(game::menu_button::act_delay + 10);
    }
};

TEST_F(DismantleWindow, TheOpenedCopyBecomesFragments) {
    struct Case {
        const char* what;
        std::vector<Entry> bag;
        double opened;
        std::vector<Entry> after;
    };
    // In the second case the 2 fragments of a level 1 piece join the 4 held, making 6 in the same
    // entry. In the third the opened level 4 copy gives 4 / 2 + 1 = 3; counting from the level 1
    // copy would give 2, and the wrong sword would be left.
    const Case cases[] = {
        {"a level-1 piece gives 2", {{"ob_item_arma_06_icon", 1, 1}}, 1, {{"ob_item_mate_37_icon", 2}}},
        {"they join the stack held",
         {{"ob_item_mate_37_icon", 4}, {"ob_item_arma_06_icon", 1, 1}},
         2,
         {{"ob_item_mate_37_icon", 6}}},
        {"the count is the opened copy's",
         {{"ob_item_arma_06_icon", 1, 1}, {"ob_item_arma_06_icon", 1, 4}},
         2,
         {{"ob_item_arma_06_icon", 1, 1}, {"ob_item_mate_37_icon", 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fill_bag(c.bag);
        ASSERT_NE(open_dismantle(c.opened), nullptr);
        press_button(true);
        EXPECT_EQ(bag_entries(), c.after);
        EXPECT_FALSE(w.exists<game::ob_janela_item_desmontar>());
        // The piece is gone, so the item window that showed it must close along with the
        // dismantling window, and the layer returns to the top.
        EXPECT_FALSE(w.exists<game::ob_janela_item_desc>());
        EXPECT_EQ(global.menu_layer, game::menu_layer::top);
        // The tab outlives the dismantling, and the next case opens its own.
        w.destroy_all(platform::kind<game::ob_menubag_aba_itens>());
        frames(8);
    }
}

// Cancelling closes only the upper window. The layer therefore steps back to the item window's,
// not to the top, so that its buttons can be used again.
TEST_F(DismantleWindow, CancelKeepsThePiece) {
    fill_bag({{sword, 1, 1}});
    ASSERT_NE(open_dismantle(1), nullptr);
    press_button(false);
    EXPECT_EQ(bag_entries(), (std::vector<Entry>{{sword, 1, 1}}));
    EXPECT_FALSE(w.exists<game::ob_janela_item_desmontar>());
    EXPECT_TRUE(w.exists<game::ob_janela_item_desc>());
    EXPECT_EQ(global.menu_layer, game::menu_layer::item_window);
    ASSERT_NE(button(ItemAction::dismantle), nullptr);
    // The button was pressed to get here, yet it must stand at its first picture again.
    EXPECT_EQ(button(ItemAction::dismantle)->image_index, 0);
}

}  // namespace
