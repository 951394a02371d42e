/*
 * Reads the room table from JSON, checks it row by row, and draws one region from it together with
 * icon positions fixed in the code. Rows and region facts hold pointers to members of Globals
 * instead of values, so each drawing looks up the progress afresh. load_map_area_table fills the
 * shared slot that map_areas reads, and so has to run before a map is drawn. The map object adds
 * only the region number, the blink of the hero's room and a delayed check for full exploration.
 */
#include "menus/exploration_map.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/data_table.hpp"
#include "core/draw_text_outline.hpp"
#include "core/draw_text_sprites.hpp"
#include "core/draw_text_state.hpp"
#include "core/effects_support.hpp"
#include "core/helpers_math.hpp"
#include "core/translation.hpp"
#include "menus/chapters_window.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

using platform::Color;

using data::Json;
using data::RowFault;

// The globals a row may name as its visit record.
#define MAP_AREA_FLAG(kind, name, value) {#name, &Globals::name},
// Pairs the name a row writes with the member it stands for. The region lists expand through the
// macro, so an area added to them can be named in the JSON without a change here.
const std::pair<std::string_view, double Globals::*> area_flags[] = {
    {"map_s1_lobby", &Globals::map_s1_lobby},
    {"map_s1_boss", &Globals::map_s1_boss},
    {"map_s2_lobby", &Globals::map_s2_lobby},
    GLOBALS_REGION_1_AREAS(MAP_AREA_FLAG) GLOBALS_REGION_2_AREAS(MAP_AREA_FLAG)};
#undef MAP_AREA_FLAG

const std::pair<std::string_view, AreaLook> area_looks[] = {
    {"plain", AreaLook::plain},
    {"camp", AreaLook::camp},
    {"portal", AreaLook::portal},
    {"boss", AreaLook::boss},
};

// A third region needs more than this number: region_facts and map_counters have their own limit
// of 2, and the regions array and the two region_of functions need its data.
constexpr int region_count = 2;

// A fault in any row gives up the whole table, so the map never works with half of its rooms.
std::optional<std::vector<MapArea>> read_table(const Json& file, const std::string& path, std::string& error) {
    std::vector<MapArea> areas;
    const bool ok = data::read_rows(file, "areas", path, error, [&](const Json& row) {
        data::only_keys(row, {"region", "room", "flag", "x1", "y1", "x2", "y2", "look", "hidden"});
        MapArea a;
        a.region = data::whole(row, "region", 1);
        if (a.region > region_count) throw RowFault{"region " + std::to_string(a.region) + " is no region of the map"};
        a.room = data::text(row, "room");
        const std::string flag = data::text(row, "flag");
        a.flag = data::named(area_flags, flag, "flag");
        a.x1 = data::number(row, "x1");
        a.y1 = data::number(row, "y1");
        a.x2 = data::number(row, "x2");
        a.y2 = data::number(row, "y2");
        // Equal edges are refused as well, so every room has a width and a height above zero.
        if (!(a.x1 < a.x2)) throw RowFault{"x1 is not left of x2"};
        if (!(a.y1 < a.y2)) throw RowFault{"y1 is not above y2"};
        a.look = data::named(area_looks, data::text(row, "look"), "look");
        a.hidden = data::flag(row, "hidden");
        // Rooms and flags must each be unique: two rows for one room would both blink when the
        // hero stands there, and two rows with one flag would count as visited together.
        for (const MapArea& o : areas) {
            if (o.room == a.room) throw RowFault{"room " + a.room + " has a row already"};
            if (o.flag == a.flag) throw RowFault{"flag " + flag + " has a row already"};
        }
        // File order is kept and becomes the drawing order, so where rooms overlap the later row
        // covers the earlier one.
        areas.push_back(std::move(a));
    });
    if (!ok) return std::nullopt;
    return areas;
}

// The table object is made on the first call, and loading and reading share that one object.
data::TableSlot<std::vector<MapArea>>& slot() {
    static data::TableSlot<std::vector<MapArea>> table("menus/exploration_map.json", read_table);
    return table;
}

struct RegionFacts {
    std::string_view name;  // source text
    double Globals::*visited;
    double Globals::*total;
};
constexpr RegionFacts regions[] = {
    {"Arredores de Raveze", &Globals::map_s1_on, &Globals::map_s1_total},
    {"Floresta de Ruzozu", &Globals::map_s2_on, &Globals::map_s2_total},
};
// Regions count from 1 and the array from 0. Any other number, such as the 0 a new map starts
// with, gives null, which callers must check.
const RegionFacts* region_facts(int region) {
    return region >= 1 && region <= 2 ? &regions[static_cast<std::size_t>(region - 1)] : nullptr;
}

