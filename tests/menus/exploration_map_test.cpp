// The exploration map: the completion each visited count shows, the colour every kind of area takes as it is
// visited or stood in, the hidden areas, the areas' data file and its faults, the counters against the rooms'
// own dummies, and what the map draws.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/game/game.hpp"
#include "core/data_table.hpp"
#include "core/globals.hpp"
#include "menus/exploration_map.hpp"
#include "platform/runtime/world.hpp"
#include "tests/support/test_world.hpp"

namespace {

using game::global;
using game::MapArea;
namespace colour = game::map_colour;

// A missing room is reported as a failure, and the first row is returned so that the caller still
// holds a valid reference. ASSERT cannot be used here, since it needs a function that returns
// void.
const MapArea& area_of(std::string_view room) {
    for (const MapArea& a : game::map_areas())
        if (a.room == room) return a;
    ADD_FAILURE() << "no area for " << room;
    return game::map_areas().front();
}

TEST(ExplorationMap, CompletionRoundsUpOverEachRegionsTotal) {
    struct Case {
        int region;
        double visited;
        int percent;
    };
    // The totals are 24 and 25 areas. One of 24 is 4.17 %, shown as 5; 23 of 24 is 95.8 %, shown
    // as 96; one of 25 is exactly 4. Although it rounds up, the map reaches 100 only with the last
    // area.
    const Case cases[] = {
        {1, 0, 0}, {1, 1, 5}, {1, 12, 50}, {1, 23, 96}, {1, 24, 100},
        {2, 0, 0}, {2, 1, 4}, {2, 24, 96}, {2, 25, 100},
        {3, 5, 0},  // a region the map does not know shows nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("region " + std::to_string(c.region) + " with " + std::to_string(c.visited) + " visited");
        global = game::Globals{};
        (c.region == 1 ? global.map_s1_on : global.map_s2_on) = c.visited;
        // For region 3 the five visits were put in the second region's counter, so the expected 0
        // also shows that an unknown region does not borrow that count.
        EXPECT_EQ(game::map_completion_percent(c.region), c.percent);
    }
}

TEST(ExplorationMap, EachAreaKindTakesItsColourByVisitAndByWhereTheHeroStands) {
    struct Case {
        const char* room;
        bool visited;
        const char* hero_in;
        platform::Color shows;
    };
    // The hero's own room comes before all else. After that a camp is green visited or not, a boss
    // room shows its colour only until it is visited, and a portal room shows its colour only from
    // then on.
    const Case cases[] = {
        {"ro_stage_1_lobby", false, "ro_stage_1", colour::camp},  // green before the first visit
        {"ro_stage_1_lobby", true, "ro_stage_1", colour::camp},
        {"ro_stage_1_lobby", true, "ro_stage_1_lobby", colour::here_2},
        {"ro_stage_1_2", false, "ro_stage_1", colour::unvisited},
        {"ro_stage_1_2", true, "ro_stage_1", colour::visited},
        {"ro_stage_1_16", false, "ro_stage_1", colour::unvisited},
        {"ro_stage_1_16", true, "ro_stage_1", colour::portal},
        {"ro_stage_1_16", true, "ro_stage_1_16", colour::here_2},  // the current room always blinks
        {"ro_stage_1_boss", false, "ro_stage_1", colour::boss},
        {"ro_stage_1_boss", true, "ro_stage_1", colour::visited},
        {"ro_stage_2_15", false, "ro_stage_2", colour::boss},  // the second region's boss room
        {"ro_stage_2_15", true, "ro_stage_2", colour::visited},
        {"ro_stage_2_12", true, "ro_stage_2", colour::portal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.room) + (c.visited ? " visited" : " not visited") + ", hero in " + c.hero_in);
        global = game::Globals{};
        const MapArea& a = area_of(c.room);
        // `flag` is a pointer to a member of Globals, so each row names the variable that records
        // its visit and the test can set it without knowing which one it is.
        global.*a.flag = c.visited ? 1 : 0;
        // The last argument is the colour of the blink at this moment, passed in by the caller;
        // the hero's room has to come back in just that colour.
        EXPECT_EQ(game::map_area_colour(a, c.hero_in, colour::here_2), c.shows);
    }
}

