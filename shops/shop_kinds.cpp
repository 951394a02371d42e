#include "shops/shop_kinds.hpp"

namespace game {

void register_shop_kinds(platform::KindRegistry&) {}

}  // namespace game
