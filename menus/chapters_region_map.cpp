// The region map of the chapters window: the world's exploration map, a marker on every discovered save portal
// and the cursor that walks the markers by the region's rule.
#include <algorithm>
#include <array>
#include <span>

#include "core/draw_text.hpp"
#include "core/draw_text_outline.hpp"
#include "core/draw_text_sprites.hpp"
#include "core/draw_text_state.hpp"
#include "core/effects.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/input_hints.hpp"
#include "core/translation.hpp"
#include "menus/chapters_window.hpp"
#include "menus/exploration_map.hpp"
#include "menus/menu_cursor.hpp"
#include "menus/menu_layers.hpp"
#include "platform/runtime/world.hpp"
#include "story/cutscene_kit.hpp"
#include "world/portal.hpp"
#include "world/portal_table.hpp"

namespace game {
namespace {

using platform::Instance;
using platform::World;

constexpr double map_dx = 100, map_dy = 77;
constexpr double close_dx = 12, close_dy = 4;
constexpr double cursor_half = 20;
constexpr platform::Color title_outline = platform::make_color_rgb(78, 85, 91);
constexpr double title_dx = 108, title_dy = 10;
constexpr platform::Color hint_colour = platform::make_color_rgb(104, 104, 104);
constexpr double hint_dy = 542, hint_confirm_x = 715, hint_back_x = 829, hint_text_dx = 30;

// The portals of each region's cursor positions, left to right.
enum class CursorRule {
    skips,   // an undiscovered position passes the cursor on, and beyond the last back to the first
    sticks,  // an undiscovered position leaves the cursor on the marker it stood on
    fixed,   // the cursor stays on the one marker
};
// One region's walk: portals lists the portal numbers in cursor order, padded with 0, and
// positions counts the real ones.
struct RegionCursor {
    std::array<int, 5> portals;
    int positions;
    double max;  // the highest position the input reaches
    CursorRule rule;
};
// Region n is row n - 1. In the first row max equals positions, so the input can reach 5, one past
// the last portal, which the skips rule turns back into 0. In the second, max 3 is the last
// portal's own index. In the third the position has no effect, as the rule is fixed.
constexpr RegionCursor region_cursors[] = {
    {{1, 2, 5, 3, 4}, 5, 5, CursorRule::skips},
    {{6, 7, 8, 9, 0}, 4, 3, CursorRule::sticks},
    {{10, 0, 0, 0, 0}, 1, 4, CursorRule::fixed},
};
// Null for a region without a row; the callers then leave the cursor alone.
const RegionCursor* region_cursor(int region) {
    return region >= 1 && region <= 3 ? &region_cursors[static_cast<std::size_t>(region - 1)] : nullptr;
}

// The range test comes before the index, so the padding 0 and numbers past portal_count read as
// undiscovered instead of reaching into the table.
bool portal_discovered(int portal) {
    return portal >= 1 && portal <= portal_count && global.map_portalsave[static_cast<std::size_t>(portal)] == 1;
}

// Null when the portal has no marker, which is the case for undiscovered ones, since build makes
// none for them.
ob_portalmap_regiao_portais* marker_of(World& w, int portal) {
    ob_portalmap_regiao_portais* found = nullptr;
    w.for_each<ob_portalmap_regiao_portais>([&](ob_portalmap_regiao_portais& m) {
        if (m.portal == portal) found = &m;
    });
    return found;
}

// Looks at every marker, so that one pending press holds back all the others, not just its own.
bool marker_pending() {
    bool pending = false;
    World::current().for_each<ob_portalmap_regiao_portais>(
        [&](ob_portalmap_regiao_portais& m) { pending = pending || m.pending(); });
    return pending;
}

}  // namespace

// Applies the region's rule to a position the input has already moved, and returns the position to
// keep with the portal whose marker the cursor should stand on. It touches no global state:
// at_portal is where the cursor stands now, and the discovery test is passed in.
RegionCursorStep region_cursor_step(int region, double position, int at_portal, bool (*discovered)(int)) {
    const RegionCursor* c = region_cursor(region);
    if (!c) return {position, at_portal};
    switch (c->rule) {
        case CursorRule::fixed: return {position, c->portals[0]};
        case CursorRule::sticks: {
            // The position moves on even when the marker does not. In region 2 with portal 8
            // undiscovered, going right from portal 7 gives position 2 and leaves the cursor on 7;
            // one more step right gives position 3 and portal 9.
            const int portal = c->portals[static_cast<std::size_t>(std::clamp(position, 0.0, c->max))];
            return {position, discovered(portal) ? portal : at_portal};
        }
        case CursorRule::skips: {
            // Turns the one-past-the-end position into the first. The position must not be
            // negative here, as it is used as an index without a clamp.
            if (position >= c->positions) position = 0;
            const int portal = c->portals[static_cast<std::size_t>(position)];
            if (discovered(portal)) return {position, portal};
            // Moving on by one and returning, rather than looping, means that a region with
            // nothing discovered cannot hang the frame. In region 1 with portals 2 and 5
            // undiscovered, position 1 becomes 2, then 3, where portal 3 is found; meanwhile the
            // cursor waits on its old marker.
            return {position + 1, at_portal};  // one position a frame
        }
    }
    return {position, at_portal};
}

// For a region without a row the limit is 0, so the input has no range to move in.
double region_cursor_max(int region) {
    const RegionCursor* c = region_cursor(region);
    return c ? c->max : 0;
}

// ---------------------------------------------------------------- region map window

ob_portalmap_menu_regiao_map::ob_portalmap_menu_regiao_map()
    : menu_window(Opening{Stack::over, menu_layer::top, false, build_frames, false}) {}

// The window starts at zero size; on_step grows it to full size.
void ob_portalmap_menu_regiao_map::on_create() {
    menu_window::on_create();
    scala = 0;
    image_xscale = image_yscale = scala;
}

// Makes the map picture, the close button, a marker for each discovered portal of this region, and
// then the cursor. The cursor comes last because it starts on a marker that must already exist.
void ob_portalmap_menu_regiao_map::build() {
    World& w = world();
    w.create_depth<ob_menu_mapa>(x + map_dx, y + map_dy, depth - 1,
                                 [&](Instance& i) { static_cast<ob_menu_mapa&>(i).map_id = map_id; });
    make_title_close_button(*this, close_dx, close_dy);
    for (const PortalRow& row : portal_rows()) {
        if (row.region != map_id || !portal_discovered(row.portal)) continue;
        // Worked out once here from the present stage and room, then carried by the marker until
        // it is pressed.
        const std::string loading = portal_loading_room(row, global.map_stage, w.room());
        w.create_depth<ob_portalmap_regiao_portais>(x + row.marker_x, y + row.marker_y, depth - 2, [&](Instance& i) {
            auto& m = static_cast<ob_portalmap_regiao_portais&>(i);
            m.janela = id();
            m.needs_cursor_id = 2;
            m.portal = row.portal;
            m.portal_room = std::string(row.room);
            m.portal_load_room = loading;
            m.portal_x = row.arrival_x;
            m.portal_y = row.arrival_y;
        });
    }
    const RegionCursor* c = region_cursor(map_id);
    // Null when the region's first portal is undiscovered. The cursor then starts at the window's
    // own position, and move_cursor brings it to a marker as soon as the rule yields a discovered
    // portal.
    const ob_portalmap_regiao_portais* first = c ? marker_of(w, c->portals[0]) : nullptr;
    sc_cursor_create(first ? first->x : x, first ? first->y : y, depth - 3, cursor_half, cursor_half, id());
    cursor_posx = 0;
}

void ob_portalmap_menu_regiao_map::unbuild() {
    World& w = world();
    // Destroys by kind, so every ob_menu_mapa in the world goes, not only the one this window
    // made.
    w.destroy_all(platform::kind<ob_menu_mapa>());
}

void ob_portalmap_menu_regiao_map::on_step() {
    menu_window::on_step();
    // While open, the scale rises by grow_step a frame and stops at 1. While closing, the width
    // follows the height, so the window keeps its proportions whatever changes image_yscale.
    if (fechar == 0) {
        scala = std::min(1.0, scala + grow_step);
        image_xscale = image_yscale = scala;
    } else {
        image_xscale = image_yscale;
    }
    if (fechar != 0 || texto != 1) return;
    // Cancel ends the step here, so the cursor does not move in the frame that asks for the close.
    if (global.b_hud_cancel != 0) return request_close();
    move_cursor();
}

// The order matters: input moves the position, the marker under the cursor is found, the rule
// decides, and only then is the cursor placed.
void ob_portalmap_menu_regiao_map::move_cursor() {
    World& w = world();
    ob_cursor* cursor = cursor_of(id());
    if (!cursor) return;
    sc_cursor_mov_x(cursor_posx, 0, region_cursor_max(map_id));
    int at = 0;
    w.for_each<ob_portalmap_regiao_portais>([&](ob_portalmap_regiao_portais& m) {
        // Exact comparison works because the cursor's coordinates are copied from a marker, never
        // computed. If none matches, at stays 0, meaning the cursor is on no marker.
        if (at == 0 && cursor->x == m.x && cursor->y == m.y) at = m.portal;
    });
    const RegionCursorStep step = region_cursor_step(map_id, cursor_posx, at, portal_discovered);
    cursor_posx = step.position;
    // A portal without a marker, 0 included, leaves the cursor where it is.
    if (const ob_portalmap_regiao_portais* m = marker_of(w, step.portal)) {
        cursor->x = m->x;
        cursor->y = m->y;
    }
}

void ob_portalmap_menu_regiao_map::on_draw() {
    draw_self();
    if (texto != 1) return;
    draw_set_halign(platform::HAlign::left);
    draw_set_font(global.font_large);
    draw_text_outline(x + title_dx, y + title_dy, text(title), platform::c_white, title_outline, 2);
    // The button hints are drawn for gamepad and keyboard only; other layouts show just the title.
    if (global.mostrar_botoes != layout_gamepad && global.mostrar_botoes != layout_keyboard) return;
    const bool pad = global.mostrar_botoes == layout_gamepad;
    draw_set_font(global.font_small);
    const struct {
        double x;
        HintAction action;
        const char* label;
    } hints[] = {{hint_confirm_x, HintAction::confirm, "Selecionar"}, {hint_back_x, HintAction::cancel, "Voltar"}};
    for (const auto& h : hints) {
        const PadHint p = pad_hint(h.action);
        draw_sprite_ext(fx::sprite(pad ? p.sprite : "sp_keybord_botao_icon"),
                        pad ? p.frame : keyboard_hint_frame(h.action), x + h.x, y + hint_dy, 1, 1, 0,
                        platform::c_white, image_alpha);
        draw_set_colour(hint_colour);
        draw_text(x + h.x + hint_text_dx, y + hint_dy, text(h.label));
    }
}

// ---------------------------------------------------------------- markers

void ob_portalmap_regiao_portais::on_create() {
    menu_button::on_create();
    sprite_index = fx::sprite("sp_portalmap_icon");
    set_timer(timer_ring, ring_first);
}

// The ring timer arms itself again each time it fires: first after ring_first, then every
// ring_every. The base class sees every alarm before the filter, so its own timers keep working.
void ob_portalmap_regiao_portais::on_alarm(int n) {
    menu_button::on_alarm(n);
    if (n != timer_ring) return;
    sc_effect_ring(*this);
    set_timer(timer_ring, ring_every);
}

// The marker of the room the hero stands in takes no press and says nothing.
bool ob_portalmap_regiao_portais::accepts_press() const {
    return world().room() != portal_room && !marker_pending();
}

// The cutscene starts before the close is requested because the chapters window checks
// global.cutscene as it closes, to decide whether to restore the menu layer and the camera. The
// region map needs no close of its own, as the chapters window's unbuild asks for it.
void ob_portalmap_regiao_portais::act() {
    World& w = world();
    sc_hero_teleport(portal_room, portal_load_room, portal_x, portal_y);
    // The journey closes the window it starts from: its end gives play back.
    sc_cutscene_start_from_layer(menu_layer::play);
    w.for_each<ob_menu_portalsave_janela>([](ob_menu_portalsave_janela& c) { c.request_close(); });
    if (auto* portal = w.first<ob_portal_save>()) portal->depart();
}

}  // namespace game
