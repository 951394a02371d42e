#pragma once
// The popups and toasts that drops and pickups show belong to the menus: the collect popup and the gold and
// crystal gain toasts. The top fills these as it registers its kinds; an unset one is reported
// (core/required_hook.hpp), and the gain it would have shown is still counted.
#include <string>

#include "items/pickups.hpp"
#include "platform/gfx/sprites.hpp"
#include "platform/runtime/instance.hpp"

namespace game {

struct PickupHooks {
    // The collect popup at the caller: the item's Portuguese name, its picture, rank, quantity and kind word.
    void (*collect_popup)(const platform::Instance& at, const std::string& name, platform::SpriteId icon,
                          double rank, double quant, const std::string& type) = nullptr;
    // Whether a gain toast of the currency is on screen.
    bool (*gain_toast_live)(Currency currency) = nullptr;
    // A new gain toast on layer "HUD" at (x, y) whose total is amount.
    void (*gain_toast_new)(Currency currency, double x, double y, double amount) = nullptr;
    // Adds amount to the live toast's total and has it hold for hold frames once counted up.
    void (*gain_toast_add)(Currency currency, double amount, int hold) = nullptr;
};

PickupHooks& pickup_hooks();

// A gain of amount: onto the live toast with its hold, else a new toast at (x, y).
void count_into_gain_toast(Currency currency, double amount, int hold, double x, double y);

}  // namespace game
