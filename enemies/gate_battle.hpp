#pragma once
// The crystal wave gates: the base that starts the battle when the hero comes near, closes the arena and runs
// the waves; its crystal, which fades in behind a shield and breaks once the tap meter is full; the end-of-waves
// scene and the lead-in to the meter, both in slow motion; the battle's end, which records the gate and saves.
#include "core/base_kinds.hpp"
#include "platform/runtime/fields.hpp"
#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

// Cristal_id, batle_limit_x, batle_limit_x2: the gate id and arena, from the room. ini_wave: the current wave
// (0 before the first); comecar_batalha: 1 once the waves may run; luz: 0 while the glow brightens, 1 while it
// dims, by luz_vel a frame; alpha: the glow's opacity.
#define OB_CRISTAL_BASE_FIELDS(F)  \
    F(int, Cristal_id, 0)          \
    F(int, batle_limit_x, 0)       \
    F(int, batle_limit_x2, 0)      \
    F(int, ini_wave, 0)            \
    F(double, comecar_batalha, 0)  \
    F(double, luz, 0)              \
    F(double, luz_vel, 0.03)       \
    F(double, alpha, 0)
class ob_cristal_base : public ob_render {
public:
    static constexpr int timer_glow = 0, timer_start = 1, timer_arena = 2, timer_wave = 3, timer_reward = 4;
    static constexpr int glow_frames = 160, approach_frames = 5, rise_frames = 120;
    static constexpr double trigger_gap = 100;      // px between the hero's outline and the base's
    static constexpr double clear_radius = 2000;    // px around the base emptied of enemies at room start
    static constexpr double crystal_dx = 85, crystal_dy = -60;
    static constexpr double reward_dx = 120, reward_dy = 30;
    static constexpr double rubble_w = 262, rubble_h = 174;
    static constexpr int rubble_puffs = 60;
    GAME_FIELDS(ob_cristal_base, ob_render, OB_CRISTAL_BASE_FIELDS)
    void on_create() override;
    void on_room_start() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_draw() override;

    bool broken() const;
    // Shows the broken base in a cloud of dust.
    void shatter();

private:
    void start_battle();
    void close_arena();
};

// cristal_id: the gate's id; surgindo: 1 while it fades in; escudo: 1 while its shield is up.
#define OB_CRISTAL_GATE_QUICKTIME_FIELDS(F) \
    F(int, cristal_id, 0)                   \
    F(double, surgindo, 1)                  \
    F(double, escudo, 0)
class ob_cristal_gate_quicktime : public ob_render {
public:
    static constexpr int timer_sparkle = 0, timer_shield = 1, timer_break = 2;
    static constexpr int sparkle_every = 24, rise_frames = 100;
    static constexpr double fade_in = 0.002, veil = 0.2;
    GAME_FIELDS(ob_cristal_gate_quicktime, ob_render, OB_CRISTAL_GATE_QUICKTIME_FIELDS)
    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_draw() override;

private:
    void shatter();
};

// A light particle drawn into the rising crystal, fading as it flies.
class ob_cristal_gate_luzes : public ob_render {
public:
    void on_create() override;
    void on_step() override;
    platform::InstanceId crystal = platform::noone;
};

// The companion's stand-in while a scene moves it; it has no behaviour of its own.
class ob_riza_cena : public ob_render {};

// The end of the waves: slow motion at 16 frames a second, the shield bursts and the companion's stand-in runs
// to the crystal; then the companion absorbs and the lead-in follows.
class ob_cristal_cena_fim : public ob_render {
public:
    static constexpr int timer_slow = 0, timer_hand_over = 1;
    static constexpr int slow_frames = 20, after_slow_frames = 60;
    static constexpr double slow_rate = 16, run_speed = 15, reach = 100;
    static constexpr int debris = 10;
    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
};

// The shield's burst: a ring that grows, turns and fades over 200 frames.
class ob_cristal_gate_effect_shild : public ob_render {
public:
    void on_create() override;
    void on_step() override;
};

// The lead-in to the tap meter: 20 frames at 8 a second with the narrator; then the meter. It stays, inert,
// until the room ends.
class ob_cena_cristal_quicktime : public ob_render {
public:
    static constexpr int timer_meter = 0, slow_frames = 20, debris = 5;
    static constexpr double slow_rate = 8;
    void on_create() override;
    void on_alarm(int n) override;
};

// The battle's end, 100 frames after the absorption: the stage music's stream again in place of the gate's,
// the gate recorded as broken with its region's count, the arena open, control back and the save.
class ob_gate_batalha_fim : public ob_render {
public:
    static constexpr int timer_end = 1, end_frames = 100;
    void on_create() override;
    void on_alarm(int n) override;
};

// The first crystal of a room's wave gate, if one stands; null otherwise.
ob_cristal_gate_quicktime* gate_crystal();

void register_gate_battle_kinds(platform::KindRegistry& reg);

}  // namespace game
