#pragma once
// The electric fish: it drifts and bobs, dashes at the hero from afar and, close by or at the end of its dash,
// releases an electric orb and stays immune while the orb lasts out its 160-frame attack.
#include "enemies/hover_body.hpp"

namespace game {

// dir, vel: its drift (as the piranha's); ataque_time: frames into its attack; cria_esfera: 1 once its orb is out.
#define OB_INI_12_FIELDS(F)     \
    F(double, dir, 0)           \
    F(double, vel, 0)           \
    F(double, ataque_time, 0)   \
    F(double, cria_esfera, 0)
class ob_ini_12 : public hover_body {
public:
    static constexpr double strike_gap = 50;
    static constexpr double dash_gap = 150;
    static constexpr double dash_speed = 10;
    static constexpr double dash_climb = 2;
    static constexpr double above_hero = 50;
    static constexpr double attack_frames = 160;
    static constexpr int shock_timer = 11;
    static constexpr int shock_frames = 20;
    static constexpr double shock_percent = 40;
    static constexpr double shock_above = 30;
    void on_create() override;
    void on_alarm(int n) override;
    void on_animation_end() override;
    GAME_FIELDS(ob_ini_12, hover_body, OB_INI_12_FIELDS)

protected:
    void run_state() override;
    void move() override;
    void end_hurt() override;

private:
    void state_espera();
    void state_dash();
    void state_ataque();
    void state_levando_dano();
    void strike();
};

}  // namespace game