TEST(ExplorationMap, TheAreaTableCoversEveryRoomOfBothRegionsOnceWithItsHiddenRooms) {
    std::vector<std::string> hidden;
    int region_1 = 0, region_2 = 0;
    std::set<std::string> rooms;
    for (const MapArea& a : game::map_areas()) {
        EXPECT_TRUE(rooms.insert(std::string(a.room)).second) << a.room << " twice";
        (a.region == 1 ? region_1 : region_2) += 1;
        if (a.hidden) hidden.emplace_back(a.room);
        EXPECT_LT(a.x1, a.x2) << a.room;
        EXPECT_LT(a.y1, a.y2) << a.room;
    }
    global = game::Globals{};
    // The totals that completion is divided by are kept apart from the table. A row too many or
    // too few would leave 100 % out of step with the areas on the map.
    EXPECT_EQ(region_1, global.map_s1_total);
    EXPECT_EQ(region_2, global.map_s2_total);
    // Compared as a list, so the hidden rooms must also stand in this order in the table.
    EXPECT_EQ(hidden, (std::vector<std::string>{"ro_stage_1_6", "ro_stage_1_15", "ro_stage_1_21", "ro_stage_2_16",
                                                "ro_stage_2_24"}));
    for (const std::string& room : hidden) {
        const MapArea& a = area_of(room);
        global.*a.flag = 0;
        EXPECT_FALSE(game::map_area_shown(a)) << room;
        global.*a.flag = 1;
        EXPECT_TRUE(game::map_area_shown(a)) << room;
    }
}

// A fault in one row refuses the whole table and names the file, the row and the fault.
TEST(ExplorationMap, AMalformedAreaRowIsRefusedWithItsFileAndRow) {
    using nlohmann::json;
    const std::string file = "menus/exploration_map.json";
    std::string error;
    const std::optional<json> shipped = game::data::read_json_file(std::string(GAME_DATA_DIR) + "/" + file, error);
    ASSERT_TRUE(shipped) << error;
    // The undamaged table has to pass first; otherwise the refusals below could come from a fault
    // that was there all along.
    ASSERT_TRUE(game::parse_map_area_table(shipped->dump(), file, error)) << error;
    struct Case {
        std::function<void(json& areas)> damage;
        std::string said;
    };
    // The damage counts rows from 0 and the message from 1, so a[4] is reported as row 5.
    const Case cases[] = {
        {[](json& a) { a[4]["flag"] = "map_s1_a99"; }, "areas row 5: flag 'map_s1_a99' is not one of the known names"},
        {[](json& a) { a[0]["look"] = "castle"; }, "areas row 1: look 'castle' is not one of the known names"},
        {[](json& a) { a[2]["x2"] = a[2]["x1"]; }, "areas row 3: x1 is not left of x2"},
        {[](json& a) { a[2]["y1"] = 500; }, "areas row 3: y1 is not above y2"},
        {[](json& a) { a[8].erase("y2"); }, "areas row 9: has no y2"},
        {[](json& a) { a[1]["room"] = a[0]["room"]; }, "areas row 2: room ro_stage_1_lobby has a row already"},
        {[](json& a) { a[3]["flag"] = a[0]["flag"]; }, "areas row 4: flag map_s1_lobby has a row already"},
        {[](json& a) { a[6]["region"] = 3; }, "areas row 7: region 3 is no region of the map"},
        {[](json& a) { a[6]["hiden"] = true; }, "areas row 7: 'hiden' is not a key of this table"},
        {[](json& a) { a = json::array(); }, "areas is missing or has no rows"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.said);
        // Each case damages a fresh copy. With a shared one, the fault of an earlier row would be
        // reported again in place of the new one.
        json j = *shipped;
        c.damage(j["areas"]);
        EXPECT_FALSE(game::parse_map_area_table(j.dump(), file, error));
        // The whole message is compared, so the file's name, the row number and the wording are
        // all fixed by these cases.
        EXPECT_EQ(error, file + ": " + c.said);
    }
}

// The second region's dummy counter has to be reachable: its total is the dummies its rooms hold.
TEST(ExplorationMap, CountersShowEachRegionsProgressOutOfTotalsTheRoomsCanReach) {
    global = game::Globals{};
    // Indexed by region number, so slot 0 stays unused.
    int dummies[3] = {0, 0, 0};
    for (const MapArea& a : game::map_areas()) {
        const auto data = game::load_room(GAME_DATA_DIR, std::string(a.room));
        ASSERT_TRUE(data.has_value()) << a.room;
        for (const platform::LayerData& layer : data->layers)
            for (const platform::PlacedInstance& p : layer.instances)
                if (p.kind == "ob_boneco_treino_cristal") ++dummies[a.region];
    }
    for (int region : {1, 2}) {
        SCOPED_TRACE("region " + std::to_string(region));
        const auto counters = game::map_counters(region);
        // The total is compared with a count of the dummies placed in the shipped rooms, so adding
        // or removing one there means changing the total too.
        EXPECT_EQ(counters[2].total, dummies[region]);
        EXPECT_EQ(counters[0].total, region == 1 ? 7 : 6);
        EXPECT_EQ(counters[1].total, region == 1 ? 25 : 40);
    }
    // Three different numbers, so that counters in the wrong order would be noticed: gates first,
    // then items, then dummies. Index 2 is the region.
    global.cristal_gate_cont[2] = 3;
    global.map_item_cont[2] = 9;
    global.boneco_treino_cont[2] = 4;
    const auto counters = game::map_counters(2);
    EXPECT_EQ(counters[0].done, 3);
    EXPECT_EQ(counters[1].done, 9);
    EXPECT_EQ(counters[2].done, 4);
}

}  // namespace
