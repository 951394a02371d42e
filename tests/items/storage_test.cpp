// The storage: deposits and withdrawals between bag and storage (whole entries, levels kept, the opened copy
// taken, a full side refusing), removal and compaction, and rewards that go to the bag, else the storage.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/globals.hpp"
#include "items/storage.hpp"
#include "tests/items/inventory_fixture.hpp"

namespace {

using game::global;
using game::RewardPlace;
using game::StorageMove;
using inventory_test::bag_entries;
using inventory_test::Entry;
using inventory_test::fill_bag;
using inventory_test::fill_storage;
using inventory_test::hole;
using inventory_test::key;
using inventory_test::repeated;
using inventory_test::storage_entries;

// In the cases below a second sword takes an entry of its own, while teeth add up in one entry.
const std::string sword = "ob_item_arma_06_icon";
const std::string blade = "ob_item_arma_01_icon";
const std::string tooth = "ob_item_mate_02_icon";
const std::string potion = "ob_item_use_01_icon";

using Storage = inventory_test::InventoryFixture;

// Positions count from 1, as in the withdrawal calls, so 12 replaces index 11; 0 would run out of
// range. The list is taken by value, which leaves shared ones such as full_storage unchanged.
std::vector<Entry> with_at(std::vector<Entry> entries, std::size_t at, const Entry& e) {
    entries[at - 1] = e;
    return entries;
}
// Filled with blades, so a sword or tooth finds nothing to join unless with_at plants it. These
// lists must stay below the item names, since globals of one source file are initialised in the
// order they are written.
const std::vector<Entry> full_bag = repeated({blade, 1}, game::bag_table_size);
const std::vector<Entry> full_storage = repeated({blade, 1}, game::storage_table_size);
const std::vector<Entry> eleven_swords = repeated({sword, 1, 3}, 11);

// One move with both sides before and after it. A refused move repeats its starting lists, which
// checks that nothing was lost or copied on the way.
struct MoveCase {
    const char* what;
    std::vector<Entry> bag, storage;
    // Held as a callable so that it runs only after both sides have been filled for its case.
    std::function<StorageMove()> move;
    StorageMove result;
    std::vector<Entry> bag_after, storage_after;
};

TEST_F(Storage, MovesCarryWholeEntriesWithTheirLevels) {
    // Stacking adds amounts: 7 teeth joined to 30 at entry 12 give 37. The two sides differ when
    // full: storage still takes 2 teeth onto the 1 at entry 60, but the bag refuses 5 although
    // entry 20 holds teeth. Deposits name only a key and take the first copy, whereas withdrawals
    // also name the entry, counted from 1, and that entry must hold the key. Entry 2 holding teeth
    // when a sword is asked for, or entry 61, gives not_found.
    const MoveCase cases[] = {
        {"a deposit joins the stored stack", {{sword, 1}, {tooth, 7}},
         with_at(repeated({blade, 1}, 12), 12, {tooth, 30}), [] { return game::deposit_in_storage(key(tooth)); },
         StorageMove::moved, {{sword, 1}}, with_at(repeated({blade, 1}, 12), 12, {tooth, 37})},
        {"a second copy of a stored piece takes a new entry", {{sword, 1, 4, 2}}, {{sword, 1, 2}},
         [] { return game::deposit_in_storage(key(sword)); }, StorageMove::moved, {},
         {{sword, 1, 2}, {sword, 1, 4, 2}}},
        {"a deposit takes the first bag copy", {{sword, 1, 4}, {sword, 1, 2}}, {},
         [] { return game::deposit_in_storage(key(sword)); }, StorageMove::moved, {{sword, 1, 2}}, {{sword, 1, 4}}},
        {"a full storage keeps a deposit in the bag", {{sword, 1, 4}}, full_storage,
         [] { return game::deposit_in_storage(key(sword)); }, StorageMove::no_room, {{sword, 1, 4}}, full_storage},
        {"a full storage still stacks a stored material", {{tooth, 2}}, with_at(full_storage, 60, {tooth, 1}),
         [] { return game::deposit_in_storage(key(tooth)); }, StorageMove::moved, {},
         with_at(full_storage, 60, {tooth, 3})},
        {"depositing what the bag lacks", {{sword, 1}}, {}, [] { return game::deposit_in_storage(key(tooth)); },
         StorageMove::not_found, {{sword, 1}}, {}},
        {"a withdrawal moves a whole stack", {{sword, 1}}, {{tooth, 1}, {potion, 45}},
         [] { return game::withdraw_from_storage(key(potion), 2); }, StorageMove::moved, {{sword, 1}, {potion, 45}},
         {{tooth, 1}}},
        {"a withdrawal takes the copy that was opened", {}, {{sword, 1, 2}, {tooth, 1}, {sword, 1, 5, 7}},
         [] { return game::withdraw_from_storage(key(sword), 3); }, StorageMove::moved, {{sword, 1, 5, 7}},
         {{sword, 1, 2}, {tooth, 1}}},
        {"a full bag refuses even a stacking withdrawal", with_at(full_bag, 20, {tooth, 1}), {{tooth, 5}},
         [] { return game::withdraw_from_storage(key(tooth), 1); }, StorageMove::no_room,
         with_at(full_bag, 20, {tooth, 1}), {{tooth, 5}}},
        {"an entry that holds another key", {}, {{sword, 1}, {tooth, 5}},
         [] { return game::withdraw_from_storage(key(sword), 2); }, StorageMove::not_found, {},
         {{sword, 1}, {tooth, 5}}},
        {"an entry outside the storage", {}, {{sword, 1}}, [] { return game::withdraw_from_storage(key(sword), 61); },
         StorageMove::not_found, {}, {{sword, 1}}},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Both sides are replaced for each case, so no result depends on the case before it.
        fill_bag(c.bag);
        fill_storage(c.storage);
        EXPECT_EQ(c.move(), c.result);
        EXPECT_EQ(bag_entries(), c.bag_after);
        EXPECT_EQ(storage_entries(), c.storage_after);
        // The counters must agree with the entries after refused moves as well, since they are
        // kept apart from the tables.
        EXPECT_EQ(global.item_slot, double(c.bag_after.size()));
        EXPECT_EQ(global.item_bau_slot, double(c.storage_after.size()));
    }
}

TEST_F(Storage, RemovalTakesTheWholeFirstEntryAndClosesUp) {
    // Teeth stand at entries 2 and 5 with 3 and 8, so the test can tell removing the first entry
    // from removing the last, both, or just one piece.
    std::vector<Entry> nine = {{sword, 1},  {tooth, 3}, {blade, 1},  {potion, 2}, {tooth, 8},
                               {sword, 1, 4}, {blade, 1, 2}, {potion, 1}, {"ob_item_mate_03_icon", 1}};
    fill_storage(nine);
    game::sc_armazem_remove_item(key(tooth));
    // Index 1 is the first tooth entry. Erasing it moves the later ones forward in the same order,
    // which is how the storage has to close up.
    nine.erase(nine.begin() + 1);
    EXPECT_EQ(storage_entries(), nine);
    EXPECT_EQ(global.item_bau_slot, 8);
    // The 3 and 8 teeth made 11; the whole entry of 3 went, so 8 remain.
    EXPECT_EQ(game::sc_armazem_item_quant_check(key(tooth)), 8);
    EXPECT_TRUE(windows.asked(game::InventoryRequest::close_description));
    EXPECT_TRUE(windows.asked(game::InventoryRequest::rebuild_storage_side));

    // Removing an absent key must leave each entry where it was, and its quantity reads as 0
    // rather than failing.
    game::sc_armazem_remove_item(key("ob_item_use_05_icon"));  // not stored
    EXPECT_EQ(storage_entries(), nine);
    EXPECT_EQ(game::sc_armazem_item_quant_check(key("ob_item_use_05_icon")), 0);

    fill_storage({{sword, 1}, hole, {tooth, 2}});
    // Set by hand to the two real entries, because the list above also has a hole in the middle
    // that must not count.
    global.item_bau_slot = 2;
    // Compaction closes the hole and keeps the order, so the teeth move from the third place to
    // the second.
    game::sc_armazem_organiza_item();
    EXPECT_EQ(storage_entries(), (std::vector<Entry>{{sword, 1}, {tooth, 2}}));
}

TEST_F(Storage, ARewardGoesToTheBagElseTheStorageAndSaysWhenNeitherHasRoom) {
    // The reward is a sword, which needs a new entry, so a full side cannot take it by stacking.
    // The storage is tried only when the bag has no room, and with both full the result is none
    // and both lists stay as they were.
    struct Case {
        const char* what;
        std::vector<Entry> bag, storage;
        RewardPlace place;
        std::vector<Entry> bag_after, storage_after;
    } cases[] = {
        {"room in the bag", {{tooth, 1}}, {}, RewardPlace::bag, {{tooth, 1}, {sword, 1, 1}}, {}},
        {"a full bag", full_bag, {{tooth, 1}}, RewardPlace::storage, full_bag, {{tooth, 1}, {sword, 1, 1}}},
        {"neither has room", full_bag, full_storage, RewardPlace::none, full_bag, full_storage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fill_bag(c.bag);
        fill_storage(c.storage);
        // The result tells the caller where the item went, so none is the only sign that it was
        // not granted. The numbers 1, 1, 0 show up in the expected lists as the entry {sword, 1,
        // 1}.
        EXPECT_EQ(game::grant_reward_item(key(sword), 1, 1, 0), c.place);
        EXPECT_EQ(bag_entries(), c.bag_after);
        EXPECT_EQ(storage_entries(), c.storage_after);
    }
}

}  // namespace
