/*
 * Registers the camp's shops with their offers, then has the button, purchase and bag store
 * modules register theirs. Kinds that other menus need go into the shared slots, and two hooks let
 * reward follow-ups reach back into a shop without knowing its class.
 */
#include "shops/shop_kinds.hpp"

#include "menus/menu_kinds_above.hpp"
#include "menus/reward_followups.hpp"
#include "platform/runtime/world.hpp"
#include "shops/bag_store/bag_store_kinds.hpp"
#include "shops/board_shop.hpp"
#include "shops/potion_shop.hpp"
#include "shops/purchase/store_purchase.hpp"
#include "shops/shop_button_kinds.hpp"
#include "shops/smith_shop.hpp"

namespace game {
namespace {

// With no smith shop in the world the loop visits nothing, so the hook may run at any time.
void smith_restocks() {
    platform::World::current().for_each<ob_menu_loja_equip_control>(
        [](ob_menu_loja_equip_control& s) { s.restock_while_open(); });
}

// Puts the offers at the board's position with a depth one less than its own, so a board at depth
// 10 gets them at 9. Without a board they go to the view's corner at depth 0.
void mission_board_renews() {
    platform::World& w = platform::World::current();
    const ob_menu_loja_missoes* b = w.first<ob_menu_loja_missoes>();
    const platform::View& v = w.view();
    w.create_depth<ob_menu_loja_missoes_ofertas>(b ? b->x : v.x, b ? b->y : v.y, b ? b->depth - 1 : 0);
}

}  // namespace

void register_shop_kinds(platform::KindRegistry& reg) {
    MenuKindsAbove& slots = menu_kinds_above();
    // The common parent is registered ahead of the three shops that name it as theirs.
    slots.shop = reg.add<ob_menu_loja_parent, ob_render>("ob_menu_loja_parent").id();
    slots.smith_shop =
        reg.add<ob_menu_loja_equip_control, ob_menu_loja_parent>("ob_menu_loja_equip_control")
            .sprite("sp_menu_loja_equip_fundo")
            .id();
    reg.add<ob_menu_loja_equip_ofertas, ob_render>("ob_menu_loja_equip_ofertas").sprite("sp_menu_loja_ofertas");
    reg.add<ob_menu_loja_dadu, ob_menu_loja_parent>("ob_menu_loja_dadu").sprite("sp_menu_loja_dadu_fundo");
    slots.mission_board = reg.add<ob_menu_loja_missoes, ob_menu_loja_parent>("ob_menu_loja_missoes")
                              .sprite("sp_menu_loja_missoes_fundo")
                              .id();
    slots.board_prize =
        reg.add<ob_menu_loja_missoes_ofertas, ob_render>("ob_menu_loja_missoes_ofertas").sprite("sp_menu_loja_ofertas").id();
    register_shop_button_kinds(reg);
    register_purchase_kinds(reg);
    register_bag_store_kinds(reg);
    reward_followup_hooks().smith_restocks = smith_restocks;
    reward_followup_hooks().mission_board_renews = mission_board_renews;
}

}  // namespace game
