/*
 * Registers the bag's object kinds with the registry, each under its name and with its parent
 * kind. Three of the ids are also stored in the shared slots of kinds_above() and
 * menu_kinds_above(), through which code can refer to these kinds without including the bag's
 * headers. The buttons, the storage and the remaining windows are registered by their own
 * functions, called at the end.
 */
#include "bag/bag_kinds.hpp"

#include "bag/hero_menubag.hpp"
#include "bag/item_buttons.hpp"
#include "bag/item_window.hpp"
#include "bag/items_tab.hpp"
#include "bag/menubag.hpp"
#include "bag/menubag_hud_button.hpp"
#include "bag/storage_chest.hpp"
#include "bag/storage_window.hpp"
#include "bag/combine_window.hpp"
#include "bag/dismantle_window.hpp"
#include "bag/sell_window.hpp"
#include "bag/status_tab.hpp"
#include "bag/upgrade_window.hpp"
#include "core/kinds_above.hpp"
#include "menus/menu_kinds_above.hpp"

namespace game {

void register_bag_kinds(platform::KindRegistry& reg) {
    reg.add<ob_menubag_botao, ob_render>("ob_menubag_botao");
    // The slot is filled in the same statement that registers the kind, so it holds the id as soon
    // as there is one.
    menu_kinds_above().bag = reg.add<ob_menubag, ob_render>("ob_menubag").id();
    reg.add<ob_menubag_botoes_principal, ob_render>("ob_menubag_botoes_principal");
    reg.add<ob_menubag_botao_fechar, ob_render>("ob_menubag_botao_fechar");
    reg.add<ob_menubag_botao_options, ob_render>("ob_menubag_botao_options");
    reg.add<ob_menubag_aba_missao, ob_render>("ob_menubag_aba_missao");
    kinds_above().bag_portrait = reg.add<ob_hero_menubag, ob_render>("ob_hero_menubag").id();
    reg.add<ob_menubag_aba_itens, ob_render>("ob_menubag_aba_itens");
    // Shared parent of the two sub-tab buttons registered next.
    reg.add<items_subtab_button, ob_render>("items_subtab_button").not_nameable();
    reg.add<ob_menubag_itens, items_subtab_button>("ob_menubag_itens");
    reg.add<ob_menubag_missoes, items_subtab_button>("ob_menubag_missoes");
    menu_kinds_above().item_window = reg.add<ob_janela_item_desc, ob_render>("ob_janela_item_desc").id();
    register_item_button_kinds(reg);
    register_storage_window_kinds(reg);
    register_storage_chest_kinds(reg);
    register_sell_window_kinds(reg);
    register_upgrade_window_kinds(reg);
    register_dismantle_window_kinds(reg);
    register_combine_window_kinds(reg);
    register_status_tab_kinds(reg);
}

}  // namespace game
