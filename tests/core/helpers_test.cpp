/*
 * Checks the game's shared helpers against small tables worked out by hand: numbers, timing,
 * chance, ground collision, motion, animation, input and the pointer. Tests that need a world
 * share one fixture with null backends, a clock the test sets, and blocks and movers of known
 * size. Collision tests run the horizontal move before the vertical one, since the second starts
 * where the first ended and may reuse the ground it gathered; a slower path that asks the world at
 * every place must agree with both. Tests that change shared globals put them back.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/globals.hpp"
#include "core/helpers_anim.hpp"
#include "core/helpers_input.hpp"
#include "core/helpers_math.hpp"
#include "core/helpers_motion.hpp"
#include "core/ob_mouse.hpp"
#include "platform/runtime/world.hpp"
#include "core/ground.hpp"
#include "core/base_kinds.hpp"
#include "world/world_kinds.hpp"

namespace {

using game::ob_chao;
using platform::Instance;

// A kind with no behaviour of its own, so a mover changes place only through the helper under
// test.
struct test_mover : Instance {};

// A headless world in an empty 2048 x 1024 room with one instance layer "inst", a 16 x 16 ground block and a
// 20 x 32 mover whose origin is the middle of its feet.
class HelperWorld : public ::testing::Test {
protected:
    // The order matters: the kinds are registered, the registry is finished, the world is built on
    // it, and only then are the sprites declared through the world and the room started. The room
    // source gives the same empty room for any name.
    HelperWorld() {
        game::register_base_kinds(reg);  // the world's kinds build on them
        game::register_world_kinds(reg);
        game::register_core_helper_kinds(reg);
        reg.add<test_mover>("helpers_test_mover");
        reg.finalize();
        world = std::make_unique<platform::World>(reg, sprites,
                                                  platform::Backends{renderer.get(), audio.get(), &clock});
        block = world->sprites().declare("helpers_test_block", 1, 16, 16, 0, 0);
        body = world->sprites().declare("helpers_test_body", 1, 20, 32, 10, 32);
        world->set_room_source([](const std::string& name) -> std::optional<platform::RoomData> {
            platform::RoomData room;
            room.name = name;
            room.width = 2048;
            room.height = 1024;
            platform::LayerData layer;
            layer.name = "inst";
            room.layers.push_back(layer);
            return room;
        });
        world->start("helpers_test_room");
    }

    // A solid block covering [x, x + w) x [y, y + h).
    void ground(double x, double y, double w, double h) {
        // The block sprite is 16 x 16 with its origin at the top left, so x and y are the corner
        // and the scales stretch it. The floor of 2048 x 64 gets scales 128 and 4.
        world->create<ob_chao>(x, y, "inst", [&](Instance& i) {
            i.sprite_index = block;
            i.image_xscale = w / 16;
            i.image_yscale = h / 16;
        });
    }

    // With the origin at (10, 32) the box covers [x - 10, x + 10) x [y - 32, y). Standing on a
    // floor means y equals the floor's top. The end positions in the tables below follow from
    // this.
    Instance& mover(double x, double y) {
        return *world->create<test_mover>(x, y, "inst", [&](Instance& i) { i.sprite_index = body; });
    }

    // Asks as if the mover stood at x, y and leaves it where it is.
    bool in_ground(const Instance& m, double x, double y) const {
        return world->place_meeting(m, x, y, platform::kind_id_of<ob_chao>) != nullptr;
    }

    // The world refers to everything declared above it, so it must stay below these members to be
    // destroyed before them.
    platform::KindRegistry reg;
    platform::SpriteRegistry sprites;
    std::unique_ptr<platform::Renderer> renderer = platform::make_null_renderer();
    std::unique_ptr<platform::Audio> audio = platform::make_null_audio();
    platform::VirtualClock clock;
    std::unique_ptr<platform::World> world;
    platform::SpriteId block = platform::no_sprite, body = platform::no_sprite;
};

// ---------------------------------------------------------------- value helpers

TEST(HelpersMath, ApproachStepsTowardTargetNeverPast) {
    struct Case {
        double value, target, step, expected;
    };
    // The step is given as a positive size and works in both directions. From 8 towards 10 by 5
    // the result is 10, not 13, and from 5 towards 3 it is 3, not 0.
    const Case cases[] = {
        {3, 10, 5, 8}, {8, 10, 5, 10}, {10, 10, 5, 10}, {10, 3, 5, 5}, {5, 3, 5, 3},
        {-3, -10, 5, -8}, {0, 100, 2, 2},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(game::approach(c.value, c.target, c.step), c.expected)
            << "approach(" << c.value << ", " << c.target << ", " << c.step << ")";
}

TEST(HelpersMath, WrapStaysInsideHalfOpenRange) {
    struct Case {
        double value, min, max, expected;
    };
    // The range holds min but not max, so 4 in [0, 4) becomes 0. In [2, 6) the length is 4: 7 goes
    // down once to 3, and -7 goes up three times to 5. For -1e-17, adding 4 gives exactly 4 in a
    // double, which is why that row needs care.
    const Case cases[] = {
        {-0.5, 0, 4, 3.5}, {4, 0, 4, 0}, {7, 2, 6, 3}, {-7, 2, 6, 5}, {-4, 0, 4, 0}, {2, 0, 4, 2},
        {0, 0, 4, 0},      {11.5, 0, 4, 3.5},
        // A remainder just below zero must not round up to the excluded max.
        {-1e-17, 0, 4, 0},
        // An empty range has nothing to wrap into.
        {5, 3, 3, 3},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(game::wrap(c.value, c.min, c.max), c.expected)
            << "wrap(" << c.value << ", " << c.min << ", " << c.max << ")";
}

TEST(HelpersMath, PorRoundsToWholeNumber) {
    struct Case {
        double value, percent, expected;
    };
    // 10 % of 333 is 33.3, so 33, and 50 % of 99 is 49.5, so 50. The sign of the value is kept.
    const Case cases[] = {{333, 10, 33}, {250, 10, 25}, {-333, 10, -33}, {1000, 2, 20}, {7, 0, 0}, {99, 50, 50}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(game::por(c.value, c.percent), c.expected) << "por(" << c.value << ", " << c.percent << ")";
}

TEST(HelpersMath, ArraySortOrdersBothWaysAndToleratesNan) {
    std::vector<double> v{3, -1, 2.5, 0, 2.5};
    EXPECT_EQ(game::array_sort(v, true), (std::vector<double>{-1, 0, 2.5, 2.5, 3}));
    EXPECT_EQ(game::array_sort(v, false), (std::vector<double>{3, 2.5, 2.5, 0, -1}));

    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::vector<double> with_nan{2, nan, 1, nan, 0};
    // The result is ignored on purpose: the vector passed in must itself be sorted. NaN compares
    // false with everything, which breaks the ordering that std::sort requires, so the helper has
    // to give it a place, here after all the numbers.
    game::array_sort(with_nan, true);
    EXPECT_EQ((std::vector<double>{with_nan[0], with_nan[1], with_nan[2]}), (std::vector<double>{0, 1, 2}));
    // The NaNs are tested one by one, because a NaN never equals itself and comparing whole
    // vectors would fail.
    EXPECT_TRUE(std::isnan(with_nan[3]) && std::isnan(with_nan[4]));
}

using HelpersWave = HelperWorld;

TEST_F(HelpersWave, SwingsOnRealTime) {
    struct Case {
        double from, to, period, phase, ms, expected;
    };
    // The period is in seconds, the clock in milliseconds and the phase in parts of a period. The
    // swing starts in the middle: with a period of 0.8, 200 ms is a quarter and reaches 1, and 600
    // ms is three quarters and reaches 0.6. A phase of 0.25 is at the far end from the start.
    const Case cases[] = {
        {0.6, 1, 0.8, 0, 0, 0.8},   {0.6, 1, 0.8, 0, 200, 1},   {0.6, 1, 0.8, 0, 600, 0.6},
        {0.6, 1, 0.8, 0, 800, 0.8},  // one full period later
        {0.6, 1, 0.8, 0.5, 200, 0.6},  // half a period of phase runs opposite
        {1, 0.6, 0.8, 0, 200, 0.6},    // exchanging from and to inverts the swing
        {0, 10, 2, 0.25, 0, 10},
        {0.6, 1, 0, 0, 200, 0.8},  // no period: the middle, not NaN
    };
    for (const Case& c : cases) {
        clock.set_ms(c.ms);
        EXPECT_NEAR(game::wave(c.from, c.to, c.period, c.phase), c.expected, 1e-9)
            << "wave(" << c.from << ", " << c.to << ", " << c.period << ", " << c.phase << ") at " << c.ms << " ms";
    }
    clock.set_ms(10);
    EXPECT_GT(game::wave(0.6, 1, 0.8, 0), 0.8) << "rising from the middle at t = 0";
}

using HelpersChance = HelperWorld;

TEST_F(HelpersChance, BoundsAreNeverAndAlways) {
    struct Case {
        double percent;
        int expected_true_of_1000;
    };
    // Percentages outside 0 to 100 act like the nearer end, and both ends must hold in every one
    // of the 1000 draws.
    const Case cases[] = {{0, 0}, {-5, 0}, {100, 1000}, {150, 1000}};
    for (const Case& c : cases) {
        int hits = 0;
        for (int i = 0; i < 1000; ++i) hits += game::chance(c.percent);
        EXPECT_EQ(hits, c.expected_true_of_1000) << "chance(" << c.percent << ")";
    }
    int hits = 0;
    for (int i = 0; i < 10000; ++i) hits += game::chance(25);
    // The standard deviation of 10000 draws at 25 % is about 43, so a margin of 200 leaves more
    // than four of them for chance.
    EXPECT_NEAR(hits, 2500, 200);
}

// ---------------------------------------------------------------- ground collision

// A floor whose top is y 400 under the whole room; a mover stands on it at y 400.
class HelpersCollision : public HelperWorld {
protected:
    // The probe settles what flush means for all the tests that follow: at y 400 the box ends at
    // 400 and only touches the floor, at 401 it overlaps it. The ASSERTs stop a test whose numbers
    // would rest on another rule.
    void SetUp() override {
        ground(0, floor_top, 2048, 64);
        Instance& probe = mover(100, floor_top);
        ASSERT_FALSE(in_ground(probe, 100, floor_top)) << "boxes are expected to be half-open";
        ASSERT_TRUE(in_ground(probe, 100, floor_top + 1));
        world->destroy(probe, false);
    }
    static constexpr double floor_top = 400;

    // Moves movers from every start at every speed for a few frames under gravity, each through the gathered
    // ground and through asking the world at every place, and expects the very same doubles, bit for bit.
    void expect_moves_match_asking_at_every_place(const std::vector<double>& starts_x,
                                                  const std::vector<double>& starts_y) {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        struct Speed {
            double xvel, yvel;
        };
        // Besides ordinary walking speeds, the list holds dashes that leap over whole blocks,
        // fractions that leave tiny remainders, and infinities and NaN, for which a search for
        // contact must still come to an end.
        const Speed speeds[] = {
            {0, 0},    {5, 0},     {-5, 0.5},  {0.5, 3},   {-0.5, -3},  {6, -1},     {10.75, 7.25},
            {-20, 20}, {40, -40},  {300, 0},   {-300, 5},  {0, 300},    {1e6, -1e6}, {nan, 0},
            {0, nan},  {nan, nan}, {inf, 0},   {0, -inf},  {-1e-9, 1e-9}, {2, 0},   {-3, 0},    {3.5, 0.5},
            {16, 0},   {-17.5, 2},
        };
        // Compares the bits, since == would call two equal NaNs different and would not tell 0.0
        // from -0.0.
        const auto same = [](double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); };
        for (double x : starts_x)
            for (double y : starts_y)
                for (const Speed& v : speeds) {
                    SCOPED_TRACE("start " + std::to_string(x) + ", " + std::to_string(y) + " xvel " +
                                 std::to_string(v.xvel) + " yvel " + std::to_string(v.yvel));
                    // Two movers start in the same place. They are not ground, so neither is in
                    // the other's way.
                    Instance& fast = mover(x, y);
                    Instance& plain = mover(x, y);
                    // A few frames under gravity carry the mover through contacts it did not start at.
                    double fx = v.xvel, fy = v.yvel, px = v.xvel, py = v.yvel;
                    for (int frame = 0; frame < 4; ++frame) {
                        // The horizontal move gets the vertical speed by value, and the vertical
                        // move then starts from the x and y it left. Swapping the two lines would
                        // compare a different motion.
                        game::horizontal_collision(fast, fx, fy);
                        game::vertical_collision(fast, fy);
                        game::each_place::horizontal_collision(plain, px, py);
                        game::each_place::vertical_collision(plain, py);
                        // Speeds are compared as well as places, because a contact zeroes a speed
                        // and a difference there would show in the place only a frame later. The
                        // frames build on each other, so the first difference ends the comparison.
                        ASSERT_TRUE(same(fast.x, plain.x) && same(fast.y, plain.y) && same(fx, px) && same(fy, py))
                            << "frame " << frame << ": " << fast.x << ", " << fast.y << " (" << fx << ", " << fy
                            << ") against " << plain.x << ", " << plain.y << " (" << px << ", " << py << ")";
                        // A contact may have zeroed the horizontal speed, so it is set anew each
                        // frame. The vertical speed is kept and grows by 0.5: after a landing the
                        // next frame starts at 0.5.
                        fx = px = v.xvel;
                        fy += 0.5;
                        py += 0.5;
                    }
                    world->destroy(fast, false);
                    world->destroy(plain, false);
                }
    }
};

TEST_F(HelpersCollision, StepsUpToWholeSpeedPlusOneAreClimbedHigherOnesStop) {
    struct Case {
        const char* name;
        double step_left, step_height, xvel, start_x;
        int frames;
        double end_x, end_y, end_xvel;
    };
    // The step's near face is at x 300 either way (steps on the right start there, steps on the left end
    // there); the mover is 20 px wide, so it stands flush at x 290 or 310.
    const Case cases[] = {
        {"xvel 5 climbs 6 px in one frame", 300, 6, 5, 288, 1, 293, 394, 5},
        {"xvel 5 is stopped flush by 7 px", 300, 7, 5, 288, 1, 290, 400, 0},
        {"xvel -5 climbs 6 px in one frame", 236, 6, -5, 312, 1, 307, 394, -5},
        {"xvel -5 is stopped flush by 7 px", 236, 7, -5, 312, 1, 310, 400, 0},
        {"xvel 5.5 climbs 6 px", 300, 6, 5.5, 287, 1, 292.5, 394, 5.5},
        {"xvel 5.5 is stopped by 7 px", 300, 7, 5.5, 287, 1, 290, 400, 0},
        {"xvel 0.5 climbs 1 px", 300, 1, 0.5, 285, 20, 295, 399, 0.5},
        {"xvel 0.5 is stopped by 2 px", 300, 2, 0.5, 285, 20, 290, 400, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ground(c.step_left, floor_top - c.step_height, 64, c.step_height);
        Instance& m = mover(c.start_x, floor_top);
        double xvel = c.xvel;
        for (int f = 0; f < c.frames; ++f) {
            xvel = c.xvel;  // a walker sets its speed again every frame
            game::horizontal_collision(m, xvel, 0);
        }
        EXPECT_DOUBLE_EQ(m.x, c.end_x);
        EXPECT_DOUBLE_EQ(m.y, c.end_y);
        EXPECT_DOUBLE_EQ(xvel, c.end_xvel);
        EXPECT_FALSE(in_ground(m, m.x, m.y)) << "never ends inside the ground";
        // This removes the floor together with the step, so the loop lays a new floor before the
        // next case.
        world->destroy_all(platform::kind_id_of<ob_chao>);
        world->destroy(m, false);
        world->step_frame();
        ground(0, floor_top, 2048, 64);
    }
}

TEST_F(HelpersCollision, SlopeFollowingPullsOnlyMoversThatAreNotRising) {
    struct Case {
        const char* name;
        double xvel, yvel, air_below, end_y;
    };
    // With xvel 4 the pull looks 2 + 4 = 6 px down: ground within 5 px of air is reached, 6 px is not.
    const Case cases[] = {
        {"standing, 5 px of air", 4, 0, 5, floor_top},
        {"falling, 5 px of air", 4, 3, 5, floor_top},
        {"standing, 6 px of air is too far", 4, 0, 6, floor_top - 6},
        {"rising is never pulled", 4, -1, 2, floor_top - 2},
        {"rising at a dash is never pulled", 20, -0.1, 10, floor_top - 10},
        {"a dash reaches 21 px of air", 20, 0, 21, floor_top},
        {"without speed the pull reaches 1 px", 0, 0, 1, floor_top},
        {"without speed 2 px stays in the air", 0, 0, 2, floor_top - 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The mover hangs air_below pixels over the floor. In the rows with speed 4 the pull tests
        // the place 6 px lower: from 395 that is 401, an overlap, so the mover goes down to 400.
        // From 394 it is 400, which only touches, so it stays. Speed 20 looks 22 px down and speed
        // 0 looks 2 px.
        Instance& m = mover(100, floor_top - c.air_below);
        double xvel = c.xvel;
        // The vertical speed only decides whether the mover is rising; even -0.1 turns the pull
        // off. It goes in by value, so this call cannot change it.
        game::horizontal_collision(m, xvel, c.yvel);
        EXPECT_DOUBLE_EQ(m.x, 100 + c.xvel);
        EXPECT_DOUBLE_EQ(m.y, c.end_y);
        EXPECT_DOUBLE_EQ(xvel, c.xvel);
        world->destroy(m, false);
    }
}

TEST_F(HelpersCollision, VerticalLandsAndBumpsFlush) {
    ground(0, 200, 2048, 100);  // a ceiling whose underside is y 300; the mover is 32 px tall
    struct Case {
        const char* name;
        double start_y, yvel, end_y, end_yvel;
    };
    // Falling 15 from 390 would end at 405, so the mover stops at 400. Rising 25 from 350 would
    // put its head at 293, inside the ceiling, so it stops at 332, where 332 - 32 is 300. A
    // contact sets the speed to 0, and a free move keeps it.
    const Case cases[] = {
        {"lands flush", 390, 15, floor_top, 0},
        {"falls freely when nothing is in reach", 380, 3, 383, 3},
        {"bumps its head flush", 350, -25, 332, 0},
        {"rises freely when nothing is in reach", 350, -5, 345, -5},
        {"standing on the ground, gravity is cancelled", floor_top, 0.5, floor_top, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Instance& m = mover(600, c.start_y);
        double yvel = c.yvel;
        game::vertical_collision(m, yvel);
        EXPECT_DOUBLE_EQ(m.y, c.end_y);
        EXPECT_DOUBLE_EQ(yvel, c.end_yvel);
        world->destroy(m, false);
    }
}

TEST_F(HelpersCollision, MoverStartingInsideGroundTerminatesAndStaysPut) {
    // The block covers x 200 to 1600 and y 0 to 390. At (600, 250) the mover's box is [590, 610) x
    // [218, 250), and even the speed of 150 to the right and up only brings it to [740, 760) x
    // [68, 100), so no case finds a free place on its way.
    ground(200, 0, 1400, 390);  // every speed below keeps the mover's box inside this block
    struct Case {
        double xvel, yvel;
    };
    const Case cases[] = {{3, 5}, {-40, -40}, {0, 0}, {150, -150}, {-0.5, 0.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE("xvel " + std::to_string(c.xvel) + ", yvel " + std::to_string(c.yvel));
        Instance& m = mover(600, 250);
        double xvel = c.xvel, yvel = c.yvel;
        // Takes both speeds by reference and has to clear both, so a stuck mover does not gather
        // speed from frame to frame.
        game::sc_colissao(m, xvel, yvel);
        EXPECT_DOUBLE_EQ(m.x, 600);
        EXPECT_DOUBLE_EQ(m.y, 250);
        EXPECT_DOUBLE_EQ(xvel, 0);
        EXPECT_DOUBLE_EQ(yvel, 0);
        world->destroy(m, false);
    }
}

TEST_F(HelpersCollision, StandingOverlapIsLiftedOnePixelAtMost) {
    struct Case {
        double sunk, end_y;
    };
    // This is the climbing rule at speed 0: the highest step is then 1 px, so an overlap of 1 px
    // is lifted to the floor's top and one of 2 px is left as it is.
    const Case cases[] = {{1, floor_top}, {2, floor_top + 2}};
    for (const Case& c : cases) {
        Instance& m = mover(100, floor_top + c.sunk);
        double xvel = 0;
        game::horizontal_collision(m, xvel, 0);
        EXPECT_DOUBLE_EQ(m.y, c.end_y) << "sunk " << c.sunk;
        EXPECT_DOUBLE_EQ(m.x, 100);
        world->destroy(m, false);
    }
}

// The gathered ground must give the very same moves as asking the world at every place: the same doubles, bit
// for bit, over edges, flush contacts, steps, a one-way platform, a ceiling, sleeping ground and odd speeds.
TEST_F(HelpersCollision, MovesMatchAskingAtEveryPlace) {
    ground(300, floor_top - 6, 64, 6);     // a climbable step
    // At 80 px the wall is far above what the walking speeds climb. It spans x 500 to 516, so the
    // starts at 490 and 526 touch its two sides without overlapping.
    ground(500, floor_top - 80, 16, 80);   // a wall
    ground(640, 300, 200, 100);            // a low ceiling
    world->create<game::ob_chao_medio>(900, floor_top - 40, "inst", [&](Instance& i) {
        i.sprite_index = block;
        i.image_xscale = 4;
        i.image_yscale = 0.5;
    });
    // The negative scale mirrors the block about its origin, so it covers x 1044 to 1100, to the
    // left of the given x. Code that took x as the left edge would look in the wrong place.
    world->create<ob_chao>(1100, floor_top - 24, "inst", [&](Instance& i) {  // mirrored
        i.sprite_index = block;
        i.image_xscale = -3.5;
    });
    Instance* asleep = world->create<ob_chao>(1300, floor_top - 10, "inst", [&](Instance& i) {
        i.sprite_index = block;
    });
    // Sleeping ground does not hold a mover, so the start at x 1310 must pass through this block
    // on both paths.
    world->suspend(*asleep);

    // The starts are picked around edges: 290 is flush with the step, 293.5 is inside its columns,
    // and a y of floor_top + 1 starts one pixel inside the floor.
    expect_moves_match_asking_at_every_place(
        {290, 293.5, 310, 364, 370.25, 490, 526, 530, 650, 880, 905, 960, 1085, 1100, 1310, 2040},
        {floor_top, floor_top - 0.5, floor_top - 6, floor_top - 40, floor_top - 41, 332, 390, floor_top + 1});
}

// Floors and walls built of touching and overlapping blocks, as rooms build them, are joined into longer boxes
// for the moves; the moves must not tell: seams, stairs of blocks, a wall of stacked blocks, steps that are
// climbed only part of the way, fractional edges.
TEST_F(HelpersCollision, MovesOverJoinedBlocksMatchAskingAtEveryPlace) {
    for (int i = 0; i < 12; ++i) ground(200 + 16 * i, floor_top - 16, 16, 16);  // a raised run of tiles
    // The columns rise by 3 px each, from 3 to 18. A fast mover meets several in a single move and
    // may climb some before one stops it.
    for (int i = 0; i < 6; ++i) ground(400 + 16 * i, floor_top - 3 * (i + 1), 16, 3 * (i + 1));  // stairs
    for (int i = 0; i < 8; ++i) ground(560, floor_top - 16 * (i + 1), 16, 16);  // a wall of stacked blocks
    // The blocks are 16 wide but 10.5 apart, so neighbours overlap by 5.5, and their top lies at
    // 392.75. Joining them must not round any of these edges.
    for (int i = 0; i < 5; ++i) ground(700 + 10.5 * i, floor_top - 7.25, 16, 7.25);  // overlapping, fractional
    // The steps are 2 and 9 px high, so the second is 7 px above the first. A walker at speed 5
    // can climb 2 px but not 7, so where it stops depends on the step between.
    ground(800, floor_top - 2, 32, 2);  // a low step beside a higher one
    ground(832, floor_top - 9, 32, 9);
    ground(900, floor_top - 40, 32, 8);  // a ledge over a gap a mover fits under only crouched
    ground(932, floor_top - 40, 32, 8);
    expect_moves_match_asking_at_every_place(
        {180, 190.5, 200, 392, 398, 405.75, 450, 548, 552, 580, 690, 711, 760, 795, 828.5, 870, 896, 950},
        {floor_top, floor_top - 0.5, floor_top - 3, floor_top - 16, floor_top - 17.5, floor_top - 7.25,
         floor_top - 33, floor_top - 128});
}

// The vertical move reuses the ground the horizontal move gathered; whatever changes between the two must be seen
// by the vertical one, as asking the world at every place sees it.
TEST_F(HelpersCollision, GroundChangedBetweenTheTwoMovesIsSeen) {
    // As wide as the body and also with its origin at the feet, but twice as tall, so changing to
    // it moves only the head.
    const platform::SpriteId tall = world->sprites().declare("helpers_test_tall", 1, 20, 64, 10, 64);
    struct Case {
        const char* name;
        double block_x, block_y, start_y, yvel;
        std::function<void(platform::World&, Instance& block, Instance& mover)> between;
        double end_y;
    };
    // In the first row a fall of 8 from 300 would end at 308, but the new ground stops it at 304.
    // In the rows where the ground goes, the mover falls 0.5 to 360.5. In the last the block's
    // underside is y 320: the 64 px body stops at 384, while the 32 px one would have risen to 380
    // untouched.
    const Case cases[] = {
        {"ground made under a falling mover", 1500, 0, 300, 8,
         [&](platform::World&, Instance&, Instance&) { ground(560, 304, 80, 16); }, 304},
        {"ground under a standing mover goes", 560, 360, 360, 0.5,
         [](platform::World& w, Instance& block, Instance&) { w.destroy(block, false); }, 360.5},
        {"ground under a standing mover is moved away", 560, 360, 360, 0.5,
         [](platform::World& w, Instance& block, Instance&) {
             // The new x is written first and the world is told afterwards. A test that moves
             // ground by hand has to do both.
             block.x += 200;
             w.static_body_moved();
         },
         360.5},
        {"ground under a standing mover falls asleep", 560, 360, 360, 0.5,
         [](platform::World& w, Instance& block, Instance&) { w.suspend(block); }, 360.5},
        {"the mover grows taller under a ceiling as it rises", 560, 300, floor_top, -20,
         [&](platform::World&, Instance&, Instance& m) { m.sprite_index = tall; }, 384},
    };
    using Horizontal = void (*)(Instance&, double&, double);
    using Vertical = void (*)(Instance&, double&);
    // Both paths run against the same expected numbers, so the slower path is itself checked here
    // and not just used as the measure for the other.
    const struct {
        const char* name;
        Horizontal horizontal;
        Vertical vertical;
    } paths[] = {{"gathered", game::horizontal_collision, game::vertical_collision},
                 {"asking at every place", game::each_place::horizontal_collision,
                  game::each_place::vertical_collision}};
    for (const Case& c : cases)
        for (const auto& path : paths) {
            SCOPED_TRACE(std::string(c.name) + ", " + path.name);
            ground(c.block_x, c.block_y, 80, 20);
            // Index 1 is the second piece of ground: SetUp laid the floor first, so index 0 is the
            // floor. This relies on the clean-up below leaving nothing but the floor.
            Instance& block = *world->nth(platform::kind_id_of<ob_chao>, 1);
            Instance& m = mover(600, c.start_y);
            // With no horizontal speed the first move leaves x alone, yet it still looks at the
            // ground around the mover, which is what the vertical move may then reuse.
            double xvel = 0, yvel = c.yvel;
            path.horizontal(m, xvel, yvel);
            c.between(*world, block, m);
            path.vertical(m, yvel);
            EXPECT_EQ(m.y, c.end_y);
            world->destroy(m, false);
            // A plain walk over the ground could miss the block that one case put to sleep, so the
            // suspended ones are visited too. Everything but the floor goes, which keeps index 1
            // right for the next round.
            world->for_each_including_suspended(platform::kind_id_of<ob_chao>, [&](Instance& g) {
                if (&g != world->first(platform::kind_id_of<ob_chao>)) world->destroy(g, false);
            });
            world->step_frame();
        }
}

TEST(HelpersMotion, JumpInDirectionIsExactOnTheAxes) {
    struct Case {
        double distance, direction, dx, dy;
    };
    // Angles are in degrees and turn anticlockwise on the screen, where y grows downwards, so 90
    // means up and dy is -10. Angles outside 0 to 360 wrap, 450 being the same as 90, and a
    // negative distance goes backwards.
    const Case cases[] = {
        {10, 0, 10, 0},   {10, 90, 0, -10}, {10, 180, -10, 0}, {10, 270, 0, 10},
        {10, -90, 0, 10}, {10, 450, 0, -10}, {-4, 0, -4, 0},
    };
    for (const Case& c : cases) {
        Instance m;
        m.x = 50;
        m.y = 60;
        game::jumpInDirection(m, c.distance, c.direction);
        EXPECT_EQ(m.x, 50 + c.dx) << c.direction << " degrees";
        EXPECT_EQ(m.y, 60 + c.dy) << c.direction << " degrees";
    }
    // A new instance starts at (0, 0), so the place itself is the distance moved: 10 at 30 degrees
    // gives about 8.66 across and 5 up.
    Instance m;
    game::jumpInDirection(m, 10, 30);
    EXPECT_NEAR(m.x, 10 * std::sqrt(3) / 2, 1e-12);
    EXPECT_NEAR(m.y, -5, 1e-12);
}

// ---------------------------------------------------------------- animation windows

TEST(HelpersAnim, FrameWindowIncludesBothEnds) {
    struct Case {
        double frame;
        bool inside;
    };
    // Both ends count, and frames are compared with their fractions: 1.99 is still outside and
    // 4.01 already is again.
    const Case cases[] = {{1.99, false}, {2, true}, {3.5, true}, {4, true}, {4.01, false}};
    for (const Case& c : cases) {
        Instance m;
        m.image_index = c.frame;
        EXPECT_EQ(game::image_index_frame_rate(m, 2, 4), c.inside) << "frame " << c.frame;
    }
}

TEST(HelpersAnim, SpriteIndexFrameLoopsBackAtHigh) {
    struct Case {
        double frame, expected;
    };
    // From frame 5 on the animation jumps to 2 and drops the excess, so 7.5 gives 2 and not 4.5. A
    // frame below the loop is left alone: 0 stays 0, so a lead-in can play before the loop.
    const Case cases[] = {{4.9, 4.9}, {5, 2}, {7.5, 2}, {0, 0}};
    for (const Case& c : cases) {
        Instance m;
        // Starts from another sprite, so the check for 7 shows that the helper sets it.
        m.sprite_index = 1;
        m.image_index = c.frame;
        game::sprite_index_frame(m, 7, 2, 5);
        EXPECT_EQ(m.sprite_index, 7);
        EXPECT_DOUBLE_EQ(m.image_index, c.expected) << "frame " << c.frame;
    }
}

// ---------------------------------------------------------------- input and pointer

// Keeps the globals a test changes as they were.
class SavedGlobals {
public:
    SavedGlobals() : maxpads_(game::global.maxpads), menu_layer_(game::global.menu_layer), load_(game::global.load) {}
    // Restoring in the destructor also covers a test that leaves early through a failed ASSERT, so
    // no later test sees the changed values.
    ~SavedGlobals() {
        game::global.maxpads = maxpads_;
        game::global.menu_layer = menu_layer_;
        game::global.load = load_;
    }

private:
    double maxpads_, menu_layer_, load_;
};

using HelpersInput = HelperWorld;

TEST_F(HelpersInput, AnyButtonReadsOnlyTheCurrentPadAndNotStart) {
    SavedGlobals saved;
    using platform::InputEvent;
    using platform::PadButton;
    struct Case {
        int pad;
        PadButton button;
        int expected;
    };
    const Case cases[] = {
        {1, PadButton::face1, 1},      {1, PadButton::select, 1}, {1, PadButton::trigger_r, 1},
        {1, PadButton::start, 0},      {1, PadButton::pad_up, 0}, {0, PadButton::face1, 0},  // another pad
    };
    // maxpads is used as the index of the pad to read, not as a count: with 1, a press on pad 1 is
    // seen and one on pad 0 is not.
    game::global.maxpads = 1;
    platform::Input& in = world->input();
    for (int pad : {0, 1}) {
        InputEvent e;
        e.type = InputEvent::Type::pad_connect;
        e.pad = pad;
        in.push(e);
    }
    // Pushed events take effect at the next begin_frame, so the test pushes first and then begins
    // a frame before it asks.
    in.begin_frame();
    for (const Case& c : cases) {
        InputEvent down;
        down.type = InputEvent::Type::pad_down;
        down.pad = c.pad;
        down.button = c.button;
        in.push(down);
        in.begin_frame();
        EXPECT_EQ(game::gamepad_anybutton_check_pressed(), c.expected) << platform::pad_button_name(c.button);
        // A frame with no new event: the button is still down but was not pressed in this frame.
        in.begin_frame();
        EXPECT_EQ(game::gamepad_anybutton_check_pressed(), 0) << "held is not pressed";
        InputEvent up = down;
        up.type = InputEvent::Type::pad_up;
        in.push(up);
        // This last frame takes in the release, so the next row starts with all buttons up.
        in.begin_frame();
    }
    game::global.maxpads = 7;  // no such slot
    EXPECT_EQ(game::gamepad_anybutton_check_pressed(), 0);
}

TEST(HelpersInternet, ResolvesOnlyNamesWithAnAddress) {
    // A reference to the setting itself, so assigning to host changes what internet_check looks
    // up. The old name is copied first and put back at the end for the tests that follow.
    std::string& host = game::internet_check_host();
    const std::string saved = host;
    EXPECT_EQ(saved, game::default_internet_check_host);
    struct Case {
        const char* host;
        int expected;
    };
    // The rows are chosen to need no outside server: the loopback names resolve on the machine
    // itself, and the text with spaces is not a valid name.
    const Case cases[] = {{"127.0.0.1", 1}, {"localhost", 1}, {"", 0}, {"not a host name", 0}};
    for (const Case& c : cases) {
        host = c.host;
        EXPECT_EQ(game::internet_check(), c.expected) << '"' << c.host << '"';
    }
    host = saved;
}

class HelpersPointer : public HelperWorld {
protected:
    // Queues the movement without applying it; the next step_frame reads it. The place is in view
    // coordinates, which matters once the view is scrolled.
    void move_mouse(double x, double y) {
        platform::InputEvent e;
        e.type = platform::InputEvent::Type::touch_move;
        e.point = 0;
        e.x = x;
        e.y = y;
        world->input().push(e);
    }
    SavedGlobals saved;
};

TEST_F(HelpersPointer, StaysAndFadesWhileNoMenuTakesInput) {
    game::global.menu_layer = 0;
    game::global.load = 0;
    auto* p = world->create<game::ob_mouse>(50, 60, "inst");
    EXPECT_TRUE(world->input().cursor_hidden());
    EXPECT_EQ(p->depth, -999999);
    // The queued movements are ignored without a menu, so all 62 frames count as still. The
    // pointer is fully visible up to frame 59 and loses 0.05 in frames 60, 61 and 62, which leaves
    // 0.85.
    for (int frame = 1; frame <= 62; ++frame) {
        move_mouse(100 + frame, 200);
        world->step_frame();
        if (frame == 59) {
            EXPECT_DOUBLE_EQ(p->image_alpha, 1);
        }
    }
    EXPECT_DOUBLE_EQ(p->x, 50);
    EXPECT_DOUBLE_EQ(p->y, 60);
    EXPECT_NEAR(p->image_alpha, 0.85, 1e-9) << "fading by 0.05 a frame from the 60th still frame";
}

TEST_F(HelpersPointer, FollowsInRoomCoordinatesWhileAMenuTakesInput) {
    game::global.menu_layer = 1;
    game::global.load = 0;
    auto* p = world->create<game::ob_mouse>(0, 0, "inst");
    // The scrolled view separates the two coordinate systems: the last movement, to (200, 200) in
    // the view, must put the pointer at (500, 240) in the room.
    world->view().x = 300;
    world->view().y = 40;
    for (int frame = 1; frame <= 100; ++frame) {
        move_mouse(100 + frame, 200);
        world->step_frame();
    }
    EXPECT_DOUBLE_EQ(p->x, 300 + 200);
    EXPECT_DOUBLE_EQ(p->y, 40 + 200);
    EXPECT_DOUBLE_EQ(p->image_alpha, 1) << "sideways movement keeps it visible";

    // Straight up and down does not count as movement.
    for (int frame = 1; frame <= 61; ++frame) {
        // x stays at 200, where the loop before ended, so the pointer still follows downwards but
        // counts as still. Frames 60 and 61 fade it to 0.9.
        move_mouse(200, 200 + frame);
        world->step_frame();
    }
    EXPECT_DOUBLE_EQ(p->y, 40 + 261);
    EXPECT_NEAR(p->image_alpha, 0.9, 1e-9) << "fading from the 60th still frame";

    game::global.load = 1;  // a loading room holds it still
    // If the pointer followed while loading, it would jump to x 310, the view's 300 plus 10; it
    // must stay at 500 although the menu is still open.
    move_mouse(10, 10);
    world->step_frame();
    EXPECT_DOUBLE_EQ(p->x, 500);
}

}  // namespace
