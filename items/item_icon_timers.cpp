// The numbered timers through which the menus act on an icon: those that run the inventory's rules.
#include "core/effects_objects.hpp"
#include "core/effects_support.hpp"
#include "core/script_caller.hpp"
#include "items/bag.hpp"
#include "items/bag_windows.hpp"
#include "items/item_icon.hpp"
#include "items/item_mission_fields.hpp"

namespace game {
namespace {

constexpr double sparkle_reach_x = 30, sparkle_reach_y = 31;

void sparkle(const ob_item_icon_parent& icon) {
    fx::create(platform::kind<ob_efeito_brilho_3>(), icon.x + fx::uniform(-sparkle_reach_x, sparkle_reach_x),
               icon.y + fx::uniform(-sparkle_reach_y, sparkle_reach_y), icon.depth - 1);
}

void count_order_materials(ItemMissionFields& order) {
    order.item_mate_1_quant = sc_inv_item_quant_check(order.item_mate_1);
    order.item_mate_2_quant = sc_inv_item_quant_check(order.item_mate_2);
}

// Only while the bag tab shows; the recipe's first input is the material itself.
void follow_combine(ob_item_icon_parent& icon) {
    if (!inventory_window_open(InventoryWindow::bag_tab)) return;
    const ItemRecipe& r = icon.def().recipe;
    const bool enough = sc_inv_item_quant_check(icon.def().key) >= r.first_quant &&
                        sc_inv_item_quant_check(r.second) >= r.second_quant;
    icon.combinar_aviso = enough ? 1 : 0;
}

}  // namespace

void ob_item_icon_parent::on_alarm(int n) {
    switch (n) {
        case timer_use: run_script_for(def().sc_use, *this, def().key); break;
        case timer_sparkle: sparkle(*this); break;
        case timer_count_mates:
            if (auto* order = dynamic_cast<ItemMissionFields*>(this)) count_order_materials(*order);
            break;
        case timer_combine: follow_combine(*this); break;
        default: break;
    }
}

}  // namespace game
