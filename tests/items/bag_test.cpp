// The bag and the mission bag: adding, stacking, a full bag, removing, selling the opened copy, compaction
// around a hole, the room questions callers ask, and the capacity that never passes the table.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/globals.hpp"
#include "items/bag.hpp"
#include "tests/items/inventory_fixture.hpp"

namespace {

using game::global;
using inventory_test::bag_entries;
using inventory_test::Entry;
using inventory_test::fill_bag;
using inventory_test::hole;
using inventory_test::key;
using inventory_test::repeated;

const std::string sword = "ob_item_arma_06_icon";
const std::string blade = "ob_item_arma_01_icon";
const std::string tooth = "ob_item_mate_02_icon";  // a material
const std::string seed = "ob_item_mate_03_icon";
const std::string potion = "ob_item_use_01_icon";  // a consumable

using Bag = inventory_test::InventoryFixture;

// One operation on a prepared bag. The entries are compared in order, with holes inside the list
// kept and the empty entries after the last item left out.
struct BagCase {
    const char* what;
    std::vector<Entry> before;
    // Matters to the selling and charging cases, which act on the opened entry; the others leave
    // it at 0.
    double opened_slot;  // global.item_select_slot
    std::function<void()> op;
    std::vector<Entry> after;
    // The number of filled entries, which is not the index of the last one when the bag has holes.
    double count_after;
};

// A bag with no free entry: 19 blades and then the given entry in place 20. The blade differs from
// the keys the callers add, so only the last entry can be joined by an add.
std::vector<Entry> full_bag_with(const Entry& last) {
    std::vector<Entry> bag = repeated({blade, 1, 1}, game::bag_table_size - 1);
    bag.push_back(last);
    return bag;
}

TEST_F(Bag, OperationsChangeTheEntriesAsExpected) {
    // Selling and removing pick their entry differently. With swords in entries 3 and 7 and slot 7
    // opened, selling takes entry 7, whereas removal takes the first copy it meets. Materials and
    // consumables stack, so adding 3 to 4 gives 7 in the same entry; a sword needs a new entry and
    // is refused when none is free.
    const BagCase cases[] = {
        {"a material joins its entry where it stands", {{sword, 1}, {seed, 2}, {potion, 1}, {tooth, 4}}, 0,
         [] { game::sc_inv_add_item(key(tooth), 3, 1, 0); },
         {{sword, 1}, {seed, 2}, {potion, 1}, {tooth, 7}}, 4},
        {"a consumable stacks too", {{potion, 2}}, 0, [] { game::sc_inv_add_item(key(potion), 5, 1, 0); },
         {{potion, 7}}, 1},
        {"a second sword takes an entry of its own, with its level and xp", {{sword, 1, 3, 40}}, 0,
         [] { game::sc_inv_add_item(key(sword), 1, 2, 10); }, {{sword, 1, 3, 40}, {sword, 1, 2, 10}}, 2},
        {"an add fills the first hole, numbered by its place", {{sword, 1}, hole, {tooth, 1}}, 0,
         [] { game::sc_inv_add_item(key(potion), 1, 1, 0); }, {{sword, 1}, {potion, 1}, {tooth, 1}}, 3},
        {"a full bag takes no new sword", full_bag_with({sword, 1}), 0,
         [] { EXPECT_FALSE(game::sc_inv_add_item(key(sword), 1, 1, 0)); }, full_bag_with({sword, 1}), 20},
        {"a full bag still stacks a held material", full_bag_with({tooth, 2}), 0,
         [] { EXPECT_TRUE(game::sc_inv_add_item(key(tooth), 1, 1, 0)); }, full_bag_with({tooth, 3}), 20},
        {"removing more than an entry holds empties it", {{tooth, 3}, {sword, 1}}, 0,
         [] { game::sc_inv_remove_item(key(tooth), 5); }, {{sword, 1}}, 1},
        {"removing 1 of 2 leaves 1", {{tooth, 2}, {sword, 1}}, 0, [] { game::sc_inv_remove_item(key(tooth), 1); },
         {{tooth, 1}, {sword, 1}}, 2},
        {"removing the middle entry closes up the rest", {{sword, 1}, {potion, 1}, {tooth, 1}}, 0,
         [] { game::sc_inv_remove_item(key(potion), 1); }, {{sword, 1}, {tooth, 1}}, 2},
        {"removal takes the first copy", {{sword, 1, 4}, {tooth, 1}, {sword, 1, 2}}, 0,
         [] { game::sc_inv_remove_item(key(sword), 1); }, {{tooth, 1}, {sword, 1, 2}}, 2},
        {"removing what the bag lacks changes nothing", {{sword, 1}}, 0,
         [] { game::sc_inv_remove_item(key(tooth), 1); }, {{sword, 1}}, 1},
        {"selling takes the copy opened at its slot number",
         {{tooth, 1}, {potion, 1}, {sword, 1, 2}, {seed, 1}, {tooth, 9}, {potion, 9}, {sword, 1, 5}}, 7,
         [] { game::sc_inv_sell_item(key(sword), 1); },
         {{tooth, 1}, {potion, 1}, {sword, 1, 2}, {seed, 1}, {tooth, 9}, {potion, 9}}, 6},
        {"selling part of a stack keeps the rest", {{sword, 1}, {tooth, 5}}, 2,
         [] { game::sc_inv_sell_item(key(tooth), 2); }, {{sword, 1}, {tooth, 3}}, 2},
        {"selling a key the opened entry does not hold changes nothing", {{sword, 1}, {tooth, 5}}, 1,
         [] { game::sc_inv_sell_item(key(tooth), 5); }, {{sword, 1}, {tooth, 5}}, 2},
        {"charging replaces the opened entry in place", {{sword, 1, 2}, {tooth, 1}, {sword, 1, 3}}, 3,
         [] { game::sc_inv_charge_item(key(sword), key(blade), 1, 4, 30); },
         {{sword, 1, 2}, {tooth, 1}, {blade, 1, 4, 30}}, 3},
        {"compaction closes a hole and keeps the order", {{sword, 1}, hole, {tooth, 2}, hole, {potion, 1}}, 0,
         [] { game::sc_inv_organiza_item(); }, {{sword, 1}, {tooth, 2}, {potion, 1}}, 3},
    };
    // The bag and the opened slot are set anew for every case, so the cases do not depend on their
    // order. Checks inside an operation are reported under the case's name too.
    for (const BagCase& c : cases) {
        SCOPED_TRACE(c.what);
        fill_bag(c.before);
        global.item_select_slot = c.opened_slot;
        c.op();
        EXPECT_EQ(bag_entries(), c.after);
        EXPECT_EQ(global.item_slot, c.count_after);
    }
}

TEST_F(Bag, RemovalLetsGoOfTheIconsOfItsKey) {
    struct Case {
        const char* what;
        game::InventoryWindow shown;
        // The marked flags mean something just for icons that are still alive: a destroyed icon
        // has no field left to read.
        bool bag_icon_alive, bag_icon_marked, stored_icon_alive, stored_icon_marked;
    } cases[] = {
        {"the storage window drops the bag side's icons at once", game::InventoryWindow::storage, false, false,
         true, false},
        {"the bag tab marks every icon of the key", game::InventoryWindow::bag_tab, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        windows.shown = {c.shown};
        game::ob_item_icon_parent* bag_icon = make_icon(sword);
        game::ob_item_icon_parent* stored_icon = make_icon(sword);
        game::ob_item_icon_parent* other = make_icon(potion);  // a key the bag does not hold
        ASSERT_TRUE(bag_icon && stored_icon && other);
        // This flag puts the second icon on the storage side. It holds the same key as the first,
        // so the flag alone tells the two apart.
        stored_icon->item_armazem = 1;
        // The ids are taken before the removal because it may destroy the icons. Asking by id
        // stays valid then, while the pointers may be read only after alive has said yes.
        const platform::InstanceId bag_id = bag_icon->id(), stored_id = stored_icon->id(), other_id = other->id();
        fill_bag({{sword, 1}, {tooth, 5}});
        game::sc_inv_remove_item(key(sword), 1);
        EXPECT_EQ(alive(bag_id), c.bag_icon_alive);
        EXPECT_EQ(alive(stored_id), c.stored_icon_alive);
        if (alive(bag_id)) {
            EXPECT_EQ(bag_icon->icon_destroy == 1, c.bag_icon_marked);
        }
        if (alive(stored_id)) {
            EXPECT_EQ(stored_icon->icon_destroy == 1, c.stored_icon_marked);
        }
        // An icon of another key must survive in both windows.
        ASSERT_TRUE(alive(other_id));
        // The icons that are left go before the next case makes its own, and a frame runs in
        // between.
        tw.world->destroy_all(platform::kind<game::ob_item_icon_parent>());
        tw.frames(1);
    }
}

TEST_F(Bag, AnAddAsksTheOrdersAndRecipesOnShowToCountAgain) {
    game::ob_item_icon_parent* recipe = make_icon("ob_item_mate_09_icon");  // carries a combine recipe
    game::ob_item_icon_parent* plain = make_icon(tooth);
    ASSERT_TRUE(recipe && plain);
    // A fresh icon with a recipe starts with timer 10 set, so it is stopped here. Without this the
    // checks below could not tell whether the add had started it.
    recipe->set_timer(10, -1);
    game::sc_inv_add_item(key(tooth), 1, 1, 0);  // no window open: nobody counts
    EXPECT_FALSE(recipe->timer_running(10));
    windows.shown = {game::InventoryWindow::bag_tab};
    game::sc_inv_add_item(key(tooth), 1, 1, 0);
    // The add starts the timer on the icon with a recipe and leaves the plain material's icon
    // alone, even though that icon shows the very key that was added.
    EXPECT_TRUE(recipe->timer_running(10));
    EXPECT_FALSE(plain->timer_running(10));
}

TEST_F(Bag, DuringTheLevelUpEffectRemovalsLeaveHolesAndStillFindLaterEntries) {
    fill_bag({{sword, 1}, {tooth, 1}, {seed, 1}, {potion, 1}});
    // While this window is shown, removal empties entries in place and does not close the bag up.
    windows.shown.insert(game::InventoryWindow::item_lvup_effect);
    game::sc_inv_remove_item(key(tooth), 1);
    game::sc_inv_remove_item(key(seed), 1);
    EXPECT_EQ(bag_entries(), (std::vector<Entry>{{sword, 1}, hole, hole, {potion, 1}}));
    EXPECT_EQ(global.item_slot, 2);
    // The potion still stands in entry 4 while the count is 2. A search that stopped after as many
    // entries as the count would miss it, so both the question and the removal must look past the
    // holes.
    EXPECT_EQ(game::sc_inv_item_quant_check(key(potion)), 1);
    game::sc_inv_remove_item(key(potion), 1);
    EXPECT_EQ(bag_entries(), (std::vector<Entry>{{sword, 1}}));
    EXPECT_EQ(global.item_slot, 1);
}

TEST_F(Bag, RemovalAsksTheOpenWindowsToFollow) {
    struct Case {
        const char* what;
        bool bag_open, sell;
        bool asks_close;
    } cases[] = {
        {"removal with the bag window closed", false, false, false},
        {"removal with the bag window open", true, false, true},
        {"selling closes the description whatever is open", false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fill_bag({{sword, 1}, {tooth, 1}});
        // The recorded requests and open windows are cleared, or a request from the case before
        // would pass for one of this case.
        windows.requests.clear();
        windows.shown.clear();
        if (c.bag_open) windows.shown.insert(game::InventoryWindow::bag_menu);
        // Slot 1 holds the sword, so selling and removing take the same entry, and the cases
        // differ in the requests alone.
        global.item_select_slot = 1;
        if (c.sell)
            game::sc_inv_sell_item(key(sword), 1);
        else
            game::sc_inv_remove_item(key(sword), 1);
        EXPECT_EQ(windows.asked(game::InventoryRequest::close_description), c.asks_close);
        // The three rebuild requests go out in every case, even with no window open.
        EXPECT_TRUE(windows.asked(game::InventoryRequest::rebuild_bag_tab));
        EXPECT_TRUE(windows.asked(game::InventoryRequest::rebuild_storage_side));
        EXPECT_TRUE(windows.asked(game::InventoryRequest::rebuild_storage_bag_side));
    }
}

TEST_F(Bag, RoomQuestionsAnswerForTheKeyAsked) {
    struct Case {
        const char* what;
        std::vector<Entry> bag;
        std::string asked, selected;
        bool drop, add;
    } cases[] = {
        {"a bag with a free entry takes anything", {{sword, 1}}, sword, tooth, true, true},
        {"a full bag takes a material it holds", full_bag_with({tooth, 1}), tooth, sword, true, true},
        {"a full bag takes no sword it holds", full_bag_with({sword, 1}), sword, tooth, false, false},
        {"a full bag takes nothing it lacks", full_bag_with({sword, 1}), potion, potion, false, false},
    };
    // Both questions give the same answer in these cases. In the second one the bag is full and
    // the selected sword would have no room, yet the answer is yes because the tooth that was
    // asked about can join its stack.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fill_bag(c.bag);
        global.item_select = key(c.selected);  // a purchase asks about its own key, whatever is selected
        EXPECT_EQ(game::sc_inv_drop_check(key(c.asked)), c.drop);
        EXPECT_EQ(game::sc_inv_item_add_check(key(c.asked)), c.add);
    }
}

TEST_F(Bag, QuantityIsThatOfTheLastEntryHoldingTheKey) {
    fill_bag({{tooth, 4}, {sword, 1}, hole, {tooth, 9}});
    // The answer is the 9 of entry 4, neither the first stack's 4 nor the sum of 13, and the hole
    // in entry 3 does not end the search.
    EXPECT_EQ(game::sc_inv_item_quant_check(key(tooth)), 9);
    EXPECT_EQ(game::sc_inv_item_quant_check(key(potion)), 0);
    // The bag does have empty entries, but asking for the empty key must not match one of them.
    EXPECT_EQ(game::sc_inv_item_quant_check(game::empty_item_key()), 0);
}

TEST_F(Bag, TheCapacityNeverPassesTheTable) {
    // One step below the limit: the first raise reaches 20 and the second is refused without
    // changing the value.
    global.item_slot_max = 19;
    EXPECT_TRUE(game::raise_bag_capacity());
    EXPECT_EQ(global.item_slot_max, 20);
    EXPECT_FALSE(game::raise_bag_capacity());
    EXPECT_EQ(global.item_slot_max, 20);

    // A capacity above the table, as an older save may hold: the bag still fills its twenty entries only.
    global.item_slot_max = 25;
    fill_bag(repeated({sword, 1}, game::bag_table_size));
    // Taken at its word, 25 would leave five free entries after the twenty swords. The capacity in
    // use is cut to the table's size, so there is no room and the add writes nothing past the end.
    EXPECT_FALSE(game::sc_inv_drop_check(key(blade)));
    EXPECT_FALSE(game::sc_inv_add_item(key(blade), 1, 1, 0));
    EXPECT_EQ(global.item_slot, 20);
    EXPECT_EQ(game::bag_capacity(), game::bag_table_size);
}

TEST_F(Bag, TheMissionBagFillsInOrderAndClosesUp) {
    const platform::KindId a = key(sword), b = key(blade), c = key(tooth);  // any three keys stand for missions
    game::sc_inv_add_missao(a);
    game::sc_inv_add_missao(b);
    game::sc_inv_add_missao(c);
    EXPECT_EQ(global.item_missao_slot, 3);
    EXPECT_TRUE(game::sc_inv_missao_check(b));
    // Removing the middle mission moves the third into entry 2 and empties entry 3, so the held
    // missions stay in one block from entry 1.
    game::sc_inv_remove_missao(b);
    EXPECT_FALSE(game::sc_inv_missao_check(b));
    EXPECT_EQ(global.item_missao[1], a);
    EXPECT_EQ(global.item_missao[2], c);
    EXPECT_TRUE(game::is_empty_item_key(global.item_missao[3]));
    EXPECT_EQ(global.item_missao_slot, 2);
    game::sc_inv_remove_missao(b);  // no longer held: nothing changes
    EXPECT_EQ(global.item_missao_slot, 2);

    game::sc_inv_remove_missao(a);
    game::sc_inv_remove_missao(c);
    for (std::size_t i = 1; i <= game::mission_bag_size; ++i)
        EXPECT_TRUE(game::is_empty_item_key(global.item_missao[i])) << i;
    EXPECT_EQ(global.item_missao_slot, 0);

    // The bag is filled by writing the table and its count directly, so the check of the full bag
    // does not depend on how adding treats a key that is already held.
    for (std::size_t i = 1; i <= game::mission_bag_size; ++i) global.item_missao[i] = a;
    global.item_missao_slot = 20;
    game::sc_inv_add_missao(b);
    EXPECT_FALSE(game::sc_inv_missao_check(b));
    EXPECT_EQ(global.item_missao_slot, 20);
}

}  // namespace
