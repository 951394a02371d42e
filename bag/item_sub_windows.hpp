#pragma once
// The item window's sub-windows: sell, dismantle, combine and upgrade. Each returns true when it opened a
// window (the button that opened it then keeps its pressed look until that window closes).
#include "platform/runtime/kinds.hpp"

namespace game {

// Stub: the sell window comes with the bag's second half; nothing opens until then.
bool open_sell_window(platform::KindId item, double max_quant, double unit_price);
// Stub: the dismantle window comes with the bag's second half; nothing opens until then.
bool open_dismantle_window(double x, double y, double depth);
// Stub: the combine window comes with the bag's second half; nothing opens until then.
bool open_combine_window(double x, double y, double depth);
// Stub: the upgrade window comes with the bag's second half; nothing opens until then.
bool open_upgrade_window(double x, double y, double depth);

}  // namespace game
