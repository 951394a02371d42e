/*
 * Answers the requests for four sub-windows: each function ignores its arguments, opens nothing
 * and returns false.
 */
#include "bag/item_sub_windows.hpp"

namespace game {

bool open_sell_window(platform::KindId, double, double) { return false; }
bool open_dismantle_window(double, double, double) { return false; }
bool open_combine_window(double, double, double) { return false; }
bool open_upgrade_window(double, double, double) { return false; }

}  // namespace game
