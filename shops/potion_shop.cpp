/*
 * Supplies the shared shop window with a fixed stock: on_create resolves the icon names to kinds,
 * and stock() turns them into slots.
 */
#include "shops/potion_shop.hpp"

#include <string_view>

#include "core/translation.hpp"
#include "items/catalogue.hpp"

namespace game {
namespace {

// This order is kept through item_venda into the slots. The count must match item_venda, which the
// creation loop fills by the same index.
constexpr std::array<std::string_view, 5> potions{"ob_item_use_06_icon", "ob_item_use_01_icon", "ob_item_use_03_icon",
                                                  "ob_item_use_02_icon", "ob_item_use_04_icon"};

}  // namespace

ob_menu_loja_dadu::ob_menu_loja_dadu() : ob_menu_loja_parent(build_after, row_y) {}

void ob_menu_loja_dadu::on_create() {
    ob_menu_loja_parent::on_create();
    for (std::size_t i = 0; i < potions.size(); ++i) item_venda[i] = item_key_named(potions[i]);
}

std::vector<ob_menu_loja_parent::Slot> ob_menu_loja_dadu::stock() const {
    std::vector<Slot> slots;
    for (platform::KindId k : item_venda) slots.push_back({k, 1, false});
    return slots;
}

ob_menu_loja_parent::Look ob_menu_loja_dadu::look() const { return {text("Loja de Poções"), {text("Poções")}, false}; }

}  // namespace game
