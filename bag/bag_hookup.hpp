#pragma once
// What the bag answers to the items: whether its windows are open, the requests the inventory leaves on them,
// and the item window an icon opens.
#include "items/bag_windows.hpp"
#include "items/item_services.hpp"

namespace game {

// The inventory's view of the bag's windows.
InventoryWindows& bag_inventory_windows();

// The item services the bag fills.
void open_item_window(ob_item_icon_parent& icon, double x, double y);
void destroy_item_windows();
bool icon_window_open(IconWindow window);

}  // namespace game
