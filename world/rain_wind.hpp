#pragma once
// The storm of the rain particle object: its rain and puddle particles, wind that rises while it rains and
// blows leaves across the view in gusts, thunder flashes, the two darkening layers; and the windmill wheel that
// the wind turns.
#include <string>

#include "platform/runtime/fields.hpp"
#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"
#include "world/placed_kinds.hpp"
#include "world/rain_particles.hpp"

namespace game {

#define OB_PARTICLE_STAGE_1_CHUVA_FIELDS(F) \
    F(double, chuva_forca, 0)               \
    F(double, chuva_forca_max, 30)          \
    F(double, chuva_vel, 0)                 \
    F(double, chuva_vel_max, 2)             \
    F(double, vento_max, 1)                 \
    F(double, raio, 0)
class ob_particle_stage_1_chuva : public platform::Instance {
public:
    GAME_FIELDS(ob_particle_stage_1_chuva, platform::Instance, OB_PARTICLE_STAGE_1_CHUVA_FIELDS)
    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_draw() override;
    void on_room_end() override;
    void on_destroy() override;
    bool emitting() const { return emitter_; }
    const weather::ParticleSystem& particles() const { return system_; }

private:
    weather::ParticleKind rain_, puddle_;
    weather::ParticleSystem system_;
    bool emitter_ = true;
};

// Black over the view while it rains, fading in and out at its own pace.
struct DarkeningRates {
    double rise, fall, alpha_max;
};
#define DARKENING_FIELDS(F) F(double, alpha_max, 0.5)
class darkening_layer : public platform::Instance {
public:
    explicit darkening_layer(const DarkeningRates& rates) : rates_(rates) { alpha_max = rates.alpha_max; }
    GAME_FIELDS(darkening_layer, platform::Instance, DARKENING_FIELDS)
    void on_create() override { image_alpha = 0; }
    void on_step() override;
    void on_draw() override;

private:
    DarkeningRates rates_;
};
class ob_raio_fundo_escuro : public darkening_layer {
public:
    ob_raio_fundo_escuro() : darkening_layer({0.0003, 0.0003, 0.5}) {}
};
class ob_raio_fundo_escuro_frente : public darkening_layer {
public:
    ob_raio_fundo_escuro_frente() : darkening_layer({0.001, 0.0001, 0.3}) {}
};

#define OB_STAGE_1_FOLHAS_VENTANIA_FIELDS(F) \
    F(double, rotation, 1)                   \
    F(double, surge, 1)
class ob_stage_1_folhas_ventania : public platform::Instance {
public:
    GAME_FIELDS(ob_stage_1_folhas_ventania, platform::Instance, OB_STAGE_1_FOLHAS_VENTANIA_FIELDS)
    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
};

// Follows its background layer and turns with the wind.
class ob_stage_1_moinho_roda : public parallax_prop {
public:
    void on_step() override;
};

void register_rain_wind_kinds(platform::KindRegistry& reg);

}  // namespace game
