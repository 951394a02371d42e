// Room changes: every request shape and every kind of room exit lands in the right room at the right point with
// the right facing, the exits refuse when they must, and the fades keep their frame timings.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/globals.hpp"
#include "core/hero_body.hpp"
#include "core/kind_lookup.hpp"
#include "platform/runtime/world.hpp"
#include "play/load_room.hpp"
#include "play/room_change.hpp"
#include "story/cutscene_kit.hpp"
#include "tests/support/test_world.hpp"

using game::HeroState;

namespace {

using game::global;
using platform::Instance;
using test_support::TestWorld;

// Moves as the hero does where the room change is concerned: by its xvel, across rooms, to the arrival point at
// each room start; the view follows it, so what stands near it stays awake.
class TravelMover : public game::HeroBody {
public:
    std::function<void()> next_step;  // run once at the start of the next step, as the hero's own code would
    void on_create() override { persistent = true; }
    void on_step() override {
        if (next_step) std::exchange(next_step, nullptr)();
        x += xvel;
    }
    void on_end_step() override {
        world().view().x = x - 512;
        world().view().y = y - 288;
    }
    void on_room_start() override {
        x = global.hero_pos_x;
        y = global.hero_pos_y;
    }
};

void register_travel_test_kinds(platform::KindRegistry& reg) {
    reg.add<TravelMover, game::ob_render>("test_travel_mover").sprite("test_travel_mover");
}

platform::RoomData loading_room(const std::string& name) {
    platform::RoomData r = TestWorld::empty_room(name, 1024, 576);
    r.layers[0].instances.push_back(platform::PlacedInstance{"ob_load", 480, 260, 0, 0, {}, {}});
    return r;
}

struct ExitData {
    const char* kind;
    const char* target_r;
    const char* target_load_r;
    double target_x, target_y, target_dir;
};

class RoomChange : public testing::Test {
protected:
    // The loading rooms read and delete files of the working folder: a folder of its own keeps parallel tests out.
    test_support::ScopedWorkingDirectory work{"room_change"};
    TestWorld tw{register_travel_test_kinds};

    void SetUp() override {
        tw.sprites.declare("test_travel_mover", 1, 40, 100, 20, 100);
        tw.memory_rooms["ro_startup"] = TestWorld::empty_room("ro_startup");
        tw.memory_rooms["ro_here"] = TestWorld::empty_room("ro_here", 4096, 2048);
        tw.memory_rooms["ro_there"] = TestWorld::empty_room("ro_there", 4096, 2048);
        tw.memory_rooms["ro_title_stale"] = TestWorld::empty_room("ro_title_stale");
        for (const char* name : {"ro_load_title", "ro_load_stage_1_lobby", "ro_load_stage_2"})
            tw.memory_rooms[name] = loading_room(name);
        tw.boot();
        ASSERT_TRUE(tw.enter("ro_here"));
        global.hero = platform::kind<TravelMover>();
        global.cena[0] = 1;
        global.cena[2] = 1;
        mover = tw.world->create<TravelMover>(1500, 900, "Instances");
        global.hero_noar = 0;
    }

    TravelMover* mover = nullptr;

    // Runs `action` inside the next frame, from the mover's step: requests and exits are taken by running
    // objects, and the fades count their frames from there.
    void in_next_frame(std::function<void()> action) {
        mover->next_step = std::move(action);
        tw.frames(1);
    }
    bool take_in_next_frame(Instance* exit) {
        bool acted = false;
        in_next_frame([&] { acted = game::sc_warp_take(*mover, *exit); });
        return acted;
    }

