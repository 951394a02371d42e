#include "shops/craft_button_rules.hpp"

#include "core/globals.hpp"
#include "items/bag.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

// The entry of a material empties when the craft takes all it holds (materials stack in one entry).
bool takes_whole_entry(platform::KindId material, double needed) {
    const double held = sc_inv_item_quant_check(material);
    return held > 0 && held - needed < 1;
}

bool bag_full() { return global.item_slot >= double(bag_capacity()); }

}  // namespace

ob_item_missao_icon* selected_order() {
    return dynamic_cast<ob_item_missao_icon*>(platform::World::current().first(global.item_select));
}

bool craft_frees_a_place(const ItemMissionFields& order) {
    return takes_whole_entry(order.item_mate_1, order.item_mate_1_quant_max) ||
           takes_whole_entry(order.item_mate_2, order.item_mate_2_quant_max);
}

std::string craft_refusal(const ob_item_missao_icon& order, double fee) {
    if (fee > global.gold) return "Gold insuficiente.";
    if (bag_full() && !craft_frees_a_place(order)) return "Mochila cheia.";
    if (order.missao_completa == 0) return "Material insuficiente.";
    return "";
}

}  // namespace game
