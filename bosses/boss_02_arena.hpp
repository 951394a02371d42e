#pragma once
// The second boss's arena: walking left past the trigger darkens the screen, swaps the stage's enemy pictures for
// the boss's pack, closes the arena behind the hero and lets the boss rise out of the ground, speak with the
// companion and attack. Once the chapter is over the room opens its final wall and holds no fight.
#include "core/base_kinds.hpp"
#include "core/ground.hpp"
#include "platform/runtime/fields.hpp"
#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"
#include "story/cutscene_kit.hpp"

namespace game {

// Where the intro puts things in the arena.
struct Boss02Places {
    // The wall closing the arena behind the hero: 198 x 615 px from its corner.
    static constexpr double wall_x = 893, wall_y = 2341, wall_w = 198, wall_h = 615;
    static constexpr double actor_x = 188, actor_y = 2959;
    static constexpr double companion_x = 488;
};

// The wall that closes the arena behind the hero, and the one that shuts its far end until the defeat breaks it.
// No tiles picture them, so they show as earth even in a tiled room.
class ob_bos_02_parede : public ob_chao {
public:
    void on_create() override { visible = true; }
};
class ob_bos_02_parede_final : public ob_bos_02_parede {};

#define OB_CENA_BOS_02_START_FIELDS(F) \
    /* 1 once it has fired */          \
    F(double, cena, 0)
class ob_cena_bos_02_start : public ob_cenas_parent {
public:
    void on_room_start() override;
    void on_step() override;
    void on_room_end() override;
    GAME_FIELDS(ob_cena_bos_02_start, ob_cenas_parent, OB_CENA_BOS_02_START_FIELDS)
};

// Black from frame 100 to 320: releases the stage at 100, binds the fight at 200, cleans up and places the
// companion at 260, clears and hands over to the intro at 320, and goes once clear.
#define OB_CENA_BOS_02_LOAD_FIELDS(F) \
    F(double, alpha, 0)               \
    /* 1 once the screen clears */    \
    F(double, abrir_tela, 0)
class ob_cena_bos_02_load : public ob_cenas_parent {
public:
    static constexpr int timer_release = 0, timer_load = 1, timer_clean = 2, timer_clear = 3;
    static constexpr int step_frames = 100, short_step_frames = 60;
    static constexpr double veil_step = 0.01;
    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_draw() override;
    GAME_FIELDS(ob_cena_bos_02_load, ob_cenas_parent, OB_CENA_BOS_02_LOAD_FIELDS)
};

// Closes the arena and brings in the boss's actor; it does nothing afterwards.
class ob_cena_bos_02_intro : public ob_cenas_parent {
public:
    void on_create() override;
};

// The boss rising for her intro: grows out of the ground, stands, speaks, attacks and becomes the boss.
#define BOS_02_CENA_STATES(S) S(surgindo) S(voltando) S(parado)
GAME_ENUM(Bos02CenaState, BOS_02_CENA_STATES)
#define OB_BOS_02_CENA_FIELDS(F)                    \
    F(Bos02CenaState, state, Bos02CenaState::surgindo) \
    /* 1 once she stands */                         \
    F(double, comecar_cena, 0)
class ob_bos_02_cena : public ob_render {
public:
    static constexpr int timer_attack = 0, timer_debris = 11;
    static constexpr int talk_at = 800, debris_every = 8;
    static constexpr double grow_step = 0.002;
    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_animation_end() override;
    GAME_FIELDS(ob_bos_02_cena, ob_render, OB_BOS_02_CENA_FIELDS)

private:
    void dialogue_step();
    void start_fight();
};

void register_boss_02_defeat_kinds(platform::KindRegistry& reg);
void register_chapter_2_ending_kinds(platform::KindRegistry& reg);

}  // namespace game
