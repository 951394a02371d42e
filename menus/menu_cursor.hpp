#pragma once
// The shared selection cursor of gamepad and keyboard menus: four corner pieces around the marked place.
// Windows create it, move it each frame and delete it when they close.
#include "core/base_kinds.hpp"
#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"

namespace platform {
class World;
}

namespace game {

class ob_cursor : public ob_render {
public:
    static constexpr double corner_px = 20;  // the corner pieces are this square

    void on_end_step() override;  // the visibility rule
    void on_draw() override;      // the breathing corners

    double espaco_x = -4, espaco_y = -4;          // half width and half height of the marked place
    platform::InstanceId alvo = platform::noone;  // the window or button that owns it
    int cursor_id = 0;                            // cursors alive at its creation, itself included
    double anix = 0, aniy = 0;                    // breathing offsets of the corners
};

// Visibility by layout: hidden in the touch layout; otherwise hidden when its cursor_id equals the number of
// cursors alive minus one (so a second window's cursor hides the first one's).
bool cursor_shows(int cursor_id, int cursors_alive, double layout);

// Creates a cursor unless the oldest existing one already belongs to owner; returns the new one, or null.
ob_cursor* sc_cursor_create(double x, double y, double depth, double half_width, double half_height,
                            platform::InstanceId owner);
// Sets the half size of every cursor of owner.
void sc_cursor_size(double half_width, double half_height, platform::InstanceId owner);
// Makes every cursor visible again and destroys those of owner.
void sc_cursor_delete(platform::InstanceId owner);
// The first cursor of owner, or null.
ob_cursor* cursor_of(platform::InstanceId owner);
// True when the place the cursor marks overlaps the instance's shape.
bool cursor_marks(const ob_cursor& cursor, const platform::Instance& inst);
// True when a cursor marks the instance; with needs_cursor_id above 0, only a cursor of that cursor_id counts.
bool any_cursor_marks(const platform::Instance& inst, int needs_cursor_id = 0);

// Run by a window each frame: left (up) on the active pad's d-pad or the arrow key lowers the position by one
// while it is above min; otherwise right (down) raises it by one while it is below max. A move plays the tap
// sound unless it is already playing; at a bound nothing moves and nothing sounds.
void sc_cursor_mov_x(double& cursor_posx, double min, double max);
void sc_cursor_mov_y(double& cursor_posy, double min, double max);

void register_menu_cursor_kind(platform::KindRegistry& reg);

}  // namespace game
