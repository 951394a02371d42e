// The first boss's hazards: the special ball's schedule, pull, hit box and pause; the boulder's bounces and
// shattering; the breakable floor and the flag that keeps it broken.
#include <gtest/gtest.h>

#include <cmath>

#include "bosses/boss_01.hpp"
#include "bosses/boss_01_hazards.hpp"
#include "core/effects_objects.hpp"
#include "core/globals.hpp"
#include "core/ground.hpp"
#include "platform/runtime/world.hpp"
#include "tests/bosses/boss_room.hpp"
#include "world/rain_director.hpp"

namespace {

using game::EnemyState;
using game::global;
using game::ob_bos_01_especial_bola;
using game::ob_bos_01_pedra;

// The boss stands at 1600, and the hero at 1100 unless told otherwise. The constructor already
// runs the frame that makes the ball, so the tests count from the frame after it.
struct BallRoom : boss_test::BossRoom {
    explicit BallRoom(double hero_x = 1100) : BossRoom(hero_x, 1600) {
        global.hero_hp = global.hero_hp_max = 1e6;  // the pull drags him into the ball again and again
        boss()->state = EnemyState::especial;
        frame();  // the special's first frame makes the ball
    }
    ob_bos_01_especial_bola* ball() { return world().first<ob_bos_01_especial_bola>(); }
};

TEST(Boss01Ball, ItGrowsShrinksAtSixHundredAndTiresTheBossSixtyFramesLater) {
    BallRoom r;
    ob_bos_01_especial_bola* ball = r.ball();
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(r.boss()->sp, 0) << "the special empties the gauge";
    EXPECT_NEAR(ball->y, r.boss()->y - 100, 1e-9);
    r.frames(205);
    EXPECT_NEAR(ball->image_yscale, 4.2, 0.011);
    // With the 205 frames before, this makes 599, so the single frame that follows is the 600th,
    // when the shrinking starts.
    r.frames(600 - 206);
    EXPECT_EQ(ball->sumir, 0);
    r.frame();
    EXPECT_EQ(ball->sumir, 1);
    // Shrinking alone does not end the special; the boss tires 60 frames later, while the ball is
    // still there.
    EXPECT_EQ(r.boss()->state, EnemyState::especial);
    r.frames(60);
    EXPECT_EQ(r.boss()->state, EnemyState::cancado);
    r.frames(230);
    EXPECT_EQ(r.ball(), nullptr) << "gone once shrunk below its own size";
}

// The hero left of the ball is drawn right, towards it. Right under it there is almost no pull, so
// he does not shake from side to side. During his own special both bounds are 0, which demands no
// movement at all.
TEST(Boss01Ball, ItPullsTheHeroUpToSevenPixelsAFrameUnlessHisSpecialRuns) {
    struct Case {
        const char* what;
        double hero_x;
        double especial;
        double pull_from, pull_to;
    };
    const Case cases[] = {
        {"far left", 1100, 0, 6, 7},
        {"right under it", 1600, 0, -0.5, 0.5},
        {"during his special", 1100, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BallRoom r(c.hero_x);
        global.hero_especial = c.especial;
        // Measured over a single frame after the ball exists, so the difference is one frame's
        // pull.
        const double x = r.hero().x;
        r.frame();
        const double moved = r.hero().x - x;
        EXPECT_GE(moved, c.pull_from);
        EXPECT_LE(moved, c.pull_to);
    }
}

TEST(Boss01Ball, APauseFreezesItsGrowthPullAndTimers) {
    BallRoom r;
    r.frames(100);
    // The reference stays valid because the unpaused frames here end far short of the 600 after
    // which the ball begins to shrink.
    ob_bos_01_especial_bola& ball = *r.ball();
    const double scale = ball.image_xscale, hero_x = r.hero().x;
    const int shrink = ball.alarm[ob_bos_01_especial_bola::timer_shrink];
    global.pausa = 1;
    r.frames(80);
    EXPECT_EQ(ball.image_xscale, scale);
    // The timer must stand still too; if it ran on, a pause would shorten the special.
    EXPECT_EQ(ball.alarm[ob_bos_01_especial_bola::timer_shrink], shrink);
    EXPECT_EQ(r.hero().x, hero_x);
    global.pausa = 0;
    r.frame();
    EXPECT_GT(ball.image_xscale, scale);
}

// The flip is random, so six seeds are tried and both outcomes must turn up; a floor that breaks
// every time or not once would fail the last two checks.
TEST(Boss01Ball, ItsFloorCoinFlipComesOnceAtThreeHundredFrames) {
    int broke = 0, held = 0;
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        BallRoom r(1000);
        // Seeded after the room is built, so that building it does not use up numbers from the
        // sequence.
        r.world().random().seed(seed);
        r.world().create<game::ob_bos_01_chao_quebra>(1650, boss_test::floor_y, "Instances");
        // The flip falls within the three frames after these 298. The check between them also
        // shows that a floor broken under an earlier seed does not carry over.
        r.frames(298);
        ASSERT_EQ(global.map_event[7], 0) << "nothing before the flip";
        r.frames(3);
        const bool broken = global.map_event[7] == 1;
        (broken ? broke : held) += 1;
        // Runs past frame 600, so a flip repeated every 300 frames would be noticed on a floor
        // that held.
        r.frames(300);
        EXPECT_EQ(global.map_event[7] == 1, broken) << "no second flip";
    }
    EXPECT_GT(broke, 0);
    EXPECT_GT(held, 0);
}

// The boulder starts 150 px to the right of the boss and 150 px above the floor, so its flight has
// a known direction and it has room to fall.
struct BoulderRoom : boss_test::BossRoom {
    explicit BoulderRoom(double hero_x = 700) : BossRoom(hero_x, 1200) {
        boulder_ = world().create<ob_bos_01_pedra>(1350, boss_test::floor_y - 150, "Instances")->id();
    }
    // Looked up by id on each call, because the boulder destroys itself during the tests and a
    // kept pointer would dangle; afterwards this gives null.
    ob_bos_01_pedra* boulder() { return static_cast<ob_bos_01_pedra*>(world().find(boulder_)); }

private:
    platform::InstanceId boulder_ = platform::noone;
};

TEST(Boss01Boulder, ItFliesAwayFromTheBossBouncesTwiceThenRollsSlowerAndFades) {
    BoulderRoom r;
    ob_bos_01_pedra* p = r.boulder();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->facing(), 1) << "away from the boss on its left";
    EXPECT_EQ(p->angle, -15) << "rolling forward";
    while (p->kik == 0) r.frame();
    // Negative is upwards, so the first bounce throws it up again with its speed unchanged at 14;
    // the second one slows it to 13.
    EXPECT_EQ(p->yvel, -5 + 0.0);
    EXPECT_EQ(p->vel, 14);
    while (p->kik2 == 0) r.frame();
    EXPECT_EQ(p->vel, 13);
    EXPECT_EQ(p->sumir, 1) << "the second bounce starts its fade";
    const double x = p->x;
    int frames = 0;
    double last_x = x;
    while (r.boulder() && frames < 200) {
        // Read before the frame runs, since the boulder may be gone after it.
        last_x = r.boulder()->x;
        r.frame();
        ++frames;
    }
    EXPECT_EQ(r.boulder(), nullptr);
    // At 0.02 a frame the fade takes 1 / 0.02 = 50 frames; two more are allowed for its start and
    // end.
    EXPECT_LE(frames, 52) << "faded out at 0.02 a frame";
    EXPECT_GT(last_x, x + 200) << "rolling on all the while";
}

