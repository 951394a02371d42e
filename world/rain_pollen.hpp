#pragma once
// Dry weather's pollen: the director that lets motes drift up through the lower view, the motes, the sun rays
// that shed them, and the pollen particle system that follows the view across rooms until rain clears it.
#include "core/base_kinds.hpp"
#include "platform/runtime/fields.hpp"
#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"
#include "world/rain_particles.hpp"

namespace game {

// Like the rain director, it makes its motes around the view from wherever it stands: always live.
class ob_effect_polem_control : public ob_render {
public:
    void on_step() override;
    void on_alarm(int n) override;
};

#define OB_EFFECT_POLEM_FIELDS(F) \
    F(double, color, 0)           \
    F(double, start_scala, 0.1)   \
    F(double, life, 0.001)        \
    F(double, movx, 0.2)          \
    F(double, w, 120)
class ob_effect_polem : public platform::Instance {
public:
    GAME_FIELDS(ob_effect_polem, platform::Instance, OB_EFFECT_POLEM_FIELDS)
    void on_create() override;
    void on_step() override;
    void on_draw() override;
};

class ob_effect_sun_light : public platform::Instance {
public:
    void on_create() override;
    void on_alarm(int n) override;
    void on_draw() override;
};

class ob_particle_stage_1 : public platform::Instance {
public:
    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void on_destroy() override;
    const weather::ParticleSystem& particles() const { return system_; }

private:
    weather::ParticleKind mote_;
    weather::ParticleSystem system_;
};

void register_rain_pollen_kinds(platform::KindRegistry& reg);

}  // namespace game
