#pragma once
// The camp's shops: the smith, the potion shop, the mission board, their buttons and the craft animation.
#include "platform/runtime/kinds.hpp"

namespace game {

void register_shop_kinds(platform::KindRegistry& reg);

}  // namespace game
