// A few rooms with their props, hazards and creatures, drawn by the software renderer through the real game with
// the hero beside one of them, and written into the build folder to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/game/game.hpp"
#include "platform/audio/audio.hpp"
#include "platform/runtime/clock.hpp"
#include "platform/runtime/world.hpp"
#include "platform/sdl/sdl_renderer.hpp"
#include "platform/sdl/sdl_system.hpp"
#include "tests/support/test_world.hpp"

namespace {

TEST(RoomPropsPictures, RoomsWithTheirProps) {
    const struct Case {
        const char* room;
        const char* beside;  // the hero is put beside the first of these
        const char* file;
    } cases[] = {
        {"ro_stage_1_10", "ob_stage_1_tocha_chao", "props_cave.png"},
        {"ro_stage_1_9", "ob_barril", "props_open_country.png"},
        {"ro_stage_2_3", "ob_planta_chao", "props_forest.png"},
        {"ro_stage_1_boss", "ob_stage_1_tocha_chao", "props_boss_room.png"},
    };
    platform::sdl::SdlSystem sdl{platform::sdl::SdlSystem::Mode::headless};
    if (!sdl.ok()) GTEST_SKIP() << "no software renderer here";
    const std::filesystem::path folder = std::filesystem::path(GAME_ASSETS_DIR).parent_path();
    for (const Case& c : cases) {
        test_support::ScopedWorkingDirectory workdir("room_props_picture");
        auto renderer = platform::sdl::make_offscreen_renderer(1024, 576);
        auto audio = platform::make_null_audio();
        platform::VirtualClock clock;
        game::GameOptions options;
        options.seed = 5;
        options.first_room = c.room;
        game::Game g({renderer.get(), audio.get(), &clock, nullptr}, options);
        ASSERT_TRUE(g.start()) << g.start_error();
        for (int f = 0; f < 3000 && g.world().room() != c.room; ++f) g.step();
        ASSERT_EQ(g.world().room(), c.room);
        for (int i = 0; i < 60; ++i) g.step();
        platform::World& w = g.world();
        platform::Instance* prop = w.first(w.kinds().find(c.beside));
        platform::Instance* hero = w.first(w.kinds().find("ob_hero"));
        ASSERT_NE(prop, nullptr) << c.room;
        ASSERT_NE(hero, nullptr) << c.room;
        hero->x = prop->x - 200;
        hero->y = prop->y - 8;
        for (int i = 0; i < 120; ++i) g.step();
        EXPECT_TRUE(renderer->save_screenshot((folder / c.file).string())) << c.room;
    }
}

}  // namespace
