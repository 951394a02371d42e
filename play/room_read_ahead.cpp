/*
 * Gathers the rooms that can follow the current one into a list without repeats and hands it to
 * the world to read ahead. Suspended exits count too.
 */
#include "play/room_read_ahead.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/runtime/world.hpp"
#include "play/load_room.hpp"
#include "world/warps.hpp"

namespace game {

void read_next_rooms_ahead() {
    platform::World& w = platform::World::current();
    std::vector<std::string> rooms;
    auto add = [&](const std::string& room) {
        // Unset targets, the current room and repeats are dropped: exits to A, A and B give A, B.
        if (!room.empty() && room != w.room() && std::ranges::find(rooms, room) == rooms.end()) rooms.push_back(room);
    };
    for (const auto exit_kind : {platform::kind<ob_warp>, platform::kind<ob_warp_y>, platform::kind<ob_warp_load>})
        w.for_each_including_suspended(exit_kind(), [&](platform::Instance& exit) {
            add(static_cast<room_exit&>(exit).target_r);
            if (const auto* walk_out = dynamic_cast<const ob_warp_load*>(&exit)) add(walk_out->target_load_r);
        });
    // Asked only in a loading room, where the way on is the stored destination rather than an
    // exit.
    if (loading_room_named(w.room())) add(room_after_loading());
    w.read_rooms_ahead(rooms);
}

}  // namespace game
