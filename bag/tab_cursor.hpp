#pragma once
// The gamepad and keyboard cursor of the bag's tabs: one frame of movement (the arrow keys and the active pad's
// d-pad alike) and the confirm on an item icon.
namespace game {

struct CursorStep {
    int dx = 0, dy = 0;
    bool pressed = false;  // any direction was pressed, also when the moves cancel out
};
CursorStep read_cursor_step();

// An item icon under a cursor opens its window on the icon's next update.
void select_icons_under_cursors();

}  // namespace game