// The entry is also the index into the matching array of Globals; x and y are offsets from the
// map's origin, like the room corners.
struct IconAt {
    int entry;  // gate or portal number
    double x, y;
};
constexpr IconAt gate_icons[] = {
    {1, 225, 93},  {2, 649, 126}, {3, 121, 211}, {4, 372, 93},  {5, 343, 152}, {6, 757, 93},  {7, 394, 180},
    {8, 322, 231}, {9, 291, 312}, {10, 712, 271}, {11, 521, 131}, {12, 572, 211}, {13, 391, 291},
};
// Portal 1 is absent because on_draw shows it with the camp icon instead.
constexpr IconAt portal_icons[] = {
    {2, 100, 285}, {3, 460, 207}, {4, 600, 86}, {5, 280, 146},
    {6, 743, 126}, {7, 220, 186}, {8, 480, 287}, {9, 200, 327},
};
// Gates 1 to 7 belong to region 1 and 8 to 13 to region 2; portals split after 5. An icon added
// out of this numbering would land on the wrong region's map.
constexpr int region_of_gate(int gate) { return gate <= 7 ? 1 : 2; }
constexpr int region_of_portal(int portal) { return portal <= 5 ? 1 : 2; }
constexpr double boss_icon_x = 757, boss_icon_y = 90;
constexpr double camp_icon_x = 34, camp_icon_y = 83;

constexpr Color title_outline = platform::make_color_rgb(58, 58, 58);
constexpr Color counter_outline = platform::make_color_rgb(13, 42, 73);
constexpr double title_dx = 26, title_dy = 18;
constexpr double collectable_y = 14, counter_y = 22;
constexpr double collectable_x[] = {435, 563, 690};
constexpr double counter_x[] = {500, 630, 760};
constexpr double areas_alpha = 0.8;
constexpr double pulse_low = 0.5, pulse_period = 0.8;

bool visited(const MapArea& a) { return global.*a.flag == 1; }

// The progress counts are doubles, and printing them directly would show 3 as 3.000000.
std::string whole(double v) { return std::to_string(static_cast<long long>(std::llround(v))); }

// A stub: no achievements service exists yet, so a fully explored region sets nothing.
void award_full_exploration(int) {}

}  // namespace

std::span<const MapArea> map_areas() { return slot().get(); }

// Parses without touching the shared slot, so the map's loaded table stays as it is.
std::optional<std::vector<MapArea>> parse_map_area_table(std::string_view json_text, const std::string& path,
                                                         std::string& error) {
    std::optional<Json> j = data::parse_json(json_text, path, error);
    return j ? read_table(*j, path, error) : std::nullopt;
}

bool load_map_area_table(const std::string& data_dir, std::string& error) { return slot().load(data_dir, error); }

Color map_area_colour(const MapArea& a, std::string_view current_room, Color here) {
    // The hero's room is tested first, so the blink wins over every look, the camp's green
    // included.
    if (a.room == current_room) return here;
    switch (a.look) {
        case AreaLook::camp: return map_colour::camp;
        case AreaLook::plain: return visited(a) ? map_colour::visited : map_colour::unvisited;
        case AreaLook::portal: return visited(a) ? map_colour::portal : map_colour::unvisited;
        case AreaLook::boss: return visited(a) ? map_colour::visited : map_colour::boss;
    }
    return map_colour::unvisited;
}

// Only the flag decides: a hidden room stays undrawn even with the hero in it until its flag is 1.
bool map_area_shown(const MapArea& a) { return !a.hidden || visited(a); }

int map_completion_percent(int region) {
    const RegionFacts* r = region_facts(region);
    if (!r || global.*r->total <= 0) return 0;
    // Multiplying before dividing keeps whole results exact: 100 x 7 / 25 is 28, while 7 / 25 x
    // 100 can land just above 28 and round up to 29. Rounding up also lets 199 of 200 show as
    // 100%.
    return static_cast<int>(std::ceil(100 * (global.*r->visited) / (global.*r->total)));
}

// Unlike region_facts, an unknown region is clamped: 0 reads region 1 and 5 reads region 2. The
// order of the three entries must match the frames and columns on_draw uses.
std::array<MapCounter, 3> map_counters(int region) {
    const auto r = static_cast<std::size_t>(std::clamp(region, 1, 2));
    return {{{global.cristal_gate_cont[r], global.map_cristal_gate[r]},
             {global.map_item_cont[r], global.map_s1_item[r]},
             {global.boneco_treino_cont[r], global.map_boneco_treino[r]}}};
}

// ---------------------------------------------------------------- the map object

