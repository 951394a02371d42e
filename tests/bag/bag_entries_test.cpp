// The items tab shows only the entries the bag holds, and the item window's buttons act on the entry that was
// opened, not on the first one holding the same item.
#include <gtest/gtest.h>

#include "items/bag.hpp"
#include "tests/bag/bag_fixture.hpp"

namespace {

using bag_test::BagFixture;
using bag_test::Entry;
using game::global;
using game::ItemAction;
using inventory_test::fill_bag;
using inventory_test::key;

using BagEntries = BagFixture;

TEST_F(BagEntries, TheGridNeverLaysOutMoreThanTheBagHolds) {
    struct Case {
        const char* what;
        double item_slot_max, item_slot;
        int shown;
    };
    const Case cases[] = {
        {"a capacity raised past the table", 25, 20, 20},
        {"a count beyond the table", 20, 30, 20},
        {"a capacity below the filled entries", 5, 20, 5},
    };
    // Each expected count is the smaller of the case's two numbers: 25 and 20 show 20, 20 and 30
    // show 20, 5 and 20 show 5.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fill_bag(inventory_test::repeated({"ob_item_mate_02_icon", 2}, game::bag_table_size));
        // Written after fill_bag, so the case's own numbers are the ones in place when the tab
        // opens, whatever the filling left there.
        global.item_slot_max = c.item_slot_max;
        global.item_slot = c.item_slot;
        open_tab();
        EXPECT_EQ(bag_icons(), c.shown);
        // The cases share one fixture, so this tab has to go before the next case refills the bag
        // and counts icons again.
        w.destroy_all(platform::kind<game::ob_menubag_aba_itens>());
        frames(8);
    }
}

TEST_F(BagEntries, AnEmptyBagShowsNoIcons) {
    fill_bag({});
    open_tab();
    EXPECT_EQ(bag_icons(), 0);
    // The menu itself must still be there, so that zero icons means an empty grid and not a menu
    // that failed to open.
    EXPECT_TRUE(w.exists<game::ob_hero_menubag>());
}

TEST_F(BagEntries, TheSellLimitIsTheOpenedEntrysQuantity) {
    struct Case {
        const char* what;
        std::vector<Entry> bag;
        double opened;
        double limit;
    };
    // Both stacks hold the same item, so only the opened position, counted from 1, tells them
    // apart: a search stopping at the first match would give 5 for the second stack instead of 3.
    const Case cases[] = {
        {"the first of two stacks", {{"ob_item_mate_02_icon", 5}, {"ob_item_mate_02_icon", 3}}, 1, 5},
        {"the second of two stacks", {{"ob_item_mate_02_icon", 5}, {"ob_item_mate_02_icon", 3}}, 2, 3},
        {"a piece of equipment", {{"ob_item_arma_06_icon", 1, 2}}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fill_bag(c.bag);
        open_tab();
        ASSERT_NE(open(c.opened), nullptr);
        EXPECT_NE(button(ItemAction::sell), nullptr);
        // The call passes only the item, so which of two equal stacks is meant has to come from
        // what open() left behind.
        EXPECT_EQ(game::sell_limit(global.item_select), c.limit);
        w.destroy_all(platform::kind<game::ob_janela_item_desc>());
        w.destroy_all(platform::kind<game::ob_menubag_aba_itens>());
        frames(8);
    }
}

TEST_F(BagEntries, NothingIsSoldOnceTheOpenedEntryNoLongerHoldsTheItem) {
    fill_bag({{"ob_item_mate_02_icon", 5}});
    open_tab();
    ASSERT_NE(open(1), nullptr);
    // The entry changes under the open window; asking for the old item must then give 0, not the 5
    // it held on opening.
    global.item[1] = {key("ob_item_mate_03_icon"), 4, 1, 0, 1};
    EXPECT_EQ(game::sell_limit(key("ob_item_mate_02_icon")), 0);
}

}  // namespace
