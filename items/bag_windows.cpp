/*
 * Forwards the inventory's questions and requests through one unowned pointer, which must be reset
 * to null before its object dies.
 */
#include "items/bag_windows.hpp"

namespace game {
namespace {
InventoryWindows* installed = nullptr;
}

void set_inventory_windows(InventoryWindows* windows) { installed = windows; }

bool inventory_window_open(InventoryWindow window) { return installed && installed->open(window); }

void request_inventory_refresh(InventoryRequest what) {
    if (installed) installed->request(what);
}

}  // namespace game
