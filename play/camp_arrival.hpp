#pragma once
// The camp arrival: at each arrival in the first region's camp after the prologue it holds the game still for
// 90 frames behind a dimmed screen, then brings a loaded or long-running game up to date (level threshold,
// equipment totals once per run, the mission-board marker, the first boss's floor, older saves, the kill
// records), gives control back and saves as it goes.
#include "core/base_kinds.hpp"
#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

class ob_mainmenu_control : public ob_render {
public:
    static constexpr int timer_work = 1;
    static constexpr int hold_frames = 90;
    static constexpr double picture_speed = 0.15;
    static constexpr double dim_alpha = 0.5;
    static constexpr double blocking_menu_layer = 50;  // no window takes input meanwhile

    void on_create() override;
    void on_room_start() override;
    void on_alarm(int n) override;
    void on_draw_begin() override;
    void on_draw() override;
    void on_destroy() override;

private:
    void bring_game_up_to_date();
};

// Brings a save of a format older than 3.3 up to it: hunt missions and shop purchase flags start afresh.
void migrate_old_save();

void register_camp_arrival_kinds(platform::KindRegistry& reg);

}  // namespace game
