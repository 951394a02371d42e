#pragma once
// The exploration map: one region as a plan of coloured rooms, its completion and three counters (crystal
// gates broken, chests opened, crystal training dummies broken), with icons for the gates still standing and
// the save portals discovered. The bag's map tab and the save portal's region map show it. It only reads the
// world progress, so every opening shows the progress as it is.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/base_kinds.hpp"
#include "core/globals.hpp"
#include "platform/gfx/renderer.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

enum class AreaLook {
    plain,   // grey until visited, then teal
    camp,    // always green
    portal,  // grey until visited, then yellow
    boss,    // pink until visited, then teal
};

// One row of data/menus/exploration_map.json.
struct MapArea {
    int region = 0;
    std::string room;
    double Globals::*flag = nullptr;  // the visit record, named in the row through a fixed table
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // corners, offsets from the map's origin
    AreaLook look = AreaLook::plain;
    bool hidden = false;  // not drawn until visited
};

namespace map_colour {
inline constexpr platform::Color outline = platform::make_color_rgb(78, 78, 78);
inline constexpr platform::Color here_1 = platform::make_color_rgb(27, 241, 244);
inline constexpr platform::Color here_2 = platform::make_color_rgb(145, 220, 242);
inline constexpr platform::Color visited = platform::make_color_rgb(0, 158, 184);
inline constexpr platform::Color camp = platform::make_color_rgb(177, 237, 17);
inline constexpr platform::Color unvisited = platform::make_color_rgb(219, 217, 213);
inline constexpr platform::Color boss = platform::make_color_rgb(255, 95, 152);
inline constexpr platform::Color portal = platform::make_color_rgb(239, 237, 37);
}  // namespace map_colour

// Every room of both regions, region 1 first, in drawing order.
std::span<const MapArea> map_areas();
// The areas' table from its text; nothing, with "<path>: areas row N: <why>" in `error`, on the first fault.
std::optional<std::vector<MapArea>> parse_map_area_table(std::string_view json_text, const std::string& path,
                                                         std::string& error);
// Reads <data_dir>/menus/exploration_map.json once, at start; false with the fault in `error`.
bool load_map_area_table(const std::string& data_dir, std::string& error);
// The area's colour now; `here` is the blinking colour used when the hero stands in its room.
platform::Color map_area_colour(const MapArea& area, std::string_view current_room, platform::Color here);
// False for a hidden area not yet visited.
bool map_area_shown(const MapArea& area);
// 100 x visited / total, rounded up; 0 for a region without rooms.
int map_completion_percent(int region);

struct MapCounter {
    double done, total;
};
// Gates broken, chests opened and crystal training dummies broken in the region, each out of its total.
std::array<MapCounter, 3> map_counters(int region);

#define OB_MENU_MAPA_FIELDS(F) F(int, map_id, 0)
class ob_menu_mapa : public ob_render {
public:
    static constexpr int timer_blink = 0;
    static constexpr int timer_achievement = 1;
    static constexpr int blink_frames = 10;
    static constexpr int achievement_frames = 30;
    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_draw() override;
    GAME_FIELDS(ob_menu_mapa, ob_render, OB_MENU_MAPA_FIELDS)

    platform::Color c_map_on = map_colour::here_1;
};

void register_exploration_map_kinds(platform::KindRegistry& reg);

}  // namespace game
