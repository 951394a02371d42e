/*
 * Draws the map of one region from constant tables: room rectangles, gate, portal, camp and boss
 * icons, a completion percentage and three counters. The tables hold only layout and pointers to
 * members of global, so visits and totals are read afresh at each draw. on_create chooses the
 * region and starts the timers, on_alarm flips the colour that marks the current room, and on_draw
 * puts it all together. Positions are offsets from the map object's x and y.
 */
#include "world/exploration_map.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/draw_text_outline.hpp"
#include "core/draw_text_sprites.hpp"
#include "core/draw_text_state.hpp"
#include "core/effects_support.hpp"
#include "core/helpers_math.hpp"
#include "core/translation.hpp"
#include "platform/runtime/world.hpp"
#include "world/chapters_window.hpp"

namespace game {
namespace {

using platform::Color;

// A row gives region, room name, visited flag, left, top, right and bottom, look, and whether the
// area stays hidden until visited. The name must equal world().room() for the current room to
// light up. Neighbours leave a narrow gap: ro_stage_1 ends at x 141 and ro_stage_1_2 starts at
// 143.
constexpr MapArea areas[] = {
    {1, "ro_stage_1_lobby", &Globals::map_s1_lobby, 23, 83, 81, 121, AreaLook::camp, false},
    {1, "ro_stage_1", &Globals::map_s1_a1, 83, 83, 141, 121, AreaLook::plain, false},
    {1, "ro_stage_1_2", &Globals::map_s1_a2, 143, 83, 221, 121, AreaLook::plain, false},
    {1, "ro_stage_1_3", &Globals::map_s1_a3, 223, 83, 281, 241, AreaLook::plain, false},
    {1, "ro_stage_1_4", &Globals::map_s1_a4, 323, 143, 381, 181, AreaLook::plain, false},
    {1, "ro_stage_1_5", &Globals::map_s1_a5, 283, 83, 341, 121, AreaLook::plain, false},
    {1, "ro_stage_1_6", &Globals::map_s1_a6, 183, 142, 221, 181, AreaLook::plain, true},
    {1, "ro_stage_1_7", &Globals::map_s1_a7, 343, 83, 421, 121, AreaLook::plain, false},
    {1, "ro_stage_1_8", &Globals::map_s1_a8, 423, 83, 501, 121, AreaLook::plain, false},
    {1, "ro_stage_1_9", &Globals::map_s1_a9, 503, 83, 601, 161, AreaLook::plain, false},
    {1, "ro_stage_1_10", &Globals::map_s1_a10, 163, 203, 221, 241, AreaLook::plain, false},
    {1, "ro_stage_1_11", &Globals::map_s1_a11, 103, 203, 161, 241, AreaLook::plain, false},
    {1, "ro_stage_1_12", &Globals::map_s1_a12, 283, 203, 381, 241, AreaLook::plain, false},
    {1, "ro_stage_1_13", &Globals::map_s1_a13, 383, 163, 461, 261, AreaLook::plain, false},
    {1, "ro_stage_1_14", &Globals::map_s1_a14, 63, 203, 101, 322, AreaLook::plain, false},
    {1, "ro_stage_1_15", &Globals::map_s1_a15, 463, 163, 501, 201, AreaLook::plain, true},
    {1, "ro_stage_1_16", &Globals::map_s1_a16, 103, 283, 141, 322, AreaLook::portal, false},
    {1, "ro_stage_1_17", &Globals::map_s1_a17, 603, 123, 701, 161, AreaLook::plain, false},
    {1, "ro_stage_1_18", &Globals::map_s1_a18, 643, 83, 701, 121, AreaLook::plain, false},
    {1, "ro_stage_1_19", &Globals::map_s1_a19, 603, 83, 641, 121, AreaLook::portal, false},
    {1, "ro_stage_1_20", &Globals::map_s1_a20, 463, 203, 501, 241, AreaLook::portal, false},
    {1, "ro_stage_1_21", &Globals::map_s1_a21, 463, 123, 501, 161, AreaLook::plain, true},
    {1, "ro_stage_1_22", &Globals::map_s1_a22, 283, 143, 321, 181, AreaLook::portal, false},
    {1, "ro_stage_1_boss", &Globals::map_s1_boss, 703, 83, 801, 161, AreaLook::boss, false},
    {2, "ro_stage_2_lobby", &Globals::map_s2_lobby, 723, 123, 802, 162, AreaLook::camp, false},
    {2, "ro_stage_2", &Globals::map_s2_a1, 643, 123, 722, 182, AreaLook::plain, false},
    {2, "ro_stage_2_2", &Globals::map_s2_a2, 563, 123, 641, 162, AreaLook::plain, false},
    {2, "ro_stage_2_3", &Globals::map_s2_a3, 443, 83, 561, 262, AreaLook::plain, false},
    {2, "ro_stage_2_4", &Globals::map_s2_a4, 363, 223, 441, 262, AreaLook::plain, false},
    {2, "ro_stage_2_5", &Globals::map_s2_a5, 223, 223, 302, 262, AreaLook::plain, false},
    {2, "ro_stage_2_6", &Globals::map_s2_a6, 183, 183, 222, 262, AreaLook::plain, false},
    {2, "ro_stage_2_7", &Globals::map_s2_a7, 224, 183, 262, 221, AreaLook::portal, false},
    {2, "ro_stage_2_8", &Globals::map_s2_a8, 123, 183, 181, 221, AreaLook::plain, false},
    {2, "ro_stage_2_9", &Globals::map_s2_a9, 563, 203, 682, 362, AreaLook::plain, false},
    {2, "ro_stage_2_10", &Globals::map_s2_a10, 483, 323, 561, 362, AreaLook::plain, false},
    {2, "ro_stage_2_11", &Globals::map_s2_a11, 443, 283, 482, 362, AreaLook::plain, false},
    {2, "ro_stage_2_12", &Globals::map_s2_a12, 484, 283, 522, 321, AreaLook::portal, false},
    {2, "ro_stage_2_13", &Globals::map_s2_a13, 383, 283, 441, 321, AreaLook::plain, false},
    {2, "ro_stage_2_14", &Globals::map_s2_a14, 303, 223, 362, 262, AreaLook::plain, false},
    {2, "ro_stage_2_15", &Globals::map_s2_a15, 63, 163, 121, 242, AreaLook::boss, false},
    {2, "ro_stage_2_16", &Globals::map_s2_a16, 23, 183, 61, 222, AreaLook::plain, true},
    {2, "ro_stage_2_17", &Globals::map_s2_a17, 143, 223, 181, 322, AreaLook::plain, false},
    {2, "ro_stage_2_18", &Globals::map_s2_a18, 183, 283, 241, 322, AreaLook::plain, false},
    {2, "ro_stage_2_19", &Globals::map_s2_a19, 243, 283, 322, 362, AreaLook::plain, false},
    {2, "ro_stage_2_20", &Globals::map_s2_a20, 203, 324, 241, 362, AreaLook::portal, false},
    {2, "ro_stage_2_21", &Globals::map_s2_a21, 363, 103, 441, 142, AreaLook::plain, false},
    {2, "ro_stage_2_22", &Globals::map_s2_a22, 283, 103, 361, 162, AreaLook::plain, false},
    {2, "ro_stage_2_23", &Globals::map_s2_a23, 684, 263, 761, 302, AreaLook::plain, false},
    {2, "ro_stage_2_24", &Globals::map_s2_a24, 603, 164, 641, 201, AreaLook::plain, true},
};

// Pointers to members let the same code read either region's globals: global.*r->total is
// map_s1_total for the first row and map_s2_total for the second.
struct RegionFacts {
    std::string_view name;  // source text
    double Globals::*visited;
    double Globals::*total;
};
constexpr RegionFacts regions[] = {
    {"Arredores de Raveze", &Globals::map_s1_on, &Globals::map_s1_total},
    {"Floresta de Ruzozu", &Globals::map_s2_on, &Globals::map_s2_total},
};
// Null for a region other than 1 or 2, which the callers turn into 0 percent or an empty map.
// Region 1 is row 0, so the order of the rows matters.
const RegionFacts* region_facts(int region) {
    return region >= 1 && region <= 2 ? &regions[static_cast<std::size_t>(region - 1)] : nullptr;
}

// entry also indexes global.cristal_gate or global.map_portalsave directly, so a number used here
// must exist in that array.
struct IconAt {
    int entry;  // gate or portal number
    double x, y;
};
// Same offsets as the areas: gate 1 at 225, 93 falls inside ro_stage_1_3, whose rectangle starts
// at 223, 83.
constexpr IconAt gate_icons[] = {
    {1, 225, 93},  {2, 649, 126}, {3, 121, 211}, {4, 372, 93},  {5, 343, 152}, {6, 757, 93},  {7, 394, 180},
    {8, 322, 231}, {9, 291, 312}, {10, 712, 271}, {11, 521, 131}, {12, 572, 211}, {13, 391, 291},
};
// Starts at 2 because entry 1 of map_portalsave is shown by the camp icon in on_draw.
constexpr IconAt portal_icons[] = {
    {2, 100, 285}, {3, 460, 207}, {4, 600, 86}, {5, 280, 146},
    {6, 743, 126}, {7, 220, 186}, {8, 480, 287}, {9, 200, 327},
};
// The icon tables carry no region, so the split lies here: gates 1 to 7 are in region 1, 8 to 13
// in region 2. Renumbering gates means moving this boundary.
constexpr int region_of_gate(int gate) { return gate <= 7 ? 1 : 2; }
constexpr int region_of_portal(int portal) { return portal <= 5 ? 1 : 2; }
constexpr double boss_icon_x = 757, boss_icon_y = 90;
constexpr double camp_icon_x = 34, camp_icon_y = 83;

constexpr Color title_outline = platform::make_color_rgb(58, 58, 58);
constexpr Color counter_outline = platform::make_color_rgb(13, 42, 73);
constexpr double title_dx = 26, title_dy = 18;
constexpr double collectable_y = 14, counter_y = 22;
// One column per counter, in the order of map_counters. on_draw uses one index for the icon frame,
// both x arrays and the counter, so their lengths must agree.
constexpr double collectable_x[] = {435, 563, 690};
constexpr double counter_x[] = {500, 630, 760};
constexpr double areas_alpha = 0.8;
constexpr double pulse_low = 0.5, pulse_period = 0.8;

bool visited(const MapArea& a) { return global.*a.flag == 1; }

// The counters are shown as integers; to_string on a double would write 3 as 3.000000.
std::string whole(double v) { return std::to_string(static_cast<long long>(std::llround(v))); }

// A stub: no achievements service exists yet, so a fully explored region sets nothing.
void award_full_exploration(int) {}

}  // namespace

std::span<const MapArea> map_areas() { return areas; }

// The current room is tested first, so it takes the blinking colour whatever its look or flag. A
// camp ignores its flag, and a boss area differs from a plain one only until it is visited.
Color map_area_colour(const MapArea& a, std::string_view current_room, Color here) {
    if (a.room == current_room) return here;
    switch (a.look) {
        case AreaLook::camp: return map_colour::camp;
        case AreaLook::plain: return visited(a) ? map_colour::visited : map_colour::unvisited;
        case AreaLook::portal: return visited(a) ? map_colour::portal : map_colour::unvisited;
        case AreaLook::boss: return visited(a) ? map_colour::visited : map_colour::boss;
    }
    return map_colour::unvisited;
}

// Does not ask about the current room: a hidden area the hero stands in appears only once its flag
// is 1.
bool map_area_shown(const MapArea& a) { return !a.hidden || visited(a); }

// Rounds up, so a first visit already shows: 1 of 24 is 4.17 and gives 5. A total of 0 or less
// gives 0 instead of a division by zero.
int map_completion_percent(int region) {
    const RegionFacts* r = region_facts(region);
    if (!r || global.*r->total <= 0) return 0;
    // Multiplying before dividing matters under ceil: 100 * 7 / 25 is exactly 28, while 7 / 25 *
    // 100 lands a hair above 28 in doubles and would become 29.
    return static_cast<int>(std::ceil(100 * (global.*r->visited) / (global.*r->total)));
}

std::array<MapCounter, 3> map_counters(int region) {
    // These arrays are indexed by the region number itself, not by region - 1. The clamp sends 0
    // to region 1 and 5 to region 2, so an unknown region still reads a valid slot.
    const auto r = static_cast<std::size_t>(std::clamp(region, 1, 2));
    // The order decides which icon and column each pair gets in on_draw. map_s1_item is indexed by
    // region like the others, in spite of its name.
    return {{{global.cristal_gate_cont[r], global.map_cristal_gate[r]},
             {global.map_item_cont[r], global.map_s1_item[r]},
             {global.boneco_treino_cont[r], global.map_boneco_treino[r]}}};
}

// ---------------------------------------------------------------- the map object

void ob_menu_mapa::on_create() {
    // While an ob_portalmap_menu_regiao_map exists, map_id keeps the value it has. The stage is
    // read only here, so a later change of global.map_stage does not move a map already open.
    if (!world().exists<ob_portalmap_menu_regiao_map>()) map_id = static_cast<int>(global.map_stage);
    c_map_on = map_colour::here_1;
    set_timer(timer_blink, blink_frames);
    set_timer(timer_achievement, achievement_frames);
}

void ob_menu_mapa::on_step() {
    // on_alarm re-arms the blink itself; this acts only when the timer is found stopped, so the
    // blinking cannot stay stuck on one colour.
    if (!timer_running(timer_blink)) set_timer(timer_blink, blink_frames);
}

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
    // Leaves before any font, alignment or opacity is changed.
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
    // Meant for the rectangles; the icons below pass their own opacity to draw_sprite_ext.
    draw_set_alpha(areas_alpha);
    // The rectangles are drawn before the icons, which would otherwise be covered by them.
    for (const MapArea& a : areas) {
        if (a.region != map_id || !map_area_shown(a)) continue;
        draw_rectangle_outiline(ox + a.x1, oy + a.y1, ox + a.x2, oy + a.y2, map_area_colour(a, room, c_map_on),
                                map_colour::outline);
    }

