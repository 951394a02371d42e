#pragma once

namespace game {

// Fills the items' hooks (items/item_services.hpp) with what this layer can reach: the hero's poison and item
// flashes, the menus' quick toast and cursor. The windows still to come stay unset.
void connect_item_services();

}  // namespace game
