#pragma once
// The room change belongs to the top layer; the hero, the cutscenes and the start-up pass below it start one
// through these hooks, which the top fills as it registers its kinds. An unset hook does nothing and is false.
#include <string_view>

#include "platform/runtime/instance.hpp"

namespace game {

struct RoomChangeHooks {
    // Takes the exit the mover's shape overlaps, if any; true when one acted.
    bool (*take_touching_exit)(platform::Instance& mover) = nullptr;
    // The fade to dark of a room change.
    void (*start_fade)() = nullptr;
    // A change through a loading room, which then opens the destination.
    bool (*change_through)(std::string_view loading_room, std::string_view destination) = nullptr;
};

RoomChangeHooks& room_change_hooks();

bool take_touching_exit(platform::Instance& mover);
void start_room_change_fade();
bool change_room_through(std::string_view loading_room, std::string_view destination);

}  // namespace game
