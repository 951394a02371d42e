#pragma once
// The second boss's crystals and energy balls: the two moving crystals that stand in for her while she is
// underground, the ball family with its shared contact rule, and the cocoon crystal that feeds balls in four
// growing phases until three reflected balls break it.
#include "core/base_kinds.hpp"
#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

// def divides the hero's damage; dano: the last hit taken. Timer 0 releases the balls, timer 1 is the hit lock.
#define BOS_02_MOVING_CRYSTAL_FIELDS(F) \
    F(double, vel, 2.5)                 \
    F(double, def, 60)                  \
    F(double, dano, 0)
class bos_02_moving_crystal : public ob_render {
public:
    static constexpr int timer_release = 0;
    static constexpr int timer_hit_lock = 1;
    static constexpr int release_delay = 60;
    static constexpr int balls_released = 5;
    static constexpr int hit_lock_frames = 20;
    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_end_step() override;
    GAME_FIELDS(bos_02_moving_crystal, ob_render, BOS_02_MOVING_CRYSTAL_FIELDS)

protected:
    virtual double target_x() const = 0;
    virtual bool arrived() const = 0;
};
// From the left place to where she comes up on the right.
class ob_bos_02_cristal_move_left : public bos_02_moving_crystal {
protected:
    double target_x() const override;
    bool arrived() const override;
};
// From the right place back to the left.
class ob_bos_02_cristal_move_right : public bos_02_moving_crystal {
protected:
    double target_x() const override;
    bool arrived() const override;
};

// The ball family: speed vel in a random direction, +0.5 per ground touch for the accelerating kinds, gone at 8.
// tipo_dano .. efreeze describe the hit a ball gives; voltar: 1 once a reflectable ball was struck back.
#define OB_BOS_02_BOLA_ENERGIA_PARENT_FIELDS(F) \
    F(double, dano_time, 40)                    \
    F(double, hit_forca_x, 7)                   \
    F(double, hit_forca_y, 0)                   \
    F(double, efreeze, 0)                       \
    F(double, voltar, 0)                        \
    F(double, vel, 2)
class ob_bos_02_bola_energia_parent : public ob_render {
public:
    static constexpr double start_speed = 2;
    static constexpr double speed_per_touch = 0.5;
    static constexpr double last_speed = 8;
    void on_create() override;
    void on_step() override;
    void on_end_step() override;
    GAME_FIELDS(ob_bos_02_bola_energia_parent, ob_render, OB_BOS_02_BOLA_ENERGIA_PARENT_FIELDS)

protected:
    // What a touch of the ground does after the bounce; false when the ball is gone.
    virtual bool after_ground_touch();
    // A new random direction that leaves the ground it touched.
    void random_direction_away(bool flip_x, bool flip_y);
    bool last_flip_x_ = false, last_flip_y_ = false;
    double course_ = 0;  // its direction, kept through a pause

private:
    bool touch_ground();
    void meet_hero();
};
// A moving crystal's ball: it keeps the bounced direction.
class ob_bos_02_bola_energia_move : public ob_bos_02_bola_energia_parent {
protected:
    bool after_ground_touch() override;
};
// The cocoon's plain ball; its destruction counts on the cocoon crystal.
class ob_bos_02_bola_energia : public ob_bos_02_bola_energia_parent {
public:
    void on_destroy() override;
};
class ob_bos_02_bola_energia_menor : public ob_bos_02_bola_energia {
public:
    void on_create() override;
};
// The yellow ball the hero can strike back into the cocoon crystal.
class ob_bos_02_bola_energia_rebate : public ob_bos_02_bola_energia_parent {
public:
    static constexpr double jump_to_crystal = 50;
    void on_step() override;
    void on_end_step() override;
    void on_destroy() override;
    void on_draw() override;

protected:
    bool after_ground_touch() override;
};
// Nothing makes it: it would shed a small ball every frame and two more on the ground, then vanish.
class ob_bos_02_bola_energia_cria : public ob_bos_02_bola_energia_parent {
public:
    void on_step() override;

protected:
    bool after_ground_touch() override;
};

// contador_dano: reflected balls that reached it; contador_bola: plain and small balls gone since it was made.
// Timers 0, 3, 4, 5 run the four phases, 6 ends the flash.
#define OB_BOS_02_CRISTAL_FIELDS(F)  \
    F(double, contador_dano, 0)      \
    F(double, contador_bola, 0)      \
    F(double, pisca, 0)
class ob_bos_02_cristal : public ob_render {
public:
    static constexpr int timer_phase_1 = 0;
    static constexpr int timer_reflectable = 1;
    static constexpr int timer_phase_2 = 3;
    static constexpr int timer_phase_3 = 4;
    static constexpr int timer_phase_4 = 5;
    static constexpr int timer_flash = 6;
    static constexpr int first_phase_delay = 20;
    static constexpr int reflections_to_break = 3;
    static constexpr double sweep_speed = 2;
    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_draw() override;
    GAME_FIELDS(ob_bos_02_cristal, ob_render, OB_BOS_02_CRISTAL_FIELDS)

    void flash(int frames);

private:
    // One phase's frame: a ball while fewer than `alive` fly and the count is below `alive`, then the next phase
    // once the count reaches its threshold.
    void run_phase(int timer, int alive, bool reflectable);
    void spawn_ball(bool small_only);
    double course_ = 0;
};

// Every ball of the family, moving-crystal balls included.
void destroy_all_energy_balls();
int energy_balls_alive();

void register_boss_02_crystal_kinds(platform::KindRegistry& reg);

}  // namespace game
