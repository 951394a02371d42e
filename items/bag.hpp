#pragma once
// The bag (global.item), the mission bag (global.item_missao) and the questions every caller asks before
// putting an item in. Entries count from 1; an entry's slot number is its position and never changes. Every
// scan stops at bag_capacity(), which never passes the table, whatever a save or a reward made of
// global.item_slot_max.
#include <cstddef>

#include "core/globals_types.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

// Entries of the bag's table, and of the mission bag's.
inline constexpr std::size_t bag_table_size = 20;
inline constexpr std::size_t mission_bag_size = 20;

// The empty key: ob_null once the world has started (no_kind before, which reads as empty too).
platform::KindId empty_item_key();
bool is_empty_item_key(platform::KindId key);
// Only consumables and materials stack: one entry holds any number of them.
bool item_stacks(platform::KindId key);

// global.item_slot_max within 0 .. bag_table_size.
std::size_t bag_capacity();
// The bag-capacity reward: one entry more, up to the table; false when the bag is already at its table's size.
bool raise_bag_capacity();

// The entry the player opened (slot number global.item_select_slot) when it holds key; nullptr otherwise.
BagSlot* bag_opened_entry(platform::KindId key);

// Puts the item into the first entry that stacks it or the first empty one. False (nothing changes) when there
// is no room or the key names no item.
bool sc_inv_add_item(platform::KindId key, double quant, double lv, double xp);
// Takes quant of the key out of its first entry; the entry empties when less than 1 would remain.
void sc_inv_remove_item(platform::KindId key, double quant);
// As removal, on the entry the player opened (global.item_select_slot); the bag is always compacted after.
void sc_inv_sell_item(platform::KindId key, double quant);
// The entry the player opened, if it holds key, becomes (new_key, quant, lv, xp).
void sc_inv_charge_item(platform::KindId key, platform::KindId new_key, double quant, double lv, double xp);
// True when the key has room: a free entry, or an entry of it that it stacks onto.
bool sc_inv_drop_check(platform::KindId key);
// The shops' question before a purchase: the same room rule, for the key being bought.
bool sc_inv_item_add_check(platform::KindId key);
// The quantity of the last entry holding the key; 0 when none.
double sc_inv_item_quant_check(platform::KindId key);
// Closes up the holes, keeping the order, and asks the windows to make their icons again.
void sc_inv_organiza_item();
// The craft orders and the combinable materials on show count the bag again.
void sc_inv_renew_mate_item();

// The mission bag.
void sc_inv_add_missao(platform::KindId key);
bool sc_inv_missao_check(platform::KindId key);
void sc_inv_remove_missao(platform::KindId key);

}  // namespace game
