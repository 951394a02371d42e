// A reward window as the player sees it, drawn with the software renderer into the build folder to look at:
// three rewards (experience, gold, a material) over the veil, with the light, the title and the toasts around.
#include <gtest/gtest.h>

#include <filesystem>

#include "assets/pack_binding.hpp"
#include "core/globals.hpp"
#include "core/translation.hpp"
#include "items/catalogue.hpp"
#include "items/item_pictures.hpp"
#include "menus/collect_toast.hpp"
#include "menus/gain_toasts.hpp"
#include "menus/reward_window.hpp"
#include "platform/sdl/sdl_renderer.hpp"
#include "platform/sdl/sdl_system.hpp"
#include "tests/support/test_world.hpp"
#include "tests/support/picture_book.hpp"

namespace {

// The window and the toasts are created on a live world, run for a fixed number of frames and then
// written out as a PNG. No pixels are compared: the test passes when the window still stands and
// the picture can be saved, so a drawing mistake shows only to whoever opens the file.
TEST(RewardWindowPicture, IsDrawnIntoTheBuildFolder) {
    platform::sdl::SdlSystem sdl(platform::sdl::SdlSystem::Mode::headless);
    ASSERT_TRUE(sdl.ok()) << sdl.error();
    constexpr int width = 1024, height = 576;
    test_support::ScopedWorkingDirectory wd("reward_window_picture");
    // The offscreen renderer, the room and the logical size below share one width and height,
    // which must change together to keep the picture unscaled.
    test_support::TestWorld tw({}, 1, platform::sdl::make_offscreen_renderer(width, height));
    game::use_builtin_pictures(tw.sprites, *tw.renderer);
    platform::World& w = *tw.world;
    tw.memory_rooms["ro_reward_picture"] = test_support::TestWorld::empty_room("ro_reward_picture", width, height);
    ASSERT_TRUE(w.start("ro_reward_picture"));
    game::inittranslations();
    tw.renderer->set_logical_size(width, height);
    // The opener only serves as the source that open_reward_window needs; the window isn't closed
    // here, so no follow-up runs.
    platform::Instance* opener = w.create_depth(platform::kind<game::ob_render>(), 0, 0, 0);
    const game::RewardEntry rewards[] = {
        {w.kinds().find("ob_item_rec_exp"), 50, "rec"},
        {w.kinds().find("ob_item_rec_gold"), 2000, "rec"},
        {game::item_key_named("ob_item_mate_37_icon"), 5, "mate"},
    };
    game::open_reward_window(*opener, rewards);
    game::sc_janela_item_colect_draw("Garra", w.sprites().get("sp_item_mate_37_icon"), 2, 5, "mate");
    game::gain_toast_new(game::Currency::cristal, 0, 0, 300);
    // Long enough for the icons, which are placed on the first frame, and short of frame 61, when
    // the window becomes closable.
    tw.frames(40);
    // Stops before saving, so a picture without its window is never written.
    ASSERT_TRUE(w.exists<game::ob_janela_recompensa>());
    const std::filesystem::path out = test_support::picture_folder() / "reward_window.png";
    EXPECT_TRUE(test_support::save_picture(*tw.renderer, "reward_window.png")) << out;
}

}  // namespace
