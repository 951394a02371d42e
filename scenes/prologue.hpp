#pragma once
// The prologue: a new game opens in the first boss's room with a camera travel, the captain's welcome and the
// companion's introduction, the first movement lesson, an ambush the captain ends with his special slash after
// a black-screen rescue, and later a trip to the first camp, where a last talk ends with the reward window
// whose close marks the prologue done.
#include "platform/runtime/fields.hpp"
#include "platform/runtime/kinds.hpp"
#include "story/cutscene_kit.hpp"

namespace game {

// The scenes' heights are told against a floor at 1150, where the captain stands; the arena's floor in the
// first boss's room lies at 832, so each height is moved by the difference.
inline constexpr double arena_floor_y = 832;
constexpr double over_arena_floor(double y) { return y - 1150 + arena_floor_y; }

// The opening: made by the play controller while the prologue is not done. Its dark veil clears only after
// 5000 frames; while the travel runs the object sinks and then moves right with the camera on it.
#define OB_CENA_INTRO_FIELDS(F)          \
    F(double, alpha, 1)                  \
    /* 1 while the object sinks */       \
    F(double, decendo, 0)                \
    /* 1 while the object moves right */ \
    F(double, direita, 0)
class ob_cena_intro : public ob_cenas_parent {
public:
    static constexpr int timer_sink = 0, timer_move_right = 1, timer_step = 2, timer_hero_runs = 3,
                         timer_hero_stops = 4, timer_back_to_captain = 5, timer_stop = 6, timer_portal_view = 7,
                         timer_companion_view = 8, timer_companion_lands = 9, timer_companion_stops = 10;
    static constexpr double start_x = 2040, start_y = over_arena_floor(300);
    static constexpr double ambush_x = 4041;
    static constexpr double arena_left = 2261, arena_right = 4207;
    static constexpr double veil_per_frame = 0.0002, sink_speed = 0.85, right_speed = 1.1;
    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_room_start() override;
    void on_draw() override;
    GAME_FIELDS(ob_cena_intro, ob_cenas_parent, OB_CENA_INTRO_FIELDS)

private:
    void dialogue_step();
    void release();
    void battle_start();
    void end_opening();
};

// The ambush at x 4041: three Vudadur drop in front of the captain; later its timers run the captain's special.
class ob_cena_intro_2 : public ob_cenas_parent {
public:
    static constexpr int timer_turn = 1, timer_special = 2, timer_slash = 3, timer_after = 4;
    static constexpr double scene_x = 2485;
    void on_create() override;
    void on_alarm(int n) override;
};

// The black-screen rescue: the hero beside the captain, four Vudadur walking in, then the captain's special.
// It never removes itself, so a room visit has one rescue at most.
#define OB_CENA_INTRO_TELA_PRETA_FIELDS(F) \
    F(double, alpha, 0)                    \
    /* 0 while darkening, 1 while clearing */ \
    F(double, abrir_tela, 0)
class ob_cena_intro_tela_preta : public ob_cenas_parent {
public:
    static constexpr int timer_swap = 0, timer_clear = 1;
    static constexpr int swap_at = 60, clear_after = 140, special_after = 20;
    static constexpr double veil_per_frame = 0.02, hero_from_captain = 80, walk_in_drift = 0.5;
    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_draw() override;
    GAME_FIELDS(ob_cena_intro_tela_preta, ob_cenas_parent, OB_CENA_INTRO_TELA_PRETA_FIELDS)
};

// The trip to the camp after the captain's prologue talk: black, then through the camp's loading room.
#define OB_CENA_INTRO_FIM_FIELDS(F) F(double, alpha, 0)
class ob_cena_intro_fim : public ob_cenas_parent {
public:
    static constexpr int timer_leave = 0, leave_at = 60;
    static constexpr double veil_per_frame = 0.02, arrival_x = 1708, arrival_y = 832;
    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_draw() override;
    GAME_FIELDS(ob_cena_intro_fim, ob_cenas_parent, OB_CENA_INTRO_FIM_FIELDS)
};

// The camp talk, placed in the first camp: eight lines and the reward window, whose close ends the prologue.
class ob_cena_intro_3 : public ob_cenas_parent {
public:
    static constexpr int first_line_after = 60;
    static constexpr double reward_xp = 50, reward_crystals = 2000, reward_gold = 2000;
    void on_create() override;
    void on_alarm(int n) override;
    void on_room_start() override;
};

}  // namespace game
