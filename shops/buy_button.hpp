#pragma once
// The buy button under a shop item: pays for it in gold (ad coins on the bag's store screen), stores it (a
// hunt goes to the mission bag) and marks the shop's slot sold, or says with a toast why not.
#include "shops/buy_button_base.hpp"
#include "shops/buy_button_rules.hpp"

namespace game {

class ob_botao_item_compra : public shop_action_button {
public:
    void on_create() override;
    void on_destroy() override;
    void on_draw() override;

    int ad_coin = 0;  // 1 when made on the store screen's video-shop page: it pays in ad coins for its whole life

protected:
    void act() override;
    bool click_allowed() const override;
    bool confirm_allowed() const override { return click_allowed(); }
};

}  // namespace game