    Instance* place_exit(const ExitData& e, double x, double y) {
        return tw.world->create(game::kind_named(e.kind), x, y, "Instances", [&](Instance& exit) {
            exit.set_field("target_r", std::string(e.target_r));
            exit.set_field("target_load_r", std::string(e.target_load_r));
            exit.set_field("target_x", e.target_x);
            exit.set_field("target_y", e.target_y);
            exit.set_field("target_dir", e.target_dir);
        });
    }
    // Steps until the room is `room` (at most `limit` frames); the number of frames, or -1.
    int frames_until(const std::string& room, int limit = 800) {
        for (int n = 1; n <= limit; ++n) {
            tw.frames(1);
            if (tw.world->room() == room) return n;
        }
        return -1;
    }
    // What the play controller does at a walk-out's destination: make the walk-in.
    void arrive_walking_in() {
        if (global.load == 0 && global.cutscene_warp_load == 1 && tw.world->room() == global.prox_room &&
            !tw.world->exists<game::ob_cutscene_warp_load_out>())
            tw.world->create<game::ob_cutscene_warp_load_out>(tw.world->view().x + 200, tw.world->view().y + 100,
                                                              "MENU");
    }
};

// ---- Room exits ----------------------------------------------------------------------------------------------

TEST_F(RoomChange, EachExitLandsAtItsArrivalPointWithItsFacing) {
    struct Case {
        ExitData exit;
        double facing;
        const char* passes;  // loading room on the way, "" for none
        double arrive_x, arrive_y, arrive_facing;
    };
    const Case cases[] = {
        {{"ob_warp", "ro_there", "", 64, 0, 0}, -1, "", 64, 900, -1},
        {{"ob_warp_y", "ro_there", "", 0, 320, 0}, 1, "", 1500, 320, 1},
        {{"ob_warp_load", "ro_there", "ro_load_stage_1_lobby", -128, 864, 1}, -1, "ro_load_stage_1_lobby", -128, 864,
         1},
        {{"ob_warp_load", "ro_there", "", 3200, 640, -1}, 1, "", 3200, 640, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.exit.kind) + " via '" + c.passes + "'");
        ASSERT_TRUE(tw.enter("ro_here"));
        mover->x = 1500;
        mover->y = 900;
        mover->xvel = 0;
        mover->image_xscale = c.facing;
        Instance* exit = place_exit(c.exit, 1490, 860);
        const bool walks_out = game::exit_kind_of(*exit) == game::ExitKind::walk_out;
        ASSERT_TRUE(take_in_next_frame(exit));
        if (*c.passes) {
            EXPECT_GT(frames_until(c.passes), 0);
        }
        ASSERT_GT(frames_until("ro_there"), 0);
        EXPECT_EQ(global.load, 0);
        EXPECT_EQ(mover->x, c.arrive_x);
        EXPECT_EQ(mover->y, c.arrive_y);
        if (!walks_out) {
            EXPECT_EQ(mover->image_xscale, c.arrive_facing);
            continue;
        }
        // A walk-out arrives walking in: 80 frames at 5 px a frame in the arrival facing, then play resumes.
        arrive_walking_in();
        tw.frames(90);
        EXPECT_EQ(mover->image_xscale, c.arrive_facing);
        // About 400 px: the frames on which the walk-in starts and stops depend on who moves first.
        const double walked = (mover->x - c.arrive_x) * c.arrive_facing;
        EXPECT_GE(walked, 380);
        EXPECT_LE(walked, 400);
        EXPECT_EQ(mover->xvel, 0);
        EXPECT_EQ(global.cutscene, 0);
        EXPECT_EQ(global.cutscene_warp_load, 0);
        EXPECT_EQ(mover->state, HeroState::move);
    }
}

TEST_F(RoomChange, ExitsRefuseDuringThePrologueTheSpecialOrAWalkIn) {
    struct Case {
        const char* kind;
        double cena_0, especial;
        bool walk_in, acts;
    };
    const Case cases[] = {
        {"ob_warp", 0, 0, false, false},      {"ob_warp", 1, 1, false, false},
        {"ob_warp_y", 0, 0, false, false},    {"ob_warp_y", 1, 1, false, false},
        {"ob_warp_load", 0, 0, false, true},  {"ob_warp_load", 1, 1, false, false},
        {"ob_warp_load", 1, 0, true, false},  {"ob_warp", 1, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " cena[0]=" + std::to_string(c.cena_0) +
                     " especial=" + std::to_string(c.especial) + (c.walk_in ? " walk-in" : ""));
        ASSERT_TRUE(tw.enter("ro_here"));
        global.cena[0] = c.cena_0;
        global.hero_especial = c.especial;
        global.hero_pos_x = global.hero_pos_y = 7;
        global.prox_room = "";
        if (c.walk_in) tw.world->create<game::ob_cutscene_warp_load_out>(0, 0, "MENU");
        Instance* exit = place_exit({c.kind, "ro_there", "", 10, 20, 1}, 1490, 860);
        EXPECT_EQ(take_in_next_frame(exit), c.acts);
        if (!c.acts) {
            EXPECT_EQ(global.hero_pos_x, 7);
            EXPECT_EQ(global.prox_room, "");
            EXPECT_FALSE(tw.world->exists<game::ob_cutscene_warp_load_in>());
            tw.frames(60);
            EXPECT_EQ(tw.world->room(), "ro_here");
        }
        tw.world->destroy_all(platform::kind<game::ob_cutscene_warp_load_out>());
        tw.world->destroy_all(platform::kind<game::ob_cutscene_warp_load_in>());
        global.cena[0] = 1;
        global.hero_especial = 0;
    }
}

