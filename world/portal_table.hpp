#pragma once
// The ten save portals: where each one's marker sits on its region map, the room a journey to it goes to, the
// loading room on the way and where the hero lands. Which loading room a journey needs depends on where it
// starts: a journey to a camp, from a camp, from the third region or into another region passes through one; a
// journey between two stage rooms of one region does not.
#include <array>
#include <string>
#include <string_view>

namespace game {

inline constexpr int portal_count = 10;

enum class PortalLoading {
    fixed,         // always the row's own loading room
    region_1_way,  // the first region's stage loader, except between two of its stage rooms
    region_2_way,  // the same for the second region
};

struct PortalRow {
    int portal;  // 1..10, its entry in global.map_portalsave
    int region;
    double marker_x, marker_y;  // offset from the region map window's origin
    std::string_view room;
    PortalLoading loading;
    std::string_view loading_room;  // for fixed rows
    double arrival_x, arrival_y;
};

const std::array<PortalRow, portal_count>& portal_rows();
// The row of portal 1..10, or null.
const PortalRow* portal_row(int portal);
// The row whose room is `room`, or null.
const PortalRow* portal_row_of_room(std::string_view room);

// The loading room of a journey to the row's portal, started in `from_room` while global.map_stage is
// `map_stage`; empty for none.
std::string portal_loading_room(const PortalRow& row, double map_stage, std::string_view from_room);

}  // namespace game
