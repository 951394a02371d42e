#pragma once
// The hive's bee and its larger kin the wasp: launched from the hive, a bee drifts and fades in for 200 frames,
// then chases the point above the hero and stings on contact. A hurt bee never chases again.
#include <string_view>

#include "enemies/hover_body.hpp"

namespace game {

// pode_seguir: 1 while it may follow; launch_xvel, launch_yvel: the push its creator gave it, added every frame
// until it starts to chase.
#define OB_INI_08_FIELDS(F)   \
    F(double, pode_seguir, 1) \
    F(double, launch_xvel, 0) \
    F(double, launch_yvel, 0)
class ob_ini_08 : public hover_body {
public:
    static constexpr int launch_timer = 1;
    static constexpr int launch_frames = 200;
    static constexpr double fade_in = 0.005;
    static constexpr double above_hero = 50;
    static constexpr double contact_gap = 5;  // for a row that gives none
    static constexpr double sting_below = 30;
    void on_create() override;
    void on_alarm(int n) override;
    void on_room_end() override;
    void on_animation_end() override;
    GAME_FIELDS(ob_ini_08, hover_body, OB_INI_08_FIELDS)

    platform::InstanceId comeia = platform::noone;  // the hive that released it; none for one a battle made

protected:
    struct Pictures {
        std::string_view idle, sting;
    };
    virtual Pictures pictures() const { return {"sp_ini_08_parado", "sp_ini_08_ataque"}; }
    void run_state() override;
    void move() override;

private:
    void state_espera();
    void state_seguir();
    void state_ataque();
    void state_morrendo();
};

class ob_ini_10 : public ob_ini_08 {
public:
    void on_create() override;

protected:
    Pictures pictures() const override { return {"sp_ini_10_parado", "sp_ini_10_ataque"}; }
};

}  // namespace game
