/*
 * Tests a loaded set of rooms against the game's rules and expected totals, and returns each
 * breach as a room name with a sentence. One pass over the rooms checks layers, instances and
 * exits, and along the way collects the ids, portals and arrival points it meets. The later checks
 * read those collections to find ids that clash between rooms, wrong totals per region, enemies
 * too near an arrival and camps with a broken floor, so they must run after the pass. Ground and
 * floor questions go to the shapes built for each room before any check starts.
 */
#include "tools/room_check/room_checks.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "world/named_kind.hpp"
#include "world/portal_table.hpp"
#include "world/room_shapes.hpp"
#include "world/world_facts.hpp"

namespace game {
namespace {

constexpr double walk_in_distance = 400;  // the walk-in after a loading room: 5 px a frame for 80 frames
// Both walk checks test ground and floor at points this far apart, not continuously.
constexpr double walk_in_step = 32;
constexpr double spot_drop = 256;  // a spot may stand this far above the floor it falls onto
constexpr double arena_step = 16;
// The id limits are inclusive. Enemy, event and gate ids start at 1, so a missing field, read as
// 0, is reported. Chest ids start at 0, so a chest without map_item_id counts as chest 0.
constexpr int enemy_id_max = 159;
constexpr int event_entry_max = 28;
constexpr int chest_id_max = 64;
constexpr int gate_id_max = 13;

// Every room places its instances on "Instances"; the stage rooms also carry the layers play creates the HUD and
// the menus on, and the background layers the play controller scrolls.
const char* const stage_room_layers[] = {
    "HUD", "MENU", "MENU_2", "MENU_3", "sp_parallax_frente", "sp_parallax_fundo", "sp_parallax_fundo_2",
};

// Entries of global.map_event that no placed instance names: the first boss's arena floor and the secret thorn
// passage use them by themselves.
struct ReservedEntry {
    int entry;
    const char* owner;
};
// Placing even a single instance with entry 7 or 12 is a problem, although both lie inside the
// valid range 1-28.
const ReservedEntry reserved_entries[] = {{7, "the first boss's arena floor"}, {12, "the secret thorn passage"}};

// What hurts or drowns the hero, or lets him fall: none of it stands in a camp.
const char* const hazard_kinds[] = {
    "ob_abismo", "ob_stage_2_espinhos", "ob_planta_chao", "ob_planta_chao_nevoa", "ob_stage_1_arbusto_quebra",
    "ob_cenario_espinho_passage_s1", "ob_mask_water", "ob_stage_3_pedra_rola",
};

// Default stream formatting keeps messages short: whole numbers print without decimals and others
// with up to six significant digits. Ints pass through here too.
std::string num(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

std::string at(const Placed& p) { return p.source->kind + " at (" + num(p.box.x1) + ", " + num(p.box.y1) + ")"; }

// Where the hero comes into a room: the arrival of an exit elsewhere, or a spot where code puts him.
struct Arrival {
    // For a horizontal exit y is the height of the floor the hero leaves on; for the other exits
    // and the spots it is the y given in the data.
    double x, y;
    std::string what;
};

// Uses of one id are compared by both fields: equal pairs are taken as one thing placed in several
// pieces, different pairs as a clash.
struct IdUse {
    std::string room;
    std::string what;  // kind, and for chests their content
};

// Good for one run: run() moves the problems out and leaves the collected maps filled. The rooms
// and the expectations are held by reference, so they must outlive the checker.
class Checker {
public:
    Checker(const RoomSet& rooms, const platform::KindRegistry& reg, const RoomExpectations& expect)
        : rooms_(rooms), kinds_(reg), expect_(expect) {
        // All shapes exist before the first check, because an exit looks up its destination, which
        // may come later in name order. Each is built in place in its map node and never moves, so
        // pointers into it stay valid.
        for (const auto& [name, data] : rooms) shapes_.try_emplace(name, data, kinds_);
    }

    std::vector<RoomProblem> run() {
        for (const auto& [name, room] : shapes_) {
            check_layers(room);
            for (const Placed& p : room.placed) check_placed(room, p);
            for (const Placed* e : room.exits) check_exit(room, *e);
        }
        // Spots join the arrivals before the enemy and camp checks, so those treat a spot just
        // like the arrival of an exit. A spot in an unknown room is reported by check_spots.
        for (const HeroSpot& s : expect_.spots)
            arrivals_[s.room].push_back({s.x, s.y, "the hero's spot (" + num(s.x) + ", " + num(s.y) + ")"});
        check_shared_ids();
        check_counts();
        check_spots();
        check_enemy_clearance();
        check_camps();
        // A member is not moved by a plain return, so the move is spelled out to avoid copying the
        // list.
        return std::move(problems_);
    }

private:
    const RoomSet& rooms_;
    CheckedKinds kinds_;
    const RoomExpectations& expect_;
    std::map<std::string, RoomShapes> shapes_;
    std::vector<RoomProblem> problems_;
    // Only ids within their range are entered. Rooms are visited in name order, so the first use
    // in a list belongs to the first room by name.
    std::map<int, std::vector<IdUse>> enemy_ids_, event_entries_, chest_ids_;
    // A set of rooms, so several gate pieces with the same id in one room count as one gate.
    std::map<int, std::set<std::string>> gate_rooms_;
    std::map<std::string, int> portals_;
    std::map<std::string, std::vector<Arrival>> arrivals_;  // by the room arrived in

    void problem(const std::string& room, const std::string& what) { problems_.push_back({room, what}); }

    void check_layers(const RoomShapes& room) {
        if (!room.has_layer("Instances")) problem(room.room.name, "has no layer \"Instances\"");
        // Region 0 means a room outside the stages, which needs only the "Instances" layer.
        if (room_region(room.room.name) == 0) return;
        for (const char* layer : stage_room_layers)
            if (!room.has_layer(layer)) problem(room.room.name, std::string("has no layer \"") + layer + "\"");
    }

    // ---- placed instances: known kinds and the ids they carry ----
    void check_placed(const RoomShapes& room, const Placed& p) {
        const std::string& name = room.room.name;
        // A kind must be known by name and also have a way to be made. If not, one problem is
        // enough and the instance is skipped, so its ids are not counted either.
        if (kinds_.reg.find_nameable(p.source->kind) == platform::no_kind || !kinds_.reg.info(p.kind).make) {
            problem(name, "places " + p.source->kind + ", an unknown kind");
            return;
        }
        // The order matters because the same field means different things: map_id on an enemy is
        // an enemy id, but on a dummy it is an entry of global.map_event. Other kinds are checked
        // only when they carry map_event_id.
        if (kinds_.is(p.kind, kinds_.enemy)) {
            const int id = static_cast<int>(p.number("map_id").value_or(0));
            if (id < 1 || id > enemy_id_max)
                problem(name, at(p) + " has map_id " + num(id) + ", outside 1-" + num(enemy_id_max));
            else
                enemy_ids_[id].push_back({name, p.source->kind});
        } else if (kinds_.is(p.kind, kinds_.dummy)) {
            event_entry(room, p, "map_id");
        } else if (p.value("map_event_id")) {
            event_entry(room, p, "map_event_id");
        }
        const bool exit = p.kind == kinds_.exit_x || p.kind == kinds_.exit_y || p.kind == kinds_.exit_load;
        if (exit && !p.has_area()) problem(name, at(p) + " is an exit with no size, which nothing can touch");
        if (p.kind == kinds_.chest || p.kind == kinds_.gold_chest) chest(room, p);
        if (p.kind == kinds_.wave_base) wave_gate(room, p);
        if (p.kind == kinds_.collect_gate || p.kind == kinds_.gate_crystal) gate_id(room, p, "cristal_id");
        // A missing ini_cont_max counts as 1 and passes; an explicit 0 is reported.
        if (p.kind == kinds_.collect_gate && p.number("ini_cont_max").value_or(1) < 1)
            problem(name, at(p) + " needs fewer than one defeat");
        if (kinds_.is(p.kind, kinds_.portal)) ++portals_[name];
    }

    void event_entry(const RoomShapes& room, const Placed& p, const char* field) {
        const int id = static_cast<int>(p.number(field).value_or(0));
        if (id < 1 || id > event_entry_max)
            problem(room.room.name, at(p) + " has " + field + " " + num(id) + ", outside 1-" + num(event_entry_max));
        else
            event_entries_[id].push_back({room.room.name, p.source->kind});
    }

    void chest(const RoomShapes& room, const Placed& p) {
        // Bad content does not stop the id from being recorded, so a chest with a wrong drop still
        // takes part in the duplicate and count checks. Only an id out of range leaves it out.
        const int id = static_cast<int>(p.number("map_item_id").value_or(0));
        const std::string content = p.text("drop_item").value_or("");
        if (content.empty()) problem(room.room.name, at(p) + " holds nothing (no drop_item)");
        else if (!known_kind_name(kinds_.reg, content))
            problem(room.room.name, at(p) + " holds " + content + ", which is no kind and none to come");
        if (id < 0 || id > chest_id_max) {
            problem(room.room.name, at(p) + " has map_item_id " + num(id) + ", outside 0-" + num(chest_id_max));
            return;
        }
        const auto quant = p.number("drop_quant");
        // The quantity is part of the content: the same item with quantity 5 in one chest and none
        // given in another makes "x 5" and "x default", which counts as two different chests on
        // one id.
        chest_ids_[id].push_back({room.room.name, content + " x " + (quant ? num(*quant) : "default")});
    }

    // Returns whether the id was valid and recorded; wave_gate goes on to the arena only then.
    bool gate_id(const RoomShapes& room, const Placed& p, const char* field) {
        const int id = static_cast<int>(p.number(field).value_or(0));
        if (id < 1 || id > gate_id_max) {
            problem(room.room.name, at(p) + " has " + field + " " + num(id) + ", outside 1-" + num(gate_id_max));
            return false;
        }
        gate_rooms_[id].insert(room.room.name);
        return true;
    }

    // The arena must be one floor from its left limit to its right one, with room for the hero above it.
    void wave_gate(const RoomShapes& room, const Placed& base) {
        // This kind spells the field with a capital C, unlike the other gates, but its ids go into
        // the same numbering.
        if (!gate_id(room, base, "Cristal_id")) return;
        const double x1 = base.number("batle_limit_x").value_or(0), x2 = base.number("batle_limit_x2").value_or(0);
        const std::string where = "the arena of " + at(base);
        // Missing limits read as 0, so an arena with neither fails x1 < x2. The negated form also
        // rejects a limit that is not a number, since every comparison with it is false.
        if (!(x1 < x2) || x1 < 0 || x2 > room.room.width) {
            problem(room.room.name, where + " runs from " + num(x1) + " to " + num(x2) + ", not inside the room");
            return;
        }
        // The floor under the middle, searched from the top of the wave base, is the reference
        // that every other sample must match.
        const auto floor = room.floor_at_or_below((x1 + x2) / 2, base.box.y1);
        if (!floor) {
            problem(room.room.name, where + " has no floor");
            return;
        }
        for (double x = x1; x <= x2; x += arena_step) {
            // Both sides are optionals, so a column without floor differs from the reference just
            // as a higher or lower floor does. A gap and a step therefore fail the same test.
            if (room.floor_at_or_below(x, base.box.y1) != floor || room.hits_ground(hero_box(x, *floor))) {
                problem(room.room.name, where + " is not one floor from " + num(x1) + " to " + num(x2) +
                                            " (it breaks at x " + num(x) + ")");
                return;
            }
        }
    }

    // ---- exits ----
    void check_exit(const RoomShapes& src, const Placed& e) {
        const std::string& name = src.room.name;
        const std::string target = e.text("target_r").value_or("");
        if (target.empty()) {
            problem(name, at(e) + " names no target room");
            return;
        }
        auto it = shapes_.find(target);
        // Without a destination there is nothing to measure against, so the exit ends here and
        // adds no arrival.
        if (it == shapes_.end()) {
            problem(name, at(e) + " leads to " + target + ", which is no room");
            return;
        }
        const RoomShapes& dst = it->second;
        const bool one_way = e.flag("one_way");
        // Any kind of exit back counts here; keeps_x makes the stricter test that vertical exits
        // face each other.
        const bool back = std::any_of(dst.exits.begin(), dst.exits.end(),
                                      [&](const Placed* b) { return b->text("target_r") == name; });
        if (!one_way && !back) problem(name, at(e) + " leads to " + target + ", which has no exit back");
        if (one_way && back) problem(name, at(e) + " is marked one-way, but " + target + " has an exit back");
        if (e.kind == kinds_.exit_x) keeps_y(src, e, dst);
        else if (e.kind == kinds_.exit_y) keeps_x(src, e, dst, one_way);
        else walks_in(src, e, dst);
    }

    // A horizontal exit: the hero arrives at target_x with the y he had, so the destination has a floor at the
    // height of the one under the exit, and open space above it as high as the exit reaches.
    void keeps_y(const RoomShapes& src, const Placed& e, const RoomShapes& dst) {
        const std::string& name = src.room.name;
        const auto tx = e.number("target_x");
        if (!tx) {
            problem(name, at(e) + " has no target_x");
            return;
        }
        // The search starts at the bottom of the exit, under its middle, and gives the height the
        // hero is expected to leave at.
        const auto floor = src.floor_at_or_below((e.box.x1 + e.box.x2) / 2, e.box.y2);
        if (!floor) {
            problem(name, at(e) + " has no floor under it");
            return;
        }
        const std::string arrival = "the arrival of " + at(e) + " at x " + num(*tx) + " in " + dst.room.name;
        if (*tx < 0 || *tx > dst.room.width) {
            problem(name, arrival + " lies outside that room");
            return;
        }
        // Recorded before the ground and floor tests, so enemy distance and camp floors are still
        // checked for an arrival that fails them.
        arrivals_[dst.room.name].push_back({*tx, *floor, arrival});
        // The hero may cross the exit at any height, so the open space must reach from its top
        // down to the floor.
        const Box column = hero_column(*tx, e.box.y1, *floor);
        if (dst.hits_ground(column)) {
            problem(name, arrival + " lies inside ground");
            return;
        }
        // The heights must be equal: leaving a floor at y 640 for one at y 672 is reported, and so
        // is having no floor at all.
        if (dst.floor_at_or_below(*tx, *floor) != floor)
            problem(name, arrival + " has no floor at y " + num(*floor) + ", the height the hero leaves at");
        if (dst.hits_exit(column)) problem(name, arrival + " lands on an exit");
    }

    // A vertical exit: the hero arrives at target_y with the x he had anywhere across the exit.
    void keeps_x(const RoomShapes& src, const Placed& e, const RoomShapes& dst, bool one_way) {
        const std::string& name = src.room.name;
        const auto ty = e.number("target_y");
        if (!ty) {
            problem(name, at(e) + " has no target_y");
            return;
        }
        const std::string arrival = "the arrival of " + at(e) + " at y " + num(*ty) + " in " + dst.room.name;
        // The hero keeps his x, so the whole width of the exit has to fit inside the destination,
        // not only target_y its height.
        if (*ty < 0 || *ty > dst.room.height || e.box.x1 < 0 || e.box.x2 > dst.room.width) {
            problem(name, arrival + " lies outside that room");
            return;
        }
        // The middle of the exit stands for its whole width in the later enemy and camp checks.
        arrivals_[dst.room.name].push_back({(e.box.x1 + e.box.x2) / 2, *ty, arrival});
        // For an exit from x 100 to 300 the hero is tried at 100, 200 and 300. The first failure
        // ends the check, so one exit gives one such problem.
        for (double x : {e.box.x1, (e.box.x1 + e.box.x2) / 2, e.box.x2}) {
            if (dst.hits_ground(hero_box(x, *ty))) {
                problem(name, arrival + " lies inside ground at x " + num(x));
                return;
            }
            if (dst.hits_exit(hero_box(x, *ty))) {
                problem(name, arrival + " lands on an exit at x " + num(x));
                return;
            }
        }
        if (one_way) return;
        // The two spans must truly overlap. An exit over 100-300 and one back over 300-400 only
        // touch, and the strict comparisons reject them.
        const bool lined_up = std::any_of(dst.exits.begin(), dst.exits.end(), [&](const Placed* b) {
            return b->kind == kinds_.exit_y && b->text("target_r") == name && b->box.x1 < e.box.x2 &&
                   e.box.x1 < b->box.x2;
        });
        if (!lined_up) problem(name, at(e) + " is not lined up with a vertical exit back from " + dst.room.name);
    }

    // A loading exit: after the loading room the hero walks in from (target_x, target_y) facing target_dir, so
    // that walk stays on one floor and ends inside the room.
    void walks_in(const RoomShapes& src, const Placed& e, const RoomShapes& dst) {
        const std::string& name = src.room.name;
        const std::string load = e.text("target_load_r").value_or("");
        // Reported without returning, because the walk in the destination can be judged whatever
        // the loading room is.
        if (load.empty() || !rooms_.count(load))
            problem(name, at(e) + " passes through \"" + load + "\", which is no room");
        const double dir = e.number("target_dir").value_or(0);
        const auto tx = e.number("target_x"), ty = e.number("target_y");
        // A missing target_dir reads as 0 and fails here, which also guarantees that the sampling
        // loop below moves towards its end.
        if (std::fabs(dir) != 1 || !tx || !ty) {
            problem(name, at(e) + " needs target_x, target_y and a target_dir of 1 or -1");
            return;
        }
        const std::string walk = "the walk-in of " + at(e) + " from (" + num(*tx) + ", " + num(*ty) + ") in " +
                                 dst.room.name;
        arrivals_[dst.room.name].push_back({*tx, *ty, walk});
        // Starting at x 200 and facing left gives 200 - 400 = -200, outside the room.
        const double end = *tx + dir * walk_in_distance;
        if (end < 0 || end > dst.room.width || *ty < 0 || *ty > dst.room.height) {
            problem(name, walk + " does not end inside that room");
            return;
        }
        // Multiplying by dir lets one condition serve both directions. Walking left from 1000 the
        // end is 600: samples run 1000, 968 and so on to 616, and 584 stops the loop.
        for (double x = *tx; dir * (end - x) >= 0; x += dir * walk_in_step) {
            // target_y must be exactly the floor height, not merely above it, or the first sample
            // already fails. No floor also compares as different.
            if (dst.hits_ground(hero_box(x, *ty)) || dst.floor_at_or_below(x, *ty) != *ty) {
                problem(name, walk + " leaves its floor at x " + num(x));
                return;
            }
        }
    }

    // ---- ids shared across rooms, counts per region, spots ----
    void check_shared_ids() {
        for (const auto& [id, uses] : enemy_ids_)
            if (uses.size() > 1) problem(uses[1].room, "enemy map_id " + num(id) + " is used " + num(uses.size()) +
                                                           " times (also in " + uses[0].room + ")");
        for (const auto& [id, uses] : event_entries_) {
            // Only the pieces of one breakable share an entry: the same kind in the same room.
            const bool pieces = std::all_of(uses.begin(), uses.end(), [&](const IdUse& u) {
                return u.room == uses[0].room && u.what == uses[0].what;
            });
            // A single use always matches itself, so a mismatch means there are at least two uses
            // and uses[1] exists.
            if (!pieces) problem(uses[1].room, "map_event entry " + num(id) + " is used by " + uses[0].what + " in " +
                                                   uses[0].room + " and by " + uses[1].what + " in " + uses[1].room);
            for (const ReservedEntry& r : reserved_entries)
                if (r.entry == id) problem(uses[0].room, "map_event entry " + num(id) + " belongs to " + r.owner);
        }
        for (const auto& [id, uses] : chest_ids_) {
            // One id on two chests is the same chest standing twice: same room, same content.
            const bool same = std::all_of(uses.begin(), uses.end(), [&](const IdUse& u) {
                return u.room == uses[0].room && u.what == uses[0].what;
            });
            if (!same) problem(uses[1].room, "chest id " + num(id) + " is used for " + uses[1].what +
                                                 " and also in " + uses[0].room + " for " + uses[0].what);
        }
        // The set is sorted, so the problem is filed under the last of the rooms by name.
        for (const auto& [id, rooms] : gate_rooms_)
            if (rooms.size() > 1) problem(*rooms.rbegin(), "gate " + num(id) + " stands in more than one room");
        for (const auto& [room, count] : portals_)
            if (count > 1) problem(room, "holds " + num(count) + " save portals");
        // Rooms that were not loaded are passed over here. world_expectations adds a spot for
        // every portal room, so check_spots reports the missing ones.
        for (const std::string& room : expect_.portal_rooms)
            if (rooms_.count(room) && portals_[room] != 1) problem(room, "holds no save portal");
    }

    void check_counts() {
        // Sets count distinct ids, so a chest standing twice counts once. Dummies are counted by
        // instance instead.
        std::map<int, std::set<int>> chests, gates;
        std::map<int, int> dummies;
        for (const auto& [id, uses] : chest_ids_)
            for (const IdUse& u : uses) chests[room_region(u.room)].insert(id);
        for (const auto& [id, rooms] : gate_rooms_)
            for (const std::string& r : rooms) gates[room_region(r)].insert(id);
        for (const auto& [id, uses] : event_entries_)
            for (const IdUse& u : uses)
                if (u.what == "ob_boneco_treino_cristal") ++dummies[room_region(u.room)];
        for (const auto& [region, want] : expect_.regions) {
            const std::string where = "region " + num(region);
            auto compare = [&](int expected, int got, const char* what) {
                // A negative expectation switches that comparison off, while 0 is a real demand
                // that there be none.
                if (expected >= 0 && expected != got)
                    problem(where, "holds " + num(got) + " " + what + ", not " + num(expected));
            };
            compare(want.chest_ids, static_cast<int>(chests[region].size()), "chest ids");
            compare(want.dummies, dummies[region], "crystal dummies");
            compare(want.gates, static_cast<int>(gates[region].size()), "crystal gates");
        }
        if (expect_.stage_exits >= 0) {
            int exits = 0;
            for (const auto& [name, room] : shapes_)
                if (room_region(name) > 0) exits += static_cast<int>(room.exits.size());
            if (exits != expect_.stage_exits)
                problem("regions", "hold " + num(exits) + " exits, not " + num(expect_.stage_exits));
        }
    }

    // The room fades in around the hero where he arrives: no placed enemy may reach him there.
    void check_enemy_clearance() {
        if (expect_.enemy_clearance < 0) return;
        for (const auto& [name, room] : shapes_) {
            const auto it = arrivals_.find(name);
            if (it == arrivals_.end()) continue;
            for (const Placed& p : room.placed) {
                if (!kinds_.is(p.kind, kinds_.enemy)) continue;
                for (const Arrival& a : it->second) {
                    // Measured from the corner of the enemy's box to the arrival point. With a
                    // clearance of 640, an offset of 384 by 512 gives exactly 640 and passes; 384
                    // by 480 gives about 615 and is reported.
                    const double d = std::hypot(p.box.x1 - a.x, p.box.y1 - a.y);
                    if (d < expect_.enemy_clearance)
                        problem(name, at(p) + " stands " + num(std::round(d)) + " px from " + a.what +
                                          ", nearer than " + num(expect_.enemy_clearance));
                }
            }
        }
    }

    void check_camps() {
        std::vector<platform::KindId> hazards;
        for (const char* k : hazard_kinds) {
            const platform::KindId id = kinds_.reg.find(k);
            // An unknown name is itself a problem, so renaming a hazard kind cannot quietly drop
            // it from the camp check.
            if (id == platform::no_kind) problem("room checks", std::string("the hazard ") + k + " is no kind");
            else hazards.push_back(id);
        }
        for (const std::string& camp : expect_.camps) {
            const auto it = shapes_.find(camp);
            if (it == shapes_.end()) {
                problem(camp, "is no room, but it is a camp");
                continue;
            }
            const RoomShapes& room = it->second;
            for (const Placed& p : room.placed)
                for (platform::KindId h : hazards)
                    if (kinds_.is(p.kind, h)) problem(camp, at(p) + " is a pit or hazard in a camp");
            // Every arrival is paired with every exit, so in a camp each way in must reach each
            // way out on foot.
            for (const Arrival& a : arrivals_[camp])
                for (const Placed* e : room.exits) floor_runs_whole(room, a, *e);
        }
    }

    // The hero walks from the arrival to the exit on the floor he lands on, with no gap and no wall.
    void floor_runs_whole(const RoomShapes& room, const Arrival& a, const Placed& exit) {
        const std::string& name = room.room.name;
        const double width = room.room.width;
        // An exit may lie partly beyond the room's edge; clamping keeps the samples inside, where
        // a floor can be expected.
        const double from = std::clamp(a.x, 0.0, width), to = std::clamp((exit.box.x1 + exit.box.x2) / 2, 0.0, width);
        // The arrival may be in the air: the walk is tested at the height of the floor below it,
        // not at the arrival's own y.
        const auto floor = room.floor_at_or_below(from, a.y);
        const std::string walk = "the walk from " + a.what + " to " + at(exit);
        if (!floor) {
            problem(name, walk + " starts over no floor");
            return;
        }
        const double dir = to >= from ? 1 : -1;
        for (double x = from;; x += dir * walk_in_step) {
            // The last step is cut short so the exit itself is tested, and the exact comparison
            // that ends the loop is sure to hold. From 100 to 180 the samples are 100, 132, 164
            // and then 180 instead of 196.
            if (dir * (x - to) > 0) x = to;
            if (room.hits_ground(hero_box(x, *floor)) || room.floor_at_or_below(x, *floor) != *floor) {
                problem(name, walk + " breaks at x " + num(x) + ": the floor does not run whole");
                return;
            }
            if (x == to) return;
        }
    }

    void check_spots() {
        for (const HeroSpot& s : expect_.spots) {
            const std::string spot = "the hero's spot (" + num(s.x) + ", " + num(s.y) + ")";
            auto it = shapes_.find(s.room);
            if (it == shapes_.end()) {
                problem(s.room, "is no room, but " + spot + " is in it");
                continue;
            }
            const RoomShapes& room = it->second;
            if (s.x < 0 || s.x > room.room.width || s.y < 0 || s.y > room.room.height) {
                problem(s.room, spot + " lies outside the room");
                continue;
            }
            const auto floor = room.floor_at_or_below(s.x, s.y);
            if (room.hits_ground(hero_box(s.x, s.y)))
                problem(s.room, spot + " lies inside ground");
            else if (!floor || *floor - s.y > spot_drop)
                problem(s.room, spot + " has no floor within " + num(spot_drop) + " px below it");
        }
    }
};

}  // namespace

RoomExpectations world_expectations() {
    RoomExpectations e;
    // Chest ids, crystal dummies and gates, in that order. Regions 1 and 2 together expect 25 + 40
    // = 65 chest ids and 7 + 6 = 13 gates, which is the whole of 0-64 and 1-13, so a new chest or
    // gate needs a higher limit as well.
    e.regions[1] = {25, 6, 7};
    // The rooms of the second region place 11 crystal dummies; no entry of global.map_event is left for more.
    e.regions[2] = {40, 11, 6};
    // Zeros are checked, unlike negative values: any chest, crystal dummy or gate placed in region
    // 3 is reported until this row changes.
    e.regions[3] = {0, 0, 0};
    e.stage_exits = 114;
    // Where a save-portal journey puts the hero; each of these rooms holds one portal.
    for (const PortalRow& p : portal_rows()) {
        e.spots.push_back({p.room, p.arrival_x, p.arrival_y});
        e.portal_rooms.push_back(p.room);
    }
    const std::vector<HeroSpot>& others = world_facts().spots;
    e.spots.insert(e.spots.end(), others.begin(), others.end());
    e.camps = world_facts().camps();
    e.enemy_clearance = 640;
    return e;
}

// The checker lives only for this call, and the problems come back in the order the checks ran,
// not sorted by room.
std::vector<RoomProblem> check_rooms(const RoomSet& rooms, const platform::KindRegistry& kinds,
                                     const RoomExpectations& expect) {
    return Checker(rooms, kinds, expect).run();
}

}  // namespace game
