/*
 * Registers the kinds of the shop screen under their names, then makes some of them reachable from
 * other parts of the program. A kind whose parent is also in this list comes after that parent.
 * The last step fills shared tables with kind ids and two callbacks; through the callbacks a
 * featured pack starts its chest openings and a running opening is told to close.
 */
#include "shops/bag_store/bag_store_kinds.hpp"

#include "menus/menu_kinds_above.hpp"
#include "menus/reward_followups.hpp"
#include "platform/runtime/world.hpp"
#include "shops/bag_store/chest_opening.hpp"
#include "shops/bag_store/chest_shop.hpp"
#include "shops/bag_store/store_offer_tiles.hpp"
#include "shops/bag_store/store_pack_tiles.hpp"
#include "shops/bag_store/store_restock.hpp"
#include "shops/bag_store/store_screen.hpp"
#include "shops/purchase/store_delivery.hpp"

namespace game {
namespace {

// Destroying the animation runs its on_destroy, which sets the close timer on the opening
// controls, so this is what moves the sequence on to its closing fade.
void chest_opening_ends() { platform::World::current().destroy_all(platform::kind<ob_bau_ani_parent>()); }

// Ids that are not featured packs are ignored. The 2 becomes bau_open_quant: the first control
// runs with 2, hands over to one with 1, and that one ends the sequence.
void featured_pack_opens(double pack_id) {
    if (!is_featured_pack(pack_id)) return;
    start_chest_opening(featured_pack_is_legendary(pack_id) ? Chest::legendary : Chest::special, 2);
}

}  // namespace

void register_bag_store_kinds(platform::KindRegistry& reg) {
    reg.add<ob_menubag_aba_loja, ob_render>("ob_menubag_aba_loja").sprite("sp_menubag_aba_loja");
    reg.add<ob_menubag_aba_loja_iap, ob_render>("ob_menubag_aba_loja_iap");
    reg.add<ob_menubag_loja_botao_lateral, ob_render>("ob_menubag_loja_botao_lateral").sprite("sp_menubag_loja_botao_lateral");
    reg.add<ob_menubag_loja_iap_gold, ob_render>("ob_menubag_loja_iap_gold").sprite("sp_menubag_loja_iap_gold");
    reg.add<ob_menubag_loja_cristal, ob_render>("ob_menubag_loja_cristal").sprite("sp_menubag_loja_cristal");
    reg.add<ob_menubag_ofertas_parent, ob_render>("ob_menubag_ofertas_parent");
    reg.add<ob_menubag_loja_oferta, ob_menubag_ofertas_parent>("ob_menubag_loja_oferta").sprite("sp_menubag_loja_oferta");
    // The id returned by the registration goes into the delivery table, so this kind must be added
    // before anything reads featured_pack.
    store_delivery_kinds().featured_pack =
        reg.add<ob_menubag_special_pack, ob_menubag_ofertas_parent>("ob_menubag_special_pack")
            .sprite("sp_menubag_special_pack")
            .id();
    // Both chest tiles share one sprite; their on_create picks frame 0 for the normal chest and
    // frame 1 for the gold one.
    reg.add<ob_menubag_loja_bau_normal, ob_menubag_ofertas_parent>("ob_menubag_loja_bau_normal").sprite("sp_menubag_loja_bau");
    reg.add<ob_menubag_loja_bau_gold, ob_menubag_ofertas_parent>("ob_menubag_loja_bau_gold").sprite("sp_menubag_loja_bau");
    reg.add<ob_menubag_loja_oferta_compra, ob_render>("ob_menubag_loja_oferta_compra").sprite("sp_botao_item_compra");
    reg.add<ob_menubag_loja_janela_bau, ob_render>("ob_menubag_loja_janela_bau").sprite("sp_menubag_loja_janela_bau");
    reg.add<ob_menubag_bau_botao_compra, ob_render>("ob_menubag_bau_botao_compra").sprite("sp_menubag_bau_botao");
    reg.add<ob_menubag_bau_botao_cancel, ob_render>("ob_menubag_bau_botao_cancel").sprite("sp_menubag_bau_botao");
    reg.add<ob_menubag_bau_open_control, ob_render>("ob_menubag_bau_open_control");
    reg.add<ob_bau_ani_bau_parent, ob_render>("ob_bau_ani_bau_parent");
    reg.add<ob_menubag_bau_normal, ob_bau_ani_bau_parent>("ob_menubag_bau_normal").sprite("sp_menubag_bau_normal_abrir");
    reg.add<ob_menubag_bau_gold, ob_bau_ani_bau_parent>("ob_menubag_bau_gold").sprite("sp_menubag_bau_gold_abrir");
    reg.add<ob_bau_ani_parent, ob_render>("ob_bau_ani_parent");
    reg.add<ob_bau_normal_ani, ob_bau_ani_parent>("ob_bau_normal_ani").sprite("sp_bau_normal_ani");
    reg.add<ob_bau_lendario_ani, ob_bau_ani_parent>("ob_bau_lendario_ani").sprite("sp_bau_lendario_ani");
    // These ids are stored after the kinds themselves have been added above.
    menu_kinds_above().bag_store = platform::kind<ob_menubag_aba_loja>();
    menu_kinds_above().store_offer_tile = platform::kind<ob_menubag_loja_oferta>();
    menu_kinds_above().store_offer_button = platform::kind<ob_menubag_loja_oferta_compra>();
    reward_followup_hooks().chest_opening_ends = chest_opening_ends;
    reward_followup_hooks().featured_pack_opens = featured_pack_opens;
}

}  // namespace game
