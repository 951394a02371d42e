#pragma once
// The smith's shop: three rows of five icons (the craft orders, the equipment offers, the materials), stocked by
// its stock step, which draws everything anew once five orders have been crafted since the last restock (or when
// a row is empty, as after an older save), and otherwise shows the stock as it was saved.
#include <array>

#include "core/base_kinds.hpp"
#include "shops/shop_window.hpp"
#include "shops/shop_window_step.hpp"

namespace game {

class ob_menu_loja_equip_control : public ob_menu_loja_parent {
public:
    static constexpr std::array<double, 3> row_y{165, 305, 437};
    enum Row { orders = 0, offers = 1, materials = 2 };

    ob_menu_loja_equip_control();
    void on_create() override;  // and its stock step one depth in front

    // After the fifth craft's reward: the contents go, a new stock step comes and the texts hide.
    void restock_while_open();

protected:
    std::vector<Slot> stock() const override;
    Look look() const override;
};

// The stock step: a dimmed screen with its picture for 30 frames, then the restock when it is due (the offers,
// the orders 2 frames later, the materials 1 later), the check 1 frame later and the shop's build 1 after that:
// the shop shows 32 frames after opening, or 35 with a restock.
class ob_menu_loja_equip_ofertas : public ob_render {
public:
    enum Stage { decide = 0, orders, materials, check };
    static constexpr int decide_after = 30;
    static constexpr double crafts_per_restock = 5;

    void on_create() override;
    void on_step() override;
    void on_draw() override;

    int restocked = 0;  // 1 once this step has drawn a stock

private:
    void restock();
    void draw_orders();
    void draw_materials();
    void hand_over();
    StageClock clock_;
};

// True when the smith's offers, orders or materials hold an empty place.
bool smith_stock_has_gap();

}  // namespace game
