// The credits as the player sees them half-way through, the names risen over the background, drawn by the
// software renderer and written into the build folder (credits.png) to look at.
#include <gtest/gtest.h>

#include <filesystem>

#include "assets/pack_binding.hpp"
#include "frontend/credits.hpp"
#include "platform/sdl/sdl_renderer.hpp"
#include "platform/sdl/sdl_system.hpp"
#include "tests/support/test_world.hpp"
#include "tests/support/picture_book.hpp"

namespace {

TEST(CreditsPicture, TheNamesRisingOverTheBackground) {
    platform::sdl::SdlSystem sdl(platform::sdl::SdlSystem::Mode::headless);
    ASSERT_TRUE(sdl.ok()) << sdl.error();
    test_support::ScopedWorkingDirectory workdir("credits_picture");
    test_support::TestWorld tw(nullptr, 1, platform::sdl::make_offscreen_renderer(1024, 576));
    game::use_builtin_pictures(tw.sprites, *tw.renderer);
    tw.renderer->set_logical_size(1024, 576);
    tw.memory_rooms["ro_credits_picture"] = test_support::TestWorld::empty_room("ro_credits_picture");
    tw.boot();
    ASSERT_TRUE(tw.enter("ro_credits_picture"));
    tw.world->create<game::ob_janela_credito>(0, 0, "MENU_3");
    tw.frames(1230);  // the background opaque, the names 800 px up
    ASSERT_NE(tw.world->first<game::ob_janela_credito_nomes>(), nullptr);
    const std::filesystem::path out = test_support::picture_folder() / "credits.png";
    EXPECT_TRUE(test_support::save_picture(*tw.renderer, "credits.png")) << out;
}

}  // namespace
