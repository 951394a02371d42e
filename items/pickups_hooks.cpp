#include "items/pickups_hooks.hpp"

namespace game {

PickupHooks& pickup_hooks() {
    static PickupHooks hooks;
    return hooks;
}

void count_into_gain_toast(Currency currency, double amount, int hold, double x, double y) {
    const PickupHooks& h = pickup_hooks();
    if (h.gain_toast_live && h.gain_toast_live(currency)) {
        if (h.gain_toast_add) h.gain_toast_add(currency, amount, hold);
    } else if (h.gain_toast_new) {
        h.gain_toast_new(currency, x, y, amount);
    }
}

}  // namespace game
