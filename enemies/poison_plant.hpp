#pragma once
// The poison plant: rooted, it charges while the hero is within 500 px, then spits one straight spit or lobs
// three blobs, and waits again.
#include "enemies/hover_body.hpp"

namespace game {

// cuspiu: 1 once the current attack has spat.
#define OB_INI_09_FIELDS(F) F(double, cuspiu, 0)
class ob_ini_09 : public hover_body {
public:
    static constexpr double notice_gap = 500;
    static constexpr double mouth_ahead = 80;
    static constexpr double spit_speed = 0.25;
    void on_create() override;
    GAME_FIELDS(ob_ini_09, hover_body, OB_INI_09_FIELDS)

protected:
    void run_state() override;

private:
    void state_espera();
    void state_seguir();
    void state_ataque_1();
    void state_ataque_2();
    void face_hero_squarely();
};

}  // namespace game
