// The storage window: its pages, the moves of its two buttons on the entry the player opened, and the
// refusals that leave everything where it was.
#include <gtest/gtest.h>

#include "bag/bag_hookup.hpp"
#include "bag/storage_window.hpp"
#include "bag/storage_window_grid.hpp"
#include "items/bag_windows.hpp"
#include "menus/quick_toast.hpp"
#include "tests/bag/bag_fixture.hpp"

namespace {

using bag_test::BagFixture;
using inventory_test::Entry;
using inventory_test::fill_bag;
using inventory_test::fill_storage;
using inventory_test::hole;
using inventory_test::repeated;
using inventory_test::storage_entries;
namespace g = game;

const std::string sword = "ob_item_arma_06_icon";
const std::string blade = "ob_item_arma_01_icon";
const std::string tooth = "ob_item_mate_02_icon";
const std::string potion = "ob_item_use_01_icon";

// The inventory's window hooks are a global setting: they are installed before each test and
// cleared after it, so no later test runs with this fixture's hooks.
struct StorageWindowTest : BagFixture {
    StorageWindowTest() { g::set_inventory_windows(&g::bag_inventory_windows()); }
    ~StorageWindowTest() override { g::set_inventory_windows(nullptr); }

    // The icons are made on a timer after the window, so the wait runs 12 frames past it. Looking
    // for a stored icon earlier could find none.
    g::ob_menu_armazem* open_storage() {
        auto* s = w.create<g::ob_menu_armazem>(0, 0, "MENU");
        frames(g::ob_menu_armazem::timer_storage_icons + 12);
        return s;
    }
    // Icons already marked for removal are left out, so those of the page just left do not add to
    // the count of the new one.
    int stored_icons() {
        int n = 0;
        g::for_each_item_icon([&](g::ob_item_icon_parent& i) { n += i.item_armazem == 1 && i.icon_destroy == 0; });
        return n;
    }
    // Entries count from 1 over the whole storage, not per page: 21 is the first of the second
    // page. The result is null when no icon stands for that entry, as when another page is shown.
    g::ob_item_icon_parent* stored_icon(double entry) {
        g::ob_item_icon_parent* found = nullptr;
        g::for_each_item_icon([&](g::ob_item_icon_parent& i) {
            if (!found && i.item_armazem == 1 && i.armazem_slot == entry) found = &i;
        });
        return found;
    }
    // Opens a stored icon's item window as a press on it does.
    bool open_stored(double entry) {
        g::ob_item_icon_parent* icon = stored_icon(entry);
        if (!icon) return false;
        g::open_item_description(*icon);
        // The item window builds itself after a delay, and its buttons can be pressed only once
        // that has passed.
        frames(g::ob_janela_item_desc::build_delay_frames + 1);
        return w.exists<g::ob_janela_item_desc>();
    }
    // An empty string means that no toast is showing.
    std::string toast() {
        const auto* t = w.first<g::ob_janela_aviso_rapido>();
        return t ? t->texto : "";
    }
};

TEST_F(StorageWindowTest, EachPageShowsItsTwentyEntriesAndTheArrowsStopAtTheEnds) {
    fill_storage(repeated({tooth, 1}, 25));
    g::ob_menu_armazem* s = open_storage();
    struct Case {
        int step, page, icons;
    };
    // 25 entries fill page 1 and leave 5 for page 2 and none for page 3, which can still be
    // opened. The repeated steps at 3 and at 1 show the page held at both ends.
    const Case cases[] = {{0, 1, 20}, {1, 2, 5}, {1, 3, 0}, {1, 3, 0}, {-1, 2, 5}, {-1, 1, 20}, {-1, 1, 20}};
    for (const Case& c : cases) {
        s->turn_page(c.step);
        frames(3);
        EXPECT_EQ(s->bau_bloco, c.page) << "after a step of " << c.step;
        EXPECT_EQ(stored_icons(), c.icons) << "on page " << c.page;
    }
    // The second page's entries take the first page's places.
    s->turn_page(1);
    frames(3);
    const g::ob_item_icon_parent* icon = stored_icon(21);
    ASSERT_NE(icon, nullptr);
    const g::StoragePoint first = g::storage_entry_position(1);
    EXPECT_DOUBLE_EQ(icon->x, s->x + first.x);
    EXPECT_DOUBLE_EQ(icon->y, s->y + first.y);
}

TEST_F(StorageWindowTest, DepositMovesTheOpenedEntryWholeAndStacksWhatStacks) {
    struct Case {
        const char* what;
        std::vector<Entry> bag, storage;
        double opened;
        std::vector<Entry> bag_after, storage_after;
    };
    // The potion adds its 7 to the stored 3 and makes 10 in one entry. The sword takes entry 2,
    // after the tooth, and keeps its level and its last value. In the last case the two swords
    // differ only in those values, so a move that searched by item name would take the wrong one.
    const Case cases[] = {
        {"a consumable onto its stack", {{potion, 7}, {blade, 1, 2}}, {{potion, 3}}, 1, {{blade, 1, 2}}, {{potion, 10}}},
        {"a piece into the first empty entry", {{sword, 1, 4, 30}}, {{tooth, 2}}, 1, {}, {{tooth, 2}, {sword, 1, 4, 30}}},
        {"the second of two pieces alike", {{sword, 1, 1}, {sword, 1, 4, 12}}, {}, 2, {{sword, 1, 1}},
         {{sword, 1, 4, 12}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fill_bag(c.bag);
        fill_storage(c.storage);
        open_storage();
        ASSERT_NE(open(c.opened), nullptr);
        EXPECT_TRUE(press(g::ItemAction::deposit));
        EXPECT_EQ(inventory_test::bag_entries(), c.bag_after);
        EXPECT_EQ(storage_entries(), c.storage_after);
        EXPECT_EQ(g::global.menu_layer, g::menu_layer::top);
        // The next case refills the bag and the storage and opens a new window, so this one has to
        // be gone first.
        w.destroy_all(platform::kind<g::ob_menu_armazem>());
        frames(2);
    }
}

// The storage's add refuses when it has no entry for the item: the item must stay in the bag, and the player
// hears why nothing moved.
TEST_F(StorageWindowTest, DepositIntoAFullStorageKeepsTheItemInTheBagAndSaysSo) {
    fill_bag({{blade, 1, 2, 5}, {potion, 4}});
    // 60 entries is the whole storage, three pages of 20, and none holds a blade to stack on.
    fill_storage(repeated({sword, 1}, 60));
    open_storage();
    ASSERT_NE(open(1), nullptr);
    EXPECT_TRUE(press(g::ItemAction::deposit));
    EXPECT_EQ(inventory_test::bag_entries(), (std::vector<Entry>{{blade, 1, 2, 5}, {potion, 4}}));
    EXPECT_EQ(storage_entries(), repeated({sword, 1}, 60));
    // Both bag entries still count as used.
    EXPECT_EQ(g::global.item_slot, 2);
    EXPECT_EQ(toast(), "Baú cheio.");
}

TEST_F(StorageWindowTest, WithdrawTakesTheOpenedStorageEntry) {
    fill_bag({{tooth, 1}});
    fill_storage({{sword, 1, 1}, {sword, 1, 5, 40}, {tooth, 6}});
    open_storage();
    // Entry 2 is the second of two swords alike by name. The level 5 that arrives in the bag shows
    // that the opened entry was taken and not the first match.
    ASSERT_TRUE(open_stored(2));
    EXPECT_TRUE(press(g::ItemAction::withdraw));
    EXPECT_EQ(inventory_test::bag_entries(), (std::vector<Entry>{{tooth, 1}, {sword, 1, 5, 40}}));
    EXPECT_EQ(storage_entries(), (std::vector<Entry>{{sword, 1, 1}, {tooth, 6}}));
}

TEST_F(StorageWindowTest, WithdrawIntoAFullBagMovesNothing) {
    struct Case {
        const char* what;
        std::string bag_item, stored;
        bool click_counts;
    };
    // A piece the bag cannot take ignores the click; a material it holds takes it, then meets the full bag.
    const Case cases[] = {{"a piece", tooth, sword, false}, {"a held material", tooth, tooth, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // 20 entries fill the bag. In the second case each holds the same material as the stored
        // one, and still the withdrawal does not go through.
        fill_bag(repeated({c.bag_item, 1}, 20));
        fill_storage({{c.stored, 1, 3}});
        open_storage();
        ASSERT_TRUE(open_stored(1));
        EXPECT_EQ(press(g::ItemAction::withdraw), c.click_counts);
        EXPECT_EQ(storage_entries(), (std::vector<Entry>{{c.stored, 1, 3}}));
        EXPECT_EQ(g::global.item_slot, 20);
        if (c.click_counts) {
            EXPECT_EQ(toast(), "Mochila cheia.");
        }
        w.destroy_all(platform::kind<g::ob_menu_armazem>());
        // An item window left from this case would make open_stored report success in the next
        // one, as it only asks whether any such window exists.
        w.destroy_all(platform::kind<g::ob_janela_item_desc>());
        frames(2);
    }
}

TEST(StorageWindowGrid, CursorPlacesClampAndCrossFromBagToStorage) {
    struct Case {
        int column, row;
        double x, y;
    };
    // Columns 0 to 4 are the bag's grid on the right and -1 to -5 the storage's on the left.
    // Places lie 87 apart within a grid, so column 4 is 524 + 4 * 87 = 872 and row 3 is 117 + 3 *
    // 87 = 378, but the step from 524 to 416 across the middle is 108. Out of range values clamp
    // on each axis alone: (-9, 9) becomes (-5, 3) and (7, -2) becomes (4, 0).
    const Case cases[] = {{0, 0, 524, 117}, {-1, 0, 416, 117}, {-5, 3, 68, 378},
                          {-9, 9, 68, 378}, {4, 1, 872, 204},  {7, -2, 872, 117}};
    for (const Case& c : cases) {
        const g::StoragePoint p = g::storage_cursor_position(c.column, c.row);
        EXPECT_DOUBLE_EQ(p.x, c.x) << c.column << "," << c.row;
        EXPECT_DOUBLE_EQ(p.y, c.y) << c.column << "," << c.row;
    }
}

}  // namespace
