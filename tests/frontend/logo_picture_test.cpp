// The splash room as the player sees it while the studio logo is fully shown, drawn by the software renderer and
// written into the build folder (studio_logo.png) to look at.
#include <gtest/gtest.h>

#include <filesystem>

#include "assets/pack_binding.hpp"
#include "frontend/studio_logo.hpp"
#include "platform/sdl/sdl_renderer.hpp"
#include "platform/sdl/sdl_system.hpp"
#include "tests/support/test_world.hpp"
#include "tests/support/picture_book.hpp"

namespace {

TEST(LogoPicture, TheSplashRoomWithTheLogoShown) {
    platform::sdl::SdlSystem sdl(platform::sdl::SdlSystem::Mode::headless);
    ASSERT_TRUE(sdl.ok()) << sdl.error();
    test_support::ScopedWorkingDirectory workdir("logo_picture");
    test_support::TestWorld tw(nullptr, 1, platform::sdl::make_offscreen_renderer(1024, 576));
    game::use_builtin_pictures(tw.sprites, *tw.renderer);
    tw.renderer->set_logical_size(1024, 576);
    tw.boot();
    ASSERT_EQ(tw.world->room(), "ro_startup");
    tw.frames(100);
    ASSERT_NE(tw.world->first<game::ob_logo_estudio>(), nullptr);
    const std::filesystem::path out = test_support::picture_folder() / "studio_logo.png";
    EXPECT_TRUE(test_support::save_picture(*tw.renderer, "studio_logo.png")) << out;
}

}  // namespace
