// The creatures: the bird that takes off at the first frame the hero is within 50 px and flies upwards until it
// is gone, the butterfly that rises when it drifts near the ground, and the cave drip that falls, splashes on the
// ground and goes.
#include <gtest/gtest.h>

#include "core/kind_lookup.hpp"
#include "tests/support/hero_test_room.hpp"
#include "world/platforms_creatures.hpp"

namespace {

using hero_test::floor_y;
using hero_test::HeroRoom;

TEST(GroundBird, TakesOffWhenTheHeroComesNearAndFliesUpwardsUntilGone) {
    HeroRoom r;
    auto& h = r.spawn(3000);
    auto* bird = r.world().create<game::ob_stage_2_bird>(1000, floor_y, "Instances");
    const platform::InstanceId id = bird->id();
    r.frames(60);
    EXPECT_EQ(bird->voar, 0) << "hops about while the hero is away";
    EXPECT_NEAR(bird->y, floor_y, 2);
    h.x = 1040;
    r.frame();
    EXPECT_EQ(bird->voar, 1);
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        h.x = bird->x + 20;  // the hero stays close: a new upward heading each frame
        h.y = bird->y;
        r.frame();
        ASSERT_TRUE(r.world().exists(id));
        EXPECT_GE(bird->direction(), 0);
        EXPECT_LE(bird->direction(), 180);
        EXPECT_NEAR(bird->speed(), 7, 1e-9);
    }
    h.x = 3000;
    h.y = floor_y;
    r.frames(78);
    EXPECT_TRUE(r.world().exists(id));
    r.frame();
    EXPECT_FALSE(r.world().exists(id)) << "100 frames of flight";
}

TEST(Butterfly, RisesStraightUpNearTheGround) {
    HeroRoom r;
    r.spawn(3000);
    const platform::KindId kind = game::kind_named("ob_borboleta");
    ASSERT_NE(kind, platform::no_kind);
    platform::Instance* low = r.world().create(kind, 1000, floor_y - 20, "Instances");
    r.frames(2);
    EXPECT_EQ(low->direction(), 90);
    EXPECT_GT(low->speed(), 0);
}

TEST(CaveDrip, FallsToTheGroundSplashesAndGoes) {
    HeroRoom r;
    r.spawn(3000);
    auto* drip = r.world().create<game::ob_stage_1_gota_cave>(1000, floor_y - 205, "Instances");
    const platform::InstanceId id = drip->id();
    r.frame();
    EXPECT_EQ(drip->y, floor_y - 195);
    r.frames(25);
    ASSERT_TRUE(r.world().exists(id));
    EXPECT_EQ(drip->vspeed, 0) << "stopped on the ground";
    EXPECT_GT(drip->y, floor_y - 30);
    r.frames(40);
    EXPECT_FALSE(r.world().exists(id)) << "gone at the end of its splash";
}

}  // namespace
