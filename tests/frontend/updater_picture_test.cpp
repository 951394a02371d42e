// The updater's progress band as the player sees it, drawn with the software renderer into the build folder to
// look at: the check with its bar half grown, and a download at 38 % of the second of three packs.
#include <gtest/gtest.h>

#include <filesystem>

#include "assets/pack_binding.hpp"
#include "core/translation.hpp"
#include "frontend/updater.hpp"
#include "platform/sdl/sdl_renderer.hpp"
#include "platform/sdl/sdl_system.hpp"
#include "tests/support/test_world.hpp"
#include "tests/support/picture_book.hpp"

namespace {

struct Look {
    const char* file;
    int checking;
    double bar, size, progress;
};

TEST(UpdaterPicture, BandIsDrawnIntoTheBuildFolder) {
    platform::sdl::SdlSystem sdl(platform::sdl::SdlSystem::Mode::headless);
    ASSERT_TRUE(sdl.ok()) << sdl.error();
    constexpr int width = 1024, height = 576;
    test_support::ScopedWorkingDirectory wd("updater_picture");
    test_support::TestWorld tw({}, 1, platform::sdl::make_offscreen_renderer(width, height));
    game::use_builtin_pictures(tw.sprites, *tw.renderer);
    platform::World& w = *tw.world;
    tw.memory_rooms["ro_update_picture"] = test_support::TestWorld::empty_room("ro_update_picture", width, height);
    ASSERT_TRUE(w.start("ro_update_picture"));
    game::inittranslations();
    tw.renderer->set_logical_size(width, height);
    const game::UpdaterLinks saved = game::updater_links();
    game::updater_links() = game::links_below("file:///nowhere/");
    auto* u = static_cast<game::ob_update_download*>(
        w.create(platform::kind<game::ob_update_download>(), 130, 475, "HUD"));
    ASSERT_NE(u, nullptr);
    const Look looks[] = {{"updater_checking.png", 1, 50, 0, 0}, {"updater_download.png", 0, 100, 1000, 380}};
    for (const Look& look : looks) {
        u->alarm.fill(-1);  // held where it is
        u->verificando_arquivos = look.checking;
        u->progresso_barra_arquivos = look.bar;
        u->file_download_quant = 3;
        u->file_download_concluido = 1;
        u->size = look.size;
        u->progresso = look.progress;
        tw.frames(1);
        const std::filesystem::path out = test_support::picture_folder() / look.file;
        EXPECT_TRUE(test_support::save_picture(*tw.renderer, look.file)) << out;
    }
    EXPECT_EQ(u->caption(), game::text("Baixando atualizações") + " (2/4) 38%");
    w.destroy(*u);
    game::updater_links() = saved;
}

}  // namespace