// The hero takes a loading exit on every frame it touches it: the request follows the latest exit, and there is
// still one walk-out.
TEST_F(RoomChange, LoadingExitTouchedOnSeveralFramesMakesOneWalkOut) {
    Instance* first = place_exit({"ob_warp_load", "ro_there", "", 100, 200, 1}, 1490, 860);
    Instance* second = place_exit({"ob_warp_load", "ro_elsewhere", "ro_load_stage_2", 300, 400, -1}, 1490, 860);
    EXPECT_TRUE(take_in_next_frame(first));
    EXPECT_TRUE(take_in_next_frame(second));
    EXPECT_EQ(tw.world->count(platform::kind<game::ob_cutscene_warp_load_in>()), 1);
    EXPECT_EQ(global.hero_pos_x, 300);
    EXPECT_EQ(global.hero_pos_y, 400);
    EXPECT_EQ(global.cutscene_dir, -1);
    EXPECT_EQ(global.prox_room, "ro_elsewhere");
    EXPECT_EQ(global.prox_load_room, "ro_load_stage_2");
}

TEST_F(RoomChange, MoverTakesTheExitItsShapeOverlaps) {
    place_exit({"ob_warp", "ro_there", "", 64, 0, 0}, 1700, 860);
    bool took = true;
    in_next_frame([&] { took = game::sc_warp_take_touching(*mover); });
    EXPECT_FALSE(took);
    EXPECT_EQ(tw.world->room(), "ro_here");
    mover->x = 1710;
    in_next_frame([&] { took = game::sc_warp_take_touching(*mover); });
    EXPECT_TRUE(took);
    EXPECT_EQ(tw.world->room(), "ro_there");
    EXPECT_EQ(mover->x, 64);
}

// ---- Request shapes ------------------------------------------------------------------------------------------

TEST_F(RoomChange, EachRequestShapeEndsInItsDestination) {
    struct Case {
        const char* name;
        void (*start)();
        const char* passes;
        int frames_to_destination;  // from the request
    };
    const Case cases[] = {
        {"through a loading room", [] { game::start_room_change_through("ro_load_stage_2", "ro_there"); },
         "ro_load_stage_2", 34 + 213},
        {"direct", [] { game::start_room_change_direct("ro_there"); }, "", 34},
        {"teleport with a loading room",
         [] { game::start_room_change_teleport("ro_there", "ro_load_stage_1_lobby"); }, "ro_load_stage_1_lobby",
         34 + 204},
        {"teleport without one", [] { game::start_room_change_teleport("ro_there", ""); }, "", 34},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(tw.enter("ro_here"));
        global.teleporte_room = 0;
        global.load_room_end = "ro_title_stale";  // what an earlier change left behind
        global.hero_pos_x = 777;
        global.hero_pos_y = 555;
        in_next_frame(c.start);
        if (*c.passes) {
            EXPECT_EQ(frames_until(c.passes), 34);
        }
        const int to_go = c.frames_to_destination - (*c.passes ? 34 : 0);
        EXPECT_EQ(frames_until("ro_there"), to_go);
        EXPECT_EQ(mover->x, 777);
        EXPECT_EQ(mover->y, 555);
    }
}

TEST_F(RoomChange, LoadingRoomGoesOnToTheRequestedRoomExceptOnATeleport) {
    for (double teleport : {0, 1}) {
        SCOPED_TRACE(teleport);
        ASSERT_TRUE(tw.enter("ro_here"));
        in_next_frame([] { game::start_room_change_through("ro_load_title", "ro_there"); });
        EXPECT_EQ(frames_until("ro_load_title"), 34);
        global.prox_room = "ro_title_stale";
        global.teleporte_room = teleport;
        EXPECT_GT(frames_until(teleport == 1 ? "ro_title_stale" : "ro_there"), 0);
    }
    global.teleporte_room = 0;
}

