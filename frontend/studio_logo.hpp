#pragma once
// The studio logo of the splash room: it fades in, holds, fades out and moves the game on to the next room.
#include "core/base_kinds.hpp"
#include "platform/runtime/fields.hpp"

namespace game {

// The opacity is kept unclamped (it climbs to about 2.4 before the turn and ends near -1.4): only the drawing
// clamps it, which is why the logo stays fully opaque for 70 frames after the turn.
#define OB_LOGO_ESTUDIO_FIELDS(F) \
    F(double, volta, 0)           \
    F(double, opacity, 0)

class ob_logo_estudio : public ob_render {
public:
    GAME_FIELDS(ob_logo_estudio, ob_render, OB_LOGO_ESTUDIO_FIELDS)

    static constexpr int timer_turn = 0;
    static constexpr int timer_next_room = 1;
    static constexpr int turn_frames = 120;
    static constexpr int frames_after_turn = 190;
    static constexpr double fade_step = 0.02;

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_draw() override;
};

void register_studio_logo_kinds(platform::KindRegistry& reg);

}  // namespace game
