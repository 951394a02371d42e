// The hero's movement driven by key presses frame by frame: running and braking, jumps, the jump grace,
// wall jumps, dashes, the slide, one-way platforms, talking instead of attacking, and the room's bounds.
#include <gtest/gtest.h>

#include <vector>

#include "core/globals.hpp"
#include "core/kind_lookup.hpp"
#include "tests/support/hero_test_room.hpp"

namespace {

using game::global;
using game::HeroState;
using hero_test::Block;
using hero_test::floor_y;
using hero_test::HeroRoom;
using platform::Key;

// Where the hero's right side touches a wall whose left side is at wall_x.
double flush_left_of(HeroRoom& r, double wall_x) {
    // The offset from his x to the right side of his body is measured where he stands now and then
    // taken off wall_x. The result depends on the body he has at the time of the call, so call it
    // after spawning him and assign it to x before he changes pose.
    platform::Rect box;
    r.world().bbox(r.hero(), box);
    return wall_x - (box.x2 - r.hero().x);
}

TEST(HeroMove, RunsAtSevenAndBrakesOnTheGroundAndInTheAir) {
    struct Row {
        const char* where;
        double start_y;
        std::vector<double> braking;  // xvel on each frame after letting go
    };
    // On the ground he loses 2 a frame, in the air 1. A speed of 1 never shows up: the ground goes
    // from 3 straight to 0 and the air from 2 straight to 0.
    const Row rows[] = {
        {"ground", floor_y, {5, 3, 0}},
        {"air", 200, {6, 5, 4, 3, 2, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.where);
        HeroRoom r;
        auto& h = r.spawn(500, row.start_y);
        r.hold(Key::right);
        r.frames(4);
        EXPECT_EQ(h.xvel, 7);
        // There is no run-up: four frames at 7 give 528, so the very first frame with the key down
        // already moves him at full speed.
        EXPECT_EQ(h.x, 500 + 4 * 7);
        r.let_go(Key::right);
        std::vector<double> seen;
        for (size_t i = 0; i < row.braking.size(); ++i) {
            r.frame();
            seen.push_back(h.xvel);
        }
        EXPECT_EQ(seen, row.braking);
    }
}

TEST(HeroMove, BothDirectionsHeldRunsLeft) {
    HeroRoom r;
    auto& h = r.spawn(500);
    r.hold(Key::right);
    r.hold(Key::left);
    r.frames(3);
    EXPECT_EQ(h.xvel, -7);
    EXPECT_EQ(h.facing(), -1);
}

TEST(HeroMove, FullJumpAndShortHop) {
    struct Row {
        const char* name;
        bool release_next_frame;
        int rising_frames;
        double height;
    };
    // Both heights follow from a launch at 17 that shrinks by 0.52 a frame. Held, the steps are
    // 17, 16.48 and so on down to 0.36, which is 33 steps and 286.44 px. Released, the second step
    // is halved from 16.48 to 8.24, and 17 + 8.24 + 7.72 down to 0.44 makes 17 steps and 86.44 px.
    const Row rows[] = {
        {"full jump", false, 33, 286.44},
        {"short hop", true, 17, 86.44},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HeroRoom r;
        auto& h = r.spawn(500);
        r.frame();
        r.hold(Key::x);
        r.frame();
        // The release goes in before the next frame runs, so the second frame of the jump is the
        // one that halves the speed.
        if (row.release_next_frame) r.let_go(Key::x);
        // Starts at 1 because the frame that took the key press has already lifted him by the
        // first step.
        int rising = 1;
        double last_y = h.y;
        // The loop ends on the first frame that does not rise, when h.y may already be past the
        // peak. last_y keeps the highest point, so the height is taken from it.
        for (r.frame(); h.y < last_y; r.frame()) {
            last_y = h.y;
            ++rising;
        }
        EXPECT_EQ(rising, row.rising_frames);
        EXPECT_NEAR(floor_y - last_y, row.height, 1e-6);
        r.frames(120);
        EXPECT_EQ(global.hero_noar, 0) << "lands on the ground again";
        EXPECT_LE(h.y, floor_y);
        EXPECT_GT(h.y, floor_y - 1) << "within the last pixel of the fall";
    }
}

// Walking off a ledge leaves 15 airborne frames in which a jump may still start.
TEST(HeroMove, JumpGraceAfterLeavingTheGround) {
    struct Row {
        int airborne_frame;
        bool jumps;
    };
    // 15 is the last frame that still jumps and 16 the first that does not, so a grace longer or
    // shorter by one frame fails here.
    for (const Row& row : {Row{1, true}, Row{15, true}, Row{16, false}}) {
        SCOPED_TRACE(row.airborne_frame);
        HeroRoom r;
        auto& h = r.spawn(500, 200);
        // He spawns in mid-air, so every frame counts as airborne. One frame fewer is run here
        // because the press below has to fall on the numbered frame itself: 14 frames pass first
        // for row 15.
        r.frames(row.airborne_frame - 1);
        r.hold(Key::x);
        r.frame();
        // A yvel of -17 is the launch speed and is only there on the frame a jump starts, so
        // comparing with it tells a jump from a rise or fall under way. The other jump tests use
        // the same sign.
        EXPECT_EQ(h.yvel == -17, row.jumps);
    }
}

// Tapping jump halves the rise on every release; the hero still never jumps again before landing.
TEST(HeroMove, NoSecondJumpInTheAirEvenWhenTappingJump) {
    HeroRoom r;
    auto& h = r.spawn(500);
    r.frame();
    r.tap(Key::x);
    r.frame();
    int taps = 0;
    // The limit of 40 taps ends the loop even if he never lands; the check of hero_noar after it
    // then fails instead of the test hanging.
    for (; global.hero_noar == 1 && taps < 40; ++taps) {
        r.tap(Key::x);
        ASSERT_NE(h.yvel, -17) << "tap " << taps;
        r.frame();
    }
    // Without this the test could pass on a hero who landed at once and was hardly tapped in the
    // air.
    EXPECT_GT(taps, 8) << "taps while in the air";
    EXPECT_EQ(global.hero_noar, 0);
}

TEST(HeroMove, ALowCeilingRefusesTheJump) {
    struct Row {
        double ceiling_above_feet;
        bool jumps;
    };
    for (const Row& row : {Row{150, false}, Row{320, true}}) {
        SCOPED_TRACE(row.ceiling_above_feet);
        // The block is 32 high, so subtracting 32 as well puts its underside exactly
        // ceiling_above_feet over the floor. It spans x 400 to 600, with the hero at 500 below it.
        HeroRoom r({{0, floor_y, hero_test::room_w, 224}, {400, floor_y - row.ceiling_above_feet - 32, 200, 32}});
        auto& h = r.spawn(500);
        r.frame();
        r.hold(Key::x);
        r.frame();
        EXPECT_EQ(h.yvel == -17, row.jumps);
    }
}

TEST(HeroMove, WallJumpOnlyOnceUnlocked) {
    for (double unlocked : {0.0, 1.0}) {
        SCOPED_TRACE(unlocked);
        HeroRoom r({{0, floor_y, hero_test::room_w, 224}, {600, 0, 64, floor_y}});
        auto& h = r.spawn(500, 300);
        // Spawned clear of the wall and then moved until his right side touches x 600, since the
        // wall jump needs the contact.
        h.x = flush_left_of(r, 600);
        r.frames(20);  // long past the jump grace
        global.hero_move[1] = unlocked;
        r.hold(Key::x);
        r.frame();
        EXPECT_EQ(h.yvel == -17, unlocked == 1);
        if (unlocked == 1) {
            ASSERT_NE(game::kind_named("ob_hero_effect_wall_jump_right"), platform::no_kind);
            // The launch shows on the frame of the press, but the sideways push comes from the
            // burst and is read one frame later.
            r.frame();
            EXPECT_EQ(h.xvel, -12) << "the burst pushes the hero away from the wall";
            EXPECT_EQ(h.facing(), -1);
        }
    }
}

TEST(HeroMove, DashCoversItsDistanceOnTheGroundAndKeepsItsSpeedInTheAir) {
    struct Row {
        const char* where;
        double start_y;
        double distance;
        double end_xvel;
    };
    // Both dashes last 24 frames. The ground dash ends with speed 0 and covers one step less, 23 *
    // 16 = 368 px, while the air dash moves on all 24 frames, 384 px, and goes on at 16.
    const Row rows[] = {
        {"ground", floor_y, 23 * 16, 0},
        {"air", 200, 24 * 16, 16},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.where);
        HeroRoom r;
        auto& h = r.spawn(500, row.start_y);
        r.frame();
        const double start_x = h.x;
        r.tap(Key::z);
        EXPECT_EQ(h.state, HeroState::dash);
        // The tap has already run the first frame of the dash, which the count that follows does
        // not include.
        const int frames = 1 + r.frames_while_state(HeroState::dash);
        EXPECT_EQ(frames, 24);
        EXPECT_EQ(h.x - start_x, row.distance);
        EXPECT_EQ(h.xvel, row.end_xvel);
    }
}

TEST(HeroMove, OneAirDashUntilLanding) {
    HeroRoom r;
    auto& h = r.spawn(500, 100);
    r.frame();
    r.tap(Key::z);
    r.frames_while_state(HeroState::dash);
    r.tap(Key::z);
    EXPECT_EQ(h.state, HeroState::move);
    // Long enough to fall from y 100 to the floor; the landing is what gives the dash back.
    r.frames(200);
    ASSERT_EQ(global.hero_noar, 0);
    r.tap(Key::z);
    EXPECT_EQ(h.state, HeroState::dash);
}

TEST(HeroMove, TheOppositeDirectionEndsADashAtOnce) {
    HeroRoom r;
    auto& h = r.spawn(500);
    r.frame();
    r.tap(Key::z);
    r.frames(3);
    r.hold(Key::left);
    r.frame();
    EXPECT_EQ(h.state, HeroState::move);
    // The dash speed is dropped at once, but the run to the left has not begun on this frame: he
    // has turned, and xvel is 0 rather than -7.
    EXPECT_EQ(h.xvel, 0);
    EXPECT_EQ(h.facing(), -1);
}

TEST(HeroMove, SlideOnceUnlocked) {
    HeroRoom r;
    auto& h = r.spawn(500);
    global.hero_move[2] = 1;
    r.frame();
    r.hold(Key::down);
    r.tap(Key::x);
    // Down is released as soon as the slide has begun, so the 25 frames below show that it runs on
    // without the key.
    r.let_go(Key::down);
    EXPECT_EQ(h.state, HeroState::slide);
    // Taken after the tap, unlike in the dash test, so the frame that starts the slide is not part
    // of the 25 * 20 = 500 px.
    const double start_x = h.x;
    EXPECT_EQ(r.frames_while_state(HeroState::slide), 25);
    EXPECT_EQ(h.x - start_x, 25 * 20);
    EXPECT_EQ(h.mask_index, global.hero_sp_parado_arma) << "the standing body is back";
}

TEST(HeroMove, OneWayPlatformHoldsFromAboveAndLetsThroughOnDownAndJump) {
    const double top = floor_y - 200;
    HeroRoom r({{0, floor_y, hero_test::room_w, 224}, {400, top, 1000, 16, "ob_chao_medio"}});
    ASSERT_NE(game::kind_named("ob_chao_medio"), platform::no_kind);
    auto& h = r.spawn(500);
    r.frame();
    r.hold(Key::x);
    r.hold(Key::right);
    // A full jump peaks at 286 px, above the platform's 200. After 40 frames he is still about 274
    // px up and at x 780, over the platform, so the next 40 frames bring him down onto it.
    r.frames(40);
    EXPECT_EQ(h.x, 500 + 40 * 7) << "passing through it never stops the run";
    r.let_go(Key::right);
    r.let_go(Key::x);
    r.frames(40);
    EXPECT_NEAR(h.y, top, 1) << "jumps up through it and lands on it";
    r.hold(Key::down);
    r.frames(5);
    EXPECT_NEAR(h.y, top, 1) << "down alone does not drop";
    // Down is still held here, which turns the jump key into a drop; it has to stay down until the
    // tap has run.
    r.tap(Key::x);
    r.let_go(Key::down);
    r.frames(60);
    EXPECT_NEAR(h.y, floor_y, 1);
}

TEST(HeroMove, AttackTalksToSomeoneNearOnlyStandingStillAndOncePerPress) {
    struct Row {
        const char* name;
        double talker_gap;  // between the two bodies
        bool walking;
        int frames_held;
        int talks;
        const char* state;
    };
    const Row rows[] = {
        {"press beside", 12, false, 1, 1, "move"},
        {"held beside", 12, false, 30, 1, "move"},
        {"walking past", 12, true, 1, 0, "ataque_1"},
        {"too far", 40, false, 1, 0, "ataque_1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HeroRoom r;
        auto& h = r.spawn(500);
        platform::Rect hb;
        r.world().bbox(h, hb);
        auto& talker = static_cast<hero_test::TestTalker&>(r.place(hero_test::test_kinds.talker, 0, floor_y));
        platform::Rect tb;
        r.world().bbox(talker, tb);
        // Placed at x 0 first only to measure his body. talker.x - tb.x1 is the distance from his
        // left side to his x, so his left side ends up exactly talker_gap to the right of the
        // hero's right side.
        talker.x = hb.x2 + row.talker_gap + (talker.x - tb.x1);
        r.frame();
        if (row.walking) r.hold(Key::right);
        r.hold(Key::c);
        r.frames(row.frames_held);
        // Read while the attack key is still down, because the frames after the release could
        // already have moved him on to another state.
        const std::string state(platform::text_of(h.state));
        r.let_go(Key::c);
        r.frames(2);
        EXPECT_EQ(talker.talks, row.talks);
        EXPECT_EQ(state, row.state);
    }
}

TEST(HeroMove, RoomAndArenaBounds) {
    struct Row {
        const char* name;
        double gate_batle, cutscene;
        double end_x;
    };
    const double arena_right = 900;
    const Row rows[] = {
        {"room edge", 0, 0, hero_test::room_w},
        {"arena edge", 1, 0, arena_right},
        {"scene: no bounds", 1, 1, hero_test::room_w + 7 * 4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HeroRoom r({{0, floor_y, hero_test::room_w + 400, 224}});
        // He starts 31 px short of the bound. Four steps of 7 leave 3 px, so the fifth would
        // overshoot by 4: ending exactly on the bound shows that he is set onto it, not merely
        // stopped before it.
        auto& h = r.spawn(row.end_x - 7 * 4 - 3);
        global.gate_batle = row.gate_batle;
        global.gate_batle_limitx = 300;
        global.gate_batle_limitx2 = arena_right;
        global.cutscene = row.cutscene;
        r.hold(Key::right);
        r.frames(20);
        if (row.cutscene == 1) {
            // With no bounds, 20 frames carry him 140 px from 3 px inside the room's edge, well
            // past end_x. The floor reaches 400 px beyond the room so that he still has ground
            // there.
            EXPECT_GT(h.x, row.end_x);
        } else {
            EXPECT_EQ(h.x, row.end_x);
        }
    }
}

TEST(HeroMove, PauseStopsTheHeroAndReturnsToMove) {
    HeroRoom r;
    auto& h = r.spawn(500);
    r.hold(Key::right);
    r.frames(3);
    global.pausa = 1;
    r.frame();
    EXPECT_EQ(h.state, HeroState::pause);
    const double x = h.x;
    // The right key stays down through the whole pause, so standing still is the pause's doing,
    // and he runs again afterwards without a new press.
    r.frames(5);
    EXPECT_EQ(h.x, x);
    global.pausa = 0;
    // This frame only brings the state back to move; the check that he runs again waits one frame
    // more.
    r.frame();
    EXPECT_EQ(h.state, HeroState::move);
    r.frame();
    EXPECT_GT(h.x, x);
}

// Data gives the state as its text: one that is no state is refused and he goes on moving.
TEST(HeroMove, AStateTextThatIsNoStateIsRefused) {
    HeroRoom r;
    auto& h = r.spawn(500);
    EXPECT_FALSE(h.set_field("state", std::string("no_such_state")));
    EXPECT_FALSE(h.set_field("state", std::string("pausa")));  // the companion's and the enemies' pause, not his
    EXPECT_EQ(h.text_field("state"), "move");
    r.hold(Key::right);
    r.frame();
    EXPECT_EQ(h.state, HeroState::move);
    EXPECT_EQ(h.xvel, 7) << "move ran on the same frame";
}

TEST(HeroMove, NoInputWhileThePlayScreenIsDown) {
    HeroRoom r;
    auto& h = r.spawn(500);
    global.menu_tela = 0;
    r.hold(Key::right);
    r.hold(Key::c);
    r.frames(5);
    EXPECT_EQ(h.x, 500);
    EXPECT_EQ(h.state, HeroState::move);
}

TEST(HeroMove, APlainExitTakesTheHeroOnlyAfterThePrologueAndOutsideTheSpecial) {
    struct Row {
        const char* name;
        double prologue_done, special;
        bool leaves;
    };
    const Row rows[] = {
        {"takes it", 1, 0, true},
        {"during the prologue", 0, 0, false},
        {"while the special runs", 1, 1, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HeroRoom r;
        const platform::KindId exit = game::kind_named("ob_warp");
        ASSERT_NE(exit, platform::no_kind);
        platform::RoomData next = test_support::TestWorld::empty_room("ro_hero_next");
        // The floor lies at the same height as in the first room, so he arrives standing and his y
        // can be compared with floor_y.
        next.layers[0].instances.push_back(platform::PlacedInstance{"ob_chao", 0, floor_y, 2048, 224, {}, {}});
        r.tw.memory_rooms["ro_hero_next"] = next;
        auto& h = r.spawn(500);
        platform::Instance& warp = r.place(exit, 490, floor_y - 32);
        warp.set_field("target_r", std::string("ro_hero_next"));
        warp.set_field("target_x", 300.0);
        global.cena[0] = row.prologue_done;
        global.hero_especial = row.special;
        r.frames(2);
        EXPECT_EQ(r.world().room(), row.leaves ? "ro_hero_next" : "ro_hero_test");
        if (row.leaves) {
            // h is still used after the change of room: the hero is carried over, not created
            // anew.
            EXPECT_EQ(h.x, 300);
            EXPECT_EQ(h.y, floor_y) << "keeps its height";
        }
    }
}

// The same actions from the keyboard, the gamepad (with the stick's dead zone), the touch keys and the stick.
TEST(HeroMove, ControlsFromEveryDevice) {
    using E = platform::InputEvent;
    auto key = [](Key k) {
        E e;
        e.key = k;
        return std::vector<E>{e};
    };
    auto pad = [](E::Type type, platform::PadButton b, double axis_value) {
        // The pad has to be connected before its buttons or axes count, so both events are
        // returned in that order and pushed before the same frame.
        E connect, e;
        connect.type = E::Type::pad_connect;
        e.type = type;
        e.button = b;
        e.axis = platform::PadAxis::left_h;
        e.value = axis_value;
        return std::vector<E>{connect, e};
    };
    auto pad_button = [&](platform::PadButton b) { return pad(E::Type::pad_down, b, 0); };
    auto stick_x = [&](double v) { return pad(E::Type::pad_axis, platform::PadButton::face1, v); };
    auto touch = [](double x, double y) {
        E e;
        e.type = E::Type::touch_down;
        e.x = x;
        e.y = y;
        return std::vector<E>{e};
    };
    // The touch stick reads half the distance from its centre (122, 440), so a touch 2v px right reads v.
    struct Row {
        const char* name;
        std::vector<E> events;
        double stick_reading;  // the touch stick's x; 0 when no stick is up
        double xvel;
        bool jumps;
    };
    // The stick rows lie on either side of the limits: 0.6 does nothing and 0.8 runs. A touch 30
    // px to the right reads 15 and runs, while 20 px reads exactly 10, which is not past 10.
    const Row rows[] = {
        {"right arrow", key(Key::right), 0, 7, false},
        {"pad right", pad_button(platform::PadButton::pad_right), 0, 7, false},
        {"stick inside the dead zone", stick_x(0.6), 0, 0, false},
        {"stick past the dead zone", stick_x(0.8), 0, 7, false},
        {"pad bottom face button", pad_button(platform::PadButton::face1), 0, 0, true},
        {"touch key over the jump button", touch(881 + 41, 456 + 41), 0, 0, true},
        {"touch stick past 10", touch(122 + 30, 440), 15, 7, false},
        {"touch stick at 10", touch(122 + 20, 440), 10, 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HeroRoom r;
        global.game_versao = "Android";
        auto& h = r.spawn(500);
        // Only the touch stick rows have a stick in the room, and its reading is set by hand to
        // match the touch.
        if (row.stick_reading != 0) {
            r.place(hero_test::stick_kind(), 0, 0);
            global.analogico_movx = row.stick_reading;
        }
        r.frame();
        for (const E& e : row.events) r.world().input().push(e);
        r.frame();
        // Speed and jump are both checked in every row, so a control that runs must not also jump,
        // nor the other way round.
        EXPECT_EQ(h.xvel, row.xvel);
        EXPECT_EQ(h.yvel == -17, row.jumps);
    }
}

}  // namespace
