#pragma once
// A portal journey's pieces: the light column that carries the hero up (and the one that sets him down at the
// destination), its floating stones, and the carrier, the one piece that lives across the room change and
// the loading room, with the white veil it draws.
#include "core/base_kinds.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

#define OB_PORTAL_SAVE_LUZ_FIELDS(F) F(int, chegando, 0)
class ob_portal_save_luz : public ob_render {
public:
    static constexpr int timer_stone = 0;
    static constexpr int timer_throw = 1;
    static constexpr int timer_carrier = 2;
    static constexpr int timer_end = 3;
    static constexpr int stone_every = 6;
    static constexpr int throw_frames = 60;
    static constexpr int carrier_frames = 100;
    static constexpr int end_after_carrier = 80;
    static constexpr double stone_spread = 100;
    static constexpr double throw_speed = -8;

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_draw() override;
    GAME_FIELDS(ob_portal_save_luz, ob_render, OB_PORTAL_SAVE_LUZ_FIELDS)

    // The arrival light starts fully open.
    void open_at_once();

private:
    void arrive();
};

#define OB_PORTAL_SAVE_PED_FIELDS(F) \
    F(int, sumindo, 0)               \
    F(double, scale, 1)
class ob_portal_save_ped : public ob_render {
public:
    static constexpr int timer_fade = 0;
    static constexpr int fade_frames = 560;
    static constexpr double alpha_step = 0.04;
    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_room_end() override;
    GAME_FIELDS(ob_portal_save_ped, ob_render, OB_PORTAL_SAVE_PED_FIELDS)
};

#define OB_PORTAL_SAVE_MUDA_ROOM_FIELDS(F) \
    F(double, alpha, 0)                    \
    F(int, voltar, 0)
class ob_portal_save_muda_room : public ob_render {
public:
    static constexpr int timer_fade = 0;
    static constexpr int fade_frames = 100;
    static constexpr double rise_per_frame = 0.004;
    static constexpr double fall_per_frame = 0.01;

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_room_start() override;
    void on_draw() override;
    GAME_FIELDS(ob_portal_save_muda_room, ob_render, OB_PORTAL_SAVE_MUDA_ROOM_FIELDS)
};

// Ends a journey: the scene, the carrier and global.teleporte_room.
void end_portal_journey();

}  // namespace game
