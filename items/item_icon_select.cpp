// Selecting an icon, by a press on it or by the menus' cursor (timer 7).
#include "items/item_icon_select.hpp"

#include "core/globals.hpp"
#include "core/ui_sound.hpp"
#include "items/bag_windows.hpp"
#include "items/item_select.hpp"
#include "items/item_services.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

constexpr DescriptionPlace storage_bag_side{437, 48}, storage_stored_side{64, 48};

// An unset service counts as a closed window, so presses then go through.
bool window_open(IconWindow w) { return item_services().window_open && item_services().window_open(w); }

}  // namespace

DescriptionPlace description_place(const ob_item_icon_parent& icon) {
    const platform::View& v = platform::World::current().view();
    DescriptionPlace at{v.x, v.y};
    // Only the open storage window shifts the place from the view's corner: with the view at 100,
    // 50, a stored icon gives 164, 98 and a bag icon 537, 98.
    if (inventory_window_open(InventoryWindow::storage)) {
        const DescriptionPlace& side = icon.item_armazem == 1 ? storage_stored_side : storage_bag_side;
        at.x += side.x;
        at.y += side.y;
    }
    return at;
}

void open_item_description(ob_item_icon_parent& icon) {
    // The selection globals are filled first, so that they already describe this icon when the
    // description opens.
    item_select_ifo(icon);
    const DescriptionPlace at = description_place(icon);
    if (item_services().open_description) item_services().open_description(icon, at.x, at.y);
}

void ob_item_icon_parent::on_left_pressed() {
    if (window_open(IconWindow::shop_offer) || window_open(IconWindow::reward)) return;
    // The icon took its menu_layer when it was created; while another layer is current, the press
    // does nothing.
    if (global.menu_layer != menu_layer) return;
    play_ui_sound(ui_sound_tap);
    open_item_description(*this);
}

}  // namespace game
