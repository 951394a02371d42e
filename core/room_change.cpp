/*
 * Starts room changes, either on request or through an exit the mover touches. The request
 * functions write the destination globals and then create the fade. Exits are recognised by kind
 * name and their targets read as named fields: plain exits call goto_room directly, while walk-out
 * exits store their targets and leave the rest to a cutscene object. Since the destination travels
 * in globals, it is written before the fade or cutscene object is created.
 */
#include "core/room_change.hpp"

#include <array>
#include <string>

#include "core/globals.hpp"
#include "core/kind_lookup.hpp"
#include "core/load_room.hpp"
#include "core/play_control_fields.hpp"
#include "platform/runtime/world.hpp"
#include "story/cutscene_kit.hpp"

namespace game {
namespace {

using platform::Instance;
using platform::World;

// Most derived first, so that an exit kind built on another is taken for itself.
struct ExitName {
    std::string_view kind;
    ExitKind exit;
};
constexpr std::array<ExitName, 3> exit_names{{
    {"ob_warp_load", ExitKind::walk_out},
    {"ob_warp_y", ExitKind::keeps_x},
    {"ob_warp", ExitKind::keeps_y},
}};

// Where the walk-out veil stands, from the view's corner.
constexpr double walk_out_dx = 200, walk_out_dy = 200;

bool plain_exits_allowed() { return global.cena[0] == 1 && global.hero_especial == 0; }

bool take_plain(Instance& mover, Instance& exit, ExitKind kind) {
    if (!plain_exits_allowed()) return false;
    // One coordinate comes from the exit and the other from the mover: with keeps_y, a mover at
    // (310, 92) and a target_x of 16 give an arrival at (16, 92). A target the exit does not
    // declare reads as 0.
    global.hero_pos_x = kind == ExitKind::keeps_y ? number_field(exit, "target_x") : mover.x;
    global.hero_pos_y = kind == ExitKind::keeps_x ? number_field(exit, "target_y") : mover.y;
    return exit.world().goto_room(text_field(exit, "target_r"));
}

bool take_walk_out(Instance& exit) {
    World& w = exit.world();
    if (global.hero_especial != 0 || w.exists<ob_cutscene_warp_load_out>()) return false;
    global.cutscene_dir = number_field(exit, "target_dir");
    global.hero_pos_x = number_field(exit, "target_x");
    global.hero_pos_y = number_field(exit, "target_y");
    global.prox_room = text_field(exit, "target_r");
    global.prox_load_room = text_field(exit, "target_load_r");
    if (!w.exists<ob_cutscene_warp_load_in>())
        w.create<ob_cutscene_warp_load_in>(w.view().x + walk_out_dx, w.view().y + walk_out_dy, "MENU");
    // Also true when the ob_cutscene_warp_load_in object was already there: repeated contact
    // rewrites the targets but makes no second object.
    return true;
}

}  // namespace

// A request during a running fade creates no second one, but its caller has already overwritten
// the destination globals.
void start_room_fade() {
    World& w = World::current();
    if (!w.exists<ob_trans_room_in>()) w.create_depth<ob_trans_room_in>(w.view().x, w.view().y, fade_in_depth);
}

// Both prox_ globals name the loading room here; the final destination waits in load_room_end.
void start_room_change_through(std::string_view loading_room, std::string_view destination) {
    global.prox_room = std::string(loading_room);
    global.prox_load_room = std::string(loading_room);
    global.load_room_end = std::string(destination);
    start_room_fade();
}

void start_room_change_direct(std::string_view destination) {
    global.prox_room = std::string(destination);
    // Cleared so that no loading room from an earlier change remains.
    global.prox_load_room.clear();
    start_room_fade();
}

// Unlike start_room_change_through, this puts the destination itself in prox_room and leaves
// load_room_end as it was.
void start_room_change_teleport(std::string_view destination, std::string_view loading_room) {
    global.prox_room = std::string(destination);
    global.prox_load_room = std::string(loading_room);
    global.teleporte_room = 1;
    start_room_fade();
}

ExitKind exit_kind_of(const Instance& exit) {
    for (const ExitName& e : exit_names)
        if (exit.is_a(kind_named(e.kind))) return e.exit;
    return ExitKind::none;
}

bool sc_warp_take(Instance& mover, Instance& exit) {
    switch (const ExitKind kind = exit_kind_of(exit)) {
        case ExitKind::keeps_y:
        case ExitKind::keeps_x: return take_plain(mover, exit, kind);
        case ExitKind::walk_out: return take_walk_out(exit);
        case ExitKind::none: return false;
    }
    return false;
}

bool sc_warp_take_touching(Instance& mover) {
    World& w = mover.world();
    // The first kind in table order with an overlapping exit decides: if that exit refuses, the
    // search ends and no other is tried.
    for (const ExitName& e : exit_names)
        if (Instance* exit = w.place_meeting(mover, mover.x, mover.y, kind_named(e.kind)))
            return sc_warp_take(mover, *exit);
    return false;
}

}  // namespace game
