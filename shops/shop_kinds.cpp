#include "shops/shop_kinds.hpp"

#include "shops/shop_button_kinds.hpp"

namespace game {

void register_shop_kinds(platform::KindRegistry& reg) { register_shop_button_kinds(reg); }

}  // namespace game
