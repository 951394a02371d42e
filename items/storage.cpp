/*
 * Keeps the storage table and its counter item_bau_slot, moves whole entries between storage and
 * bag, and places rewards. Adding finds its entry through entry_taking, while removal empties an
 * entry, lowers the counter and closes the gap. Moves add to the receiving side before removing
 * from the giving one, so a refusal leaves the item where it was. Position 0 stands for "no entry"
 * in the lookups.
 */
#include "items/storage.hpp"

#include <vector>

#include "core/globals.hpp"
#include "items/bag.hpp"
#include "items/bag_icons.hpp"
#include "items/bag_windows.hpp"
#include "items/catalogue.hpp"
#include "platform/runtime/world.hpp"

namespace game {

using platform::KindId;

namespace {

StorageSlot& entry(std::size_t i) { return global.item_bau[i]; }

void empty_entry(StorageSlot& e) { e = {empty_item_key(), 0, 1, 0}; }

std::size_t first_entry_of(KindId key) {
    // Without this test the empty key would match the first free entry and pass for a held item.
    if (is_empty_item_key(key)) return 0;
    for (std::size_t i = 1; i <= storage_table_size; ++i)
        if (entry(i).item == key) return i;
    return 0;
}

// The entry where the key would go: its stack when it stacks, else the first empty one; 0 for none.
std::size_t entry_taking(KindId key) {
    const bool stacks = item_stacks(key);
    // Returns whichever comes first, a matching stack or a hole, so it relies on the table being
    // compact: a hole ahead of the stack would start a second entry for the same key.
    for (std::size_t i = 1; i <= storage_table_size; ++i) {
        if (stacks && entry(i).item == key) return i;
        if (is_empty_item_key(entry(i).item)) return i;
    }
    return 0;
}

void remove_entry(std::size_t i) {
    // Copied first, since the entry is blanked next and compaction may then put another item in
    // its place.
    const KindId key = entry(i).item;
    empty_entry(entry(i));
    global.item_bau_slot -= 1;
    sc_armazem_organiza_item();
    request_inventory_refresh(InventoryRequest::close_description);
    if (inventory_window_open(InventoryWindow::storage))
        for_each_item_icon(key, [](ob_item_icon_parent& icon) {
            if (icon.item_armazem == 1) platform::World::current().destroy(icon);
        });
}

}  // namespace

bool storage_has_room_for(KindId key) { return item_definition(key) && entry_taking(key) != 0; }

bool sc_armazem_add_item(KindId key, double quant, double lv, double xp) {
    if (!item_definition(key)) return false;
    const std::size_t i = entry_taking(key);
    if (i == 0) return false;
    StorageSlot& e = entry(i);
    // entry_taking returns an entry of the key or an empty one, so a match means stacking: 5 held
    // plus 3 gives 8, the stored level and xp stay, and item_bau_slot does not change.
    if (e.item == key) {
        e.quant += quant;
        if (inventory_window_open(InventoryWindow::storage))
            for_each_item_icon(key, [&](ob_item_icon_parent& icon) { icon.quant_draw = e.quant; });
        return true;
    }
    e = {key, quant, lv, xp};
    global.item_bau_slot += 1;
    request_inventory_refresh(InventoryRequest::rebuild_storage_side);
    return true;
}

void sc_armazem_remove_item(KindId key) {
    if (const std::size_t i = first_entry_of(key)) remove_entry(i);
}

// Copies the held entries out while blanking the table, then writes them back from position 1: A,
// hole, B becomes A, B, hole. It leaves item_bau_slot alone; remove_entry adjusts that beforehand.
void sc_armazem_organiza_item() {
    std::vector<StorageSlot> held;
    for (std::size_t i = 1; i <= storage_table_size; ++i) {
        if (!is_empty_item_key(entry(i).item)) held.push_back(entry(i));
        empty_entry(entry(i));
    }
    for (std::size_t i = 0; i < held.size(); ++i) entry(i + 1) = held[i];
    request_inventory_refresh(InventoryRequest::rebuild_storage_side);
    request_inventory_refresh(InventoryRequest::rebuild_storage_bag_side);
}

double sc_armazem_item_quant_check(KindId key) {
    const std::size_t i = first_entry_of(key);
    return i ? entry(i).quant : 0;
}

StorageMove deposit_in_storage(KindId key) {
    if (is_empty_item_key(key)) return StorageMove::not_found;
    for (std::size_t i = 1; i <= bag_capacity(); ++i) {
        const BagSlot e = global.item[i];
        if (e.item != key) continue;
        if (!sc_armazem_add_item(key, e.quant, e.lv, e.xp)) return StorageMove::no_room;
        sc_inv_remove_item(key, e.quant);
        return StorageMove::moved;
    }
    return StorageMove::not_found;
}

StorageMove withdraw_from_storage(KindId key, double at) {
    // Written as a negated range so that a NaN position is refused too. A fraction is cut off
    // below: 2.7 means entry 2.
    if (!(at >= 1 && at <= double(storage_table_size))) return StorageMove::not_found;
    const auto i = static_cast<std::size_t>(at);
    if (is_empty_item_key(key) || entry(i).item != key) return StorageMove::not_found;
    if (global.item_slot >= double(bag_capacity())) return StorageMove::no_room;
    const StorageSlot e = entry(i);
    if (!sc_inv_add_item(key, e.quant, e.lv, e.xp)) return StorageMove::no_room;
    // Removes by position, not by key: with copies at 3 and 7, withdrawing 7 must leave 3, which
    // sc_armazem_remove_item would take instead.
    remove_entry(i);
    return StorageMove::moved;
}

RewardPlace grant_reward_item(KindId key, double quant, double lv, double xp) {
    if (sc_inv_drop_check(key) && sc_inv_add_item(key, quant, lv, xp)) return RewardPlace::bag;
    if (sc_armazem_add_item(key, quant, lv, xp)) return RewardPlace::storage;
    return RewardPlace::none;
}

}  // namespace game
