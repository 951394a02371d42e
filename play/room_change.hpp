#pragma once
// Starting a room change. A faded change is described by the room-change globals (global.prox_room,
// global.prox_load_room, global.load_room_end, global.hero_pos_x/y, global.teleporte_room) and carried out by
// the fade to dark and, when one is named, a loading room. Room exits change room on touch: the two plain
// exits at once, the loading exit through a walk-out and a fade.
#include <string_view>

#include "platform/runtime/instance.hpp"

namespace game {

// The fade to dark of a room change; none is added while one is already darkening the screen, since each would
// change room on its own.
void start_room_fade();

// True when the room is named and its map can be read. Otherwise a change to it is refused with one line on
// stderr, and play goes on in the current room.
bool room_can_be_entered(std::string_view room);

// A change found impossible only once the screen is dark: the fade and any walk-out go, and play goes on.
void abandon_room_change();

// The request shapes. Each fills the globals and starts the fade; the caller sets the arrival point. Each
// first checks the rooms (room_can_be_entered) and, when one cannot be entered, changes nothing and is false.
// Through a loading room, which then opens `destination`.
bool start_room_change_through(std::string_view loading_room, std::string_view destination);
// Straight into the destination behind the fade.
bool start_room_change_direct(std::string_view destination);
// A save-portal teleport: the loading room, when there is one, keeps the destination.
bool start_room_change_teleport(std::string_view destination, std::string_view loading_room);

enum class ExitKind {
    none,
    keeps_y,  // ob_warp: arrives at its target_x with the mover's own y
    keeps_x,  // ob_warp_y: arrives at its target_y with the mover's own x
    walk_out  // ob_warp_load: walks out through a veil and a loading room
};
ExitKind exit_kind_of(const platform::Instance& exit);

// What the hero does on touching a room exit; true when the exit acted. The plain exits act only once the
// prologue is done, none acts while the special runs, and a loading exit waits while a walk-in is under way.
bool sc_warp_take(platform::Instance& mover, platform::Instance& exit);
// Takes the exit that the mover's shape overlaps where it stands, if any; true when one acted.
bool sc_warp_take_touching(platform::Instance& mover);

}  // namespace game
