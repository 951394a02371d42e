#pragma once
// Opening an icon: the selection globals and description texts, then the description window.
#include "items/item_icon.hpp"

namespace game {

// Where the description window opens: in the storage window beside the side the icon is on, elsewhere at
// the view's top-left corner.
struct DescriptionPlace {
    double x = 0, y = 0;
};
DescriptionPlace description_place(const ob_item_icon_parent& icon);

// Runs item_select_ifo for the icon and opens its description window.
void open_item_description(ob_item_icon_parent& icon);

}  // namespace game
