/*
 * Passes a currency gain to the toast hooks: a live toast of that currency grows, otherwise a new
 * one is made.
 */
#include "items/pickups_hooks.hpp"

#include "core/required_hook.hpp"

namespace game {

PickupHooks& pickup_hooks() {
    static PickupHooks hooks;
    return hooks;
}

void count_into_gain_toast(Currency currency, double amount, int hold, double x, double y) {
    const PickupHooks& h = pickup_hooks();
    auto* live = filled(h.gain_toast_live, "items: gain_toast_live");
    // An unset live check counts as no live toast, so a new one is tried.
    if (live && live(currency)) {
        if (auto* add = filled(h.gain_toast_add, "items: gain_toast_add")) add(currency, amount, hold);
    } else if (auto* made = filled(h.gain_toast_new, "items: gain_toast_new")) {
        made(currency, x, y, amount);
    }
}

}  // namespace game
