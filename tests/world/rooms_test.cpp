// The world's maps hold every room check, and each check catches the fault it is there for.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "app/game/game.hpp"
#include "enemies/gate_battle_table.hpp"
#include "platform/runtime/kinds.hpp"
#include "platform/runtime/room.hpp"
#include "platform/runtime/world.hpp"
#include "tests/support/game_kinds.hpp"
#include "tests/support/test_world.hpp"
#include "world/placed_kinds.hpp"
#include "tools/room_check/room_checks.hpp"
#include "world/warps.hpp"

namespace {

using platform::FieldValue;
using platform::LayerData;
using platform::LayerType;
using platform::PlacedInstance;
using platform::RoomData;

using Values = std::vector<std::pair<std::string, FieldValue>>;

// Puts each problem on its own line as "room: what" and gives an empty string for an empty list.
// The fault table below searches this same text, so its format is part of what those cases match.
std::string describe(const std::vector<game::RoomProblem>& problems) {
    std::string out;
    for (const auto& p : problems) out += p.room + ": " + p.what + "\n";
    return out;
}

using test_support::game_kinds;

// Runs in two stages that share one problem list: loading must report nothing before the name and
// content checks begin, because check_rooms can judge just what was loaded.
TEST(RoomsOfTheWorld, EveryMapHoldsEveryCheck) {
    std::vector<game::RoomProblem> problems;
    const game::RoomSet rooms = game::load_room_set(std::string(GAME_DATA_DIR) + "/rooms", problems);
    ASSERT_TRUE(problems.empty()) << describe(problems);
    // The names are written out because a map that is gone from the folder leaves nothing behind
    // to be checked. Together with the loops below this makes 13 + 21 + 23 + 7 = 64 names. A room
    // beyond these does not fail the test.
    std::vector<std::string> expected = {"ro_init", "ro_startup", "ro_title", "ro_update", "ro_skill",
                                         "ro_stage_1_lobby", "ro_stage_1", "ro_stage_1_boss", "ro_stage_2_lobby",
                                         "ro_stage_2", "ro_stage_3", "ro_stage_3_2", "ro_stage_3_3"};
    // Numbering starts at 2 because the first room of a region carries no number: ro_stage_1 is
    // followed by ro_stage_1_2.
    for (int n = 2; n <= 22; ++n) expected.push_back("ro_stage_1_" + std::to_string(n));
    for (int n = 2; n <= 24; ++n) expected.push_back("ro_stage_2_" + std::to_string(n));
    for (const char* load : {"title", "stage_1", "stage_1_lobby", "stage_2", "stage_2_lobby", "stage_3", "combat_test"})
        expected.push_back(std::string("ro_load_") + load);
    for (const std::string& room : expected) EXPECT_TRUE(rooms.count(room)) << room;
    problems = game::check_rooms(rooms, game_kinds(), game::world_expectations());
    EXPECT_TRUE(problems.empty()) << describe(problems);
}

// The maps as the game loads them: every placed thing is a known kind that comes alive, ground and exits take
// the rectangles the maps give them, and the exits carry their destinations.
TEST(RoomsOfTheWorld, EveryStageRoomComesAliveAsItsMapSays) {
    // One world walks through the stage rooms in the set's order, so what outlives a room is still
    // there in the next. The counts below have to allow for that.
    std::vector<game::RoomProblem> problems;
    const game::RoomSet rooms = game::load_room_set(std::string(GAME_DATA_DIR) + "/rooms", problems);
    test_support::TestWorld tw;
    // A standing wave gate clears the enemies around it as its room starts; broken, it leaves the map as it is.
    for (const game::GateRow& g : game::gate_table().rows)
        game::global.cristal_gate[static_cast<std::size_t>(g.gate)] = 1;
    // The second region's first scenes clear their rooms' enemies until the briefing is done.
    game::global.cena[2] = 1;
    const platform::KindId ground = tw.kinds.find("ob_chao");
    const platform::KindId people = tw.kinds.find("ob_npc_parent");
    const platform::KindId exits[] = {tw.kinds.find("ob_warp"), tw.kinds.find("ob_warp_y"),
                                      tw.kinds.find("ob_warp_load")};
    using Shape = std::tuple<std::string, long, long, long, long>;
    bool started = false;
    for (const auto& [name, data] : rooms) {
        // Region 0 is what room_region gives for names outside the stage regions, such as ro_skill
        // or a loading room; those are passed over.
        if (game::room_region(name) == 0) continue;
        // Entering a room says nothing: every value its map gives is taken.
        testing::internal::CaptureStderr();
        // The first stage room starts the world and each later one is entered from the room before
        // it.
        const bool entered = started ? tw.enter(name) : tw.world->start(name);
        // The capture is closed before the ASSERT below can leave the test, since GoogleTest
        // allows one stderr capture at a time.
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << name;
        ASSERT_TRUE(entered) << name;
        started = true;
        // Both lists hold kind, left, top, right and bottom in whole pixels, one filled from the
        // map and one from the living instances.
        std::vector<Shape> in_map, alive;
        size_t placed = 0, people_placed = 0;
        for (const auto& layer : data.layers)
            for (const auto& pi : layer.instances) {
                ++placed;
                const platform::KindId k = tw.kinds.find(pi.kind);
                if (tw.kinds.is_a(k, people)) ++people_placed;
                // Ground counts with every kind derived from it, while an exit must be exactly one
                // of the three kinds listed above.
                const bool shaped = tw.kinds.is_a(k, ground) || std::count(std::begin(exits), std::end(exits), k);
                // The map gives a size and the world gives edges, so the far edge is worked out
                // here: x 992 with width 32 becomes 992 to 1024. A ground or exit placed without a
                // width gets no entry and would leave its living instance unmatched.
                if (shaped && pi.width > 0)
                    in_map.emplace_back(pi.kind, std::lround(pi.x), std::lround(pi.y), std::lround(pi.x + pi.width),
                                        std::lround(pi.y + pi.height));
            }
        // A save portal, a storage chest and the people make their floating icons as they are created.
        // The pollen system, placed in one room, follows the view through every room after it.
        const bool pollen_placed_here = std::any_of(data.layers.begin(), data.layers.end(), [](const auto& layer) {
            return std::any_of(layer.instances.begin(), layer.instances.end(),
                               [](const PlacedInstance& pi) { return pi.kind == "ob_particle_stage_1"; });
        });
        // Where the room places the pollen system itself, it is already among the placed things,
        // so adding it here would count it twice.
        const auto carried =
            pollen_placed_here ? 0 : static_cast<size_t>(tw.world->count(tw.kinds.find("ob_particle_stage_1")));
        // A scene may bring its people in itself (the trainer in the second region).
        const auto people_alive = static_cast<size_t>(tw.world->count(people));
        // Adds up what is alive without being on the map. With 2 people placed and 3 alive, the
        // surplus is 1. The comparison before the subtraction keeps the unsigned difference from
        // wrapping when people are missing; the count below then comes out short and fails.
        const auto made = carried + static_cast<size_t>(tw.world->count(tw.kinds.find("ob_npc_icon_parent"))) +
                          (people_alive > people_placed ? people_alive - people_placed : 0);
        // The chance finds stay only now and then: those that went, went by their own roll. The second region's
        // first scenes leave once the briefing is seen.
        size_t gone_by_chance = 0;
        // For each of these kinds the difference between map and world is taken as allowed: 4 on
        // the map and 1 alive adds 3. Any other kind that disappears stays unexplained and fails
        // the balance below.
        for (const char* find :
             {"ob_item_cenario_drop", "ob_pedra_mineiro_drop", "ob_cena_stage_2_intro", "ob_cena_stage_2_intro2"}) {
            size_t on_map = 0;
            for (const auto& layer : data.layers)
                on_map += static_cast<size_t>(std::count_if(layer.instances.begin(), layer.instances.end(),
                                                            [&](const PlacedInstance& pi) { return pi.kind == find; }));
            gone_by_chance += on_map - static_cast<size_t>(tw.world->count(tw.kinds.find(find)));
        }
        // The balance of the room: with 40 things placed, 2 icons made and 1 find gone, 41
        // instances must be alive, as 41 + 1 = 40 + 2.
        EXPECT_EQ(tw.world->instance_count_all() + gone_by_chance, placed + made)
            << name << ": a placed thing was skipped or went away";
        // An ASSERT inside a lambda leaves the lambda alone, so an instance without a box is
        // reported and the walk goes on to the next one.
        auto record = [&](platform::Instance& i) {
            platform::Rect r;
            ASSERT_TRUE(tw.world->bbox(i, r)) << name;
            alive.emplace_back(tw.kinds.name(i.kind()), std::lround(r.x1), std::lround(r.y1), std::lround(r.x2),
                               std::lround(r.y2));
        };
        tw.world->for_each(ground, record);
        for (platform::KindId k : exits) {
            tw.world->for_each(k, record);
            tw.world->for_each(k, [&](platform::Instance& i) {
                // The destination lives in the shared exit type, so one cast serves all three
                // kinds. A loading exit names a second room, the one it passes through, and that
                // has to exist as well.
                const auto* exit = dynamic_cast<game::room_exit*>(&i);
                ASSERT_NE(exit, nullptr) << name;
                EXPECT_TRUE(rooms.count(exit->target_r)) << name << " exit to \"" << exit->target_r << "\"";
                if (const auto* load = dynamic_cast<const game::ob_warp_load*>(exit)) {
                    EXPECT_TRUE(rooms.count(load->target_load_r)) << name;
                }
            });
        }
        // The map's order and the world's order need not agree, so both lists are sorted first.
        // Duplicates are kept: two equal rectangles on the map need two equal instances.
        std::sort(in_map.begin(), in_map.end());
        std::sort(alive.begin(), alive.end());
        EXPECT_EQ(alive, in_map) << name;
    }
}

// A world of two stage rooms side by side, floor at y 832, one exit each way, and a loading room: the smallest
// world that holds every check. Each case below breaks it in one way.
struct MiniWorld {
    game::RoomSet rooms;
    game::RoomExpectations expect;

