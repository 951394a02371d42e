/*
 * Registers the play control, camera and camp arrival kinds through one call, in that order.
 */
#include "core/play_kinds.hpp"

#include "core/camera.hpp"
#include "core/camp_arrival.hpp"
#include "core/play_control.hpp"

namespace game {

void register_play_kinds(platform::KindRegistry& reg) {
    register_play_control_kinds(reg);
    register_camera_kinds(reg);
    register_camp_arrival_kinds(reg);
}

}  // namespace game
