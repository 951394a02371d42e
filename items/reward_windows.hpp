#pragma once
// The reward window the items open, and the pieces of the reward windows that are the inventory's: where each
// reward goes, its icon, and storing it. The windows themselves are the menus' (item_services().open_reward);
// with that hook unset the fault is reported and the entries are stored at once, as the window would store them
// on its first frame, and the menu layer is left where the closed window would leave it.
#include <span>
#include <vector>

#include "items/item_icon.hpp"
#include "items/item_services.hpp"
#include "items/storage.hpp"
#include "platform/runtime/instance.hpp"

namespace game {

// The opener is source: its kind chooses what happens when the window closes.
void janela_create_recompensa(platform::Instance& source, std::span<const RewardEntry> entries);

// True for a reward pseudo-item (gold, crystals, experience, ad coins, a bag position): granted by its icon,
// never stored.
bool is_reward_pseudo_item(platform::KindId key);

// Where each entry would go if they were stored in order: the bag when it can take it, else the storage, and
// none when neither can, counting the room the earlier entries take. Pseudo-items and empty entries need no
// room (bag).
std::vector<RewardPlace> plan_reward_places(std::span<const RewardEntry> entries);
// True when every entry finds a place.
bool rewards_fit(std::span<const RewardEntry> entries);
// Stores one entry as planned (level 1, xp 0); a pseudo-item or an empty entry stores nothing. Returns where
// it went.
RewardPlace store_reward_entry(const RewardEntry& entry);

// The icon of one reward, riding on the window at offset (x, y), showing the quantity, level 1, xp 0, slot 0.
// A pseudo-item's icon is the window's own: it grants its amount once. Null for an empty entry.
ob_item_icon_parent* create_reward_icon(double x, double y, const RewardEntry& entry, const platform::Instance& window);

}  // namespace game
