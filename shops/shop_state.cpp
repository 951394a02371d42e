#include "shops/shop_state.hpp"

#include "core/kind_lookup.hpp"

namespace game {

// Stubs until the shop windows have classes: known by name, and never open while unregistered.
bool smith_shop_open() { return exists_named("ob_menu_loja_equip_control"); }
bool potion_shop_open() { return exists_named("ob_menu_loja_dadu"); }
bool mission_board_open() { return exists_named("ob_menu_loja_missoes"); }

}  // namespace game
