#pragma once
// The storage (global.item_bau, entries 1..60, compact like the bag), the moves between bag and storage, and
// the reward rule that puts an item in the bag, else in the storage. A stored icon shows its entry's position
// in armazem_slot, so that withdrawing takes the copy the player opened.
#include <cstddef>

#include "platform/runtime/kinds.hpp"

namespace game {

inline constexpr std::size_t storage_table_size = 60;

// True when the storage can take the key: a free entry, or an entry of it that it stacks onto.
bool storage_has_room_for(platform::KindId key);
// Puts the item into the first entry that stacks it or the first empty one; false (nothing changes) without
// room or when the key names no item.
bool sc_armazem_add_item(platform::KindId key, double quant, double lv, double xp);
// Takes the whole first entry of the key out, then compacts.
void sc_armazem_remove_item(platform::KindId key);
// Closes up the holes, keeping the order, and asks the storage window to make both sides again.
void sc_armazem_organiza_item();
// The quantity of the first entry holding the key; 0 when none.
double sc_armazem_item_quant_check(platform::KindId key);

enum class StorageMove {
    moved,
    no_room,    // the side it would go to is full: nothing moved
    not_found,  // no such item where it was looked for: nothing moved
};
// Moves the first bag entry of the key, whole, into the storage; a full storage leaves it in the bag.
StorageMove deposit_in_storage(platform::KindId key);
// Moves storage entry `entry`, whole, into the bag, when it holds the key; refused while the bag has no free
// entry, even for an item that would stack.
StorageMove withdraw_from_storage(platform::KindId key, double entry);

// Where a reward went: the bag when it has room, else the storage; nowhere when neither has room, and the
// caller keeps its window open or says so.
enum class RewardPlace { bag, storage, none };
RewardPlace grant_reward_item(platform::KindId key, double quant, double lv, double xp);

}  // namespace game
