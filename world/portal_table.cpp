#include "world/portal_table.hpp"

#include "world/room_set.hpp"

namespace game {
namespace {

constexpr std::array<PortalRow, portal_count> rows{{
    {1, 1, 156, 183, "ro_stage_1_lobby", PortalLoading::fixed, "ro_load_stage_1_lobby", 2378, 669},
    {2, 1, 225, 381, "ro_stage_1_16", PortalLoading::region_1_way, "", 1026, 4925},
    {3, 1, 584, 301, "ro_stage_1_20", PortalLoading::region_1_way, "", 1100, 2701},
    {4, 1, 723, 181, "ro_stage_1_19", PortalLoading::region_1_way, "", 928, 992},
    {5, 1, 404, 239, "ro_stage_1_22", PortalLoading::region_1_way, "", 707, 1183},
    {6, 2, 867, 219, "ro_stage_2_lobby", PortalLoading::fixed, "ro_load_stage_2_lobby", 733, 785},
    {7, 2, 343, 278, "ro_stage_2_7", PortalLoading::region_2_way, "", 1022, 1880},
    {8, 2, 604, 380, "ro_stage_2_12", PortalLoading::region_2_way, "", 773, 3549},
    {9, 2, 323, 422, "ro_stage_2_20", PortalLoading::region_2_way, "", 879, 6403},
    {10, 3, 124, 183, "ro_stage_3", PortalLoading::fixed, "ro_load_stage_3", 384, 1536},
}};

// The stage loader of a region, its camp, and the region a journey needs no loader in.
struct RegionWay {
    std::string_view loader;
    std::string_view camp;
    double home_stage;
};
constexpr RegionWay region_1_way{"ro_load_stage_1", "ro_stage_1_lobby", 1};
constexpr RegionWay region_2_way{"ro_load_stage_2", "ro_stage_2_lobby", 2};

// Only a journey between two stage rooms of the way's own region finds its sets loaded. The room's region counts
// as well as global.map_stage: the third region's loader leaves map_stage at the region the hero came from.
std::string through(const RegionWay& way, double map_stage, std::string_view from_room) {
    const bool among_its_stages = room_region(std::string(from_room)) == way.home_stage && from_room != way.camp;
    if (map_stage == way.home_stage && among_its_stages) return {};
    return std::string(way.loader);
}

}  // namespace

const std::array<PortalRow, portal_count>& portal_rows() { return rows; }

const PortalRow* portal_row(int portal) {
    for (const PortalRow& r : rows)
        if (r.portal == portal) return &r;
    return nullptr;
}

const PortalRow* portal_row_of_room(std::string_view room) {
    for (const PortalRow& r : rows)
        if (r.room == room) return &r;
    return nullptr;
}

std::string portal_loading_room(const PortalRow& row, double map_stage, std::string_view from_room) {
    switch (row.loading) {
        case PortalLoading::fixed: return std::string(row.loading_room);
        case PortalLoading::region_1_way: return through(region_1_way, map_stage, from_room);
        case PortalLoading::region_2_way: return through(region_2_way, map_stage, from_room);
    }
    return {};
}

}  // namespace game
