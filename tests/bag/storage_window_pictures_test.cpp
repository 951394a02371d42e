// The storage window drawn with the software renderer, written into the build folder to look at: every
// picture it draws has a row in the manifest.
#include <gtest/gtest.h>

#include <filesystem>

#include "assets/pack_binding.hpp"
#include "bag/storage_window.hpp"
#include "core/globals.hpp"
#include "core/translation.hpp"
#include "platform/sdl/sdl_renderer.hpp"
#include "platform/sdl/sdl_system.hpp"
#include "tests/items/inventory_fixture.hpp"
#include "tests/support/test_world.hpp"

namespace {

using game::global;

TEST(StorageWindowPictures, BothGridsOnTheSecondPage) {
    platform::sdl::SdlSystem sdl(platform::sdl::SdlSystem::Mode::headless);
    ASSERT_TRUE(sdl.ok()) << sdl.error();
    constexpr int width = 1024, height = 576;
    test_support::TestWorld tw({}, 1, platform::sdl::make_offscreen_renderer(width, height));
    game::use_builtin_pictures(tw.sprites, *tw.renderer);
    platform::World& w = *tw.world;
    tw.memory_rooms["ro_storage_pictures"] = test_support::TestWorld::empty_room("ro_storage_pictures", width, height);
    ASSERT_TRUE(w.start("ro_storage_pictures"));
    game::inittranslations();
    tw.renderer->set_logical_size(width, height);
    global.mostrar_botoes = game::layout_keyboard;
    inventory_test::fill_bag({{"ob_item_arma_08_icon5", 1, 3, 40}, {"ob_item_use_01_icon", 3}});
    std::vector<inventory_test::Entry> stored = inventory_test::repeated({"ob_item_mate_02_icon", 12}, 20);
    stored.push_back({"ob_item_elmo_06_icon2", 1, 2});
    inventory_test::fill_storage(stored);

    auto* s = w.create<game::ob_menu_armazem>(0, 0, "MENU");
    tw.frames(14);
    s->turn_page(1);
    tw.frames(3);
    const std::filesystem::path folder = std::filesystem::path(GAME_ASSETS_DIR).parent_path();
    EXPECT_TRUE(tw.renderer->save_screenshot((folder / "storage_window.png").string()));
    for (const char* sprite : {"sp_menu_armazem_fundo", "sp_armazem_botao_seta"})
        EXPECT_NE(tw.sprites.find(sprite), platform::no_sprite) << sprite;
}

}  // namespace
