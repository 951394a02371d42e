#include "shops/bag_store/bag_store_kinds.hpp"

namespace game {

// Stub: the shop screen's kinds are still to come.
void register_bag_store_kinds(platform::KindRegistry&) {}

}  // namespace game
