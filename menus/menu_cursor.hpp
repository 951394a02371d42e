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
    static constexpr double sway_px = 2;
    static constexpr double sway_period_s = 1;

    void on_draw() override;

    double espaco_x = 0, espaco_y = 0;     // half width and half height of the marked place
    platform::InstanceId alvo = platform::noone;  // the window or button that owns it
};

// Creates a cursor unless the first existing one already belongs to owner; returns the new one, or null.
ob_cursor* sc_cursor_create(double x, double y, double depth, double half_width, double half_height,
                            platform::InstanceId owner);
// Makes every cursor visible again and destroys those of owner.
void sc_cursor_delete(platform::InstanceId owner);
// The first cursor of owner, or null.
ob_cursor* cursor_of(platform::InstanceId owner);
// True when the place the cursor marks overlaps the instance's shape.
bool cursor_marks(const ob_cursor& cursor, const platform::Instance& inst);

// Run by a window each frame: left and right (up and down) on the d-pad or the arrow keys step the position by
// one within min to max, with the tap sound unless it is already playing.
void sc_cursor_mov_x(double& cursor_posx, double min, double max);
void sc_cursor_mov_y(double& cursor_posy, double min, double max);

void register_menu_cursor_kind(platform::KindRegistry& reg);

}  // namespace game
