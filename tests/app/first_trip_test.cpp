// A run asked to begin in a room travels there as a traveller would: through its region's loading room, with the
// hero, the play controller and the camera waiting at the arrival point. And a first room that cannot begin a
// run is said, never waited on.
#include <gtest/gtest.h>

#include <fstream>

#include "app/game/first_trip.hpp"
#include "app/game/game.hpp"
#include "core/camera.hpp"
#include "core/globals.hpp"
#include "play/play_control.hpp"
#include "tests/support/test_world.hpp"

namespace {

using game::FirstTrip;

const std::string rooms_dir = GAME_DATA_DIR "/rooms";

TEST(FirstTrip, EachRoomIsReachedThroughItsRegionsLoadingRoom) {
    struct Row {
        const char* room;
        const char* loading_room;  // "": entered at once, with no play
        std::optional<FirstTrip::Point> arrival;
    };
    const Row rows[] = {
        // a horizontal exit of ro_stage_1_3 puts the hero at its target_x on the floor he leaves from
        {"ro_stage_1_5", "ro_load_stage_1", FirstTrip::Point{64, 832}},
        {"ro_stage_1_boss", "ro_load_stage_1", FirstTrip::Point{64, 832}},
        // a vertical exit keeps the x he crosses it at: the middle of ro_stage_2_9's exit
        {"ro_stage_2_24", "ro_load_stage_2", FirstTrip::Point{1024, 1983}},
        {"ro_stage_3_2", "ro_load_stage_3", FirstTrip::Point{111, 1536}},
        // only loading exits lead into the camps: the hero's start-up point
        {"ro_stage_1_lobby", "ro_load_stage_1_lobby", std::nullopt},
        {"ro_stage_2_lobby", "ro_load_stage_2_lobby", std::nullopt},
        {"ro_skill", "ro_load_stage_1_lobby", std::nullopt},
        {"ro_title", "", std::nullopt},
        {"ro_load_stage_2", "", std::nullopt},
    };
    test_support::TestWorld tw;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.room);
        std::string error;
        auto trip = game::plan_first_trip(rooms_dir, r.room, tw.kinds, error);
        ASSERT_TRUE(trip) << error;
        EXPECT_EQ(trip->room, r.room);
        EXPECT_EQ(trip->loading_room, r.loading_room);
        ASSERT_EQ(trip->arrival.has_value(), r.arrival.has_value());
        if (r.arrival) {
            EXPECT_EQ(trip->arrival->x, r.arrival->x);
            EXPECT_EQ(trip->arrival->y, r.arrival->y);
        }
    }
}

TEST(FirstTrip, ARoomThatIsNotThereOrDoesNotReadIsSaidSo) {
    const auto dir = test_support::unique_temp_dir("first_trip_rooms");
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "ro_broken.json") << "{";
    std::ofstream(dir / "order.json") << R"({"rooms": ["ro_broken"]})";
    struct Row {
        const char* room;
        const char* error;
    };
    const Row rows[] = {
        {"ro_nowhere", "no room named ro_nowhere"},
        {"order", "no room named order"},  // the room order is no room
        {"../rooms/ro_broken", "no room named ../rooms/ro_broken"},
        {"ro_broken", "the room ro_broken cannot be read: "},
    };
    test_support::TestWorld tw;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.room);
        std::string error;
        EXPECT_FALSE(game::plan_first_trip(dir.string(), r.room, tw.kinds, error));
        EXPECT_EQ(error.rfind(r.error, 0), 0u) << error;
    }
    std::filesystem::remove_all(dir);
}

struct HeadlessRun {
    std::unique_ptr<platform::Renderer> renderer = platform::make_null_renderer();
    std::unique_ptr<platform::Audio> audio = platform::make_null_audio();
    platform::VirtualClock clock;
    std::unique_ptr<game::Game> game;
    explicit HeadlessRun(game::GameOptions o) {
        o.seed = 3;
        game = std::make_unique<game::Game>(platform::Backends{renderer.get(), audio.get(), &clock, nullptr}, o);
    }
    platform::World& world() { return game->world(); }
};

TEST(FirstTrip, TheHeroArrivesWithThePlayControllerAndStandsThere) {
    struct Row {
        const char* room;
        double x, y;
    };
    const Row rows[] = {{"ro_stage_1_5", 64, 832}, {"ro_stage_2_11", 1918, 832}, {"ro_skill", 382, 832}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.room);
        test_support::ScopedWorkingDirectory work("first_trip_arrival");
        game::GameOptions o;
        o.first_room = r.room;
        HeadlessRun run(o);
        ASSERT_TRUE(run.game->start()) << run.game->start_error();
        platform::World& w = run.world();
        int frames = 0;
        for (; frames < 900 && !(w.room() == r.room && w.first(game::global.hero)); ++frames) run.game->step();
        ASSERT_EQ(w.room(), r.room);
        ASSERT_NE(w.first(game::global.hero), nullptr);
        EXPECT_NE(w.first<game::ob_partida_control>(), nullptr);
        EXPECT_NE(w.first<game::ob_camera_hero>(), nullptr);
        EXPECT_EQ(game::global.load, 0);
        for (int i = 0; i < 60; ++i) run.game->step();
        const platform::Instance* hero = w.first(game::global.hero);
        ASSERT_NE(hero, nullptr);
        EXPECT_EQ(hero->x, r.x);
        EXPECT_EQ(hero->y, r.y);  // standing on the floor, neither falling nor sunk
        EXPECT_EQ(game::global.menu_tela, 1);  // the HUD shows and the hero answers the keys
    }
}

TEST(FirstTrip, TheDesktopPlaysThePcBuildUnlessAskedForAndroid) {
    struct Row {
        game::GameBuild build;
        const char* versao;
        double layout;
    };
    const Row rows[] = {{game::GameBuild::pc, "PC", game::layout_keyboard},
                        {game::GameBuild::android, "Android", game::layout_touch}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.versao);
        test_support::ScopedWorkingDirectory work("first_trip_build");
        game::GameOptions o;
        o.build = r.build;
        HeadlessRun run(o);
        ASSERT_TRUE(run.game->start());
        EXPECT_EQ(game::global.game_versao, r.versao);
        EXPECT_EQ(game::global.mostrar_botoes, r.layout);
    }
    test_support::ScopedWorkingDirectory work("first_trip_build");
    HeadlessRun run({});
    ASSERT_TRUE(run.game->start());
    EXPECT_EQ(game::global.game_versao, "PC");  // the default of this desktop
}

TEST(FirstTrip, ARunThatCannotBeginSaysWhy) {
    struct Row {
        const char* data_dir;
        const char* first_room;
        const char* error;
    };
    const Row rows[] = {
        {GAME_DATA_DIR, "ro_nowhere", "no room named ro_nowhere"},
        {GAME_TEST_DIR "/data/first_room_missing", "", "the first room ro_nowhere cannot be read"},
        {GAME_TEST_DIR "/data/first_room_without_controller", "", "the first room ro_plain holds no game controller"},
        {GAME_TEST_DIR "/data", "", "no room order in "},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.data_dir);
        test_support::ScopedWorkingDirectory work("first_trip_fail");
        game::GameOptions o;
        o.data_dir = r.data_dir;
        o.first_room = r.first_room;
        HeadlessRun run(o);
        EXPECT_FALSE(run.game->start());
        EXPECT_EQ(run.game->start_error().rfind(r.error, 0), 0u) << run.game->start_error();
    }
}

}  // namespace
