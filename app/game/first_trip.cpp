#include "app/game/first_trip.hpp"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

#include "platform/io/files.hpp"
#include "world/room_set.hpp"
#include "world/room_shapes.hpp"

namespace game {
namespace {

struct RegionLoading {
    int region;
    std::string_view camp;
    std::string_view into_camp;   // the loading room into the camp
    std::string_view into_areas;  // the loading room into every other room of the region
};
constexpr RegionLoading region_loading[] = {
    {1, "ro_stage_1_lobby", "ro_load_stage_1_lobby", "ro_load_stage_1"},
    {2, "ro_stage_2_lobby", "ro_load_stage_2_lobby", "ro_load_stage_2"},
    {3, "", "", "ro_load_stage_3"},
};

// Play rooms outside the regions. The skill room belongs to the first camp and is left through its loading room.
constexpr std::pair<std::string_view, std::string_view> other_play_rooms[] = {{"ro_skill", "ro_load_stage_1_lobby"}};

// Where the first plain exit of another room into `room` puts the hero: a horizontal exit keeps the height of
// the floor he leaves from, a vertical one the x he crosses it at (its middle here). Loading exits walk him
// in from outside the view, so they are passed over; a room with no plain exit into it keeps the start-up point.
std::optional<FirstTrip::Point> arrival_in(const RoomSet& rooms, const std::string& room,
                                           const platform::KindRegistry& kinds) {
    const CheckedKinds checked(kinds);
    for (const auto& [name, data] : rooms) {
        if (name == room) continue;
        const RoomShapes shapes(data, checked);
        for (const Placed* exit : shapes.exits) {
            if (exit->text("target_r") != room) continue;
            const double middle = (exit->box.x1 + exit->box.x2) / 2;
            if (exit->kind == checked.exit_x) {
                const auto x = exit->number("target_x");
                const auto floor = shapes.floor_at_or_below(middle, exit->box.y2);
                if (x && floor) return FirstTrip::Point{*x, *floor};
            } else if (exit->kind == checked.exit_y) {
                if (const auto y = exit->number("target_y")) return FirstTrip::Point{middle, *y};
            }
        }
    }
    return std::nullopt;
}

}  // namespace

std::string room_unavailable(const std::string& rooms_dir, const std::string& room) {
    const std::string file = room + ".json";
    // The name comes from the command line: only a plain file name of the rooms folder is looked for.
    const std::filesystem::path path = std::filesystem::path(rooms_dir) / file;
    std::error_code ec;
    if (room == "order" || !platform::is_plain_file_name(file) || !std::filesystem::is_regular_file(path, ec))
        return "no room named " + room;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::string why;
    if (!in || !platform::parse_tiled_room(room, text.str(), &why)) return "the room " + room + " cannot be read: " + why;
    return "";
}

std::string loading_room_into(const std::string& room) {
    for (const auto& [name, loading] : other_play_rooms)
        if (room == name) return std::string(loading);
    const int region = room_region(room);
    for (const RegionLoading& r : region_loading)
        if (r.region == region) return std::string(room == r.camp ? r.into_camp : r.into_areas);
    return "";
}

std::optional<FirstTrip> plan_first_trip(const std::string& rooms_dir, const std::string& room,
                                         const platform::KindRegistry& kinds, std::string& error) {
    error = room_unavailable(rooms_dir, room);
    if (!error.empty()) return std::nullopt;
    std::vector<RoomProblem> unreadable;  // another room's broken map is reported when the game enters it
    const RoomSet rooms = load_room_set(rooms_dir, unreadable);
    FirstTrip trip;
    trip.room = room;
    trip.loading_room = loading_room_into(room);
    if (trip.plays()) trip.arrival = arrival_in(rooms, room, kinds);
    return trip;
}

}  // namespace game
