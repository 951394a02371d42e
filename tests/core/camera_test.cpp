// The camera: easing towards its target, the hero's look-ahead and framing, shakes, the view corner, the pause,
// a target that is gone, and the jump to the arrival point at room start.
#include <gtest/gtest.h>

#include <cmath>

#include "core/camera.hpp"
#include "core/globals.hpp"
#include "platform/runtime/world.hpp"
#include "tests/support/play_test_kinds.hpp"
#include "tests/support/test_world.hpp"

namespace {

using game::global;
using game::ob_camera_hero;
using platform::Instance;
using platform::World;
using play_test::TestHero;

// A target with no behaviour of its own, so the camera applies the given offsets and adds no
// look-ahead.
class Actor : public Instance {};

void register_camera_test_kinds(platform::KindRegistry& reg) {
    reg.add<TestHero>("test_camera_hero");
    reg.add<Actor>("test_camera_actor");
}

struct Camera : ::testing::Test {
    test_support::TestWorld tw{register_camera_test_kinds};
    // Bound while the fixture is being built, so tw has to stay declared before it.
    World& w = *tw.world;
    ob_camera_hero* cam = nullptr;
    Instance* hero = nullptr;
    Instance* actor = nullptr;

    // The rooms are put in memory before booting, and the hero's kind is set before a room is
    // entered. The camera is created last and away from both targets, so the first frames have a
    // distance to ease over.
    void SetUp() override {
        for (const char* room : {"ro_camera", "ro_camera_2"})
            tw.memory_rooms[room] = test_support::TestWorld::empty_room(room, 8000, 4000);
        tw.boot();
        global.hero = platform::kind<TestHero>();
        ASSERT_TRUE(tw.enter("ro_camera"));
        hero = w.create<TestHero>(2000, 1000, "Instances");
        // Persistence carries the hero into the second room of the arrival test.
        hero->persistent = true;
        actor = w.create<Actor>(3000, 1500, "Instances");
        cam = w.create<ob_camera_hero>(1000, 500, "Instances");
    }
    // One frame of easing from (x, y) towards (tx, ty), without shake.
    static double eased(double from, double to) { return from + (to - from) / 10; }
};

TEST_F(Camera, EasesATenthOfTheWayAndCornersTheViewOnTheCeiling) {
    game::sc_camera_alvo(*actor, 40, -25);
    // The expected path is computed separately from the camera's. The first frame goes from 1000
    // towards 3040 and gives x 1204, and from 500 towards 1475 gives y 597.5, so the view's corner
    // is at 692 and 310.
    double x = cam->x, y = cam->y;
    for (int i = 0; i < 5; ++i) {
        tw.frames(1);
        x = eased(x, 3000 + 40);
        y = eased(y, 1500 - 25);
        EXPECT_NEAR(cam->x, x, 1e-9);
        EXPECT_NEAR(cam->y, y, 1e-9);
        EXPECT_EQ(w.view().x, std::ceil(cam->x - 512));
        EXPECT_EQ(w.view().y, std::ceil(cam->y - 288));
    }
    EXPECT_EQ(cam->visao_hero, 0);
    EXPECT_NE(w.view().x, cam->x - 512);  // a fractional point, so the ceiling matters here
}

TEST_F(Camera, LooksAheadOfTheHeroAndFramesHimLowWhateverTheOffsets) {
    // The offset of -90 is passed on purpose: the camera must settle at -70 for the hero whatever
    // it was given.
    game::sc_camera_alvo(platform::kind<TestHero>(), 0, -90);
    tw.frames(200);
    EXPECT_NEAR(cam->visao_hero, 90, 1e-6);
    EXPECT_EQ(cam->ajuste_y, -70);
    EXPECT_NEAR(cam->x, 2000 + 90, 1e-3);
    EXPECT_NEAR(cam->y, 1000 - 70, 1e-3);

    hero->image_xscale = -1;  // turning swings the look-ahead to the other side
    // The look-ahead goes from 90 to -90, and after n frames 180 * 0.9^n of that is left. It is
    // about 19.7 after 21 frames and 17.7 after 22, so the mark of nine tenths, -72, is crossed
    // exactly between the two checks.
    tw.frames(21);
    EXPECT_GT(cam->visao_hero, 90 - 0.9 * 180);
    tw.frames(1);
    EXPECT_LT(cam->visao_hero, 90 - 0.9 * 180);
}

TEST_F(Camera, ShakesStayWithinTheStrengthAndEndWithTheTimer) {
    game::sc_camera_alvo(*actor, 0, 0);
    // After 100 frames the remaining distance is a small fraction of a pixel, so the camera has
    // practically settled before the shake.
    tw.frames(100);
    cam->tremor = 10;
    cam->set_timer(ob_camera_hero::timer_shake, 20);
    bool kicked = false;
    for (int i = 0; i < 40; ++i) {
        const double x = cam->x, y = cam->y;
        // The timer is read before the frame, so the frame in which it runs out still counts as
        // shaking and may carry a kick.
        const bool shaking = cam->timer_running(ob_camera_hero::timer_shake);
        tw.frames(1);
        // Subtracting the plain easing step leaves the shake's kick alone, which can then be held
        // against the strength of 10.
        const double dx = cam->x - eased(x, 3000), dy = cam->y - eased(y, 1500);
        EXPECT_LE(std::abs(dx), 10) << i;
        EXPECT_LE(std::abs(dy), 10) << i;
        if (!shaking) {
            EXPECT_NEAR(dx, 0, 1e-9) << i;
            EXPECT_NEAR(dy, 0, 1e-9) << i;
        }
        // Without this the limits above would also pass for a camera that did not shake at all.
        kicked = kicked || std::abs(dx) > 0.5;
    }
    EXPECT_TRUE(kicked);
    EXPECT_EQ(cam->tremor, 0);
}

TEST_F(Camera, WhilePausedThePointMovesButTheViewWaits) {
    game::sc_camera_alvo(*actor, 0, 0);
    tw.frames(1);
    const platform::View before = w.view();
    global.pausa = 1;
    cam->tremor = 8;
    tw.frames(10);
    EXPECT_EQ(w.view().x, before.x);
    EXPECT_EQ(w.view().y, before.y);
    // The view's left edge plus 512 is about where the camera stood before the pause, so the point
    // must have gone on by more than 100 pixels.
    EXPECT_GT(cam->x, before.x + 512 + 100);
    global.pausa = 0;
    tw.frames(1);
    EXPECT_EQ(w.view().x, std::ceil(cam->x - 512));
}

TEST_F(Camera, AMissingTargetFreezesCameraAndView) {
    struct Row {
        const char* what;
        // Lambdas without captures convert to this plain function pointer, so each row can carry
        // its own way of losing the target.
        void (*choose)(Instance& actor);
    };
    const Row rows[] = {
        {"a kind without instances", [](Instance&) { game::sc_camera_alvo(platform::kind<Actor>(), 0, 0); }},
        {"an instance that is gone", [](Instance& a) { game::sc_camera_alvo(a, 0, 0); }},
        {"no target at all", [](Instance&) { global.camera_alvo = {}; }},
    };
    // The fixture's own actor goes first, otherwise the row about a kind without instances would
    // still find one.
    w.destroy(*actor);
    for (const Row& r : rows) {
        Instance* a = w.create<Actor>(5000, 2500, "Instances");
        game::sc_camera_alvo(*a, 0, 0);
        // Three frames leave the camera far from its target, so standing still afterwards cannot
        // be mistaken for having arrived.
        tw.frames(3);
        // The target is chosen while the actor still exists, since one row passes the instance
        // itself. The actor is destroyed afterwards, and one frame passes before the resting
        // position is recorded.
        r.choose(*a);
        w.destroy(*a);
        tw.frames(1);
        const double x = cam->x, y = cam->y;
        const platform::View v = w.view();
        // A shake strength is set as well, to show that a missing target holds back the kicks too.
        // It is cleared after each row so the next one starts steady.
        cam->tremor = 5;
        tw.frames(5);
        EXPECT_EQ(cam->x, x) << r.what;
        EXPECT_EQ(cam->y, y) << r.what;
        EXPECT_EQ(w.view().x, v.x) << r.what;
        EXPECT_EQ(w.view().y, v.y) << r.what;
        cam->tremor = 0;
    }
}

TEST_F(Camera, ARoomStartJumpsToTheArrivalPoint) {
    global.hero_pos_x = 700;
    global.hero_pos_y = 1200;
    ASSERT_TRUE(tw.enter("ro_camera_2"));
    // The point is reached exactly, with no easing, and comes from the stored arrival position,
    // not from the hero still standing at 2000. Its height is 1200 - 90 = 1110.
    EXPECT_EQ(cam->x, 700);
    EXPECT_EQ(cam->y, 1110);
    EXPECT_EQ(w.view().x, 700 - 512);
    EXPECT_EQ(w.view().y, 1110 - 288);
}

}  // namespace
