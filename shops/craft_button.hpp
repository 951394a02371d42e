#pragma once
// The craft button under a craft order in the smith's shop: takes the fee, starts the craft animation (which
// takes the materials and hands over the piece) and marks the order crafted, or says with a toast why not.
#include "shops/buy_button_base.hpp"

namespace game {

class ob_botao_item_fabricar : public shop_action_button {
public:
    void on_create() override;
    void on_draw() override;

    double rank = 1;  // the order's rank, which chooses the crafting achievement

protected:
    void act() override;
    bool click_allowed() const override { return true; }
    bool confirm_allowed() const override;
};

}  // namespace game
