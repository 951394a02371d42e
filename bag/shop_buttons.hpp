#pragma once
// The action the item window offers under an item while a shop is open: buy it, craft it (a craft order) or
// show that it is sold. The buttons themselves live above the bag: the shops fill their slots as they register
// them, and a slot left empty makes no button.
#include <string_view>

#include "core/base_kinds.hpp"
#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

class ob_item_icon_parent;

// A buy or craft button: the item window gives it its price right after making it.
class shop_item_button : public ob_render {
public:
    double preco = 1;
    platform::InstanceId janela = platform::noone;  // the item window it stands in
};

enum class ShopButton { none, buy, craft, sold };

struct ShopButtonItem {
    std::string_view type;          // the definition's kind; "missao" for orders and hunts
    std::string_view mission_kind;  // "coleta" (a craft order) or "cacada" (a hunt)
    bool bought = false;            // the icon's comprado
};

// Sold once bought; a craft order is crafted, every other item (hunts included) bought.
ShopButton shop_button_for(const ShopButtonItem& item);

struct ShopButtonKinds {
    platform::KindId buy = platform::no_kind;    // shops: the buy button
    platform::KindId craft = platform::no_kind;  // shops: the craft button
    platform::KindId sold = platform::no_kind;   // shops: the sold marker
};
ShopButtonKinds& shop_button_kinds();

// The icon's button in the item window at (x, y), one depth in front of depth, priced from its definition
// (ad coins on the bag's store screen, gold elsewhere); null when the item gets none or its kind is missing.
platform::Instance* make_shop_button(const ob_item_icon_parent& icon, platform::InstanceId window, double x, double y,
                                     double depth);
// Removes the buy and craft buttons of one item window (what its close does), or every one (noone: what a
// window does before it makes its own).
void destroy_shop_buttons(platform::InstanceId window);
// Removes a sold marker left by an earlier item.
void destroy_sold_markers();

}  // namespace game
