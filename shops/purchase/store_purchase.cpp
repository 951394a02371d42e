#include "shops/purchase/store_purchase.hpp"

namespace game {

// Stub: nothing is sold until the store's side comes.
platform::Instance* start_store_purchase(int) { return nullptr; }

// Stub: the purchase overlay and the gift button are still to come.
void register_purchase_kinds(platform::KindRegistry&) {}

}  // namespace game
