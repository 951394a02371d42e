#pragma once
// The second region's story: the black teleport screen that carries the party there, the first boss's
// appearance, the camp briefing, the trainer's scene with his orb, and the barrier before the second boss.
#include "core/base_kinds.hpp"
#include "platform/runtime/fields.hpp"
#include "platform/runtime/kinds.hpp"
#include "story/cutscene_kit.hpp"

namespace game {

// A black veil that thickens without end and, on the timer its creator set, changes room: timer 0 into the second
// region through its loading room, 1 straight to the new camp site, 2 out of the second boss's arena at once.
#define OB_CENA_STAGE2_TELA_PRETA_TELEPORT_FIELDS(F) F(double, alpha, 0)
class ob_cena_stage2_tela_preta_teleport : public ob_render {
public:
    static constexpr int timer_to_region_2 = 0;
    static constexpr int timer_to_camp_site = 1;
    static constexpr int timer_out_of_arena = 2;
    static constexpr double veil_per_frame = 0.02;
    void on_step() override;
    void on_alarm(int n) override;
    void on_draw() override;
    GAME_FIELDS(ob_cena_stage2_tela_preta_teleport, ob_render, OB_CENA_STAGE2_TELA_PRETA_TELEPORT_FIELDS)

private:
    bool destination_read_ahead_ = false;
};
// Makes the teleport screen on "HUD" at the view's corner with `timer` set `frames` from now.
void open_teleport_screen(int timer, int frames);

// The trip's two scenes play until the briefing is done: false (and the scene gone) once it is; else the room's
// enemies are cleared and the camera follows the scene.
bool start_trip_scene(platform::Instance& scene);

// The first boss's appearance: two Vudadur fight, a stronger one kills them, the boss drops on it and speaks.
#define OB_CENA_STAGE_2_INTRO_FIELDS(F) \
    F(double, alpha, 1)                 \
    /* frames since creation */         \
    F(double, frame, 0)                 \
    /* 1 while the camera drifts down */ \
    F(double, descendo, 1)
class ob_cena_stage_2_intro : public ob_cenas_parent {
public:
    static constexpr int timer_walk_away = 3;
    static constexpr double veil_per_frame = 0.002;
    void on_create() override;
    void on_room_start() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_draw() override;
    GAME_FIELDS(ob_cena_stage_2_intro, ob_cenas_parent, OB_CENA_STAGE_2_INTRO_FIELDS)

    platform::InstanceId boss_actor = platform::noone;
    platform::InstanceId strong_one = platform::noone;

private:
    void at_frame(int f);
};

// The briefing at the new camp site: the captain and the camp's people talk, then leave; the region's first save.
#define OB_CENA_STAGE_2_INTRO2_FIELDS(F) \
    F(double, alpha, 1)                  \
    /* 0: the veil clears, 1: it darkens */ \
    F(double, volta, 0)                  \
    F(double, trans_vel, 0.002)          \
    /* 1 while the camera drifts left */ \
    F(double, andando, 1)
class ob_cena_stage_2_intro2 : public ob_cenas_parent {
public:
    static constexpr int timer_stop = 0;
    static constexpr int timer_absorb_turn = 3;
    static constexpr int timer_absorb_end = 4;
    static constexpr int timer_after_black = 5;
    static constexpr int pan_frames = 600;
    void on_create() override;
    void on_room_start() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_draw() override;
    GAME_FIELDS(ob_cena_stage_2_intro2, ob_cenas_parent, OB_CENA_STAGE_2_INTRO2_FIELDS)
};

// The trainer waits by the thorn wall, explains it and hands over his orb, which teaches the wall jump.
#define OB_CENA_STAGE_2_1_FIELDS(F) F(double, iniciando, 0)
class ob_cena_stage_2_1 : public ob_cenas_parent {
public:
    static constexpr int timer_begin = 0;
    static constexpr int timer_tutorial = 3;
    // The wall-jump window's closing sets timer_dialogue_step this far ahead.
    static constexpr int after_tutorial_frames = 50;
    static constexpr double walk_in_speed = -4;
    void on_create() override;
    void on_room_start() override;
    void on_step() override;
    void on_alarm(int n) override;
    GAME_FIELDS(ob_cena_stage_2_1, ob_cenas_parent, OB_CENA_STAGE_2_1_FIELDS)

    platform::InstanceId trainer = platform::noone;
};

// The trainer's energy orb: sinks, glitters, and when the hero takes it the wall-jump lesson follows.
#define OB_CUTSCENE_ORB_FIELDS(F) \
    F(double, afundando, 1)       \
    F(double, base_y, 0)
class ob_cutscene_orb : public ob_render {
public:
    static constexpr int timer_sparkle = 0;
    static constexpr int timer_stop = 1;
    static constexpr int timer_release = 2;
    static constexpr int tutorial_delay = 140;
    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_destroy() override;
    GAME_FIELDS(ob_cutscene_orb, ob_render, OB_CUTSCENE_ORB_FIELDS)

private:
    double bob_ = 0;
};

// The glowing barrier before the second boss; once every crystal of the region is broken it starts its scene.
class ob_stage_2_barreira_boss : public ob_render {
public:
    static constexpr int timer_particle = 0;
    static constexpr int particle_every = 20;
    void on_create() override;
    void on_room_start() override;
    void on_step() override;
    void on_alarm(int n) override;
};

// The companion absorbs the barrier's energy and the thorns shatter.
#define OB_CENA_STAGE_2_2_FIELDS(F) F(double, absorvendo, 0)
class ob_cena_stage_2_2 : public ob_cenas_parent {
public:
    static constexpr int timer_shatter = 0;
    static constexpr int timer_end = 1;
    static constexpr int absorb_frames = 240;
    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    GAME_FIELDS(ob_cena_stage_2_2, ob_cenas_parent, OB_CENA_STAGE_2_2_FIELDS)
};

}  // namespace game
