#pragma once
// The bat: it hangs asleep until the hero comes within 300 px, then approaches the point above him for 60
// frames, dives in a straight line for 60 more leaving white afterimages, and recovers before the next approach.
#include "enemies/hover_body.hpp"

namespace game {

// dir: the dive's direction in degrees; skill_carregando: the recovery's length in frames.
#define OB_INI_04_FIELDS(F)  \
    F(double, dir, 0)        \
    F(double, skill_carregando, 0)
class ob_ini_04 : public hover_body {
public:
    static constexpr double notice_gap = 300;
    static constexpr double approach_speed = 2;
    static constexpr double above_hero = 90;
    static constexpr double approach_frames = 60;
    static constexpr double aim_frame = 62;
    static constexpr double dive_end = 120;
    static constexpr double dive_speed = 7;
    static constexpr double recovery_drift = 1;
    static constexpr int wing_timer = 2;
    static constexpr int wing_frames = 120;
    void on_create() override;
    void on_alarm(int n) override;
    GAME_FIELDS(ob_ini_04, hover_body, OB_INI_04_FIELDS)

protected:
    void run_state() override;
    void end_hurt() override;

private:
    void state_espera();
    void state_seguir();
    void state_carregando();
    void dive();
};

}  // namespace game
