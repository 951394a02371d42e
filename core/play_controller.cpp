#include "core/play_controller.hpp"

#include <cmath>
#include <cstddef>

#include "platform/runtime/world.hpp"

namespace game {

bool PlayController::killed(double map_id) const {
    return map_id >= 1 && map_id <= map_ini_max && map_ini_id[static_cast<std::size_t>(map_id)];
}

// Placement ids come from room data: one outside the table is not tracked rather than written anywhere.
void PlayController::record_kill(double map_id) {
    if (map_id >= 1 && map_id <= map_ini_max && map_id == std::floor(map_id))
        map_ini_id[static_cast<std::size_t>(map_id)] = true;
}

void PlayController::clear_kill_records() {
    map_ini_max = map_ini_last;
    map_ini_id.fill(false);
}

PlayController* play_controller() {
    if (!platform::World::has_current()) return nullptr;
    return platform::World::current().first<PlayController>();
}

}  // namespace game
