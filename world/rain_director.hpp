#pragma once
// The rain director and what it makes: drops that splash where they land, puddles that grow under them, the
// thunder flash with its bolt. The weather itself lives in globals that outlive the rooms; these objects only
// read and move it.
#include <array>

#include "core/base_kinds.hpp"
#include "platform/runtime/fields.hpp"
#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

// Steps of the ramps, per frame, and their bounds.
struct RainRamps {
    static constexpr double force_max = 15, darkening_max = 0.5, interval_max = 50, interval_min = 1;
    static constexpr double force_rise = 0.001, force_fall = 0.02;
    static constexpr double darkening_rise = 0.00005, darkening_fall = 0.0005;
    static constexpr double interval_rise = 0.5, interval_fall = 0.01;
    static constexpr double boss_force = 0.008, boss_darkening = 0.0005, boss_interval = 0.04;
    // The rain loop starts above the first force while it rains and stops below the second while it is dry.
    static constexpr double sound_on = 4, sound_off = 5;
    static constexpr double thunder_force = 5;
};

// It is placed near the top of its room, far out of the view of a hero below: it belongs to the always-live
// family, which the view culling wakes, or the rain would stop wherever the top of the room is out of sight.
class ob_effect_chuva_control : public ob_render {
public:
    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_draw() override;

private:
    void arm_batch();
    void drop_batch();
};

#define OB_EFFECT_CHUVA_GOTA_FIELDS(F) \
    F(double, color, 0)                \
    F(double, velx_min, 2)             \
    F(double, velx_max, 5)             \
    F(double, vely_min, 15)            \
    F(double, vely_max, 25)            \
    F(double, vel, 1)
// A drop starts above the view and would be put to sleep there by the culling, never to fall again, so that
// sleeping drops would pile up for as long as it rains: it belongs to the always-live family.
class ob_effect_chuva_gota : public ob_render {
public:
    GAME_FIELDS(ob_effect_chuva_gota, ob_render, OB_EFFECT_CHUVA_GOTA_FIELDS)
    void on_create() override;
    void on_step() override;
    void on_animation_end() override;
    void on_draw() override;
    bool splashed() const { return splash_; }

private:
    bool touches_something() const;
    bool splash_ = false;
};

#define OB_EFFECT_CHUVA_POCA_FIELDS(F) F(double, scala, 0.1)
class ob_effect_chuva_poca : public platform::Instance {
public:
    GAME_FIELDS(ob_effect_chuva_poca, platform::Instance, OB_EFFECT_CHUVA_POCA_FIELDS)
    void on_create() override;
    void on_step() override;
};

class ob_stage_1_chuva_raio : public platform::Instance {
public:
    void on_create() override;
    void on_alarm(int n) override;
    void on_draw() override;
};

class ob_effect_chuva_raio : public platform::Instance {
public:
    void on_create() override;
    void on_alarm(int n) override;
};

void register_rain_director_kinds(platform::KindRegistry& reg);

}  // namespace game
