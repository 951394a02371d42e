#pragma once
// The third region's rolling boulder and its sun pinned to the sky.
#include <string>

#include "core/base_kinds.hpp"
#include "platform/runtime/fields.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

// Rests until the hero comes within 260 px, then rolls (direcao 1 right, -1 left, 0 in place) shaking the
// camera; 500 frames after the room starts it breaks apart, rolled or not. It hurts nobody.
#define BOULDER_STATES(S) S(parado) S(rolar)
GAME_ENUM(BoulderState, BOULDER_STATES)

#define OB_STAGE_3_PEDRA_ROLA_FIELDS(F)            \
    F(int, direcao, 0)                             \
    F(BoulderState, state, BoulderState::parado)   \
    F(double, xvel, 0)                  \
    F(double, yvel, 0)
class ob_stage_3_pedra_rola : public ob_render {
public:
    GAME_FIELDS(ob_stage_3_pedra_rola, ob_render, OB_STAGE_3_PEDRA_ROLA_FIELDS)
    static constexpr int life_frames = 500;
    static constexpr double wake_gap = 260;
    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_draw() override;
};

// Stays at the same place of the screen while the camera moves.
class ob_stage_3_sol : public ob_render {
public:
    static constexpr double screen_x = 480, screen_y = 80;
    void on_create() override { image_speed = 0.3; }
    void on_draw_begin() override;
};

void register_stage3_boulder_kinds(platform::KindRegistry& reg);

}  // namespace game
