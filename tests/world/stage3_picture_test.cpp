// The third region in a sandstorm, drawn by the software renderer through the real game and written into the
// build folder to look at.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/game/game.hpp"
#include "core/globals.hpp"
#include "platform/audio/audio.hpp"
#include "platform/runtime/clock.hpp"
#include "platform/sdl/sdl_renderer.hpp"
#include "platform/sdl/sdl_system.hpp"
#include "tests/support/test_world.hpp"
#include "world/stage3_wind.hpp"
#include "tests/support/picture_book.hpp"

namespace {

TEST(Stage3Picture, TheFirstRoomInASandstorm) {
    platform::sdl::SdlSystem sdl{platform::sdl::SdlSystem::Mode::headless};
    // Without a renderer there is nothing to draw, so the test is skipped, not failed.
    if (!sdl.ok()) GTEST_SKIP() << "no software renderer here";
    test_support::ScopedWorkingDirectory workdir("stage3_picture");
    auto renderer = platform::sdl::make_offscreen_renderer(1024, 576);
    auto audio = platform::make_null_audio();
    platform::VirtualClock clock;
    game::GameOptions options;
    options.seed = 3;
    options.first_room = "ro_stage_3";
    // The game is handed raw pointers, so it is declared after the renderer, audio and clock and
    // is destroyed before them.
    game::Game g({renderer.get(), audio.get(), &clock, nullptr}, options);
    ASSERT_TRUE(g.start()) << g.start_error();
    int f = 0;
    for (; f < 3000 && g.world().room() != "ro_stage_3"; ++f) g.step();
    // The loop also ends after 3000 steps without arriving; this tells the two endings apart.
    ASSERT_EQ(g.world().room(), "ro_stage_3");
    for (int i = 0; i < 60; ++i) g.step();
    platform::World& w = g.world();
    // The pointer is read again 300 steps later, so the storm has to live that long.
    auto* storm = w.create<game::ob_stage_3_vento_areia>(w.view().x, w.view().y, "vento");
    ASSERT_NE(storm, nullptr);
    for (int i = 0; i < 300; ++i) g.step();
    // Alpha must have climbed past 1; exactly 1 would fail.
    EXPECT_GT(storm->alpha, 1) << "fully opaque by now";
    EXPECT_TRUE(test_support::save_picture(*renderer, "stage3_sandstorm.png"));
}

}  // namespace
