/*
 * Looks up the selected order and tests fee, room and materials without changing any of them.
 */
#include "shops/craft_button_rules.hpp"

#include "core/globals.hpp"
#include "items/bag.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

bool bag_full() { return global.item_slot >= double(bag_capacity()); }

}  // namespace

ob_item_craft_order* selected_order() {
    // The result is also null when the first instance found is not a craft order.
    return dynamic_cast<ob_item_craft_order*>(platform::World::current().first(global.item_select));
}

std::string craft_refusal(const ob_item_craft_order& order, double fee) {
    if (fee > global.gold) return "Gold insuficiente.";
    // A full bag is accepted when the craft itself frees a place.
    if (bag_full() && !craft_frees_a_place(order)) return "Mochila cheia.";
    if (order.missao_completa == 0) return "Material insuficiente.";
    return "";
}

}  // namespace game