    // The order of the eight layers matters: put, first, set's callers and remove_all work on
    // "Instances" at index 2, and the missing-layer case pops "MENU_3" off the end.
    static RoomData room(const std::string& name, int width = 1024, int height = 1024) {
        RoomData r;
        r.name = name;
        r.width = width;
        r.height = height;
        for (const char* layer : {"sp_parallax_fundo_2", "sp_parallax_fundo", "Instances", "sp_parallax_frente",
                                  "HUD", "MENU", "MENU_2", "MENU_3"})
            r.layers.push_back(LayerData{layer, LayerType::instances, 0, true, 0, 0, platform::c_black, "", {}});
        return r;
    }

    // The floor runs from x -64 to 1088, 64 px past both room edges. Each exit is 128 high from y
    // 704, so its foot meets the floor at 832. The arrivals at 64 and 960 lie 32 px clear of the
    // exits back, which cover 0 to 32 and 992 to 1024.
    MiniWorld() {
        RoomData a = room("ro_stage_1"), b = room("ro_stage_1_2");
        for (RoomData* r : {&a, &b}) put(*r, "ob_chao", -64, 832, 1152, 192);
        put(a, "ob_warp", 992, 704, 32, 128, {{"target_r", std::string("ro_stage_1_2")}, {"target_x", 64.0}});
        put(b, "ob_warp", 0, 704, 32, 128, {{"target_r", std::string("ro_stage_1")}, {"target_x", 960.0}});
        rooms.emplace(a.name, a);
        rooms.emplace(b.name, b);
        // The loading room has a single layer, so the helpers that reach for layers[2] must not be
        // used on it.
        RoomData load;
        load.name = "ro_load_stage_1";
        load.layers.push_back(LayerData{"Instances", LayerType::instances, 0, true, 0, 0, platform::c_black, "", {}});
        rooms.emplace(load.name, load);
    }

