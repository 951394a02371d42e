#pragma once
// What the bees and fish read of the room's water: the world's liquid surfaces.
#include "platform/runtime/instance.hpp"

namespace game {

bool water_exists();
// A water body exists and says the hero is in deep water.
bool hero_in_deep_water();
// The instance overlaps a water body at its place.
bool in_water(const platform::Instance& self);

}  // namespace game
