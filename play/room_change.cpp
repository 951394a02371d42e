/*
 * Turns a touched exit or a requested destination into a room change. The requests check their
 * rooms before writing anything, then leave the names in `global` for the fade to dark, which
 * picks the room once the screen is dark. Plain exits skip the fade and change room at once, while
 * the loading exit fills the same globals and creates a walk-out veil.
 */
#include "play/room_change.hpp"

#include <array>
#include <cstdio>
#include <string>

#include "core/globals.hpp"
#include "platform/runtime/world.hpp"
#include "play/load_room.hpp"
#include "story/cutscene_kit.hpp"
#include "world/warps.hpp"

namespace game {
namespace {

using platform::Instance;
using platform::World;

// Most derived first, so that an exit kind built on another is taken for itself.
struct ExitOf {
    // A function, not an id, so that the table can be constexpr and the id is asked for at the
    // time of use.
    platform::KindId (*kind)();
    ExitKind exit;
};
// The first match wins. Where a mover overlaps a loading exit and a plain one,
// sc_warp_take_touching tries the loading exit alone, even if it then does not act.
constexpr std::array<ExitOf, 3> exit_kinds{{
    {platform::kind<ob_warp_load>, ExitKind::walk_out},
    {platform::kind<ob_warp_y>, ExitKind::keeps_x},
    {platform::kind<ob_warp>, ExitKind::keeps_y},
}};

// Where the walk-out veil stands, from the view's corner.
constexpr double walk_out_dx = 200, walk_out_dy = 200;

bool plain_exits_allowed() { return global.cena[0] == 1 && global.hero_especial == 0; }

// An exit whose room change was refused stays quiet for the rest of the visit: the hero may stand on it for
// many frames, and its map will not mend itself meanwhile.
// The destination, and the loading room when one is named, can be entered; else the exit is marked refused.
bool exit_leads_somewhere(room_exit& exit, std::string_view destination, std::string_view loading_room) {
    // An empty loading room is fine and means none is used.
    if (room_can_be_entered(destination) && (loading_room.empty() || room_can_be_entered(loading_room))) return true;
    exit.refused = true;
    return false;
}

bool take_plain(room_exit& exit, double arrival_x, double arrival_y) {
    if (!plain_exits_allowed() || exit.refused) return false;
    // Checked before the arrival point is written, so a refused exit leaves hero_pos_x and
    // hero_pos_y as they were.
    if (!exit_leads_somewhere(exit, exit.target_r, {})) return false;
    global.hero_pos_x = arrival_x;
    global.hero_pos_y = arrival_y;
    return exit.world().goto_room(exit.target_r);
}

bool take_walk_out(ob_warp_load& exit) {
    World& w = exit.world();
    // Unlike the plain exits this does not ask for the prologue to be done.
    if (global.hero_especial != 0 || w.exists<ob_cutscene_warp_load_out>() || exit.refused) return false;
    // Checked once, as the walk-out starts: once it is under way the rooms have been found readable.
    if (!w.exists<ob_cutscene_warp_load_in>() && !exit_leads_somewhere(exit, exit.target_r, exit.target_load_r))
        return false;
    global.cutscene_dir = exit.target_dir;
    global.hero_pos_x = exit.target_x;
    global.hero_pos_y = exit.target_y;
    global.prox_room = exit.target_r;
    global.prox_load_room = exit.target_load_r;
    // The hero may go on touching the exit while the veil runs; that must not add a second one.
    if (!w.exists<ob_cutscene_warp_load_in>())
        w.create<ob_cutscene_warp_load_in>(w.view().x + walk_out_dx, w.view().y + walk_out_dy, "MENU");
    return true;
}

}  // namespace

void abandon_room_change() {
    World& w = World::current();
    w.destroy_all(platform::kind<ob_trans_room_in>());
    // The cutscene is ended only if a walk-out was there; a bare fade has none of its own to end.
    if (w.exists<ob_cutscene_warp_load_in>()) {
        w.destroy_all(platform::kind<ob_cutscene_warp_load_in>());
        // Left at 1, it could make the play controller start a walk-in at a later room start.
        global.cutscene_warp_load = 0;
        sc_cutscene_end();
    }
}

void start_room_fade() {
    World& w = World::current();
    if (!w.exists<ob_trans_room_in>()) w.create_depth<ob_trans_room_in>(w.view().x, w.view().y, fade_in_depth);
}

// Each refused call prints its line, so a caller asking on every frame has to remember the answer,
// as exits do with `refused`.
bool room_can_be_entered(std::string_view room) {
    World& w = World::current();
    std::string fault;
    if (room.empty()) fault = "no room is named";
    else if (!w.room_readable(std::string(room))) fault = "the room " + std::string(room) + " cannot be read";
    else return true;
    std::fprintf(stderr, "room change refused: %s; play goes on in %s\n", fault.c_str(), w.room().c_str());
    return false;
}

bool start_room_change_through(std::string_view loading_room, std::string_view destination) {
    if (!room_can_be_entered(loading_room) || !room_can_be_entered(destination)) return false;
    // The fade prefers prox_load_room, so it opens the loading room; the real destination waits in
    // load_room_end.
    global.prox_room = std::string(loading_room);
    global.prox_load_room = std::string(loading_room);
    global.load_room_end = std::string(destination);
    start_room_fade();
    return true;
}

bool start_room_change_direct(std::string_view destination) {
    if (!room_can_be_entered(destination)) return false;
    global.prox_room = std::string(destination);
    // A name left over from an earlier change would win over prox_room and send the hero to that
    // loading room.
    global.prox_load_room.clear();
    start_room_fade();
    return true;
}

bool start_room_change_teleport(std::string_view destination, std::string_view loading_room) {
    if (!room_can_be_entered(destination) || (!loading_room.empty() && !room_can_be_entered(loading_room)))
        return false;
    // Unlike in start_room_change_through, prox_room holds the destination even when a loading
    // room comes first.
    global.prox_room = std::string(destination);
    global.prox_load_room = std::string(loading_room);
    global.teleporte_room = 1;
    start_room_fade();
    return true;
}

ExitKind exit_kind_of(const Instance& exit) {
    for (const ExitOf& e : exit_kinds)
        if (exit.is_a(e.kind())) return e.exit;
    return ExitKind::none;
}

bool sc_warp_take(Instance& mover, Instance& exit) {
    switch (exit_kind_of(exit)) {
        case ExitKind::keeps_y: {
            auto& e = static_cast<ob_warp&>(exit);
            // An exit with target_x 64, touched at y 300, puts the hero at (64, 300).
            return take_plain(e, e.target_x, mover.y);
        }
        case ExitKind::keeps_x: {
            auto& e = static_cast<ob_warp_y&>(exit);
            return take_plain(e, mover.x, e.target_y);
        }
        case ExitKind::walk_out: return take_walk_out(static_cast<ob_warp_load&>(exit));
        case ExitKind::none: return false;
    }
    return false;
}

bool sc_warp_take_touching(Instance& mover) {
    World& w = mover.world();
    for (const ExitOf& e : exit_kinds)
        if (Instance* exit = w.place_meeting(mover, mover.x, mover.y, e.kind()))
            return sc_warp_take(mover, *exit);
    return false;
}

}  // namespace game
