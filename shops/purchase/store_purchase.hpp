#pragma once
// Where the bag's shop hands a paid purchase to the store: the tiles call this, the store's side delivers.
#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

// Starts buying store product `iap_id` (1 to 6 gold packs, 8 to 10 and 12 to 14 chest packs). Refuses, gives
// the shop its layer back and returns nullptr: with the connection toast while offline; with the gold-limit
// toast for a gold pack the gold cannot take whole; silently for a product the store does not sell, a featured
// pack that is not the current one or is bought, and while another purchase runs. Otherwise returns the
// purchase overlay it made.
platform::Instance* start_store_purchase(int iap_id);

// The store's price texts into global.IAP_ProductData[id][1] ("----" for a product it does not price).
void fill_store_prices();

// Registers the purchase overlay, the gift button and the gift's marker.
void register_purchase_kinds(platform::KindRegistry& reg);

}  // namespace game