    // Goes through at(), so a mistyped room name throws instead of quietly adding an empty room to
    // the set.
    RoomData& operator[](const std::string& name) { return rooms.at(name); }
    // Values are the fields placed with the instance, after those its creation code gives; cases
    // use both to show that the checks read either. The returned reference holds until the next
    // put into the same room, as growing the list may move it.
    static PlacedInstance& put(RoomData& r, const std::string& kind, double x, double y, double w = 0, double h = 0,
                               Values values = {}, Values after = {}) {
        auto& list = r.layers[2].instances;
        list.push_back(PlacedInstance{kind, x, y, w, h, std::move(values), std::move(after)});
        return list.back();
    }
    // Throws when the kind is absent, so a case aimed at something that is not there cannot go by
    // without its fault.
    static PlacedInstance& first(RoomData& r, const std::string& kind) {
        for (auto& pi : r.layers[2].instances)
            if (pi.kind == kind) return pi;
        throw std::runtime_error("no " + kind);
    }
    // Replaces the field if it is already listed and appends it otherwise, so one name does not
    // end up with two values. Fields given by creation code are not looked at.
    static void set(PlacedInstance& pi, const std::string& field, FieldValue v) {
        for (auto& [name, value] : pi.values)
            if (name == field) {
                value = std::move(v);
                return;
            }
        pi.values.emplace_back(field, std::move(v));
    }
    static void remove_all(RoomData& r, const std::string& kind) {
        auto& list = r.layers[2].instances;
        std::erase_if(list, [&](const PlacedInstance& pi) { return pi.kind == kind; });
    }
    // The ground of a room cut into two pieces with a gap from a to b.
    static void cut_ground(RoomData& r, double a, double b) {
        // The outer edges stay at -64 and 1088. A cut from 500 to 600 leaves -64 to 500 (width
        // 564) and 600 to 1088 (width 488). Since all ob_chao goes first, a wall of that kind has
        // to be put in after the cut.
        remove_all(r, "ob_chao");
        put(r, "ob_chao", -64, 832, a + 64, 192);
        put(r, "ob_chao", b, 832, 1088 - b, 192);
    }
};

std::string s(const char* text) { return text; }

// A table of small faults, each applied to a fresh sound world. A case names a piece of the
// message it expects; cases with an empty text show what the checks must let through, often right
// beside the fault they resemble.
TEST(RoomChecks, EachCheckCatchesItsFault) {
    using W = MiniWorld;
    const char* const a = "ro_stage_1";
    const char* const b = "ro_stage_1_2";
    const struct Case {
        const char* name;
        std::function<void(MiniWorld&)> fault;
        const char* expected;  // "" when the world stays sound
    } cases[] = {
        {"the sound world", [](MiniWorld&) {}, ""},
        // exits and their arrivals
        {"exit to a missing room", [&](MiniWorld& w) { W::set(W::first(w[a], "ob_warp"), "target_r", s("ro_nowhere")); },
         "which is no room"},
        {"exit with no size", [&](MiniWorld& w) {
             // Room and arrival are those of the sound exit, which leaves the missing size as the
             // one thing wrong with it.
             W::put(w[a], "ob_warp", 992, 704, 0, 0, {{"target_r", s(b)}, {"target_x", 64.0}});
         }, "exit with no size"},
        {"exit naming no room", [&](MiniWorld& w) { W::first(w[a], "ob_warp").values.clear(); }, "names no target"},
        {"arrival inside a wall", [&](MiniWorld& w) { W::put(w[b], "ob_chao", 40, 600, 64, 232); }, "inside ground"},
        {"arrival one floor lower", [&](MiniWorld& w) {
             // The floor of the second room drops 64 px to y 896, while the exit leading there
             // still has its foot at 832.
             W::remove_all(w[b], "ob_chao");
             W::put(w[b], "ob_chao", -64, 896, 1152, 128);
         }, "no floor at y 832"},
        {"arrival past the room's edge", [&](MiniWorld& w) { W::set(W::first(w[a], "ob_warp"), "target_x", 5000.0); },
         "outside that room"},
        {"arrival on the exit back", [&](MiniWorld& w) { W::set(W::first(w[a], "ob_warp"), "target_x", 20.0); },
         "lands on an exit"},
        {"exit without a floor under it", [&](MiniWorld& w) { W::cut_ground(w[a], 900, 1100); }, "no floor under it"},
        {"no way back", [&](MiniWorld& w) { W::remove_all(w[b], "ob_warp"); }, "no exit back"},
        {"one-way mark with a way back", [&](MiniWorld& w) { W::set(W::first(w[a], "ob_warp"), "one_way", true); },
         "marked one-way"},
        {"one-way mark with no way back", [&](MiniWorld& w) {
             // The counterpart of the case before: the mark is right once the way back is gone,
             // and it also silences the "no exit back" problem.
             W::set(W::first(w[a], "ob_warp"), "one_way", true);
             W::remove_all(w[b], "ob_warp");
         }, ""},
        {"vertical exits apart", [&](MiniWorld& w) {
             // The openings cover x 400 to 528 and 700 to 828, so they share no column.
             W::put(w[a], "ob_warp_y", 400, 0, 128, 32, {{"target_r", s(b)}, {"target_y", 700.0}});
             W::put(w[b], "ob_warp_y", 700, 1000, 128, 24, {{"target_r", s(a)}, {"target_y", 128.0}});
         }, "not lined up"},
        {"vertical arrival in ground", [&](MiniWorld& w) {
             // Here the exits line up, but the block over x 500 to 564 has its foot at y 700, the
             // arrival height, and so fills part of the 400 to 528 passage.
             W::put(w[a], "ob_warp_y", 400, 0, 128, 32, {{"target_r", s(b)}, {"target_y", 700.0}});
             W::put(w[b], "ob_warp_y", 400, 1000, 128, 24, {{"target_r", s(a)}, {"target_y", 128.0}});
             W::put(w[b], "ob_chao", 500, 600, 64, 100);
         }, "inside ground at x"},
        {"walk-in off its floor", [&](MiniWorld& w) {
             // The walk starts at x 200 and goes right. Its floor ends at 320, and the break is
             // reported at 328, 128 px from the start.
             W::cut_ground(w[b], 320, 420);
             W::put(w[a], "ob_warp_load", 992, 576, 32, 128,
                    {{"target_r", s(b)}, {"target_x", 200.0}, {"target_y", 832.0}, {"target_dir", 1.0},
                     {"target_load_r", s("ro_load_stage_1")}});
         }, "leaves its floor at x 328"},
        {"walk-in out of the room", [&](MiniWorld& w) {
             // The same walk turned round: from x 200 it heads for the left edge, with no more
             // than 200 px of room ahead.
             W::put(w[a], "ob_warp_load", 992, 576, 32, 128,
                    {{"target_r", s(b)}, {"target_x", 200.0}, {"target_y", 832.0}, {"target_dir", -1.0},
                     {"target_load_r", s("ro_load_stage_1")}});
         }, "does not end inside"},
        {"loading exit through no room", [&](MiniWorld& w) {
             // Target, arrival and direction are sound; the room passed through is the one that
             // does not exist.
             W::put(w[a], "ob_warp_load", 992, 576, 32, 128,
                    {{"target_r", s(b)}, {"target_x", 200.0}, {"target_y", 832.0}, {"target_dir", 1.0},
                     {"target_load_r", s("ro_load_nowhere")}});
         }, "passes through"},
        // placement ids
        {"enemy id twice", [&](MiniWorld& w) {
             // Enemy ids are shared by the whole world, so two different kinds in two different
             // rooms still clash.
             W::put(w[a], "ob_ini_00", 500, 832, 0, 0, {{"map_id", 3.0}});
             W::put(w[b], "ob_ini_02", 500, 832, 0, 0, {{"map_id", 3.0}});
         }, "enemy map_id 3 is used 2 times"},
        {"enemy id past the kill records", [&](MiniWorld& w) { W::put(w[a], "ob_ini_00", 500, 832, 0, 0, {{"map_id", 160.0}}); },
         "outside 1-159"},
        {"enemy without an id", [&](MiniWorld& w) { W::put(w[a], "ob_comeia", 500, 832); }, "map_id 0"},
        {"dummy and breakable on one entry", [&](MiniWorld& w) {
             // A dummy's map_id and a breakable's map_event_id point into the same map_event
             // entries, so 8 clashes with 8 although the field names differ.
             W::put(w[a], "ob_boneco_treino_cristal", 500, 832, 0, 0, {{"map_id", 8.0}});
             W::put(w[b], "ob_cenario_parede_secret", 400, 448, 416, 384, {{"map_event_id", 8.0}});
         }, "map_event entry 8 is used by"},
        {"two pieces of one floor share an entry", [&](MiniWorld& w) {
             // The pieces cover 400 to 464 and 464 to 528, side by side in one floor, so sharing
             // entry 5 is allowed.
             W::put(w[a], "ob_stage_1_chao_quebra_cave", 400, 832, 64, 32, {}, {{"map_event_id", 5.0}});
             W::put(w[a], "ob_stage_1_chao_quebra_cave", 464, 832, 64, 32, {}, {{"map_event_id", 5.0}});
         }, ""},
        {"an entry the boss floor owns", [&](MiniWorld& w) {
             // Entry 7 lies within the allowed range of 1 to 28 but is reserved, so the range
             // check alone would let it through.
             W::put(w[a], "ob_boneco_treino_cristal", 500, 832, 0, 0, {{"map_id", 7.0}});
         }, "belongs to the first boss"},
        {"an entry past the flags", [&](MiniWorld& w) {
             W::put(w[a], "ob_stage_1_tronco_quebra", 400, 768, 128, 64, {{"map_event_id", 29.0}});
         }, "outside 1-28"},
        {"chest id past the flags", [&](MiniWorld& w) {
             // Chest ids start at 0, unlike enemy ids and event entries; 65 is the first one too
             // high.
             W::put(w[a], "ob_bau", 500, 832, 0, 0, {{"map_item_id", 65.0}, {"drop_item", s("ob_item_use_01")}});
         }, "outside 0-64"},
        {"chest id on two contents", [&](MiniWorld& w) {
             W::put(w[a], "ob_bau", 500, 832, 0, 0, {{"map_item_id", 3.0}, {"drop_item", s("ob_item_use_01")}});
             W::put(w[b], "ob_bau_ouro", 500, 832, 0, 0, {{"map_item_id", 3.0}, {"drop_item", s("ob_item_use_02")}});
         }, "chest id 3 is used"},
        {"one chest standing twice", [&](MiniWorld& w) {
             // The same id is accepted when the contents agree too. One chest gets its fields when
             // placed and the other from creation code, so the comparison must treat both sources
             // alike.
             const Values chest = {{"map_item_id", 14.0}, {"drop_item", s("ob_item_use_01")}, {"drop_quant", 2.0}};
             W::put(w[a], "ob_bau", 400, 832, 0, 0, chest);
             W::put(w[a], "ob_bau", 600, 832, 0, 0, {}, chest);
         }, ""},
        {"empty chest", [&](MiniWorld& w) { W::put(w[a], "ob_bau", 500, 832, 0, 0, {{"map_item_id", 1.0}}); },
         "holds nothing"},
        {"chest holding no kind", [&](MiniWorld& w) {
             // One missing zero is enough: the kind is ob_item_use_01.
             W::put(w[a], "ob_bau", 500, 832, 0, 0, {{"map_item_id", 1.0}, {"drop_item", s("ob_item_use_1")}});
         }, "holds ob_item_use_1, which is no kind"},

        // gates
        {"arena over a pit", [&](MiniWorld& w) {
             // The base stands past the pit, at x 700, yet the arena is judged over its whole span
             // from 300 to 1000. The floor ends at 500 and the break is reported at 508.
             W::cut_ground(w[a], 500, 600);
             W::put(w[a], "ob_cristal_base", 700, 592, 0, 0,
                    {{"Cristal_id", 1.0}, {"batle_limit_x", 300.0}, {"batle_limit_x2", 1000.0}});
         }, "is not one floor from 300 to 1000 (it breaks at x 508)"},
        {"arena past the room", [&](MiniWorld& w) {
             // The right limit of 1900 lies beyond the room's width of 1024.
             W::put(w[a], "ob_cristal_base", 400, 592, 0, 0,
                    {{"Cristal_id", 1.0}, {"batle_limit_x", 200.0}, {"batle_limit_x2", 1900.0}});
         }, "not inside the room"},
        {"gate in two rooms", [&](MiniWorld& w) {
             // The two gates are of different kinds and get the id in different ways; what counts
             // is that gate 2 stands in both rooms.
             W::put(w[a], "ob_cristal_gate_colect", 400, 600, 0, 0, {{"cristal_id", 2.0}});
             W::put(w[b], "ob_cristal_gate_quicktime", 400, 600, 0, 0, {}, {{"cristal_id", 2.0}});
         }, "more than one room"},
        {"gate id past the gates", [&](MiniWorld& w) {
             W::put(w[a], "ob_cristal_gate_colect", 400, 600, 0, 0, {{"cristal_id", 14.0}, {"ini_cont_max", 3.0}});
         }, "outside 1-13"},
        // the maps themselves
        {"unknown kind", [&](MiniWorld& w) { W::put(w[a], "ob_no_such_thing", 10, 10); }, "unknown kind"},
        {"missing layer", [&](MiniWorld& w) { w[b].layers.pop_back(); }, "has no layer \"MENU_3\""},
        // what the world as a whole must hold
        {"chest count", [&](MiniWorld& w) {
             // A chest with id 0 counts like any other, so the region holds 1 where 2 are
             // expected.
             W::put(w[a], "ob_bau", 500, 832, 0, 0, {{"map_item_id", 0.0}, {"drop_item", s("ob_gold_colect")}});
             w.expect.regions[1] = {2, -1, -1};
         }, "holds 1 chest ids, not 2"},
        {"dummy count", [&](MiniWorld& w) { w.expect.regions[1] = {-1, 1, -1}; }, "holds 0 crystal dummies, not 1"},
        {"exit count", [&](MiniWorld& w) { w.expect.stage_exits = 3; }, "hold 2 exits, not 3"},
        {"spot in a wall", [&](MiniWorld& w) {
             // The block covers x 480 to 544 and y 700 to 832, which takes in the spot at (500,
             // 800).
             W::put(w[a], "ob_chao", 480, 700, 64, 132);
             w.expect.spots = {{a, 500, 800}};
         }, "inside ground"},
        {"spot high above its floor", [&](MiniWorld& w) { w.expect.spots = {{a, 500, 300}}; }, "no floor within"},
        {"spot in no room", [&](MiniWorld& w) { w.expect.spots = {{"ro_gone", 500, 800}}; }, "is no room"},
        {"portal room without its portal", [&](MiniWorld& w) { w.expect.portal_rooms = {b}; }, "no save portal"},
        // where the hero comes in
        {"enemy beside an arrival", [&](MiniWorld& w) {
             // The arrival is at x 64 on the same floor, so the distance is 300 - 64 = 236, well
             // under the 640 asked for.
             w.expect.enemy_clearance = 640;
             W::put(w[b], "ob_ini_00", 300, 832, 0, 0, {{"map_id", 3.0}});
         }, "ob_ini_00 at (300, 832) stands 236 px from the arrival of ob_warp at (992, 704) at x 64"},
        {"enemy beside a spot", [&](MiniWorld& w) {
             // The distance is measured in both directions: 200 across and 192 up give about 277.
             // The arrival at x 64 is about 664 px away, so the spot is what this enemy is too
             // close to.
             w.expect.enemy_clearance = 640;
             w.expect.spots = {{b, 900, 832}};
             W::put(w[b], "ob_comeia", 700, 640, 0, 0, {{"map_id", 3.0}});
         }, "stands 277 px from the hero's spot (900, 832)"},
        {"enemy out of reach of the arrivals", [&](MiniWorld& w) {
             // 720 - 64 = 656, just beyond the clearance of 640.
             w.expect.enemy_clearance = 640;
             W::put(w[b], "ob_ini_00", 720, 832, 0, 0, {{"map_id", 3.0}});
         }, ""},
        {"sound camp", [&](MiniWorld& w) { w.expect.camps = {b}; }, ""},
        {"pit in a camp", [&](MiniWorld& w) {
             // The pit object fills the gap cut from 500 to 660. It is reported as a thing that
             // may not stand in a camp, apart from the broken floor.
             w.expect.camps = {b};
             W::cut_ground(w[b], 500, 660);
             W::put(w[b], "ob_abismo", 500, 976, 160, 48);
         }, "ob_abismo at (500, 976) is a pit or hazard in a camp"},
        {"hazard in a camp", [&](MiniWorld& w) {
             w.expect.camps = {b};
             W::put(w[b], "ob_planta_chao", 500, 832);
         }, "ob_planta_chao at (500, 832) is a pit or hazard in a camp"},
        {"gap in a camp's floor", [&](MiniWorld& w) {
             // No pit object here, just missing floor. Going left from 900 the floor ends at 660,
             // and the break is reported at 644.
             w.expect.camps = {b};
             w.expect.spots = {{b, 900, 832}};
             W::cut_ground(w[b], 500, 660);
         }, "the walk from the hero's spot (900, 832) to ob_warp at (0, 704) breaks at x 644"},
        {"wall across a camp", [&](MiniWorld& w) {
             // The floor is whole, but a wall over x 600 to 664 reaches down to it, and the walk
             // from 300 is stopped at 620, inside the wall.
             w.expect.camps = {a};
             w.expect.spots = {{a, 300, 832}};
             W::put(w[a], "ob_chao", 600, 600, 64, 232);
         }, "the walk from the hero's spot (300, 832) to ob_warp at (992, 704) breaks at x 620"},
        {"camp that is no room", [&](MiniWorld& w) { w.expect.camps = {"ro_gone"}; }, "is no room, but it is a camp"},
    };
    for (const Case& c : cases) {
        // A new world for each case keeps one fault from leaking into the next.
        MiniWorld w;
        c.fault(w);
        const auto problems = game::check_rooms(w.rooms, game_kinds(), w.expect);
        // An empty text asks for no problem at all, so a sound case also fails on an unrelated
        // message.
        if (!*c.expected) {
            EXPECT_TRUE(problems.empty()) << c.name << "\n" << describe(problems);
            continue;
        }
        const std::string found = describe(problems);
        // One fault may upset several checks, so the expected text has to be among the problems
        // and others may stand beside it.
        EXPECT_NE(found.find(c.expected), std::string::npos) << c.name << ": expected \"" << c.expected << "\"\n"
                                                             << found;
    }
}

// A chest keeps its content by name: one that exists resolves, and a name that is no kind is said once, however
// often the room is entered.
TEST(RoomsOfTheWorld, ChestContentsResolveWhenTheirKindExists) {
    // Each case enters its room twice, once by start and once by enter, and looks at the chest
    // after the second time. That is how "said once" is told apart from "said on each entry".
    const char* const arrived = "ob_item_use_09";  // a drop kind of the items
    const struct {
        const char* content;
        bool after_creation;  // given by creation code, as some chests are
        bool resolves;
        bool reported;
    } cases[] = {
        {arrived, false, true, false},
        {"ob_item_mate_48", false, false, true},   // neither
        {"ob_item_luva_10", true, false, true},
        {"", false, false, false},  // the room checks refuse a chest without content; play goes on
    };
    // The world is shared by the cases, so the unknown names must differ: a name reported in an
    // earlier case would stay silent in a later one.
    test_support::TestWorld tw;
    for (const auto& c : cases) {
        platform::RoomData room = test_support::TestWorld::empty_room("ro_chest_test");
        const Values content = {{"drop_item", s(c.content)}, {"map_item_id", 3.0}};
        // The same fields go either into the placed values or into those of creation code, with
        // the other list left empty.
        room.layers[0].instances.push_back(PlacedInstance{"ob_bau", 500, 800, 0, 0, c.after_creation ? Values{} : content,
                                                          c.after_creation ? content : Values{}});
        // Must be stored before start asks for the room; it replaces the room the previous case
        // left under the same name.
        tw.memory_rooms["ro_chest_test"] = room;
        testing::internal::CaptureStderr();
        ASSERT_TRUE(tw.world->start("ro_chest_test"));
        ASSERT_TRUE(tw.enter("ro_chest_test"));
        const std::string said = testing::internal::GetCapturedStderr();
        int chests = 0;
        tw.world->for_each(tw.kinds.find("ob_bau"), [&](platform::Instance& i) {
            const auto* chest = dynamic_cast<const game::world_chest*>(&i);
            ASSERT_NE(chest, nullptr);
            ++chests;
            // The name is kept as written even when it resolves to nothing.
            EXPECT_EQ(chest->drop_item.name, c.content);
            EXPECT_EQ(chest->drop_item.resolve(tw.kinds), c.resolves ? tw.kinds.find(arrived) : platform::no_kind)
                << c.content;
        });
        EXPECT_EQ(chests, 1) << c.content;
        if (!c.reported) {
            EXPECT_EQ(said, "") << c.content;
            continue;
        }
        // One line break in the output of both entries means one message; it must name the content
        // and the room.
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find(std::string("\"") + c.content + "\", which is no kind"), std::string::npos) << said;
        EXPECT_NE(said.find("ro_chest_test"), std::string::npos) << said;
    }
}

// The region number must be a whole part of the name: ro_stage_12 is no room of region 1, while
// ro_stage_1_boss is. A loading room belongs to no region although its name contains stage_1.
TEST(RoomChecks, RegionsFollowTheRoomNames) {
    const struct {
        const char* room;
        int region;
    } cases[] = {{"ro_stage_1", 1},   {"ro_stage_1_lobby", 1}, {"ro_stage_1_boss", 1}, {"ro_stage_2_24", 2},
                 {"ro_stage_3_3", 3}, {"ro_stage_12", 0},      {"ro_load_stage_1", 0}, {"ro_skill", 0}};
    for (const auto& c : cases) EXPECT_EQ(game::room_region(c.room), c.region) << c.room;
}

}  // namespace
