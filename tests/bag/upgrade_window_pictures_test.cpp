// An item window with its stat preview, and the upgrade window over it with fragments added, drawn with the
// software renderer into the build folder to look at.
#include <gtest/gtest.h>

#include <filesystem>

#include "assets/pack_binding.hpp"
#include "bag/item_sub_windows.hpp"
#include "bag/item_window.hpp"
#include "bag/items_tab.hpp"
#include "bag/menubag.hpp"
#include "bag/upgrade_window.hpp"
#include "core/globals.hpp"
#include "core/translation.hpp"
#include "items/bag_icons.hpp"
#include "items/catalogue.hpp"
#include "items/item_icon_rules.hpp"
#include "items/item_icon_select.hpp"
#include "platform/sdl/sdl_renderer.hpp"
#include "platform/sdl/sdl_system.hpp"
#include "tests/items/inventory_fixture.hpp"
#include "tests/support/test_world.hpp"

namespace {

using game::global;
using inventory_test::key;

TEST(BagPictures, AnItemWindowWithItsPreviewAndTheUpgradeWindow) {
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
    global.cristal = 340;
    const std::string piece = "ob_item_elmo_06_icon2";
    const game::ItemDefinition* def = game::item_definition(key(piece));
    ASSERT_NE(def, nullptr);
    const std::string fragment = game::item_definition(game::upgrade_fragment(def->atri_tipo, 1))->name;
    inventory_test::fill_bag({{piece, 1, 2}, {fragment, 6}});
    global.equip_elmo = key("ob_item_elmo_06_icon");
    global.equ_elmo_lv = 1;
    global.menubag_verificacao = 0;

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

    game::ob_item_icon_parent* shown = nullptr;
    game::for_each_item_icon([&](game::ob_item_icon_parent& i) {
        if (i.slot == 1) shown = &i;
    });
    ASSERT_NE(shown, nullptr);
    game::open_item_description(*shown);
    tw.frames(14);
    ASSERT_TRUE(w.exists<game::ob_janela_item_desc>());
    EXPECT_TRUE(tw.renderer->save_screenshot((folder / "bag_item_window_preview.png").string()));

    auto* desc = w.first<game::ob_janela_item_desc>();
    ASSERT_TRUE(game::open_upgrade_window(desc->x, desc->y, desc->depth - 2));
    tw.frames(14);
    w.for_each<game::upgrade_window_button>([](game::upgrade_window_button& b) {
        if (b.role() == game::UpgradeButton::add && b._id == 1) b.press();
    });
    tw.frames(8);
    ASSERT_TRUE(w.exists<game::ob_janela_item_melhorar>());
    EXPECT_TRUE(tw.renderer->save_screenshot((folder / "bag_upgrade_window.png").string()));
}

}  // namespace
