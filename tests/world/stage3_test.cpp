// The third region: the storm's speeds for a hero facing into or with the wind, the storm's end (by itself or
// with its room) giving the hero his speeds back, the enemy push that leaves their wall test alone, the streaks
// that raise at most one storm, and the boulder's roll and life.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/globals.hpp"
#include "core/kind_lookup.hpp"
#include "hero/hero.hpp"
#include "tests/support/hero_test_room.hpp"
#include "world/stage3_boulder.hpp"
#include "world/stage3_wind.hpp"

namespace {

using game::global;
using game::ob_stage_3_vento;
using game::ob_stage_3_vento_areia;
using hero_test::floor_y;
using hero_test::HeroRoom;

// A file a stream can be opened on, for as long as it lives.
struct SoundFile {
    // The name is made before the constructor body runs, so the body can open it. The += glues the
    // suffix straight onto the unique name, without a separator, which makes this a file beside
    // that name and not one inside it.
    std::filesystem::path path = test_support::unique_temp_dir("stage3_sound") += ".ogg";
    SoundFile() { std::ofstream(path) << "roar"; }
    ~SoundFile() {
        // With an error code the removal reports a failure here instead of throwing out of the
        // destructor.
        std::error_code ec;
        std::filesystem::remove(path, ec);
    }
};

// A storm already blowing hard.
ob_stage_3_vento_areia& blowing_storm(HeroRoom& r, double alpha = 2) {
    // The alpha is written after the creation and so replaces the value a new storm starts with.
    // At 2 it is far above felt_above, and the storm acts on the hero without the frames of its
    // rise.
    auto* storm = r.world().create<ob_stage_3_vento_areia>(0, 0, "Instances");
    storm->alpha = alpha;
    return *storm;
}

// The hero is slowed when his facing and the wind have opposite signs: wind "right" with facing -1
// gives 2 and 6, wind "left" with facing -1 keeps 7 and 16. Both winds are tried with both
// facings, so a rule that looked at only one of the two would fail a row.
TEST(Sandstorm, SlowsOnlyTheHeroFacingIntoTheWind) {
    struct Row {
        const char* wind;
        double facing;
        double vel_run, dash_vel;
    };
    const Row rows[] = {
        {"right", -1, 2, 6},
        {"right", 1, 7, 16},
        {"left", 1, 2, 6},
        {"left", -1, 7, 16},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.wind) + (row.facing < 0 ? ", facing left" : ", facing right"));
        HeroRoom r;
        global.vento_areia_dir = row.wind;
        auto& h = r.spawn(500);
        blowing_storm(r);
        // The facing is written before each of the two frames, so both start with the row's value
        // whatever the hero's own step made of it in between.
        h.image_xscale = row.facing;
        r.frame();
        h.image_xscale = row.facing;  // standing still counts as well
        r.frame();
        EXPECT_EQ(h.vel_run, row.vel_run);
        EXPECT_EQ(h.dash_vel, row.dash_vel);
    }
}

// Follows one storm from its creation to its end. Frame 30 (29 + 1) is still too faint to slow the
// hero, and frame 231 (30 + 200 + 1) slows him. The last part shows that the storm's end gives the
// speeds back, since by then the fading storm has stopped writing them.
TEST(Sandstorm, RisesAndFallsOverEighteenHundredFramesAndGivesTheSpeedsBack) {
    HeroRoom r;
    global.vento_areia_dir = "right";
    auto& h = r.spawn(500);
    auto* storm = r.world().create<ob_stage_3_vento_areia>(0, 0, "Instances");
    // The id outlives the storm. Later steps ask exists(id) first and only then follow the
    // pointer, which is no longer valid once the storm has ended.
    const platform::InstanceId id = storm->id();
    r.frames(29);
    h.image_xscale = -1;
    r.frame();
    EXPECT_EQ(h.vel_run, 7) << "still too faint at frame 30";
    r.frames(200);
    // The 200 frames ran without a facing being set, so it is put back for the one frame whose
    // result is checked.
    h.image_xscale = -1;
    r.frame();
    EXPECT_EQ(h.vel_run, 2);
    // Run to the fading's last felt frames, then turn with the wind: the speeds last set stay.
    while (r.world().exists(id) && storm->alpha > ob_stage_3_vento_areia::felt_above + 0.003) {
        h.image_xscale = -1;
        r.frame();
    }
    ASSERT_TRUE(r.world().exists(id));
    // Alpha is low during the rise as well as during the fading; this tells that the loop stopped
    // on the way down.
    EXPECT_EQ(storm->sumir, 1);
    h.image_xscale = 1;
    r.frames(2);
    EXPECT_EQ(h.vel_run, 2) << "below 0.2 the storm no longer sets them";
    int frames = 0;
    // The limit of 100 frames turns a storm that never ends into a failed check instead of an
    // endless loop. The hero still faces with the wind but has been stuck at 2, so the 7 read
    // afterwards comes from the storm's end.
    while (r.world().exists(id) && frames < 100) {
        r.frame();
        ++frames;
    }
    EXPECT_FALSE(r.world().exists(id));
    EXPECT_EQ(h.vel_run, 7);
    EXPECT_EQ(h.dash_vel, 16);
}

