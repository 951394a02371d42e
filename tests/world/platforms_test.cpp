// The one-way platforms: which inputs drop the hero through one, that he stands on it from above and passes it
// from below, and the trembling platform that bobs whenever it is solid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/globals.hpp"
#include "tests/support/hero_test_room.hpp"
#include "world/platforms.hpp"

namespace {

using game::global;
using hero_test::floor_y;
using hero_test::HeroRoom;
using platform::InputEvent;
using platform::Key;
using platform::PadButton;

constexpr double top = floor_y - 200;

// Only the key is filled in. The event's type stays at the default of InputEvent, while the three
// helpers below each set theirs.
InputEvent key(Key k) {
    InputEvent e;
    e.key = k;
    return e;
}
InputEvent pad_button(PadButton b) {
    InputEvent e;
    e.type = InputEvent::Type::pad_down;
    e.button = b;
    return e;
}
// Pushes the left stick's vertical axis to 1 and sends nothing to centre it again, so the stick
// counts as still held when the jump comes.
InputEvent stick_down() {
    InputEvent e;
    e.type = InputEvent::Type::pad_axis;
    e.axis = platform::PadAxis::left_v;
    e.value = 1;
    return e;
}
InputEvent touch(int point, double x, double y) {
    InputEvent e;
    e.type = InputEvent::Type::touch_down;
    e.point = point;
    e.x = x;
    e.y = y;
    return e;
}

// Every way of asking to go down and to jump, on a platform that also stands clear of the floor.
TEST(OneWayPlatform, OnlyTheArrowKeyOrTheDPadWithJumpDropsThrough) {
    // One pair of inputs and its outcome. `touch_stick` adds the on-screen stick to the room, and
    // `drops` tells whether the hero ends on the floor or back on the platform.
    struct Row {
        const char* name;
        std::vector<InputEvent> down;  // held from a frame before
        InputEvent jump;
        bool touch_stick;
        bool drops;
    };
    // The first four rows cross both accepted ways down with both accepted jump inputs, so a mixed
    // keyboard and gamepad pair must work too. The next three hold a stick down and must fail
    // whatever the jump. The last keeps a valid down and changes only the button.
    const Row rows[] = {
        {"down arrow and X", {key(Key::down)}, key(Key::x), false, true},
        {"D-pad down and the first face button", {pad_button(PadButton::pad_down)}, pad_button(PadButton::face1),
         false, true},
        {"down arrow and the first face button", {key(Key::down)}, pad_button(PadButton::face1), false, true},
        {"D-pad down and X", {pad_button(PadButton::pad_down)}, key(Key::x), false, true},
        {"gamepad stick down and X", {stick_down()}, key(Key::x), false, false},
        {"gamepad stick down and the first face button", {stick_down()}, pad_button(PadButton::face1), false,
         false},
        {"touch stick down and the touch jump key", {touch(0, 122, 440 + 60)}, touch(1, 881 + 41, 456 + 41), true,
         false},
        {"down arrow and another face button", {key(Key::down)}, pad_button(PadButton::face2), false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The platform spans x 400 to 1400, so the hero at 500 is over it, with the floor 200 px
        // below to catch him if he drops.
        HeroRoom r({{0, floor_y, hero_test::room_w, 224}, {400, top, 1000, 16, "ob_chao_medio"}});
        global.game_versao = "Android";
        InputEvent connect;
        connect.type = InputEvent::Type::pad_connect;
        r.world().input().push(connect);
        auto& h = r.spawn(500, top);
        h.register_touch_keys();
        if (row.touch_stick) {
            r.place(hero_test::stick_kind(), 0, 0);
            // The touch stick's downward reading is written by hand here, in addition to the touch
            // event pushed for it.
            global.analogico_movy = 30;
        }
        // He must be at rest on the platform before any input; a hero who had already fallen would
        // make the dropping rows pass for the wrong reason.
        r.frames(5);
        ASSERT_NEAR(h.y, top, 1) << "stands on it";
        // Down goes in one frame ahead of the jump and is never released, so it is already held
        // when the jump arrives.
        for (const InputEvent& e : row.down) r.world().input().push(e);
        r.frame();
        r.world().input().push(row.jump);
        r.frame();
        // Long enough for both outcomes to come to rest: a fall of 200 px to the floor, or an
        // ordinary jump that lands on the platform again.
        r.frames(60);
        EXPECT_NEAR(h.y, row.drops ? floor_y : top, 1);
    }
}

TEST(OneWayPlatform, OpensForEveryBodyWhileTheHeroIsBelowItsTop) {
    HeroRoom r({{0, floor_y, hero_test::room_w, 224}, {400, top, 1000, 16, "ob_chao_medio"}});
    auto* piece = r.world().first<game::ob_chao_medio>();
    ASSERT_NE(piece, nullptr);
    r.frame();
    EXPECT_TRUE(piece->solid()) << "no hero yet: it keeps its shape";
    // At x 200 he is clear of the platform, which starts at 400, so his height alone opens it and
    // not any contact.
    auto& h = r.spawn(200);
    r.frame();
    EXPECT_FALSE(piece->solid());
    h.y = top;
    r.frame();
    EXPECT_TRUE(piece->solid()) << "level with its top";
    r.world().destroy(h);
    // With no hero to compare against, the piece must leave its solidity as it was; two frames let
    // it step after he is gone.
    r.frame();
    r.frame();
    EXPECT_TRUE(piece->solid()) << "the hero gone, the last shape stays";
}

TEST(OneWayPlatform, TheTremblingPlatformTremblesWheneverItIsSolid) {
    HeroRoom r({{0, floor_y, hero_test::room_w, 224}, {400, top, 300, 16, "ob_stage_2_plataforma"}});
    auto* piece = r.world().first<game::ob_stage_2_plataforma>();
    ASSERT_NE(piece, nullptr);
    auto& h = r.spawn(1500);
    struct Row {
        const char* name;
        double hero_x, hero_y;
        int tremer;
    };
    // Height decides, not touch: in the second row he is 800 px to the right of the platform's end
    // at x 700 and it still trembles. The last two rows pin the edge, solid at `top` and open 1 px
    // lower.
    const Row rows[] = {
        {"hero below, away", 1500, floor_y, 0},
        {"hero in the air above, away from it", 1500, top - 100, 1},
        {"hero standing on it", 500, top, 1},
        {"hero just below its top", 500, top + 1, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        h.x = row.hero_x;
        h.y = row.hero_y;
        // Clears the fall speed left from the row before, which would otherwise move him off the
        // height this row sets.
        h.yvel = 0;
        r.world().step_frame();
        EXPECT_EQ(piece->tremer, row.tremer);
        EXPECT_EQ(piece->solid(), row.tremer == 1);
    }
}

TEST(OneWayPlatform, TheMovingPlatformStandInGoesAfterTwentyFrames) {
    HeroRoom r;
    auto* mov = r.world().create<game::ob_stage_2_plataforma_mov>(300, 300, "Instances");
    // The id is kept because `mov` dangles once the object removes itself, while an id can still
    // be asked about.
    const platform::InstanceId id = mov->id();
    r.frames(19);
    EXPECT_TRUE(r.world().exists(id));
    r.frame();
    EXPECT_FALSE(r.world().exists(id));
}

}  // namespace