// ---- Fades ---------------------------------------------------------------------------------------------------

TEST_F(RoomChange, FadeToDarkChecksAtTenThenEveryFourFramesAndChangesAtThirtyFour) {
    struct Case {
        int darken_after;  // frames after which the screen is forced dark, -1 to let it darken by itself
        int change_at;
    };
    const Case cases[] = {{-1, 34}, {3, 10}, {10, 14}, {12, 14}, {27, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.darken_after);
        ASSERT_TRUE(tw.enter("ro_here"));
        global.prox_room = "ro_there";
        global.prox_load_room = "";
        in_next_frame([] {
            game::start_room_fade();
            game::start_room_fade();  // a second request while darkening adds nothing
        });
        EXPECT_EQ(tw.world->count(platform::kind<game::ob_trans_room_in>()), 1);
        int n = 0;
        while (tw.world->room() == "ro_here" && n < 100) {
            if (n == c.darken_after) tw.world->first<game::ob_trans_room_in>()->image_alpha = 1.5;
            tw.frames(1);
            ++n;
            if (n == 10 && c.darken_after < 0) {
                // Drawn on its first frame and ten more.
                EXPECT_NEAR(tw.world->first<game::ob_trans_room_in>()->image_alpha, 0.33, 1e-9);
            }
        }
        EXPECT_EQ(n, c.change_at);
        EXPECT_FALSE(tw.world->exists<game::ob_trans_room_in>());
    }
}

TEST_F(RoomChange, FadeToDarkOpensTheLoadingRoomWhenOneIsNamed) {
    global.prox_room = "ro_there";
    global.prox_load_room = "ro_load_title";
    global.load_room_end = "ro_there";
    in_next_frame(game::start_room_fade);
    EXPECT_EQ(frames_until("ro_load_title"), 34);
}

TEST_F(RoomChange, FadeFromDarkCrossesIntoTheDestinationAndClearsInAboutTwoHundredFrames) {
    in_next_frame([] { game::start_room_change_through("ro_load_title", "ro_there"); });
    ASSERT_GT(frames_until("ro_there"), 0);
    const auto* fade = tw.world->first<game::ob_trans_room_out>();
    ASSERT_NE(fade, nullptr);
    EXPECT_NEAR(fade->image_alpha, 0.995, 1e-9);
    tw.frames(190);
    EXPECT_TRUE(tw.world->exists<game::ob_trans_room_out>());
    tw.frames(15);
    EXPECT_FALSE(tw.world->exists<game::ob_trans_room_out>());
}

// ---- Rooms that cannot be entered ----------------------------------------------------------------------------

// The lines written to stderr while `action` runs.
std::vector<std::string> stderr_lines(const std::function<void()>& action) {
    testing::internal::CaptureStderr();
    action();
    const std::string said = testing::internal::GetCapturedStderr();
    std::vector<std::string> lines;
    for (std::size_t at = 0, end; (end = said.find('\n', at)) != std::string::npos; at = end + 1)
        lines.push_back(said.substr(at, end - at));
    return lines;
}

