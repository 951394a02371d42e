/*
 * Turns an item icon into the button shown under it and clears such buttons again. The icon is
 * reduced to a type, a mission kind and a bought flag, these pick a role, and the role picks a
 * kind from one shared table. Creation then hands the button its window and price, and that window
 * id is what later lets a single window's buttons be removed.
 */
#include "bag/shop_buttons.hpp"

#include "bag/bag_hookup.hpp"
#include "items/item_mission.hpp"
#include "platform/runtime/world.hpp"

namespace game {

using platform::World;

// The bought test comes first, so a bought craft order gives sold, not craft. A mission of neither
// known kind gets no button.
ShopButton shop_button_for(const ShopButtonItem& item) {
    if (item.bought) return ShopButton::sold;
    if (item.type != "missao") return ShopButton::buy;
    if (item.mission_kind == "coleta") return ShopButton::craft;
    if (item.mission_kind == "cacada") return ShopButton::buy;
    return ShopButton::none;
}

ShopButtonKinds& shop_button_kinds() {
    static ShopButtonKinds kinds;
    return kinds;
}

platform::Instance* make_shop_button(const ob_item_icon_parent& icon, platform::InstanceId window, double x, double y,
                                     double depth) {
    const auto* mission = dynamic_cast<const ob_item_missao_icon*>(&icon);
    const ItemDefinition& def = icon.def();
    const ShopButton which = shop_button_for(
        {.type = def.type, .mission_kind = mission ? std::string_view(mission->missao_tipo) : "", .bought = icon.comprado == 1});
    const ShopButtonKinds& kinds = shop_button_kinds();
    platform::KindId k = platform::no_kind;
    switch (which) {
        case ShopButton::none: return nullptr;
        case ShopButton::buy: k = kinds.buy; break;
        case ShopButton::craft: k = kinds.craft; break;
        case ShopButton::sold: k = kinds.sold; break;
    }
    if (k == platform::no_kind) return nullptr;
    // Missions always cost gold (0 for a hunt); other items cost ad coins on the bag's store screen.
    const double price = which == ShopButton::buy && def.type != "missao" && icon_window_open(IconWindow::bag_shop_tab)
                             ? def.item_compra_vidio
                             : def.item_compra;
    return World::current().create_depth(k, x, y, depth - 1, [&](platform::Instance& made) {
        // Only a shop_item_button has the fields for window and price; an instance of another
        // class is made without them.
        if (auto* b = dynamic_cast<shop_item_button*>(&made)) {
            b->janela = window;
            b->preco = price;
        }
    });
}

void destroy_shop_buttons(platform::InstanceId window) {
    World& w = World::current();
    for (platform::KindId k : {shop_button_kinds().buy, shop_button_kinds().craft})
        w.for_each(k, [&](platform::Instance& b) {
            const auto* button = dynamic_cast<const shop_item_button*>(&b);
            // Given a real window id, an instance that is no shop_item_button has no owner to
            // compare and stays; noone removes it too.
            if (window == platform::noone || (button && button->janela == window)) w.destroy(b);
        });
}

void destroy_sold_markers() {
    if (shop_button_kinds().sold != platform::no_kind) World::current().destroy_all(shop_button_kinds().sold);
}

}  // namespace game