void ob_menu_mapa::on_create() {
    // Inside the save portal's region map, map_id is left for the creator to set; while it stays
    // 0, on_draw shows nothing.
    if (!world().exists<ob_portalmap_menu_regiao_map>()) map_id = static_cast<int>(global.map_stage);
    c_map_on = map_colour::here_1;
    set_timer(timer_blink, blink_frames);
    set_timer(timer_achievement, achievement_frames);
}

// on_alarm restarts the blink by itself, so this matters only when the timer has stopped some
// other way.
void ob_menu_mapa::on_step() {
    if (!timer_running(timer_blink)) set_timer(timer_blink, blink_frames);
}

// The blink swaps its two colours every 10 frames and sets itself again; the exploration check is
// not set again, so it runs once per opened map.
void ob_menu_mapa::on_alarm(int n) {
    if (n == timer_blink) {
        c_map_on = c_map_on == map_colour::here_1 ? map_colour::here_2 : map_colour::here_1;
        set_timer(timer_blink, blink_frames);
    } else if (n == timer_achievement) {
        // Both regions, whichever the map shows.
        if (global.map_s1_on >= global.map_s1_total) award_full_exploration(1);
        if (global.map_s2_on >= global.map_s2_total) award_full_exploration(2);
    }
}

void ob_menu_mapa::on_draw() {
    const RegionFacts* facts = region_facts(map_id);
    // Leaves before any drawing state is changed.
    if (!facts) return;
    const double ox = x, oy = y;
    draw_set_halign(platform::HAlign::left);
    draw_set_font(global.font_large);
    draw_text_outline(ox + title_dx, oy + title_dy,
                      text(std::string(facts->name)) + "   " + std::to_string(map_completion_percent(map_id)) + "%",
                      platform::c_white, title_outline, 1);

    const std::array<MapCounter, 3> counters = map_counters(map_id);
    const platform::SpriteId collectables = fx::sprite("sp_menu_hero_coletaveis");
    draw_set_font(global.font_medium);
    draw_set_halign(platform::HAlign::center);
    for (std::size_t i = 0; i < counters.size(); ++i) {
        draw_sprite_ext(collectables, static_cast<double>(i), ox + collectable_x[i], oy + collectable_y, 1, 1, 0,
                        platform::c_white, 1);
        draw_text_outline(ox + counter_x[i], oy + counter_y,
                          whole(counters[i].done) + " / " + whole(counters[i].total), platform::c_white,
                          counter_outline, 1);
    }
    draw_set_halign(platform::HAlign::left);

    const std::string& room = world().room();
    // Applies to the room rectangles; the icons below pass an opacity of their own.
    draw_set_alpha(areas_alpha);
    for (const MapArea& a : map_areas()) {
        if (a.region != map_id || !map_area_shown(a)) continue;
        draw_rectangle_outiline(ox + a.x1, oy + a.y1, ox + a.x2, oy + a.y2, map_area_colour(a, room, c_map_on),
                                map_colour::outline);
    }

    // One value serves the gates and the boss icon, so they pulse in step.
    const double pulse = wave(1, pulse_low, pulse_period, 0);
    const platform::SpriteId gate = fx::sprite("sp_map_cristal_icon");
    for (const IconAt& g : gate_icons)
        if (region_of_gate(g.entry) == map_id && global.cristal_gate[static_cast<std::size_t>(g.entry)] == 0)
            draw_sprite_ext(gate, 0, ox + g.x, oy + g.y, 1, 1, 0, platform::c_white, pulse);
    // The boss icon depends on the region alone, not on any progress.
    if (map_id == 1)
        draw_sprite_ext(fx::sprite("sp_menubag_boss_icon"), 0, ox + boss_icon_x, oy + boss_icon_y, 1, 1, 0,
                        platform::c_white, pulse);

    if (map_id == 1 && global.map_portalsave[1] == 1)
        draw_sprite_ext(fx::sprite("sp_map_camp_icon"), 1, ox + camp_icon_x, oy + camp_icon_y, 1, 1, 0,
                        platform::c_white, 1);
    const platform::SpriteId portal = fx::sprite("sp_portalmap_icon");
    for (const IconAt& p : portal_icons)
        if (region_of_portal(p.entry) == map_id && global.map_portalsave[static_cast<std::size_t>(p.entry)] == 1)
            draw_sprite_ext(portal, 1, ox + p.x, oy + p.y, 1, 1, 0, platform::c_white, 1);
    draw_set_alpha(1);  // the map leaves the opacity at 1
}

void register_exploration_map_kinds(platform::KindRegistry& reg) { reg.add<ob_menu_mapa, ob_render>("ob_menu_mapa"); }

}  // namespace game
