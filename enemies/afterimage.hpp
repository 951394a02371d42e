#pragma once
// The white afterimage a diving bat or a leaping spearman leaves: its creator's picture and frame, held still
// and fading, gone after 40 frames.
#include "platform/runtime/instance.hpp"

namespace game {

class ob_ini_04_rastro : public platform::Instance {
public:
    static constexpr int life_frames = 40;
    static constexpr double start_alpha = 0.5;
    static constexpr double fade = 0.015;
    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_draw() override;
};

// An afterimage of `owner`'s current picture and frame at its position, at draw order `depth`.
ob_ini_04_rastro* leave_afterimage(const platform::Instance& owner, double depth);

}  // namespace game
