#pragma once
// The play controller: one instance for as long as the player is in the stages. At its creation and at every
// room start it places what play needs (hero, companion, camera, touch controls), records discovered rooms and
// unlocked save portals and starts the music; every frame it keeps the gauges and currencies in range, counts
// the skill cooldowns down, puts a hero beaten in the prologue back into the fight, rolls the weather, scrolls
// the parallax layers and draws the HUD. It keeps the kill records of placed enemies. A hero beaten after the
// prologue goes to the death scene.
#include <string>

#include "core/play_controller.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

class ob_partida_control : public PlayController {
public:
    static constexpr int timer_weather = 7;
    static constexpr int touch_controls_after_creation = 5;
    static constexpr int touch_controls_after_room_start = 1;

    void on_create() override;
    void on_room_start() override;
    void on_alarm(int n) override;
    void on_begin_step() override;
    void on_end_step() override;
    void on_draw() override;

    double draw_hp = 0, draw_sp = 0;  // smoothed bar values
    bool som_sp_max = false;          // the full-gauge sound has played
    double sp_bar_frame = 0, sp_glow_frame = 0;  // animation of the full gauge

private:
    void spawn_bodies(bool with_companion);
    void start_music_after_creation();
    void start_music_at_room_start();
    void record_discovery();
};

// The play controller with what only the play screen uses of it, or nullptr while play is not running.
ob_partida_control* play_control();

// What a room sets on its first visit: its discovery flag, its region's count and, for some, a save portal.
struct Discovery {
    double* flag = nullptr;  // nullptr: the room has no flag
    double* count = nullptr;
    int portal = 0;          // entry of global.map_portalsave, 0 for none
};
Discovery discovery_of(const std::string& room);

void register_play_control_kinds(platform::KindRegistry& reg);

}  // namespace game
