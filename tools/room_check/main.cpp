// room_check [rooms folder]: checks every map of the folder (data/rooms by default) and prints each problem.
// Exit status 0 when all hold, 1 otherwise.
#include <cstdio>
#include <string>

#include "app/game/game.hpp"
#include "platform/runtime/kinds.hpp"
#include "tools/room_check/room_checks.hpp"

int main(int argc, char** argv) {
    const std::string dir = argc > 1 ? argv[1] : std::string(GAME_DATA_DIR) + "/rooms";
    platform::KindRegistry kinds;
    game::register_all_kinds(kinds);
    kinds.finalize();

    std::vector<game::RoomProblem> problems;
    const game::RoomSet rooms = game::load_room_set(dir, problems);
    for (auto& p : game::check_rooms(rooms, kinds, game::world_expectations())) problems.push_back(std::move(p));
    for (const auto& p : problems) std::printf("%s: %s\n", p.room.c_str(), p.what.c_str());
    if (rooms.empty()) std::printf("%s: no rooms found\n", dir.c_str());
    std::printf("%zu rooms, %zu problems\n", rooms.size(), problems.size());
    return problems.empty() && !rooms.empty() ? 0 : 1;
}
