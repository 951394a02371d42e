/*
 * Answers from the windows that exist in the current world; no flag is kept, so a shop counts as
 * open until its window is destroyed.
 */
#include "shops/shop_state.hpp"

#include "platform/runtime/world.hpp"
#include "shops/board_shop.hpp"
#include "shops/potion_shop.hpp"
#include "shops/smith_shop.hpp"

namespace game {

bool smith_shop_open() { return platform::World::current().exists<ob_menu_loja_equip_control>(); }
bool potion_shop_open() { return platform::World::current().exists<ob_menu_loja_dadu>(); }
bool mission_board_open() { return platform::World::current().exists<ob_menu_loja_missoes>(); }

}  // namespace game
