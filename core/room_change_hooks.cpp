/*
 * Forwards room-change requests to the functions in one shared hook table, created on first use.
 * Slots are read at each call, so one filled later works from the next call on.
 */
#include "core/room_change_hooks.hpp"

namespace game {

RoomChangeHooks& room_change_hooks() {
    static RoomChangeHooks hooks;
    return hooks;
}

bool take_touching_exit(platform::Instance& mover) {
    auto* take = room_change_hooks().take_touching_exit;
    return take && take(mover);
}

void start_room_change_fade() {
    if (auto* fade = room_change_hooks().start_fade) fade();
}

bool change_room_through(std::string_view loading_room, std::string_view destination) {
    auto* change = room_change_hooks().change_through;
    return change && change(loading_room, destination);
}

}  // namespace game
