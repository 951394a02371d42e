#pragma once
// The item icons that the bag, equipment and storage operations reach: the icons the open windows show.
#include <functional>

#include "items/item_icon.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

// Every live item icon; of one key when key is given.
void for_each_item_icon(const std::function<void(ob_item_icon_parent&)>& fn);
void for_each_item_icon(platform::KindId key, const std::function<void(ob_item_icon_parent&)>& fn);

}  // namespace game
