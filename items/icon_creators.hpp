#pragma once
// Making and removing item icons. Each creator makes an instance of the key's definition one draw step in
// front of the owner (the window that calls it), riding on the owner at offset (x, y). A key that names no
// definition (the empty key ob_null included) makes no icon: the creators may be called for empty entries.
#include "items/item_icon.hpp"
#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

// A copy in the bag or anywhere else: slot is its bag position (0 outside the bag tab).
ob_item_icon_parent* item_create_icon(double x, double y, platform::KindId key, double quant, double lv, double xp,
                                      const platform::Instance& owner, double slot);
// A worn piece (slot 21..26 in the bag tab).
ob_item_icon_parent* item_create_equip_icon(double x, double y, platform::KindId key, double quant, double lv,
                                            double xp, const platform::Instance& owner, double slot);
// A stored copy, carrying its storage entry (1..60) so that withdrawing takes the copy that was opened.
ob_item_icon_parent* item_create_icon_armazem(double x, double y, platform::KindId key, double quant, double lv,
                                              double xp, const platform::Instance& owner, double entry);
// Every icon of the key removes itself at its next update.
void item_destroy_icon(platform::KindId key);

}  // namespace game
