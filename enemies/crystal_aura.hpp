#pragma once
// A broken crystal's energy: the aura that rises, stops in the air, splits into hovering pieces and flies into
// the companion; the pieces, flung up and then drawn home; the fading white afterimages both leave; and the light
// particles the companion draws out of a crystal. The aura's timeline holds the scene until frame 630.
#include "core/base_kinds.hpp"
#include "platform/runtime/fields.hpp"
#include "platform/runtime/instance.hpp"

namespace game {

// The point ahead of the companion that the aura, its pieces and the lights fly to: 40 px on the side it faces,
// 40 px above it. False when there is no companion.
bool companion_mouth(double& x, double& y);

// parar: 1 once it stops in the air; seguir: 1 while it flies to the companion.
#define OB_EFFECT_CRISTAL_AURA_FIELDS(F) \
    F(int, parar, 0)                     \
    F(int, seguir, 0)                    \
    F(double, xvel, 0)                   \
    F(double, yvel, 0)
class ob_effect_cristal_aura : public ob_render {
public:
    static constexpr int timer_afterimage = 0;
    static constexpr int timer_stop = 1;
    static constexpr int timer_follow = 2;
    static constexpr int timer_complete = 3;
    static constexpr int timer_victory = 4;
    static constexpr int timer_end = 5;
    // The frames of the timeline, counted from the aura's creation (the break).
    static constexpr int stop_at = 170;
    static constexpr int follow_at = 270;
    static constexpr int complete_at = 430;
    static constexpr int victory_at = 530;
    static constexpr int end_at = 630;
    static constexpr int pieces = 15;
    static constexpr int sparkles = 50;
    static constexpr double sink = 0.019;
    static constexpr double flight_speed = 8;

    GAME_FIELDS(ob_effect_cristal_aura, ob_render, OB_EFFECT_CRISTAL_AURA_FIELDS)
    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;

private:
    void finish();
};

// alpha: opacity of its cyan glow; parado: 1 while it hovers; voar: 1 for the frame it is flung; rastro: 1 once
// it leaves afterimages; pos_y: where it started, the top of its bob.
#define OB_EFFECT_CRISTAL_AURA_PED_FIELDS(F) \
    F(double, alpha, 0)                      \
    F(int, parado, 1)                        \
    F(int, voar, 0)                          \
    F(int, rastro, 0)                        \
    F(double, pos_y, 0)
class ob_effect_cristal_aura_ped : public ob_render {
public:
    static constexpr int timer_fling = 0;
    static constexpr int timer_home = 1;
    static constexpr int timer_afterimage = 2;
    static constexpr int timer_gone = 3;
    static constexpr int hover_frames = 180;
    static constexpr int flung_frames = 30;
    static constexpr int homing_frames = 160;  // then it is gone, if it has not reached the companion

    GAME_FIELDS(ob_effect_cristal_aura_ped, ob_render, OB_EFFECT_CRISTAL_AURA_PED_FIELDS)
    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_draw() override;
};

// A copy of a picture and frame that fades; drawn flat white.
class ob_effect_cristal_aura_rastro : public ob_render {
public:
    static constexpr double fade = 0.04;
    static constexpr double drawn_alpha = 0.7;
    void on_create() override;
    void on_step() override;
    void on_draw() override;
};
// An afterimage of `source`'s picture and frame at (x, y) and that depth.
ob_effect_cristal_aura_rastro* make_afterimage(const platform::Instance& source, double x, double y, double depth);

// A light particle flying into the companion while it fades.
class ob_effect_riza_luzes_absorcao : public ob_render {
public:
    void on_create() override;
    void on_step() override;
};

}  // namespace game
