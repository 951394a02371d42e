#pragma once
// A fall into a pit: the hero loses 30 % of his maximum HP and lies in the knock-down pose while he falls on
// behind a black fade; 120 frames later the room starts again with him where he entered it.
#include "core/base_kinds.hpp"
#include "platform/runtime/instance.hpp"

namespace game {

// Always live, so its timer runs wherever the view has gone.
#define OB_HERO_MORTE_ABSMO_CONTROL_FIELDS(F) \
    /* of the black overlay */                \
    F(double, alpha, 0)
class ob_hero_morte_absmo_control : public ob_render {
public:
    static constexpr int timer_restart = 0;
    static constexpr int restart_frames = 120;
    static constexpr double hp_loss_percent = 30;  // of the maximum
    static constexpr double fade_per_frame = 0.02;
    // A fall at most this far from the room's left edge faces the hero right afterwards, else left.
    static constexpr double face_right_up_to_x = 100;

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_draw() override;
    GAME_FIELDS(ob_hero_morte_absmo_control, ob_render, OB_HERO_MORTE_ABSMO_CONTROL_FIELDS)
};

// The hero's side of touching a pit: one sequence, at the pit, unless one runs.
void sc_hero_touch_pit(const platform::Instance& pit);

}  // namespace game