// The boulder breaks on the hero in both cases, but only a standing boss's boulder hurts him.
TEST(Boss01Boulder, ItShattersOnTheHeroAndHitsHardButNotOnceTheBossIsDown) {
    for (const bool boss_down : {false, true}) {
        SCOPED_TRACE(boss_down);
        BoulderRoom r(1900);
        if (boss_down) r.boss()->state = EnemyState::morte;
        const double hp = global.hero_hp = 500;
        // With no defence the blow is a fixed 81, so 500 falls to 419.
        global.hero_def = 0;
        int frames = 0;
        while (r.boulder() && frames < 120) {
            r.frame();
            ++frames;
        }
        EXPECT_EQ(r.boulder(), nullptr);
        EXPECT_LT(frames, 60) << "it met the hero, not its own end";
        // The shards appear even when the blow does no harm.
        EXPECT_GE(r.world().count(platform::kind<game::ob_stage_1_ped_chao>()), 25);
        EXPECT_EQ(global.hero_hp, boss_down ? hp : hp - 81);
    }
}

// Solid ground runs up to 1650. From there two masks of 225 px carry the hero across 1650 to 2100,
// the same 450 px that the breakable floor covers. A lower ground lies 400 px below.
struct FloorRoom : hero_test::HeroRoom {
    FloorRoom() : HeroRoom({{0, boss_test::floor_y + 400, hero_test::room_w, 100},
                            {0, boss_test::floor_y, 1650, 64},
                            {1650, boss_test::floor_y, 225, 64, "ob_mask_chao_quebra"},
                            {1875, boss_test::floor_y, 225, 64, "ob_mask_chao_quebra"},
                            {1650, boss_test::floor_y, 450, 64, "ob_bos_01_chao_quebra"}}) {}
    int count(platform::KindId k) { return world().count(k); }
};

TEST(Boss01Floor, BreakingTakesItsMasksAndPuddlesAndTheFlagKeepsItOpen) {
    FloorRoom r;
    r.world().create<game::ob_effect_chuva_poca>(1700, boss_test::floor_y, "Instances");
    auto* floor = r.world().first<game::ob_bos_01_chao_quebra>();
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(r.count(platform::kind<game::ob_mask_chao_quebra>()), 2);
    // Starting the break by its timer makes it happen on the next frame, without the ball and its
    // random flip.
    floor->set_timer(game::ob_bos_01_chao_quebra::timer_break, 1);
    r.frame();
    EXPECT_EQ(r.count(platform::kind<game::ob_mask_chao_quebra>()), 0);
    // The puddle at 1700 lies on the broken stretch and would otherwise hang in the air.
    EXPECT_EQ(r.count(platform::kind<game::ob_effect_chuva_poca>()), 0);
    EXPECT_EQ(r.count(platform::kind<game::ob_bos_01_chao_quebra>()), 0);
    EXPECT_EQ(global.map_event[7], 1);
    // The two left are the ground before the gap and the lower one beneath it.
    EXPECT_EQ(r.count(platform::kind<game::ob_chao>()), 2) << "the rest of the ground stays";

    // Entering the room again builds it anew from its layout, masks included, so only the flag can
    // keep the gap open.
    r.world().goto_room("ro_hero_test");
    r.frame();
    EXPECT_EQ(r.count(platform::kind<game::ob_mask_chao_quebra>()), 0) << "a broken floor stays open";
    EXPECT_EQ(r.count(platform::kind<game::ob_bos_01_chao_quebra>()), 0);
    // Clearing the flag by hand shows that nothing else remembers the break.
    global.map_event[7] = 0;
    r.world().goto_room("ro_hero_test");
    r.frame();
    EXPECT_EQ(r.count(platform::kind<game::ob_mask_chao_quebra>()), 2) << "a whole one comes back whole";
}

}  // namespace
