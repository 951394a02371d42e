#pragma once
// The save portals, data/world/portals.json: where each one's marker sits on its region map, the room a journey
// to it goes to, the loading room on the way and where the hero lands. Which loading room a journey needs depends
// on where it starts: a journey to a camp, from a camp, from the third region or into another region passes
// through one; a journey between two stage rooms of one region does not.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

inline constexpr int portal_count = 10;  // the entries of global.map_portalsave

enum class PortalLoading {
    fixed,         // always the row's own loading room
    region_1_way,  // the first region's stage loader, except between two of its stage rooms
    region_2_way,  // the same for the second region
};

struct PortalRow {
    int portal = 0;  // 1..portal_count, its entry in global.map_portalsave
    int region = 0;
    double marker_x = 0, marker_y = 0;  // offset from the region map window's origin
    std::string room;
    PortalLoading loading = PortalLoading::fixed;
    std::string loading_room;  // for fixed rows
    double arrival_x = 0, arrival_y = 0;
};

struct PortalTable {
    std::vector<PortalRow> rows;
};

std::optional<PortalTable> parse_portal_table(std::string_view json_text, const std::string& path,
                                              std::string& error);
// Reads <data_dir>/world/portals.json; false with "<file>: portals row N: <why>" in `error`.
bool load_portal_table(const std::string& data_dir, std::string& error);

const std::vector<PortalRow>& portal_rows();
// The row of portal 1..portal_count, or null.
const PortalRow* portal_row(int portal);
// The row whose room is `room`, or null.
const PortalRow* portal_row_of_room(std::string_view room);

// The loading room of a journey to the row's portal, started in `from_room` while global.map_stage is
// `map_stage`; empty for none.
std::string portal_loading_room(const PortalRow& row, double map_stage, std::string_view from_room);

}  // namespace game
