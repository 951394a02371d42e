#pragma once
// The one camera: it eases the view towards its target every frame, looks ahead of the hero and frames him low,
// shakes on request and leaves the view alone while the world is paused. It lives across room changes.
#include "core/base_kinds.hpp"
#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

#define OB_CAMERA_HERO_FIELDS(F)                           \
    /* the view's size */                                  \
    F(double, width, 1024)                                 \
    F(double, height, 576)                                 \
    /* shake strength in px; 0 = none */                   \
    F(double, tremor, 0)                                   \
    /* current look-ahead */                               \
    F(double, visao_hero, 0)                               \
    /* framing offset from a target other than the hero */ \
    F(double, ajuste_x, 0)                                 \
    F(double, ajuste_y, 0)
class ob_camera_hero : public ob_render {
public:
    static constexpr int timer_shake = 0;
    static constexpr double ease = 10;        // each frame closes a tenth of the distance
    static constexpr double look_ahead = 90;  // px ahead of the hero's facing
    static constexpr double hero_framing_y = -70;
    static constexpr double raise_over_arrival = 90;

    void on_create() override;
    void on_alarm(int n) override;
    void on_room_start() override;
    void on_end_step() override;
    // Shakes and framing are set by name from the effects and the scenes.
    GAME_FIELDS(ob_camera_hero, ob_render, OB_CAMERA_HERO_FIELDS)

private:
    void place_view();
};

// The instance the camera follows now: global.camera_alvo's instance, or the first instance of its kind.
platform::Instance* camera_target();

// Sets the camera's target and, when a camera exists, its framing offsets.
void sc_camera_alvo(platform::KindId target, double offset_x, double offset_y);
void sc_camera_alvo(const platform::Instance& target, double offset_x, double offset_y);

void register_camera_kinds(platform::KindRegistry& reg);

}  // namespace game
