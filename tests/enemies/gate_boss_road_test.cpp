// The roads to the bosses: what the broken-crystal counts, the scenes seen and the hero's place open.
#include <gtest/gtest.h>

#include "core/globals.hpp"
#include "enemies/boss_road.hpp"

namespace {

using game::global;

// Puts every global back to its default on construction and again on destruction, so a test
// neither inherits values nor leaves its own to the next one.
struct Start {
    Start() { global = game::Globals{}; }
    ~Start() { global = game::Globals{}; }
};

TEST(BossRoads, TheBossOnePortalOpensWithAllSevenCrystalsOfTheRegion) {
    struct Case {
        const char* what;
        double broken, beaten, gap;
        bool opens;
    };
    // The gap limit is inclusive: 150 opens and 151 does not. Each refusing row spoils one
    // condition only, so a failure points at the rule that broke.
    const Case cases[] = {
        {"all seven, near", 7, 0, 150, true},
        {"six of seven", 6, 0, 10, false},
        {"all seven, too far", 7, 0, 151, false},
        {"boss already beaten", 7, 1, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Built inside the loop, before the globals are set, because its constructor would wipe
        // them.
        Start s;
        global.map_stage = 1;
        global.cristal_gate_cont[1] = c.broken;
        global.bos_s1_1_complete = c.beaten;
        EXPECT_EQ(game::boss_1_road_open(c.gap), c.opens);
    }
}

TEST(BossRoads, TheSecondRegionsBarrierStartsThenStaysGone) {
    struct Case {
        const char* what;
        double broken, scene_seen, hero_x;
        bool starts, gone;
    };
    // Starting needs all six broken, the scene unseen and hero_x strictly below 350. Gone needs
    // the scene seen and still all six, so with five broken and the scene seen neither holds.
    const Case cases[] = {
        {"all six, left of the line", 6, 0, 349, true, false},
        {"all six, on the line", 6, 0, 350, false, false},
        {"five of six", 5, 0, 100, false, false},
        {"scene seen", 6, 1, 100, false, true},
        {"scene seen, five of six", 5, 1, 100, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start s;
        global.map_stage = 2;
        global.cristal_gate_cont[2] = c.broken;
        global.cena[4] = c.scene_seen;
        EXPECT_EQ(game::boss_2_barrier_starts(c.hero_x), c.starts);
        EXPECT_EQ(game::boss_2_barrier_gone(), c.gone);
    }
}

TEST(BossRoads, TheMapMarksTheCrystalsStillStanding) {
    Start s;
    // Only crystal 3 is flagged broken; 1 and 13, the ends of the valid range, keep the default
    // and stay marked.
    global.cristal_gate[3] = 1;
    EXPECT_TRUE(game::crystal_marked_on_map(1));
    EXPECT_FALSE(game::crystal_marked_on_map(3));
    EXPECT_TRUE(game::crystal_marked_on_map(13));
    for (int outside : {0, 14, -1}) EXPECT_FALSE(game::crystal_marked_on_map(outside)) << outside;
}

}  // namespace
