#pragma once
// What the rest of the game reads and writes of the play controller: that play is running, the kill records of
// placed enemies, and the timer that brings the touch controls back after a scene.
#include <array>

#include "core/base_kinds.hpp"
#include "platform/runtime/instance.hpp"

namespace game {

class PlayController : public ob_render {
public:
    static constexpr int map_ini_last = 159;  // highest placement id of a tracked enemy
    static constexpr int timer_touch_controls = 5;

    // Kill records, by placement id. Id 0 (made at run time) and ids outside 1..159 are not tracked.
    bool killed(double map_id) const;
    void record_kill(double map_id);
    void clear_kill_records();

    int map_ini_max = map_ini_last;
    std::array<bool, map_ini_last + 1> map_ini_id{};
};

// The play controller, or null while play is not running. The controller's kind registers itself for this.
PlayController* play_controller();

}  // namespace game
