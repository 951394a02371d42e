#pragma once

namespace game {

// Fills the items' hooks (items/item_services.hpp) with what this layer can reach: the hero's poison and item
// flashes, the menus' quick toast, cursor and windows, the pickups' popups and toasts. The new-missions notice
// and the achievements, which nothing brings yet, stay unset.
void connect_item_services();

}  // namespace game
