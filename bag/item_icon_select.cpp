// Opening an icon's description, by a press on it or by the menus' cursor.
#include "bag/item_icon_select.hpp"

#include "bag/bag_hookup.hpp"
#include "items/bag_windows.hpp"
#include "items/item_select.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

// Offsets from the view's corner: with the view at (100, 0), a stored item's window opens at (164,
// 48) and a bag item's at (537, 48).
constexpr DescriptionPlace storage_bag_side{437, 48}, storage_stored_side{64, 48};

}  // namespace

DescriptionPlace description_place(const ob_item_icon_parent& icon) {
    // Starting from the view keeps the window on screen wherever the view stands in the room.
    const platform::View& v = platform::World::current().view();
    DescriptionPlace at{v.x, v.y};
    if (inventory_window_open(InventoryWindow::storage)) {
        const DescriptionPlace& side = icon.item_armazem == 1 ? storage_stored_side : storage_bag_side;
        at.x += side.x;
        at.y += side.y;
    }
    return at;
}

void open_item_description(ob_item_icon_parent& icon) {
    // Runs first, so the selection is already set when the window opens.
    item_select_ifo(icon);
    const DescriptionPlace at = description_place(icon);
    open_item_window(icon, at.x, at.y);
}

}  // namespace game
