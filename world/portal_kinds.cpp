// The save portal, its journey, the chapters window with its region map and the exploration map.
#include "world/chapters_window.hpp"
#include "world/exploration_map.hpp"
#include "world/portal.hpp"
#include "world/portal_journey.hpp"

namespace game {

void register_portal_kinds(platform::KindRegistry& reg) {
    reg.add<ob_portal_save, ob_interativo_parent>("ob_portal_save").sprite("sp_portal_save");
    reg.add<ob_portal_save_frente, ob_render>("ob_portal_save_frente").sprite("sp_portal_save_frente");
    reg.add<ob_portal_icon, ob_render>("ob_portal_icon").sprite("sp_portal_icon");
    reg.add<ob_portal_save_luz, ob_render>("ob_portal_save_luz").sprite("sp_portal_save_luz");
    reg.add<ob_portal_save_ped, ob_render>("ob_portal_save_ped").sprite("sp_portal_save_ped");
    reg.add<ob_portal_save_muda_room, ob_render>("ob_portal_save_muda_room");
    register_chapters_window_kinds(reg);
    register_exploration_map_kinds(reg);
}

void register_chapters_window_kinds(platform::KindRegistry& reg) {
    reg.add<ob_menu_portalsave_janela, ob_render>("ob_menu_portalsave_janela").sprite("sp_menu_portalsave_janela");
    reg.add<ob_portalsave_sair, ob_render>("ob_portalsave_sair").sprite("sp_portalsave_sair");
    reg.add<ob_portalmap_stage_parent, ob_render>("ob_portalmap_stage_parent").not_nameable();
    reg.add<ob_portalmap_stage_1, ob_portalmap_stage_parent>("ob_portalmap_stage_1").sprite("sp_portalmap_stage");
    reg.add<ob_portalmap_stage_2, ob_portalmap_stage_parent>("ob_portalmap_stage_2").sprite("sp_portalmap_stage");
    reg.add<ob_portalmap_stage_3, ob_portalmap_stage_parent>("ob_portalmap_stage_3").sprite("sp_portalmap_stage");
    reg.add<ob_portalmap_stage_4, ob_portalmap_stage_parent>("ob_portalmap_stage_4").sprite("sp_portalmap_stage");
    reg.add<ob_portalmap_menu_regiao_map, ob_render>("ob_portalmap_menu_regiao_map")
        .sprite("sp_portalmap_menu_regiao_map");
    reg.add<ob_portalmap_regiao_portais, ob_render>("ob_portalmap_regiao_portais").sprite("sp_portalmap_icon");
}

}  // namespace game
