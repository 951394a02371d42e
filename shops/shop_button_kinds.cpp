/*
 * Registers the shop items' buttons and animations, then publishes the three button kinds in
 * shared slots, where other code can find them without naming the classes.
 */
#include "shops/shop_button_kinds.hpp"

#include "menus/menu_kinds_above.hpp"
#include "menus/reward_followups.hpp"
#include "shops/buy_button.hpp"
#include "shops/craft_animation.hpp"
#include "shops/craft_button.hpp"
#include "shops/sold_marker.hpp"

namespace game {

void register_shop_button_kinds(platform::KindRegistry& reg) {
    reg.add<ob_botao_item_compra, ob_render>("ob_botao_item_compra");
    reg.add<ob_botao_item_fabricar, ob_render>("ob_botao_item_fabricar");
    reg.add<ob_botao_item_vendido, ob_render>("ob_botao_item_vendido");
    reg.add<ob_menu_loja_equip_ani, ob_render>("ob_menu_loja_equip_ani");
    // Of the two animations, this one alone gets a reward follow-up here.
    set_reward_followup<ob_menu_loja_equip_ani>(RewardFollowup::finished_craft);
    reg.add<ob_menu_craft_item_ani, ob_render>("ob_menu_craft_item_ani");
    ShopButtonKinds& slots = shop_button_kinds();
    slots.buy = platform::kind<ob_botao_item_compra>();
    slots.craft = platform::kind<ob_botao_item_fabricar>();
    slots.sold = platform::kind<ob_botao_item_vendido>();
    // The sold kind goes into two slots, which must name the same kind.
    menu_kinds_above().sold_marker = slots.sold;
}

}  // namespace game
