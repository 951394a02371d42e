#pragma once
// The bag's shop screen: its pages, its restock by the clock, its tiles, the chests and their opening.
#include "platform/runtime/kinds.hpp"

namespace game {

// Stub until the shop screen comes.
void register_bag_store_kinds(platform::KindRegistry& reg);

}  // namespace game
