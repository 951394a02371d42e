#pragma once
// The spawn portals that bring a wave's enemies in, with the spawn light that holds back enemy attacks while it
// shines and the lightning bolts around an open portal.
#include "core/base_kinds.hpp"
#include "platform/runtime/fields.hpp"
#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

// inimigo: the enemy it releases (ob_null until set); scala: its scale, growing to 1; sumir: 1 once the enemy
// is out and the portal fades.
// Timers, each drawn at creation and independent of the others: 0 sparkles (every 20 frames), 1 the spawn light
// and its sound (once), 2 the enemy (once), 3 lightning (every 12 frames after the first).
#define OB_CRIA_INI_FIELDS(F)                          \
    F(platform::KindField, inimigo, platform::no_kind) \
    F(double, scala, 0.1)                              \
    F(double, sumir, 0)
class ob_cria_ini : public ob_render {
public:
    static constexpr int timer_sparkle = 0, timer_light = 1, timer_enemy = 2, timer_lightning = 3;
    static constexpr int sparkle_every = 20, lightning_every = 12;
    static constexpr double square = 92;  // px below and right of the origin where sparkles and bolts land
    static constexpr double grow = 0.04, fade = 0.04;
    GAME_FIELDS(ob_cria_ini, ob_render, OB_CRIA_INI_FIELDS)
    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
};

// Opens a portal at (x, y), draw order 0, that releases `enemy`; the enemy counts for the running wave.
ob_cria_ini* sc_cria_ini(double x, double y, platform::KindId enemy);

// The spawn light: widens, flattens through zero into a flipped stretch, brightens, and from timer 0 (40
// frames) fades out.
#define OB_CRIA_INI_LUZ_FIELDS(F) F(double, sumir, 0)
class ob_cria_ini_luz : public ob_render {
public:
    static constexpr int timer_fade = 0, shine_frames = 40;
    static constexpr double step = 0.04;
    GAME_FIELDS(ob_cria_ini_luz, ob_render, OB_CRIA_INI_LUZ_FIELDS)
    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
};

// A lightning bolt at one of six scales (the negative ones mirrored), gone after 20 frames.
class ob_cria_ini_effect_raio : public ob_render {
public:
    static constexpr int timer_end = 0, life = 20;
    void on_create() override;
    void on_alarm(int n) override;
};

void register_spawner_kinds(platform::KindRegistry& reg);

}  // namespace game