// The hero goes on into the next room: a storm that ends with its room must not leave him slowed, nor its roar
// playing.
TEST(Sandstorm, AStormThatEndsWithItsRoomGivesTheSpeedsBackAndStopsItsRoar) {
    HeroRoom r;
    // The second room is a copy of the first under another name, so the hero finds the same floor
    // after the change.
    r.tw.memory_rooms["ro_hero_test_2"] = r.tw.memory_rooms["ro_hero_test"];
    global.vento_areia_dir = "right";
    SoundFile roar;
    global.sfx_stage_3_area_vento = r.world().audio().stream_create(roar.path.string());
    // A failed stream would leave no_sound in the global, and the checks on the roar would then
    // say nothing.
    ASSERT_NE(global.sfx_stage_3_area_vento, platform::no_sound);
    auto& h = r.spawn(500);
    blowing_storm(r);
    h.image_xscale = -1;
    r.frame();
    ASSERT_EQ(h.vel_run, 2);
    EXPECT_TRUE(r.world().audio().is_playing(global.sfx_stage_3_area_vento));
    r.world().goto_room("ro_hero_test_2");
    r.frame();
    ASSERT_EQ(r.world().room(), "ro_hero_test_2");
    ASSERT_TRUE(r.world().exists(h.id())) << "the hero goes along";
    EXPECT_FALSE(r.world().exists<ob_stage_3_vento_areia>());
    EXPECT_EQ(h.vel_run, 7);
    EXPECT_EQ(h.dash_vel, 16);
    EXPECT_FALSE(r.world().audio().is_playing(global.sfx_stage_3_area_vento));
    // The global outlives this test while the stream belongs to this room's audio, so the handle
    // is cleared for the tests that follow.
    global.sfx_stage_3_area_vento = platform::no_sound;
}

