/*
 * Reads one frame of direction presses from the keyboard and the active pad, and arms the select
 * timer of icons lying under cursors.
 */
#include "bag/tab_cursor.hpp"

#include "core/globals.hpp"
#include "items/item_icon.hpp"
#include "menus/menu_cursor.hpp"
#include "platform/runtime/world.hpp"

namespace game {

CursorStep read_cursor_step() {
    const platform::Input& in = platform::World::current().input();
    const int pad = static_cast<int>(global.maxpads);
    using platform::Key;
    using platform::PadButton;
    const bool right = in.key_pressed(Key::right) || in.pad_pressed(pad, PadButton::pad_right);
    const bool left = in.key_pressed(Key::left) || in.pad_pressed(pad, PadButton::pad_left);
    const bool down = in.key_pressed(Key::down) || in.pad_pressed(pad, PadButton::pad_down);
    const bool up = in.key_pressed(Key::up) || in.pad_pressed(pad, PadButton::pad_up);
    // Each axis is the difference of its two directions, so right and left together give dx = 0.
    return {.dx = (right ? 1 : 0) - (left ? 1 : 0), .dy = (down ? 1 : 0) - (up ? 1 : 0),
            .pressed = right || left || down || up};
}

void select_icons_under_cursors() {
    platform::World& w = platform::World::current();
    w.for_each<ob_cursor>([&](ob_cursor& c) {
        // This test has to come first: nearest alone would also pick an icon far from the cursor,
        // and a confirm on an empty place would open it.
        if (!w.collision_point(c.x, c.y, platform::kind<ob_item_icon_parent>())) return;
        if (auto* icon = w.nearest(c.x, c.y, platform::kind<ob_item_icon_parent>()))
            icon->set_timer(ob_item_icon_parent::timer_select, 1);
    });
}

}  // namespace game