    // Taken once per draw, so the gate icons and the boss icon pulse in step.
    const double pulse = wave(1, pulse_low, pulse_period, 0);
    const platform::SpriteId gate = fx::sprite("sp_map_cristal_icon");
    // A gate's icon shows only while its entry is 0, so it marks what is still to be done.
    for (const IconAt& g : gate_icons)
        if (region_of_gate(g.entry) == map_id && global.cristal_gate[static_cast<std::size_t>(g.entry)] == 0)
            draw_sprite_ext(gate, 0, ox + g.x, oy + g.y, 1, 1, 0, platform::c_white, pulse);
    // Tests no flag, unlike the gates: the boss icon pulses whenever region 1 is shown.
    if (map_id == 1)
        draw_sprite_ext(fx::sprite("sp_menubag_boss_icon"), 0, ox + boss_icon_x, oy + boss_icon_y, 1, 1, 0,
                        platform::c_white, pulse);

    if (map_id == 1 && global.map_portalsave[1] == 1)
        draw_sprite_ext(fx::sprite("sp_map_camp_icon"), 1, ox + camp_icon_x, oy + camp_icon_y, 1, 1, 0,
                        platform::c_white, 1);
    const platform::SpriteId portal = fx::sprite("sp_portalmap_icon");
    // The reverse of the gates: a portal's icon appears once its entry is 1, and at a steady full
    // opacity.
    for (const IconAt& p : portal_icons)
        if (region_of_portal(p.entry) == map_id && global.map_portalsave[static_cast<std::size_t>(p.entry)] == 1)
            draw_sprite_ext(portal, 1, ox + p.x, oy + p.y, 1, 1, 0, platform::c_white, 1);
    draw_set_alpha(1);  // the map leaves the opacity at 1
}

// No sprite is given, as on_draw produces the whole picture.
void register_exploration_map_kinds(platform::KindRegistry& reg) { reg.add<ob_menu_mapa, ob_render>("ob_menu_mapa"); }

}  // namespace game
