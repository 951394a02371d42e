#pragma once
// The piranha: it drifts and bobs in the water, chases the hero within its row's notice distance and bites
// about every 43 frames while waiting or chasing; out of the water it leaps, biting on every frame, and falls
// back toward where it started (its row's second fall).
#include "enemies/hover_body.hpp"

namespace game {

// dir: its drift (0 none, 1 right, 2 left); vel: the drift's speed.
#define OB_INI_11_FIELDS(F) \
    F(double, dir, 0)       \
    F(double, vel, 0)
class ob_ini_11 : public hover_body {
public:
    static constexpr double scale = 0.8;
    static constexpr double above_hero = 50;
    static constexpr double leap_speed = 12;
    static constexpr double leap_forward = 10;
    // For a row that gives no contact gap or second fall.
    static constexpr double contact_gap = 5;
    static constexpr double fall = 0.3;
    void on_create() override;
    void on_alarm(int n) override;
    void on_animation_end() override;
    GAME_FIELDS(ob_ini_11, hover_body, OB_INI_11_FIELDS)

protected:
    void run_state() override;
    void move() override;

private:
    void state_espera();
    void state_seguir();
    void state_ataque();
    void state_voadora();
    void bite_box();
    double fall_out_of_water() const;
};

}  // namespace game
