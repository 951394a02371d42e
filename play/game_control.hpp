#pragma once
// The game's persistent controller: start-up values, volumes, level-ups and derived statistics, confirm and
// cancel, culling, gamepads, the device clock. It is the first instance of the run, so every phase runs it
// before anything else.
#include <string>

#include "core/base_kinds.hpp"
#include "platform/runtime/clock.hpp"

namespace game {

class ob_game_control : public ob_render {
public:
    static constexpr int timer_next_room = 0;
    static constexpr int timer_clock_refresh = 1;
    static constexpr int timer_clock_reset = 2;
    static constexpr int timer_culling = 3;
    static constexpr int clock_refresh_frames = 1800;
    static constexpr int first_room_frames = 10;

    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_global_left_pressed() override;
    void on_room_start() override;
    void on_system_notice(const platform::SystemNotice& notice) override;
    void on_draw() override;

    std::string stored_clock;  // read only by the clock reset
    double xp_carry = 0;
};

// The culling step: suspends what lies outside the view, wakes the always-live family and what lies inside.
void sc_render();

// Per-frame rules, apart so that tests can drive them one by one.
void apply_volumes();
void level_up_and_derive();
void compute_confirm_cancel();
// "YYYY-MM-DDThh:mm:ss" from a date-time.
std::string clock_text_from(const platform::DateTime& t);

void register_game_control_kinds(platform::KindRegistry& reg);

}  // namespace game
