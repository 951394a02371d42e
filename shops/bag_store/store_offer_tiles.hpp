#pragma once
// The offers page: six daily-offer tiles and the featured chest pack, on the base the chest tiles share. The
// tiles answer only to a click or tap, never under a reward window, and act 4 frames after the press.
#include "core/base_kinds.hpp"
#include "core/globals_types.hpp"
#include "shops/bag_store/store_stock.hpp"
#include "bag/shop_buttons.hpp"

namespace game {

class ob_menubag_ofertas_parent : public ob_render {
public:
    static constexpr int timer_act = 0;
    static constexpr int act_delay = 4;
    static constexpr double pressed_scale = 0.98;

    void on_create() override;
    void on_left_pressed() override;
    void on_alarm(int n) override;
    void on_destroy() override;

    int press = 0;

protected:
    virtual void act() {}
};

class ob_menubag_loja_oferta : public ob_menubag_ofertas_parent {
public:
    static constexpr int timer_copy = 2;
    static constexpr double icon_dy = -23;

    void on_create() override;
    void on_alarm(int n) override;
    void on_destroy() override;
    void on_draw() override;

    double _id = 0;
    ShopOffer offer;  // the record as copied a frame after creation
    const ShopOffer& record() const;

protected:
    void act() override;

private:
    void copy_record();
};

// The buy button of a daily offer in its item window: room in the bag, then the gold, then the reward window.
class ob_menubag_loja_oferta_compra : public shop_item_button {
public:
    static constexpr int timer_act = 0;
    static constexpr int act_delay = 4;

    void on_left_pressed() override;
    void on_alarm(int n) override;
    void on_draw() override;

    double quant = 0, price = 0;
    int press = 0;
};

class ob_menubag_special_pack : public ob_menubag_ofertas_parent {
public:
    static constexpr int timer_sparkle = 1;

    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_draw() override;

    double alpha_brilho = 1;

protected:
    void act() override;
};

// The toast that refuses buying the selected offer (a Portuguese source), or "".
std::string offer_purchase_refusal(double price);
// Replaces a buy button made in an item window on the offers page; true when it did.
bool hand_over_to_offer_button(shop_item_button& buy_button);

}  // namespace game
