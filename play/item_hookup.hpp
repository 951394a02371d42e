#pragma once

namespace game {

// Fills the items' hooks (items/item_services.hpp, items/pickups_hooks.hpp) with what this layer can reach: the
// hero's poison and item flashes, the menus' quick toast, item windows and reward window, the pickups' popups
// and toasts; and gives the inventory the bag's windows.
void connect_item_services();

}  // namespace game
