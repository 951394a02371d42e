/*
 * Connects the selected craft order to the craft animation. The order is looked up through
 * global.item_select each time it is needed, so act() works on the selection as it stands when the
 * press timer runs out. The fee is taken here, while the materials and the product are left to the
 * animation.
 */
#include "shops/craft_button.hpp"

#include "core/globals.hpp"
#include "menus/quick_toast.hpp"
#include "platform/runtime/world.hpp"
#include "shops/buy_button_rules.hpp"
#include "shops/craft_animation.hpp"
#include "shops/craft_button_rules.hpp"
#include "shops/shop_state.hpp"
#include "shops/sold_marker.hpp"

namespace game {
namespace {

constexpr const char* animation_layer = "MENU_2";

}  // namespace

void ob_botao_item_fabricar::on_create() {
    shop_action_button::on_create();
    static const platform::SpriteName picture{"sp_botao_item_compra"};
    sprite_index = picture.find(world().sprites());
    // With no order on show at creation, rank keeps its default of 1.
    if (const ob_item_craft_order* order = selected_order()) rank = order->def().rank;
}

// An already crafted order cannot take the keyboard or gamepad focus. A click is let through
// regardless, and act() then ignores it without a toast.
bool ob_botao_item_fabricar::confirm_allowed() const {
    const ob_item_craft_order* order = selected_order();
    return order && order->comprado == 0;
}

void ob_botao_item_fabricar::act() {
    ob_item_craft_order* order = selected_order();
    // The check for a running animation keeps a second press from charging the fee again during a
    // craft.
    if (!order || order->comprado == 1 || world().exists<ob_menu_loja_equip_ani>()) return;
    if (const std::string refusal = craft_refusal(*order, preco); !refusal.empty()) {
        janela_create_aviso_rapido(refusal);
        return;
    }
    global.gold -= preco;
    // The product is entry 1 of item_rec; the experience reward is added by the animation itself.
    const RewardEntry& product = order->item_rec[1];
    world().create<ob_menu_loja_equip_ani>(x, y, animation_layer, [&](platform::Instance& i) {
        auto& ani = static_cast<ob_menu_loja_equip_ani&>(i);
        ani.craft_item = product.item;
        ani.craft_item_tipo = product.tipo;
        ani.item_recompensa_quant = product.quant;
        ani.item_craft_1 = order->item_mate_1;
        ani.item_craft_1_quant = order->item_mate_1_quant_max;
        ani.item_craft_2 = order->item_mate_2;
        ani.item_craft_2_quant = order->item_mate_2_quant_max;
        ani.rank = rank;
    });
    // The order is marked only while the smith's shop is open. The marker takes the button's
    // place, and on_draw stops drawing the button as long as one exists.
    if (smith_shop_open() && mark_crafted(order->def().key)) world().create_depth<ob_botao_item_vendido>(x, y, depth - 1);
}

void ob_botao_item_fabricar::on_draw() {
    if (world().exists<ob_botao_item_vendido>()) return;
    draw_with_caption("Fabricar", true);
    draw_price(false);  // the fee is never shown red
}

}  // namespace game
