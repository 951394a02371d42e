// The hive and its bees: when the hive releases, what it releases, how many of its bees it keeps alive, and a
// bee's drift, chase and sting, held off while the hero is in deep water.
#include <gtest/gtest.h>

#include <cmath>

#include "core/globals.hpp"
#include "enemies/bee.hpp"
#include "enemies/hive.hpp"
#include "hero/hit_boxes.hpp"
#include "tests/enemies/flyer_room.hpp"

using game::EnemyState;

using game::HeroState;

namespace {

using flyer_test::FlyerRoom;
using flyer_test::floor_y;
using game::global;
using game::ob_comeia;
using game::ob_ini_08;
using game::ob_ini_10;

// Wasps are counted here too: a lone wasp makes both counts 1, so a caller wanting only the bees
// must subtract count_wasps.
int count_bees(FlyerRoom& r) { return r.world().count(platform::kind<ob_ini_08>()); }
int count_wasps(FlyerRoom& r) { return r.world().count(platform::kind<ob_ini_10>()); }

TEST(Hive, ReleasesThreeBeesOrOneWaspOnlyWhileTheHeroIsNearAndNothingHoldsIt) {
    struct Case {
        const char* what;
        double hero_x;
        // A captureless lambda that sets the global holding the hive back. It runs only after the
        // room, hero and hive are in place, and an empty one leaves the hive free.
        void (*hold)();
        bool releases;
    };
    const Case cases[] = {
        {"hero within 700 px", 1200, [] {}, true},
        {"hero beyond 700 px", 300, [] {}, false},
        {"a scene runs", 1200, [] { global.cutscene = 1; }, false},
        {"a gate battle runs", 1200, [] { global.gate_batle = 1; }, false},
        {"the world is frozen", 1200, [] { global.pausa = 1; }, false},
    };
    for (const Case& c : cases) {
        FlyerRoom r;
        r.spawn_hero(c.hero_x);
        // At x 1800 the hive is 600 px from a hero at 1200 and 1500 px from one at 300, either
        // side of the 700 px limit.
        auto& hive = r.place<ob_comeia>(1800, 600);
        c.hold();
        // 520 frames outlast the longest countdown plus the release, 500 + 10, so a count still at
        // zero means the hive was held, not slow.
        const int frames = r.frames_until([&] { return count_bees(r) > 0; }, 520);
        if (!c.releases) {
            EXPECT_EQ(count_bees(r), 0) << c.what;
            continue;
        }
        // The countdown of 100 to 500 near frames, then the release 10 frames after it ends.
        EXPECT_GE(frames, 110) << c.what;
        EXPECT_LE(frames, 512) << c.what;
        const int wasps = count_wasps(r), bees = count_bees(r) - wasps;
        EXPECT_TRUE((bees == 3 && wasps == 0) || (bees == 0 && wasps == 1)) << bees << " bees, " << wasps << " wasps";
        EXPECT_EQ(hive.own_bees(), bees + wasps);
        EXPECT_EQ(hive.timer_max, ob_comeia::next_period) << "the next countdown is 160 near frames";
        EXPECT_EQ(hive.cria_abelha, 0);
    }
}

TEST(Hive, KeepsOnlyAFewOfItsBeesAliveAndReleasesAgainOnceTheyAreGone) {
    FlyerRoom r;
    auto& hero = r.spawn_hero(1000);
    auto& hive = r.place<ob_comeia>(1500, 600);
    int most = 0, releases = 0, before = 0;
    for (int i = 0; i < 3000; ++i) {
        hero.x = 1000;  // held near the hive, however the stings push him
        r.frame();
        const int now = hive.own_bees();
        // Only a rise counts as a release, so three bees appearing in one frame are one release.
        // The previous count also follows deaths down, or a refill after them would be missed.
        if (now > before) ++releases;
        before = now;
        most = std::max(most, now);
    }
    // A countdown of 160 and 10 frames to release make 170, and 3000 / 170 is about 17; fewer than
    // 8 rises shows the bound at work.
    EXPECT_LE(most, ob_comeia::max_bees);
    EXPECT_GE(most, ob_comeia::max_bees - 2) << "it did release up to its bound";
    EXPECT_LT(releases, 8) << "about 17 countdowns passed; the full hive held most of them back";

    r.world().destroy_all(platform::kind<ob_ini_08>());
    r.frames(2);
    ASSERT_EQ(hive.own_bees(), 0);
    // The condition also puts the hero back at 1000 on each check, as the loop above does. 200
    // frames cover one whole period of 160 + 10.
    r.frames_until([&] {
        hero.x = 1000;
        return hive.own_bees() > 0;
    }, 200);
    EXPECT_GT(hive.own_bees(), 0) << "with its bees gone, the next countdown releases again";
}

// A bee released straight down drifts and fades in for 200 frames, then chases the point above the hero and
// stings him; after the sting it chases again.
TEST(Bee, DriftsWhileItFadesInThenChasesAndStings) {
    FlyerRoom r;
    auto& hero = r.spawn_hero(1000);
    auto& bee = r.place<ob_ini_08>(1300, 500, [](ob_ini_08& b) { b.launch_yvel = 0.5; });
    // One frame short of the 200, to catch the last drifting frame; the single frame run below
    // makes the switch to the chase.
    r.frames(199);
    EXPECT_EQ(bee.state, EnemyState::espera);
    EXPECT_LT(bee.image_alpha, 1);
    EXPECT_EQ(global.hero_hp, global.hero_hp_max) << "a drifting bee does not chase";
    r.frame();
    EXPECT_EQ(bee.state, EnemyState::seguir);
    // The launch speed is cleared on entering the chase, so it no longer carries the bee
    // downwards.
    EXPECT_EQ(bee.launch_yvel, 0);

    bool stung_state = false;
    r.frames_until([&] {
        // The state is noted before the health is tested, so a sting that begins and lands in the
        // same frame is still seen.
        stung_state = stung_state || bee.state == EnemyState::ataque;
        return global.hero_hp < global.hero_hp_max;
    }, 300);
    EXPECT_TRUE(stung_state);
    // Equality with one hit's damage also shows that the bee struck once, not on every frame of
    // contact.
    EXPECT_DOUBLE_EQ(global.hero_hp_max - global.hero_hp, game::enemy_hit_damage(bee.atk, global.hero_def, false));
    EXPECT_EQ(hero.state, HeroState::levando_dano);
    r.frames_until([&] { return bee.state != EnemyState::ataque; }, 60);
    EXPECT_EQ(bee.state, EnemyState::seguir) << "one play of the sting, then the chase again";
}

TEST(Bee, HoldsItsChaseWhileTheHeroIsInDeepWater) {
    for (const bool deep : {true, false}) {
        FlyerRoom r;
        r.spawn_hero(1000);
        // Both runs lie under the same water and differ only in its depth flag, so the shallow run
        // proves that depth, not water, stops the chase.
        r.water(0, 0, 4096, floor_y, deep);
        auto& bee = r.place<ob_ini_08>(1400, 400);
        r.frames(200);
        // The bee enters the chase state even over deep water; what is held off is its steering
        // towards the hero.
        ASSERT_EQ(bee.state, EnemyState::seguir);
        const double x = bee.x, y = bee.y, xvel = bee.xvel, yvel = bee.yvel;
        r.frames(10);
        if (deep) {
            EXPECT_NEAR(bee.x, x + 10 * xvel, 1e-6) << "it only drifts";
            EXPECT_NEAR(bee.y, y + 10 * yvel, 1e-6);
        } else {
            // The hero is to the left, so closing in lowers x. The bee must gain over 30 px on
            // plain drift in 10 frames, more than 3 px a frame.
            EXPECT_LT(bee.x, x + 10 * xvel - 30) << "it closes in on the hero";
        }
    }
}

}  // namespace
