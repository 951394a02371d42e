#include "items/reward_windows.hpp"

#include "core/globals.hpp"
#include "items/bag.hpp"
#include "items/bag_windows.hpp"
#include "items/catalogue.hpp"
#include "items/storage.hpp"

namespace game {
namespace {

void quick_toast(const std::string& text) {
    if (item_services().quick_toast) item_services().quick_toast(text);
}

// Stub of the windows' grant: reward pseudo-items are only shown.
void grant_at_once(std::span<const RewardEntry> entries) {
    bool lost = false;
    for (const RewardEntry& e : entries) {
        const ItemDefinition* def = item_definition(e.item);
        if (!def || def->type == "rec") continue;
        lost = grant_reward_item(e.item, e.quant, 1, 0) == RewardPlace::none || lost;
    }
    if (lost) quick_toast("Mochila cheia.");
}

}  // namespace

void janela_create_recompensa(platform::Instance& source, std::span<const RewardEntry> entries) {
    if (item_services().open_reward) {
        item_services().open_reward(source, entries);
        return;
    }
    grant_at_once(entries);
    if (inventory_window_open(InventoryWindow::bag_tab)) {
        global.menu_layer = 1;
        sc_inv_organiza_item();
    }
}

void janela_create_recompensa_missao(const std::array<RewardEntry, 4>& entries) {
    if (item_services().open_mission_reward) {
        item_services().open_mission_reward(entries);
        return;
    }
    sc_inv_remove_missao(global.item_select);
    grant_at_once(entries);
    global.menu_layer = 1;
    sc_inv_organiza_item();
}

}  // namespace game
