/*
 * Answers the items' questions about open windows by looking for live instances in the current
 * world, so no open or closed state is kept here that could go stale. Requests travel the other
 * way: they reach whichever instances exist and do nothing when there are none. Kinds that belong
 * to the shops are looked up through menu_kinds_above(), the others by their type.
 */
#include "bag/bag_hookup.hpp"

#include "bag/item_window.hpp"
#include "bag/items_tab.hpp"
#include "bag/level_up_effect.hpp"
#include "bag/menubag.hpp"
#include "bag/storage_window.hpp"
#include "core/kind_lookup.hpp"
#include "menus/menu_kinds_above.hpp"
#include "menus/reward_window.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

using platform::World;

// The shops sit above the bag and fill their slots in menus/menu_kinds_above.hpp.
class BagWindows : public InventoryWindows {
public:
    bool open(InventoryWindow window) const override {
        const World& w = World::current();
        switch (window) {
            case InventoryWindow::bag_menu: return w.exists<ob_menubag>();
            case InventoryWindow::bag_tab: return w.exists<ob_menubag_aba_itens>();
            case InventoryWindow::description: return w.exists<ob_janela_item_desc>();
            case InventoryWindow::storage: return w.exists<ob_menu_armazem>();
            case InventoryWindow::item_lvup_effect: return w.exists<ob_effect_item_lvup>();
            // The slot is read at each call, so it gives whatever id has been filled in by then.
            case InventoryWindow::smith_shop: return w.exists(menu_kinds_above().smith_shop);
        }
        return false;
    }
    // Rebuilds are not run inside this call. Each sets a timer of the window to 1 and leaves the
    // work to that timer, so a repeated request just sets the same timer again.
    void request(InventoryRequest what) override {
        World& w = World::current();
        switch (what) {
            case InventoryRequest::close_description:
                w.for_each<ob_janela_item_desc>([](ob_janela_item_desc& d) { d.request_close(); });
                break;
            case InventoryRequest::rebuild_bag_tab:
                w.for_each<ob_menubag_aba_itens>(
                    [](ob_menubag_aba_itens& t) { t.set_timer(menu_window::timer_build, 1); });
                break;
            case InventoryRequest::rebuild_storage_bag_side:
                w.for_each<ob_menu_armazem>(
                    [](ob_menu_armazem& s) { s.set_timer(ob_menu_armazem::timer_bag_refresh, 1); });
                break;
            case InventoryRequest::rebuild_storage_side:
                w.for_each<ob_menu_armazem>(
                    [](ob_menu_armazem& s) { s.set_timer(ob_menu_armazem::timer_storage_refresh, 1); });
                break;
        }
    }
};

}  // namespace

// The one instance is built on first use and lives until the program ends, so callers may keep the
// reference. It holds no data of its own.
InventoryWindows& bag_inventory_windows() {
    static BagWindows windows;
    return windows;
}

// The level cap comes from the item's definition; level, xp and base attribute come from the icon
// itself.
void open_item_window(ob_item_icon_parent& icon, double x, double y) {
    janela_create_item_desc(icon, x, y, icon.lv, icon.def().lv_max, icon.xp, icon.atri_base);
}

void destroy_item_windows() { World::current().destroy_all(platform::kind<ob_janela_item_desc>()); }

bool icon_window_open(IconWindow window) {
    // Every question below needs a current world; without one, all windows count as closed.
    if (!World::has_current()) return false;
    const World& w = World::current();
    if (window == IconWindow::reward) return w.exists<ob_janela_recompensa_parent>();
    if (window == IconWindow::mission_reward) return w.exists<ob_janela_recompensa_missao>();
    const MenuKindsAbove& above = menu_kinds_above();
    // The bag's store screen counts as a shop window too.
    if (window == IconWindow::shop) return w.exists(above.shop) || w.exists(above.bag_store);
    // An open store screen therefore answers true for both shop and bag_shop_tab, while another
    // shop answers only for shop.
    if (window == IconWindow::bag_shop_tab) return w.exists(above.bag_store);
    if (window == IconWindow::shop_offer) return w.exists(above.store_offer_tile);
    return false;
}

}  // namespace game
