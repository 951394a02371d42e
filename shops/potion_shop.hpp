#pragma once
// The potion shop: one fixed row of five consumables at their catalogue prices, never sold out, never saved.
#include <array>

#include "shops/shop_window.hpp"

namespace game {

class ob_menu_loja_dadu : public ob_menu_loja_parent {
public:
    static constexpr std::array<double, 1> row_y{165};
    static constexpr int build_after = 4;

    ob_menu_loja_dadu();
    void on_create() override;

    std::array<platform::KindId, 5> item_venda{};  // the stock, set at creation

protected:
    std::vector<Slot> stock() const override;
    Look look() const override;
};

}  // namespace game
