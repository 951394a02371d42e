#pragma once
// What the craft button checks before a craft, in the order it tests them, and the craft's take of the bag.
#include <string>

#include "items/craft_order.hpp"

namespace game {

// The first icon of the selected order (global.item_select); null when none is on show.
ob_item_craft_order* selected_order();
// The toast that refuses crafting the order for the fee (a Portuguese source), or "" when it may go ahead.
std::string craft_refusal(const ob_item_craft_order& order, double fee);

}  // namespace game
