#pragma once
// The maps of a rooms folder read as one set, and the region a room belongs to by its name.
#include <map>
#include <string>
#include <vector>

#include "platform/runtime/room.hpp"

namespace game {

struct RoomProblem {
    std::string room;
    std::string what;
};

using RoomSet = std::map<std::string, platform::RoomData>;

// Reads every map of a rooms folder (the room order file aside); a map that does not parse is a problem.
RoomSet load_room_set(const std::string& dir, std::vector<RoomProblem>& problems);

// The region a room belongs to by its name: 1, 2 or 3, or 0 outside the regions.
int room_region(const std::string& room);

}  // namespace game
