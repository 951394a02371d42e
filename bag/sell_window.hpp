#pragma once
// The sell window over the item window: the player picks how many of the opened bag entry to sell (1 to the
// entry's quantity, 1 for equipment) and sells them for gold.
#include "menus/menu_button.hpp"
#include "menus/menu_window.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

class ob_janela_item_venda : public menu_window {
public:
    static constexpr int build_delay_frames = 10;
    static constexpr double dimming_alpha = 0.3;

    ob_janela_item_venda();
    void on_create() override;
    void on_step() override;
    void on_draw() override;

    // One step of the quantity (+1 or -1) with the tap sound; at a bound only the sound.
    void step_quantity(int direction);
    // Sells the chosen quantity from the entry that was opened, pays, shows the gold toast and closes.
    void sell();

    platform::KindId item = platform::no_kind;
    double quant_max = 1;
    double price = 0;          // the unit price while opening, then the total
    double price_calculo = 0;  // the unit price
    double quant = 1;
    double opened_slot = 0;    // the bag entry the item window was opened from
    platform::InstanceId botao = platform::noone;  // the sell button that opened it

protected:
    void build() override;
    void unbuild() override;

private:
    void navigate();
    void place_cursor();
};

enum class SellButton { less, more, sell, cancel };

class sell_window_button : public menu_button {
public:
    explicit sell_window_button(SellButton role = SellButton::cancel) : role_(role) {}
    void on_create() override;
    void on_draw() override;
    SellButton role() const { return role_; }

protected:
    void act() override;

private:
    SellButton role_;
};

#define BAG_SELL_BUTTON(name, role)                          \
    class name : public sell_window_button {                 \
    public:                                                  \
        name() : sell_window_button(SellButton::role) {}     \
    };
BAG_SELL_BUTTON(ob_janela_item_venda_botao_menos, less)
BAG_SELL_BUTTON(ob_janela_item_venda_botao_mais, more)
BAG_SELL_BUTTON(ob_janela_item_venda_botao_vender, sell)
BAG_SELL_BUTTON(ob_janela_item_venda_botao_cancel, cancel)
#undef BAG_SELL_BUTTON

// Opens the sell window at (x, y) for the sell button `opener`; its quantity runs from 1 to quant_max and
// each one sells for unit_price. The entry sold is the one opened now (global.item_select_slot).
bool open_sell_window(double x, double y, double depth, platform::InstanceId opener, platform::KindId item,
                      double quant_max, double unit_price);

// Run by a sub-window's close: when its action closed the item window under it, the input goes to the bag
// rather than back to the item window's layer that no window holds any more.
void give_bag_the_layer_without_item_window();

void register_sell_window_kinds(platform::KindRegistry& reg);

}  // namespace game
