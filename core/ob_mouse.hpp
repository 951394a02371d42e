#pragma once
// The game-drawn mouse pointer, placed by the rooms that take pointer input. It follows the mouse only while
// a window or menu takes input, and fades out after a second without sideways movement.
#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

#define OB_MOUSE_FIELDS(F)                             \
    /* frames of stillness before the pointer fades */ \
    F(double, visivel_time_max, 60)                    \
    /* frames left before fading */                    \
    F(double, visivel_time, 60)
class ob_mouse : public platform::Instance {
public:
    static constexpr double draw_depth = -999999;  // in front of everything
    static constexpr double fade_per_frame = 0.05;

    void on_create() override;
    void on_global_left_pressed() override;
    void on_draw_gui() override;
    GAME_FIELDS(ob_mouse, platform::Instance, OB_MOUSE_FIELDS)

private:
    void show();
};

void register_core_helper_kinds(platform::KindRegistry& reg);

}  // namespace game
