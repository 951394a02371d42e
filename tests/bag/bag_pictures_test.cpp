// The bag's items tab and an item window drawn with the software renderer, written into the build folder to
// look at: every picture they draw has a row in the manifest.
#include <gtest/gtest.h>

#include <filesystem>

#include "assets/pack_binding.hpp"
#include "bag/item_window.hpp"
#include "bag/items_tab.hpp"
#include "bag/menubag.hpp"
#include "core/globals.hpp"
#include "core/translation.hpp"
#include "items/bag_icons.hpp"
#include "items/item_icon_select.hpp"
#include "platform/sdl/sdl_renderer.hpp"
#include "platform/sdl/sdl_system.hpp"
#include "tests/items/inventory_fixture.hpp"
#include "tests/support/test_world.hpp"

namespace {

using game::global;
using inventory_test::key;

TEST(BagPictures, TheItemsTabAndAnItemWindow) {
    platform::sdl::SdlSystem sdl(platform::sdl::SdlSystem::Mode::headless);
    ASSERT_TRUE(sdl.ok()) << sdl.error();
    constexpr int width = 1024, height = 576;
    test_support::TestWorld tw({}, 1, platform::sdl::make_offscreen_renderer(width, height));
    game::use_builtin_pictures(tw.sprites, *tw.renderer);
    platform::World& w = *tw.world;
    tw.memory_rooms["ro_bag_pictures"] = test_support::TestWorld::empty_room("ro_bag_pictures", width, height);
    ASSERT_TRUE(w.start("ro_bag_pictures"));
    game::inittranslations();
    tw.renderer->set_logical_size(width, height);
    global.mostrar_botoes = game::layout_keyboard;
    global.gold = 12500;
    global.cristal = 340;
    inventory_test::fill_bag({{"ob_item_arma_08_icon5", 1, 3, 40},
                              {"ob_item_use_01_icon", 3},
                              {"ob_item_mate_02_icon", 12},
                              {"ob_item_elmo_06_icon2", 1, 2}});
    global.equip_bota = key("ob_item_bota_09_icon5");
    global.equ_bota_lv = 2;

    auto* bag = w.create<game::ob_menubag>(0, 0, "MENU");
    tw.frames(3);
    // The bag opens on the map: that tab's content goes first, as a tab press takes it away.
    bag->set_timer(game::ob_menubag::timer_remove_content, 1);
    tw.frames(1);
    bag->show_only(game::BagTab::itens);
    bag->set_timer(game::menu_window::timer_build, 1);
    tw.frames(14);
    ASSERT_TRUE(w.exists<game::ob_menubag_aba_itens>());
    const std::filesystem::path folder = std::filesystem::path(GAME_ASSETS_DIR).parent_path();
    EXPECT_TRUE(tw.renderer->save_screenshot((folder / "bag_items_tab.png").string()));

    game::ob_item_icon_parent* weapon = nullptr;
    game::for_each_item_icon([&](game::ob_item_icon_parent& i) {
        if (i.slot == 1) weapon = &i;
    });
    ASSERT_NE(weapon, nullptr);
    game::open_item_description(*weapon);
    tw.frames(14);
    ASSERT_TRUE(w.exists<game::ob_janela_item_desc>());
    EXPECT_TRUE(tw.renderer->save_screenshot((folder / "bag_item_window.png").string()));

    for (const char* sprite : {"sp_menubag_fundo", "sp_menubag_aba_itens_fundo", "sp_menubag_aba_itens_botao",
                               "sp_janela_item_desc", "sp_janela_item_desc_botao_1", "sp_menu_botao_voltar"})
        EXPECT_NE(tw.sprites.find(sprite), platform::no_sprite) << sprite;
}

}  // namespace
