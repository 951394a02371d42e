/*
 * Turns the world table into regions and hero spots, checking each row as it is read. A row that
 * breaks a rule throws RowFault with the reason, and a failed table yields no facts at all.
 * Parsing from text and loading through the shared slot both go through read_facts, so they
 * enforce the same rules.
 */
#include "world/world_facts.hpp"

#include <algorithm>

#include "core/data_table.hpp"
#include "world/room_set.hpp"

namespace game {
namespace {

using data::Json;
using data::RowFault;

bool has(const std::vector<std::string>& rooms, const std::string& room) {
    return std::find(rooms.begin(), rooms.end(), room) != rooms.end();
}

// Here `before` holds the rows already accepted, so of two rows with the same region number the
// later one is refused.
WorldRegion read_region(const Json& row, const std::vector<WorldRegion>& before) {
    data::only_keys(row, {"region", "camp", "rooms"});
    WorldRegion r;
    r.region = data::whole(row, "region", 1);
    r.rooms = data::texts(row, "rooms");
    if (row.contains("camp")) r.camp = data::text(row, "camp");
    // Rooms are read before this check because the camp must be among them. A missing or empty
    // camp passes.
    if (!r.camp.empty() && !has(r.rooms, r.camp)) throw RowFault{"camp " + r.camp + " is not one of its rooms"};
    for (const WorldRegion& o : before)
        if (o.region == r.region) throw RowFault{"region " + std::to_string(r.region) + " has a row already"};
    for (std::size_t i = 0; i < r.rooms.size(); ++i) {
        const std::string& room = r.rooms[i];
        // The game knows a room's region by its name; a list that says otherwise is a slip.
        if (room_region(room) != r.region) throw RowFault{"room " + room + " is not named for this region"};
        // Only the rooms ahead of i are searched. For A, B, A the third entry finds A at position
        // 0 instead of reaching the end at 2, and the row is refused.
        if (std::find(r.rooms.begin(), r.rooms.begin() + static_cast<std::ptrdiff_t>(i), room) !=
            r.rooms.begin() + static_cast<std::ptrdiff_t>(i))
            throw RowFault{"room " + room + " is listed twice"};
    }
    return r;
}

// Only the room's name is checked against the regions; x and y are taken as given, and several
// spots may share a room.
HeroSpot read_spot(const Json& row, const std::vector<WorldRegion>& regions) {
    data::only_keys(row, {"room", "x", "y"});
    HeroSpot s{data::text(row, "room"), data::number(row, "x"), data::number(row, "y")};
    const bool known =
        std::any_of(regions.begin(), regions.end(), [&](const WorldRegion& r) { return has(r.rooms, s.room); });
    if (!known) throw RowFault{"room " + s.room + " is in no region"};
    return s;
}

std::optional<WorldFacts> read_facts(const Json& file, const std::string& path, std::string& error) {
    WorldFacts f;
    // Regions must come first, since spots are checked against them; if they fail, && skips the
    // spots and the error stays that of the regions.
    const bool ok =
        data::read_rows(file, "regions", path, error,
                        [&](const Json& row) { f.regions.push_back(read_region(row, f.regions)); }) &&
        data::read_rows(file, "spots", path, error,
                        [&](const Json& row) { f.spots.push_back(read_spot(row, f.regions)); });
    if (!ok) return std::nullopt;
    return f;
}

data::TableSlot<WorldFacts>& slot() {
    // Built on the first call, then shared by loading and reading.
    static data::TableSlot<WorldFacts> table("world/world.json", read_facts);
    return table;
}

}  // namespace

// Keeps the order of the rows but skips regions without a camp, so a position in the result is not
// a region number.
std::vector<std::string> WorldFacts::camps() const {
    std::vector<std::string> out;
    for (const WorldRegion& r : regions)
        if (!r.camp.empty()) out.push_back(r.camp);
    return out;
}

// The result goes only to the caller; the shared slot behind world_facts() is left alone.
std::optional<WorldFacts> parse_world_facts(std::string_view json_text, const std::string& path,
                                            std::string& error) {
    std::optional<Json> j = data::parse_json(json_text, path, error);
    return j ? read_facts(*j, path, error) : std::nullopt;
}

bool load_world_facts(const std::string& data_dir, std::string& error) { return slot().load(data_dir, error); }

const WorldFacts& world_facts() { return slot().get(); }

}  // namespace game
