#pragma once
// What the bag answers to the items: whether its windows are open, the requests the inventory leaves on them,
// and the item window an icon opens; and, for the icon's widget, which other windows are open.
#include "items/bag_windows.hpp"
#include "items/item_icon.hpp"

namespace game {

// The windows an icon looks at besides the inventory's own (items/bag_windows.hpp).
enum class IconWindow {
    shop,            // any shop
    bag_shop_tab,    // the bag's own shop screen, which sells for ad coins
    shop_offer,      // the daily offer window
    reward,          // any reward window
    mission_reward,  // the mission reward window
};

// The inventory's view of the bag's windows.
InventoryWindows& bag_inventory_windows();

// The item window of the icon at (x, y), with its level, level cap, xp and base attribute.
void open_item_window(ob_item_icon_parent& icon, double x, double y);
// Every item window at once, with its buttons (the items' destroy_descriptions hook).
void destroy_item_windows();
bool icon_window_open(IconWindow window);

}  // namespace game
