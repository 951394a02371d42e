/*
 * Fills the shared item and pickup hook tables with functions from the menus, bag and hero, so
 * that item code can call them without including their headers. Hooks must be set before an item
 * or pickup uses them.
 */
#include "play/item_hookup.hpp"

#include <string>

#include "bag/bag_hookup.hpp"
#include "hero/status_effects.hpp"
#include "items/item_services.hpp"
#include "items/pickups_hooks.hpp"
#include "menus/collect_toast.hpp"
#include "menus/gain_toasts.hpp"
#include "menus/quick_toast.hpp"
#include "menus/reward_window.hpp"

namespace game {
namespace {

// Only a heal carries its amount, cut to a whole number: 49.9 shows as 49.
void use_flash(UseFlash flash, double x, double y, double depth, double amount) {
    const bool shows_amount = flash == UseFlash::heal;
    start_item_use(flash, x, y, depth, shows_amount ? std::to_string(static_cast<long long>(amount)) : std::string());
}

}  // namespace

void connect_item_services() {
    ItemServices& s = item_services();
    s.quick_toast = [](const std::string& text) { janela_create_aviso_rapido(text); };
    s.poison_hero = sc_envenenar;
    s.use_flash = use_flash;
    s.destroy_descriptions = destroy_item_windows;
    // Passed by address, so the bag's object must outlive the inventory's use of it.
    set_inventory_windows(&bag_inventory_windows());
    s.open_reward = open_reward_window;
    PickupHooks& p = pickup_hooks();
    // The popup has no use for the pickup instance, so this adapter drops it and forwards the
    // rest.
    p.collect_popup = [](const platform::Instance&, const std::string& name, platform::SpriteId icon, double rank,
                         double quant, const std::string& type) {
        sc_janela_item_colect_draw(name, icon, rank, quant, type);
    };
    p.gain_toast_live = gain_toast_live;
    p.gain_toast_new = gain_toast_new;
    p.gain_toast_add = gain_toast_add;
}

}  // namespace game
