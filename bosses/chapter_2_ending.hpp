#pragma once
// The second chapter's end, behind the second boss's room: the first boss waits by a second portal, taunts the
// heroes and leaps away; the companion seals the portal by absorbing its light, falls hurt and turns to stone;
// the screen goes black, the credits roll, and the end-of-chapter notice's OK records the chapter and goes to
// the camp. Three directors run it one after another; all last until the room changes.
#include "core/base_kinds.hpp"
#include "platform/runtime/fields.hpp"
#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"
#include "story/cutscene_kit.hpp"

namespace game {

// The second portal: closed until the first director opens it, then open.
class ob_gate_boss_stage_2 : public ob_render {
public:
    static constexpr int timer_column = 0;
    static constexpr double column_dx = 318, column_dy = 345;
    void on_create() override;
    void on_alarm(int n) override;
    void on_animation_end() override;
};

// The column of light in the open portal, shedding floating stones while it shines.
#define OB_GATE_LUZ_EFFECT_FIELDS(F) \
    /* 1 while it fades */           \
    F(double, sumindo, 0)
class ob_gate_luz_effect : public ob_render {
public:
    static constexpr int timer_stone = 2, stone_every = 6;
    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    GAME_FIELDS(ob_gate_luz_effect, ob_render, OB_GATE_LUZ_EFFECT_FIELDS)
};

#define OB_CENA_BOS_02_FINAL_PARTE_2_FIELDS(F) \
    F(double, alpha, 1)                        \
    /* 1 while the black veil darkens or holds */ \
    F(double, volta, 1)                        \
    F(double, trans_vel, 0.002)                \
    F(double, portal_aberto, 0)                \
    F(double, effect_portal_tela, 0)           \
    F(double, riza_absorve, 0)                 \
    F(double, effect_portal_tela_tremor, 20)   \
    F(double, riza_luzes_vel, 2)
class ob_cena_bos_02_final_parte_2 : public ob_cenas_parent {
public:
    static constexpr int timer_run = 0, timer_stop = 1, timer_fly = 3, timer_absorbing = 4, timer_portal = 5,
                         timer_charge = 6, timer_leap = 7, timer_leapt = 8, timer_absorb = 9, timer_hand_over = 10,
                         timer_bind = 11;
    static constexpr double actor_x = 839, actor_y = 2882;
    static constexpr double glare_max = 0.4, glare_step = 0.0004;
    void on_create() override;
    void on_room_start() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_draw() override;
    GAME_FIELDS(ob_cena_bos_02_final_parte_2, ob_cenas_parent, OB_CENA_BOS_02_FINAL_PARTE_2_FIELDS)

private:
    void dialogue_step();
    bool gone_if_chapter_over();
};

#define OB_CENA_BOS_02_FINAL_PARTE_3_FIELDS(F) \
    F(double, tela_branca, 0)                  \
    F(double, volta, 0)                        \
    F(double, alpha, 0)                        \
    F(double, riza_absorve, 0)                 \
    F(double, pedras_caindo, 0)                \
    F(double, riza_dano_effect, 0)
class ob_cena_bos_02_final_parte_3 : public ob_cenas_parent {
public:
    static constexpr int timer_ring = 0, timer_glare = 1, timer_close = 3, timer_sunk = 4, timer_stone = 5;
    static constexpr double stones_x1 = 330, stones_x2 = 1203, stones_y = 500, fall_start = 0.5;
    static constexpr double sink_speed = 0.05, veil_step = 0.002;
    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_draw() override;
    GAME_FIELDS(ob_cena_bos_02_final_parte_3, ob_cenas_parent, OB_CENA_BOS_02_FINAL_PARTE_3_FIELDS)

private:
    void dialogue_step();
    void turn_to_stone();
};

// What is left of the companion: an aura that bobs, sparkles and fades over 1000 frames.
class ob_riza_aura_cena : public ob_render {
public:
    static constexpr int timer_walk = 0, timer_stop = 1, walk_at = 160, stop_after = 160;
    static constexpr double fade = 0.001;
    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
};

#define OB_CENA_BOS_02_FINAL_PARTE_4_FIELDS(F) \
    F(double, alpha, 0)                        \
    F(double, _continue, 0)                    \
    F(double, _credito, 0)                     \
    F(double, _credito_move, 0)                \
    F(double, text_alpha, 0)
class ob_cena_bos_02_final_parte_4 : public ob_cenas_parent {
public:
    static constexpr int timer_continue = 0, timer_credits = 1, timer_music = 2, timer_notice = 3;
    static constexpr int continue_at = 640, credits_after = 400, music_after = 200, notice_after = 6400;
    static constexpr double black_step = 0.00125, text_step = 0.002, credits_speed = 0.3;
    static constexpr double credits_x = 212, credits_y = 550;
    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_draw() override;
    GAME_FIELDS(ob_cena_bos_02_final_parte_4, ob_cenas_parent, OB_CENA_BOS_02_FINAL_PARTE_4_FIELDS)
};

// Starts unpacking the first director's packs, as the second boss's defeat begins: the workers then have the
// whole defeat to move them into place, and the binding seldom waits.
void unpack_chapter_2_ending_ahead();

}  // namespace game
