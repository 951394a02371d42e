#pragma once
// The windows that show the bag, the equipment and the storage belong to the menus. The inventory never calls
// them: it asks whether one is open and leaves it a request that the window acts on a frame later. The menus
// answer through set_inventory_windows; until they do (a world without the menus), no window is open and every
// request goes nowhere.
namespace game {

enum class InventoryWindow {
    bag_menu,          // the bag window as a whole
    bag_tab,           // the bag window's items tab
    storage,           // the storage window
    description,       // the item description window
    smith_shop,        // the smith's shop, whose craft orders count the bag's materials
    item_lvup_effect,  // the upgrade's level-up effect: the bag keeps its holes while it shows
};

enum class InventoryRequest {
    close_description,         // the description window closes
    rebuild_bag_tab,           // the bag tab makes its icons again
    rebuild_storage_bag_side,  // the storage window makes its bag side again
    rebuild_storage_side,      // the storage window makes its storage side again
};

class InventoryWindows {
public:
    virtual ~InventoryWindows() = default;
    virtual bool open(InventoryWindow window) const = 0;
    // Leaves the request on its window when that window is open (a timer of one frame).
    virtual void request(InventoryRequest what) = 0;
};

// The menus' answer, or nullptr for none; the caller keeps it alive while it is set.
void set_inventory_windows(InventoryWindows* windows);
bool inventory_window_open(InventoryWindow window);
void request_inventory_refresh(InventoryRequest what);

}  // namespace game
