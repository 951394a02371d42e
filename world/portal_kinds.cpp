// The save portal and its journey.
#include "world/portal.hpp"
#include "world/portal_journey.hpp"

namespace game {

// The second type names the parent kind and matches the C++ base class. The carrier gets no sprite
// because it draws nothing but its veil.
void register_portal_kinds(platform::KindRegistry& reg) {
    reg.add<ob_portal_save, ob_interativo_parent>("ob_portal_save").sprite("sp_portal_save");
    reg.add<ob_portal_save_frente, ob_render>("ob_portal_save_frente").sprite("sp_portal_save_frente");
    reg.add<ob_portal_icon, ob_npc_icon_parent>("ob_portal_icon").sprite("sp_portal_icon");
    reg.add<ob_portal_save_luz, ob_render>("ob_portal_save_luz").sprite("sp_portal_save_luz");
    reg.add<ob_portal_save_ped, ob_render>("ob_portal_save_ped").sprite("sp_portal_save_ped");
    reg.add<ob_portal_save_muda_room, ob_render>("ob_portal_save_muda_room");
}

// The static is built on the first call and shared, so the menus fill the same hook that the
// portal's timer_chapters calls.
PortalHooks& portal_hooks() {
    static PortalHooks hooks;
    return hooks;
}

}  // namespace game
