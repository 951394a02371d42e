#include "world/portal_table.hpp"

#include "core/data_table.hpp"
#include "world/room_set.hpp"

namespace game {
namespace {

using data::Json;
using data::RowFault;

constexpr std::pair<std::string_view, PortalLoading> loadings[] = {
    {"fixed", PortalLoading::fixed},
    {"region_1_way", PortalLoading::region_1_way},
    {"region_2_way", PortalLoading::region_2_way},
};

PortalRow read_row(const Json& row) {
    data::only_keys(row, {"portal", "region", "marker_x", "marker_y", "room", "loading", "loading_room",
                          "arrival_x", "arrival_y"});
    PortalRow p;
    p.portal = data::whole(row, "portal", 1);
    if (p.portal > portal_count) throw RowFault{"portal is above " + std::to_string(portal_count)};
    p.region = data::whole(row, "region", 1);
    p.marker_x = data::number(row, "marker_x");
    p.marker_y = data::number(row, "marker_y");
    p.room = data::text(row, "room");
    if (room_region(p.room) != p.region)
        throw RowFault{"room " + p.room + " is not in region " + std::to_string(p.region)};
    p.loading = data::named(loadings, data::text(row, "loading"), "loading");
    // Only a fixed row names its loading room; the ways choose theirs by where the journey starts.
    if (p.loading == PortalLoading::fixed) p.loading_room = data::text(row, "loading_room");
    else if (row.contains("loading_room")) throw RowFault{"loading_room is only for a fixed loading"};
    p.arrival_x = data::number(row, "arrival_x");
    p.arrival_y = data::number(row, "arrival_y");
    return p;
}

std::optional<PortalTable> read_table(const Json& file, const std::string& path, std::string& error) {
    PortalTable t;
    bool ok = data::read_rows(file, "portals", path, error, [&](const Json& row) {
        PortalRow p = read_row(row);
        for (const PortalRow& o : t.rows) {
            if (o.portal == p.portal) throw RowFault{"portal " + std::to_string(p.portal) + " has a row already"};
            // A journey finds its portal by the room it goes to.
            if (o.room == p.room) throw RowFault{"room " + p.room + " has a portal already"};
        }
        t.rows.push_back(std::move(p));
    });
    if (!ok) return std::nullopt;
    return t;
}

data::TableSlot<PortalTable>& slot() {
    static data::TableSlot<PortalTable> table("world/portals.json", read_table);
    return table;
}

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

std::optional<PortalTable> parse_portal_table(std::string_view json_text, const std::string& path,
                                              std::string& error) {
    std::optional<Json> j = data::parse_json(json_text, path, error);
    return j ? read_table(*j, path, error) : std::nullopt;
}

bool load_portal_table(const std::string& data_dir, std::string& error) { return slot().load(data_dir, error); }

const std::vector<PortalRow>& portal_rows() { return slot().get().rows; }

const PortalRow* portal_row(int portal) {
    for (const PortalRow& r : portal_rows())
        if (r.portal == portal) return &r;
    return nullptr;
}

const PortalRow* portal_row_of_room(std::string_view room) {
    for (const PortalRow& r : portal_rows())
        if (r.room == room) return &r;
    return nullptr;
}

std::string portal_loading_room(const PortalRow& row, double map_stage, std::string_view from_room) {
    switch (row.loading) {
        case PortalLoading::fixed: return row.loading_room;
        case PortalLoading::region_1_way: return through(region_1_way, map_stage, from_room);
        case PortalLoading::region_2_way: return through(region_2_way, map_stage, from_room);
    }
    return {};
}

}  // namespace game
