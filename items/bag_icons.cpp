/*
 * Walks the live item icons of the current world, optionally narrowed to one key, and does nothing
 * without a world or before the icon kind is registered.
 */
#include "items/bag_icons.hpp"

#include "platform/runtime/world.hpp"

namespace game {

void for_each_item_icon(const std::function<void(ob_item_icon_parent&)>& fn) {
    if (!platform::World::has_current() || platform::kind<ob_item_icon_parent>() == platform::no_kind) return;
    platform::World::current().for_each<ob_item_icon_parent>(fn);
}

void for_each_item_icon(platform::KindId key, const std::function<void(ob_item_icon_parent&)>& fn) {
    for_each_item_icon([&](ob_item_icon_parent& icon) {
        if (icon.def().key == key) fn(icon);
    });
}

}  // namespace game
