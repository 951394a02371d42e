/*
 * Turns the saved stock in the globals into the smith's rows. The shop builds nothing on opening:
 * it creates a stock step, which settles the globals and then arms the shop's build timer. A
 * restock while open goes through the same step, so both paths end in one build.
 */
#include "shops/smith_shop.hpp"

#include <string>

#include "core/globals.hpp"
#include "core/translation.hpp"
#include "items/catalogue.hpp"
#include "menus/menu_cursor.hpp"
#include "menus/menu_kinds_above.hpp"
#include "menus/menu_layers.hpp"
#include "platform/runtime/world.hpp"

namespace game {

ob_menu_loja_equip_control::ob_menu_loja_equip_control() : ob_menu_loja_parent(built_by_stock_step, row_y) {}

void ob_menu_loja_equip_control::on_create() {
    ob_menu_loja_parent::on_create();
    world().create_depth<ob_menu_loja_equip_ofertas>(x, y, depth - 1);
}

// The push order must follow row_y, five slots to a row, since a slot's place comes from its
// index: slot 7 is row 1, column 2, the third offer.
std::vector<ob_menu_loja_parent::Slot> ob_menu_loja_equip_control::stock() const {
    std::vector<Slot> slots;
    for (std::size_t i = 1; i <= 5; ++i)
        slots.push_back({global.loja_equip_missao[i], 1, global.loja_equip_missao_compra[i] == 1});
    for (std::size_t i = 1; i <= 5; ++i)
        slots.push_back({global.loja_equip_oferta[i], 1, global.loja_equip_compra[i] == 1});
    // Materials stay on sale: never marked.
    for (std::size_t i = 1; i <= 5; ++i) slots.push_back({global.loja_equip_mate[i], 0, false});
    return slots;
}

ob_menu_loja_parent::Look ob_menu_loja_equip_control::look() const {
    // The cast keeps decimals out of the text: a double of 3 would otherwise print as 3.000000.
    const std::string crafts = text("Fabricação") + ": " + std::to_string(static_cast<int>(global.craft_missao_complete)) + " / 5";
    return {text("Loja de Equipamentos"), {crafts, text("Novas ofertas"), text("Materiais")}, false};
}

void ob_menu_loja_equip_control::restock_while_open() {
    platform::World& w = world();
    // Cleared before the new step comes, because that step's hand-over has the shop build its
    // contents again.
    clear_contents();
    const platform::View& v = w.view();
    w.create_depth<ob_menu_loja_equip_ofertas>(v.x + v.w / 2, v.y + v.h / 2, depth - 1);
    texto = 0;
}

}  // namespace game
