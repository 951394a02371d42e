#pragma once
// The gold and crystal toasts at the top right: each counts up to the amount gained, holds, then fades. A toast
// made while one of the other currency shows takes the lower place; a pickup while one of its currency shows
// adds to that toast instead of making another.
#include "core/base_kinds.hpp"
#include "items/pickups.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

// The next number a counting toast shows: it closes a fifth of the gap, at least 1, never past the amount.
double gain_toast_next_count(double shown, double amount);

class gain_toast : public ob_render {
public:
    static constexpr int hold_frames = 200;
    static constexpr double upper_place = 75, lower_place = 109;  // px below the view's top
    static constexpr double draw_depth = -9990;

    explicit gain_toast(Currency currency) : currency_(currency) {}

    void on_create() override;
    void on_draw_begin() override;
    void on_draw() override;

    Currency currency() const { return currency_; }
    double gain_max = 0;    // the amount gained
    double gain_quant = 0;  // the number shown
    int timer = hold_frames;  // frames left once counted up
    double pos = upper_place;
    int voltar = 0;

private:
    Currency currency_;
};

class ob_janela_colect_gold : public gain_toast {
public:
    ob_janela_colect_gold() : gain_toast(Currency::gold) {}
};
class ob_janela_colect_cristal : public gain_toast {
public:
    ob_janela_colect_cristal() : gain_toast(Currency::cristal) {}
};

// The pickups' and reward icons' ways in (items/pickups_hooks.hpp).
bool gain_toast_live(Currency currency);
void gain_toast_new(Currency currency, double x, double y, double amount);
void gain_toast_add(Currency currency, double amount, int hold);

void register_gain_toast_kinds(platform::KindRegistry& reg);

}  // namespace game
