#pragma once
// The shop items' buttons and the craft animation, with the item window's slots for them.
#include "platform/runtime/kinds.hpp"

namespace game {

void register_shop_button_kinds(platform::KindRegistry& reg);

}  // namespace game
