#pragma once
// The item window's sub-windows: dismantle, combine and upgrade (the sell window is bag/sell_window.hpp). Each
// returns true when it opened a window (the button that opened it then keeps its pressed look until that window
// closes).
#include "platform/runtime/kinds.hpp"

namespace game {

// The dismantle window (bag/dismantle_window.cpp).
bool open_dismantle_window(double x, double y, double depth);
// The combine window (bag/combine_window.cpp).
bool open_combine_window(double x, double y, double depth);
// The upgrade window over the item window (bag/upgrade_window.cpp).
bool open_upgrade_window(double x, double y, double depth);

}  // namespace game
