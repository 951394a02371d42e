#pragma once
// Proves the world's maps: every exit leads to a room that exists, lands the hero on a floor at the height he
// left (he keeps his y through a horizontal exit and his x through a vertical one) and, unless marked one-way,
// has a way back; placement ids are in range and used once; each region holds its chests, dummies and gates;
// the spots where code puts the hero stand on ground; no placed enemy stands near where the hero comes in; the
// camps hold no pit or hazard and their floor runs whole from every arrival to every exit. Used by the room_check
// tool and by the tests.
#include <map>
#include <string>
#include <vector>

#include "platform/runtime/kinds.hpp"
#include "platform/runtime/room.hpp"
#include "world/room_set.hpp"
#include "world/world_facts.hpp"

namespace game {


struct RegionCounts {
    int chest_ids = -1;  // distinct chest ids; -1: not checked
    int dummies = -1;    // crystal training dummies placed
    int gates = -1;      // distinct crystal gate ids
};

struct RoomExpectations {
    std::map<int, RegionCounts> regions;  // by region number
    int stage_exits = -1;                 // exits in the rooms of the regions; -1: not checked
    std::vector<HeroSpot> spots;          // where code other than the exits places the hero
    std::vector<std::string> portal_rooms;  // rooms that hold exactly one save portal
    std::vector<std::string> camps;         // safe ground: no pit or hazard, one whole floor arrivals to exits
    double enemy_clearance = -1;            // least distance from an arrival to a placed enemy; -1: not checked
};

// What the game's own maps must hold.
RoomExpectations world_expectations();

// Every check on a set of rooms; kinds is the game's registry, finalized.
std::vector<RoomProblem> check_rooms(const RoomSet& rooms, const platform::KindRegistry& kinds,
                                     const RoomExpectations& expect);

}  // namespace game
