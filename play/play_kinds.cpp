/*
 * Runs the play modules' registration functions one after another on a single registry, and among
 * them connects the item services, which take no registry.
 */
#include "play/play_kinds.hpp"

#include "core/camera.hpp"
#include "items/material_box.hpp"
#include "play/camp_arrival.hpp"
#include "play/item_hookup.hpp"
#include "play/play_control.hpp"
#include "save/save_overlay.hpp"

namespace game {

void register_play_kinds(platform::KindRegistry& reg) {
    register_play_control_kinds(reg);
    register_camera_kinds(reg);
    register_camp_arrival_kinds(reg);
    register_save_kinds(reg);
    connect_item_services();
    register_material_box_kinds(reg);
}

}  // namespace game
