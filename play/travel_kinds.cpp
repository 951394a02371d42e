#include "play/travel_kinds.hpp"

#include "core/room_change_hooks.hpp"
#include "play/load_room.hpp"
#include "play/room_change.hpp"

namespace game {

// The subsystems below start room changes through the hooks; they are this layer's to fill.
void register_travel_kinds(platform::KindRegistry& reg) {
    RoomChangeHooks& hooks = room_change_hooks();
    hooks.take_touching_exit = sc_warp_take_touching;
    hooks.start_fade = start_room_fade;
    hooks.change_through = start_room_change_through;
    register_load_room_kinds(reg);
}

}  // namespace game
