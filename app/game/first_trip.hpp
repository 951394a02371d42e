#pragma once
// The trip of a run asked to begin in a given room: once start-up is done it travels there as a traveller would,
// through the loading room of the room's region, arriving where an exit of another room puts the hero.
#include <optional>
#include <string>

#include "core/run_options.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

// The loading room that leads into a room, or "" for a room that no play happens in.
std::string loading_room_into(const std::string& room);

// Why a room cannot be travelled to: "" when the rooms folder holds its map and the map reads.
std::string room_unavailable(const std::string& rooms_dir, const std::string& room);

// Rooms outside play are entered at once, with no hero. Nothing, and why in `error`, when the rooms folder
// holds no readable map of that name.
std::optional<FirstTrip> plan_first_trip(const std::string& rooms_dir, const std::string& room,
                                         const platform::KindRegistry& kinds, std::string& error);

}  // namespace game