TEST(Sandstorm, PushesMovingEnemiesDownwindAndLeavesTheirWallTestAlone) {
    struct Row {
        const char* name;
        const char* wind;
        // In the walking rows the velocity points against the wind, so a drift downwind cannot be
        // mistaken for the enemy's own walk.
        double xvel;
        bool wall;
        double moved;  // sign of the drift, 0 for none
    };
    const Row rows[] = {
        {"walking, wind right", "right", -3, false, 1},
        {"walking, wind left", "left", 3, false, -1},
        {"standing still", "right", 0, false, 0},
        {"a wall downwind", "right", 3, true, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        constexpr double wall_x = 1600;
        std::vector<hero_test::Block> blocks{{0, floor_y, hero_test::room_w, 224}};
        // The wall stands on the floor: 64 wide, from 320 above floor_y down to it, with its left
        // side at 1600.
        if (row.wall) blocks.push_back({wall_x, floor_y - 320, 64, 320});
        HeroRoom r(blocks);
        global.vento_areia_dir = row.wind;
        r.spawn(1900);
        r.world().view().x = 1000;  // the view's corners are the wind's targets
        auto& enemy = static_cast<game::ob_inimigo_parent&>(r.place(hero_test::test_kinds.enemy, 1500, floor_y));
        enemy.xvel = row.xvel;
        // An arbitrary mark that the push must leave as it is; it is read back after the 30
        // frames.
        enemy.yplus = 10;
        if (row.wall) {
            platform::Rect box;
            ASSERT_TRUE(r.world().box_offsets(enemy, box));
            // x2 is the offset of the box's right side from the enemy's x. With an offset of 40,
            // for example, x becomes 1560 and the right side lies at exactly 1600.
            enemy.x = wall_x - box.x2;  // right against it
        }
        blowing_storm(r);
        // Taken after the enemy was moved to the wall, so that placement does not count as drift.
        const double x0 = enemy.x;
        r.frames(30);
        if (row.moved == 0)
            EXPECT_NEAR(enemy.x, x0, 1) << "no drift";
        else
            EXPECT_GT((enemy.x - x0) * row.moved, 0);
        // Bounds the drift in every row, whichever way it goes: 30 frames can add at most 30
        // pushes.
        EXPECT_LE(std::fabs(enemy.x - x0), 30 * ob_stage_3_vento_areia::enemy_push);
        EXPECT_EQ(enemy.yplus, 10);
    }
}

// At one storm in fifty, 2000 streaks raise about 40, with a standard deviation near 6. The bounds
// of 20 and 65 therefore leave over three deviations on either side, and a chance failure is rare.
TEST(SandStreaks, OnlyANewStreakRaisesAStormAndNeverASecond) {
    HeroRoom r;
    r.spawn(500);
    global.vento_areia_dir = "right";
    constexpr int streaks = 2000;
    int storms = 0;
    for (int i = 0; i < streaks; ++i) {
        r.world().create<ob_stage_3_vento>(100, 100, "Instances");
        if (auto* storm = r.world().first<ob_stage_3_vento_areia>()) {
            ++storms;
            // Each storm is removed once counted, and a frame is run after it, because a storm
            // still present would keep the following streaks from raising another.
            r.world().destroy(*storm);
            r.frame();
        }
    }
    EXPECT_GT(storms, 20);
    EXPECT_LT(storms, 65) << "about one in fifty";
    blowing_storm(r);
    // Without the rule 500 streaks would raise about ten storms, so a count of one shows that the
    // storm already there holds them back.
    for (int i = 0; i < 500; ++i) r.world().create<ob_stage_3_vento>(100, 100, "Instances");
    r.frame();
    EXPECT_EQ(r.world().count(platform::kind<ob_stage_3_vento_areia>()), 1);
}

TEST(SandStreaks, AStreakKeepsItsSenseWhenTheWindTurns) {
    HeroRoom r;
    global.vento_areia_dir = "left";
    auto* streak = r.world().create<ob_stage_3_vento>(2000, 100, "Instances");
    const double x0 = streak->x;
    // The wind turns after the streak was created and before its first frame, so the move to the
    // left shows that the streak took its direction at creation.
    global.vento_areia_dir = "right";
    r.frame();
    EXPECT_EQ(streak->x - x0, -ob_stage_3_vento::speed);
    EXPECT_EQ(streak->image_xscale, -1);
}

TEST(SandStreaks, TheDirectorKeepsOneStreakOnItsLayer) {
    HeroRoom r;
    platform::RoomData room = r.tw.memory_rooms["ro_hero_test"];
    room.name = "ro_wind_test";
    platform::LayerData wind;
    wind.name = "vento";
    room.layers.push_back(wind);
    // The director is placed on the room's first layer while the streaks' layer is a separate one.
    // Both go into a copy of the room's data before the room is entered, and the original room
    // stays as it was.
    room.layers[0].instances.push_back(platform::PlacedInstance{"ob_stage_3_ventania_control", 64, 64, 0, 0, {}, {}});
    r.tw.memory_rooms["ro_wind_test"] = room;
    r.world().goto_room("ro_wind_test");
    r.frame();
    for (int i = 0; i < 200; ++i) {
        r.frame();
        // The limit is checked after each frame, since a second streak that came and went would
        // not show in the final count.
        ASSERT_LE(r.world().count(platform::kind<ob_stage_3_vento>()), 1);
    }
    EXPECT_EQ(r.world().count(platform::kind<ob_stage_3_vento>()), 1);
}

// The boulder's life is counted from its creation and not from its first roll: the row with the
// far hero never rolls, yet its boulder goes at the same frame.
TEST(Boulder, RollsOnceTheHeroComesNearAndGoesAfterFiveHundredFrames) {
    struct Row {
        const char* name;
        int direcao;
        double hero_x;
        double drift;  // px per rolling frame
    };
    const Row rows[] = {
        {"rolling right", 1, 1500, 7},
        {"rolling left", -1, 1500, -8},
        {"in place", 0, 1500, 0},
        {"the hero far away", 1, 3800, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HeroRoom r;
        auto& h = r.spawn(row.hero_x);
        h.x = row.hero_x;
        auto* rock = r.world().create<game::ob_stage_3_pedra_rola>(1200, floor_y - 130, "Instances",
                                                                 [&](platform::Instance& i) {
                                                                     static_cast<game::ob_stage_3_pedra_rola&>(i)
                                                                         .direcao = row.direcao;
                                                                 });
        const platform::InstanceId id = rock->id();
        r.frames(20);
        const double x0 = rock->x;
        r.frames(10);
        // The boulder starts at 1200, so the hero is 300 px away in the first three rows and 2600
        // px in the last.
        EXPECT_EQ(rock->state, row.hero_x < 3000 ? game::BoulderState::rolar : game::BoulderState::parado);
        // Ten frames are measured, from the 21st to the 30th: 70 px to the right, 80 px to the
        // left, each within 1 px.
        EXPECT_NEAR(rock->x - x0, 10 * row.drift, 1);
        // 30 frames have run so far. Another 469 make 499, where the boulder must still exist, and
        // the next frame is the 500th.
        r.frames(500 - 31);
        EXPECT_TRUE(r.world().exists(id));
        r.frame();
        EXPECT_FALSE(r.world().exists(id));
    }
}

// The place given at creation has no part in the result. With the view at (1000, 300) the sun must
// be 480 right of and 80 below the view's corner, at (1480, 380).
TEST(Sun, StaysAtTheSamePlaceOnTheScreen) {
    HeroRoom r;
    auto* sun = r.world().create<game::ob_stage_3_sol>(4608, 160, "Instances");
    r.world().view().x = 1000;
    r.world().view().y = 300;
    r.frame();
    EXPECT_EQ(sun->x, 1000 + 480);
    EXPECT_EQ(sun->y, 300 + 80);
}

}  // namespace
