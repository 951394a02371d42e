#pragma once
// The electric fish's orb: it grows for 80 frames while it pulses, then fades out, striking whatever it covers
// all along, with the glow it lit around it. The shock spark is a picture the waiting fish gives off.
#include "platform/runtime/instance.hpp"

namespace game {

#define OB_INI_12_ESFERA_FIELDS(F) \
    F(double, atk, 0)              \
    /* 0 while it grows, 1 once it fades */ \
    F(double, volta, 0)
class ob_ini_12_esfera : public platform::Instance {
public:
    static constexpr int grow_frames = 80;
    static constexpr double max_scale = 2.6;
    static constexpr double growth = 0.04;
    static constexpr double fade = 0.02;
    static constexpr double bubble_reach = 100;
    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_destroy() override;
    GAME_FIELDS(ob_ini_12_esfera, platform::Instance, OB_INI_12_ESFERA_FIELDS)

    platform::InstanceId glow = platform::noone;  // the glow this orb lit, which ends with it
};

// Fades in and stays until its orb ends.
class ob_ini_12_effect_atk : public platform::Instance {
public:
    static constexpr double fade_in = 0.02;
    void on_create() override;
    void on_step() override;
};

// Plays its picture once.
class ob_ini_12_effect_shock : public platform::Instance {
public:
    void on_create() override;
    void on_animation_end() override;
};

}  // namespace game
