/*
 * Works out where a batch of rewards would go, stores rewards and makes their icons. Planning runs
 * on a SideRoom for the bag and one for the storage, filled from the global tables and then used
 * up entry by entry, so asking for a plan changes no slot. Storing goes through grant_reward_item
 * instead, which writes the tables. Keys without an item definition need no room in either path.
 */
#include "items/reward_windows.hpp"

#include <algorithm>
#include <set>

#include "core/globals.hpp"
#include "items/bag.hpp"
#include "items/bag_windows.hpp"
#include "items/catalogue.hpp"
#include "items/icon_creators.hpp"
#include "items/pickups_rewards.hpp"
#include "core/required_hook.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

using platform::KindId;

void quick_toast(const std::string& text) {
    if (auto* toast = filled(item_services().quick_toast, "items: quick_toast")) toast(text);
}

bool needs_room(const RewardEntry& e) { return item_definition(e.item) != nullptr; }

// One side's room as the plan goes: free entries left and the keys it holds.
struct SideRoom {
    // A double because bag_room derives it from the slot counter in global; storage_room counts it
    // up by ones.
    double free = 0;
    std::set<KindId> keys;

    // Reserves as it answers, so each call changes what the next one sees. With free at 1, two
    // entries of one stacking key both pass: the first uses the place and records the key, the
    // second stacks. Two entries of a key that does not stack leave the second refused.
    bool takes(KindId key) {
        // Asked before the free count, so that a full side still takes more of a stack it holds.
        if (item_stacks(key) && keys.count(key)) return true;
        if (free < 1) return false;
        free -= 1;
        keys.insert(key);
        return true;
    }
};

SideRoom bag_room() {
    SideRoom r;
    // Clamped so that a slot count above the capacity reads as no room.
    r.free = std::max(0.0, double(bag_capacity()) - global.item_slot);
    for (std::size_t i = 1; i <= bag_capacity(); ++i)
        if (!is_empty_item_key(global.item[i].item)) r.keys.insert(global.item[i].item);
    return r;
}

SideRoom storage_room() {
    SideRoom r;
    for (std::size_t i = 1; i <= storage_table_size; ++i) {
        if (is_empty_item_key(global.item_bau[i].item)) r.free += 1;
        else r.keys.insert(global.item_bau[i].item);
    }
    return r;
}

// Without the reward window: every entry stored at once, so that what the player was given is never lost;
// pseudo-items grant nothing without their icons.
void store_at_once(std::span<const RewardEntry> entries) {
    bool lost = false;
    // The store call stands left of the || so that it runs for every entry; the other way round,
    // the first loss would skip storing the rest.
    for (const RewardEntry& e : entries) lost = store_reward_entry(e) == RewardPlace::none || lost;
    if (lost) quick_toast("Mochila cheia.");
}

}  // namespace

bool is_reward_pseudo_item(KindId key) { return reward_item_definition(key) != nullptr; }

std::vector<RewardPlace> plan_reward_places(std::span<const RewardEntry> entries) {
    SideRoom bag = bag_room(), storage = storage_room();
    std::vector<RewardPlace> out;
    for (const RewardEntry& e : entries) {
        if (!needs_room(e)) out.push_back(RewardPlace::bag);
        else if (bag.takes(e.item)) out.push_back(RewardPlace::bag);
        else if (storage.takes(e.item)) out.push_back(RewardPlace::storage);
        else out.push_back(RewardPlace::none);
    }
    return out;
}

bool rewards_fit(std::span<const RewardEntry> entries) {
    const std::vector<RewardPlace> places = plan_reward_places(entries);
    return std::none_of(places.begin(), places.end(), [](RewardPlace p) { return p == RewardPlace::none; });
}

RewardPlace store_reward_entry(const RewardEntry& entry) {
    // Answers bag although nothing is stored, so that store_at_once does not count a pseudo-item
    // as lost.
    if (!needs_room(entry)) return RewardPlace::bag;
    return grant_reward_item(entry.item, entry.quant, 1, 0);
}

ob_item_icon_parent* create_reward_icon(double x, double y, const RewardEntry& entry, const platform::Instance& window) {
    if (!is_reward_pseudo_item(entry.item)) return item_create_icon(x, y, entry.item, entry.quant, 1, 0, window, 0);
    platform::World& w = platform::World::current();
    const platform::InstanceId owner = window.id();
    const double quant = entry.quant;
    auto* icon = static_cast<ob_item_rec_parent*>(
        w.create_depth(entry.item, window.x + x, window.y + y, window.depth - 1, [&](platform::Instance& i) {
            auto& made = static_cast<ob_item_rec_parent&>(i);
            made.posx = x;
            made.posy = y;
            made.alvo = owner;
            made.quant_draw = quant;
        }));
    if (icon) icon->take_as_reward();
    return icon;
}

void janela_create_recompensa(platform::Instance& source, std::span<const RewardEntry> entries) {
    if (auto* open = filled(item_services().open_reward, "items: open_reward")) {
        open(source, entries);
        return;
    }
    store_at_once(entries);
    if (inventory_window_open(InventoryWindow::bag_tab)) {
        global.menu_layer = 1;
        sc_inv_organiza_item();
    }
}

}  // namespace game
