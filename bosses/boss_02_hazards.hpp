#pragma once
// The second boss's ground hazards: the floor spikes of her volleys with their alerts, the spinning spike with
// its alert and flash of light, and the poison plants that release mist when she tells them to.
#include "core/base_kinds.hpp"
#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

// One animation, then the spike.
class ob_bos_02_alerta_espinho_chao : public ob_render {
public:
    void on_create() override;
    void on_step() override;
    void on_animation_end() override;
};

// Harmful while fully opaque (20 frames), then it fades; dano is the boss's attack at its creation.
#define OB_BOS_02_ESPINHO_CHAO_FIELDS(F) \
    F(double, dano_time, 40)             \
    F(double, dano, 72)                  \
    F(double, hit_forca_x, 10)           \
    F(double, hit_forca_y, 0)            \
    F(double, efreeze, 0)                \
    F(double, volta, 0)
class ob_bos_02_espinho_chao : public ob_render {
public:
    static constexpr int harmful_frames = 20;
    static constexpr double fade_step = 0.04;
    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_end_step() override;
    void on_animation_end() override;
    GAME_FIELDS(ob_bos_02_espinho_chao, ob_render, OB_BOS_02_ESPINHO_CHAO_FIELDS)
};

// cria: 1 once it has made its light.
#define OB_BOS_02_ALERTA_ESPINHO_GIRO_FIELDS(F) F(double, cria, 0)
class ob_bos_02_alerta_espinho_giro : public ob_render {
public:
    void on_create() override;
    void on_step() override;
    void on_animation_end() override;
    GAME_FIELDS(ob_bos_02_alerta_espinho_giro, ob_render, OB_BOS_02_ALERTA_ESPINHO_GIRO_FIELDS)
};

// sumindo: 1 once it has made the spike and fades.
#define OB_BOS_02_LUZ_ESPINHO_FIELDS(F) F(double, sumindo, 0)
class ob_bos_02_luz_espinho : public ob_render {
public:
    static constexpr int flare_frames = 6;
    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    GAME_FIELDS(ob_bos_02_luz_espinho, ob_render, OB_BOS_02_LUZ_ESPINHO_FIELDS)
};

// atk: its boxes' damage; volta: 1 while fading; tela_branca: its white veil over the view.
#define OB_BOS_02_ESPINHO_GIRATORIO_FIELDS(F) \
    F(double, atk, 157)                       \
    F(double, volta, 0)                       \
    F(double, tela_branca, 0)
class ob_bos_02_espinho_giratorio : public ob_render {
public:
    static constexpr int timer_dust = 0;
    static constexpr int timer_end = 1;
    static constexpr int harmful_frames = 800;
    static constexpr int dust_every = 40;
    static constexpr double pull_range = 400;
    static constexpr double pull_speed = 4;
    static constexpr double veil_max = 0.4;
    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_end_step() override;
    void on_destroy() override;
    void on_draw() override;
    GAME_FIELDS(ob_bos_02_espinho_giratorio, ob_render, OB_BOS_02_ESPINHO_GIRATORIO_FIELDS)
};

// planta_id: its number in the ring (-4 until the boss sets it); soltar_nevoa: told to release mist; voltar:
// retreating; angle: where the mist goes (0 up, 90 left, 180 down, 270 right).
#define OB_BOS_02_PLANTA_VENENO_FIELDS(F) \
    F(double, planta_id, -4)              \
    F(double, soltar_nevoa, 0)            \
    F(double, voltar, 0)                  \
    F(double, angle, 0)
class ob_bos_02_planta_veneno : public ob_render {
public:
    static constexpr double grow_step = 0.02;
    static constexpr double mist_distance = 144;
    void on_create() override;
    void on_step() override;
    void on_animation_end() override;
    void on_draw() override;
    GAME_FIELDS(ob_bos_02_planta_veneno, ob_render, OB_BOS_02_PLANTA_VENENO_FIELDS)
};

void register_boss_02_hazard_kinds(platform::KindRegistry& reg);

}  // namespace game