// A change to a room whose map is missing is refused as it is asked for: one line, no fade, no walk-out, the
// request globals untouched, and play goes on where it was, however many frames the hero keeps touching the exit.
TEST_F(RoomChange, AChangeToARoomThatCannotBeReadIsRefusedAndPlayGoesOn) {
    struct Case {
        const char* label;
        std::optional<ExitData> exit;     // an exit the mover touches on two frames, or
        std::function<bool()> request;    // a request made once
        const char* says;
    };
    const Case cases[] = {
        {"plain exit", ExitData{"ob_warp", "ro_missing", "", 64, 0, 0}, {}, "the room ro_missing cannot be read"},
        {"plain exit naming no room", ExitData{"ob_warp_y", "", "", 0, 320, 0}, {}, "no room is named"},
        {"walk-out to a missing room", ExitData{"ob_warp_load", "ro_missing", "ro_load_stage_1_lobby", 1, 2, 1}, {},
         "the room ro_missing cannot be read"},
        {"walk-out through a missing loading room", ExitData{"ob_warp_load", "ro_there", "ro_load_missing", 1, 2, 1},
         {}, "the room ro_load_missing cannot be read"},
        {"walk-out placed without its values", ExitData{"ob_warp_load", "", "", 0, 0, 0}, {}, "no room is named"},
        {"through a missing loading room", std::nullopt,
         [] { return game::start_room_change_through("ro_load_missing", "ro_there"); }, "ro_load_missing"},
        {"through a loading room to a missing room", std::nullopt,
         [] { return game::start_room_change_through("ro_load_stage_2", "ro_missing"); }, "ro_missing"},
        {"direct", std::nullopt, [] { return game::start_room_change_direct("ro_missing"); }, "ro_missing"},
        {"teleport", std::nullopt, [] { return game::start_room_change_teleport("ro_missing", ""); }, "ro_missing"},
        {"teleport through a missing loading room", std::nullopt,
         [] { return game::start_room_change_teleport("ro_there", "ro_load_missing"); }, "ro_load_missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ASSERT_TRUE(tw.enter("ro_here"));
        global.prox_room = "ro_before";
        global.prox_load_room = "";
        global.load_room_end = "ro_before_end";
        global.hero_pos_x = global.hero_pos_y = 7;
        global.teleporte_room = 0;
        bool acted = true;
        const auto lines = stderr_lines([&] {
            if (c.exit) {
                Instance* exit = place_exit(*c.exit, 1490, 860);
                acted = take_in_next_frame(exit);
                acted = take_in_next_frame(exit) || acted;  // still touching it
            } else {
                in_next_frame([&] { acted = c.request(); });
            }
            tw.frames(300);
        });
        EXPECT_FALSE(acted);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("room change refused: "), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(c.says), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find("play goes on in ro_here"), std::string::npos) << lines[0];
        EXPECT_EQ(tw.world->room(), "ro_here");
        EXPECT_EQ(global.prox_room, "ro_before");
        EXPECT_EQ(global.load_room_end, "ro_before_end");
        EXPECT_EQ(global.hero_pos_x, 7);
        EXPECT_EQ(global.teleporte_room, 0);
        EXPECT_EQ(global.cutscene, 0);
        EXPECT_EQ(global.load, 0);
        EXPECT_FALSE(tw.world->exists<game::ob_trans_room_in>());
        EXPECT_FALSE(tw.world->exists<game::ob_cutscene_warp_load_in>());
        tw.world->destroy_all(game::kind_named("ob_warp"));
        tw.world->destroy_all(game::kind_named("ob_warp_y"));
        tw.world->destroy_all(game::kind_named("ob_warp_load"));
    }
}

// A map that goes bad after the request was made: the fade gives up once the screen is dark and play goes on; a
// loading room, which has nothing to go back to, goes on to the title.
TEST_F(RoomChange, ARoomThatGoesBadOnTheWayEndsTheChangeCleanly) {
    // The fade, with a walk-out under way.
    Instance* exit = place_exit({"ob_warp_load", "ro_there", "", 100, 200, 1}, 1490, 860);
    ASSERT_TRUE(take_in_next_frame(exit));
    const platform::RoomData there = tw.memory_rooms.at("ro_there");
    tw.memory_rooms.erase("ro_there");
    auto lines = stderr_lines([&] { tw.frames(200); });
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("the room ro_there cannot be read; play goes on in ro_here"), std::string::npos)
        << lines[0];
    EXPECT_EQ(tw.world->room(), "ro_here");
    EXPECT_FALSE(tw.world->exists<game::ob_trans_room_in>());
    EXPECT_FALSE(tw.world->exists<game::ob_cutscene_warp_load_in>());
    EXPECT_EQ(global.cutscene, 0);
    EXPECT_EQ(global.cutscene_warp_load, 0);

    // The loading room.
    tw.memory_rooms["ro_there"] = there;
    tw.memory_rooms["ro_title"] = TestWorld::empty_room("ro_title");
    in_next_frame([] { game::start_room_change_through("ro_load_stage_1_lobby", "ro_there"); });
    ASSERT_EQ(frames_until("ro_load_stage_1_lobby"), 34);
    tw.memory_rooms.erase("ro_there");
    lines = stderr_lines([&] { EXPECT_GT(frames_until("ro_load_title"), 0); });
    // The test's working folder holds no packs, which the title's loading room reports; only the room is at issue.
    std::erase_if(lines, [](const std::string& l) { return l.find("ro_there") == std::string::npos; });
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("the room ro_there cannot be read; going back to the title"), std::string::npos)
        << lines[0];
    EXPECT_GT(frames_until("ro_title"), 0);
}

}  // namespace
