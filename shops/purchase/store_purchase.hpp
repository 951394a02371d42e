#pragma once
// Where the bag's shop hands a paid purchase to the store: the tiles call this, the store's side delivers.
#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

// Starts buying store product `iap_id` (1 to 6 gold packs, 8 to 10 and 12 to 14 chest packs). Refuses with the
// connection toast while offline and returns nullptr; otherwise returns the purchase overlay it made.
// Stub until the store's side comes: it refuses every purchase.
platform::Instance* start_store_purchase(int iap_id);

// Registers the purchase overlay, the gift button and what the store's side needs. Stub until they come.
void register_purchase_kinds(platform::KindRegistry& reg);

}  // namespace game
