/*
 * Reads a folder of room maps into a set keyed by file name without extension, collecting failures
 * so that one bad map does not stop the rest.
 */
#include "world/room_set.hpp"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace game {

int room_region(const std::string& room) {
    for (int region : {1, 2, 3}) {
        const std::string prefix = "ro_stage_" + std::to_string(region);
        // The underscore matters: ro_stage_1_2 is region 1, but ro_stage_10 must not match
        // ro_stage_1.
        if (room == prefix || room.rfind(prefix + "_", 0) == 0) return region;
    }
    return 0;
}

RoomSet load_room_set(const std::string& dir, std::vector<RoomProblem>& problems) {
    namespace fs = std::filesystem;
    RoomSet rooms;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        const fs::path& path = entry.path();
        if (path.extension() != ".json" || path.stem() == "order") continue;
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        std::string error;
        const std::string name = path.stem().string();
        if (auto room = platform::parse_tiled_room(name, text.str(), &error))
            rooms.emplace(name, std::move(*room));
        else
            problems.push_back({name, error});
    }
    // A folder that cannot be opened gives an empty set and one problem under the folder's own
    // path.
    if (ec) problems.push_back({dir, "cannot be read: " + ec.message()});
    return rooms;
}

}  // namespace game
