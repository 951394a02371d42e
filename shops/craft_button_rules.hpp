#pragma once
// What the craft button checks before a craft, in the order it tests them, and the craft's take of the bag.
#include <string>

#include "items/item_mission.hpp"

namespace game {

// The first icon of the selected order (global.item_select); null when none is on show.
ob_item_missao_icon* selected_order();
// True when taking the order's materials empties a bag entry, so that the piece finds a place in a full bag.
bool craft_frees_a_place(const ItemMissionFields& order);
// The toast that refuses crafting the order for the fee (a Portuguese source), or "" when it may go ahead.
std::string craft_refusal(const ob_item_missao_icon& order, double fee);

}  // namespace game
