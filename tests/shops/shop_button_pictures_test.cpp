// The item window beside a shop with its buy button (the price red while it cannot be paid), the sold
// marker, and the craft animation halfway, drawn with the software renderer into the build folder to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "assets/pack_binding.hpp"
#include "bag/item_icon_select.hpp"
#include "bag/item_window.hpp"
#include "core/globals.hpp"
#include "core/translation.hpp"
#include "platform/sdl/sdl_renderer.hpp"
#include "platform/sdl/sdl_system.hpp"
#include "shops/buy_button.hpp"
#include "shops/craft_animation.hpp"
#include "shops/craft_button.hpp"
#include "shops/sold_marker.hpp"
#include "tests/items/icon_fixture.hpp"
#include "tests/items/inventory_fixture.hpp"
#include "tests/support/picture_book.hpp"

namespace {

using game::global;
using inventory_test::key;

// Steps a headless world with an offscreen renderer so that each state of the shop's item window
// can be saved as a picture. start() has to succeed before show(), which hangs each icon on the
// owner made there. show() clears the earlier window and icon, opens a new one and runs frames
// until it is built, and save() writes what the renderer then holds. The test checks that the
// expected objects exist and that the files are written; it compares no pixels.
struct ShopPictures {
    static constexpr int width = 1024, height = 576;
    // Declared before tw, so SDL is up before the offscreen renderer is made and outlives it,
    // since members are built in order and destroyed in reverse.
    platform::sdl::SdlSystem sdl{platform::sdl::SdlSystem::Mode::headless};
    test_support::TestWorld tw{icon_test::register_shop_stand_ins, 1,
                               platform::sdl::make_offscreen_renderer(width, height)};
    platform::World& w = *tw.world;
    platform::Instance* owner = nullptr;

    bool start() {
        if (!sdl.ok()) return false;
        game::use_builtin_pictures(tw.sprites, *tw.renderer);
        // The room exists only in memory, so it has to be registered before start() asks for it by
        // name.
        tw.memory_rooms["ro_shop_pictures"] = test_support::TestWorld::empty_room("ro_shop_pictures", width, height);
        if (!w.start("ro_shop_pictures")) return false;
        game::inittranslations();
        tw.renderer->set_logical_size(width, height);
        global.mostrar_botoes = game::layout_keyboard;
        global.menu_layer = 1;
        w.create_depth(w.kinds().find(icon_test::any_shop), 0, 0, -3000);
        owner = w.create_depth(platform::kind<game::ob_render>(), 200, 200, -100);
        return true;
    }
    // The item's window docked where the shops dock it, built.
    game::ob_item_icon_parent* show(const std::string& item, bool bought = false) {
        w.destroy_all(platform::kind<game::ob_janela_item_desc>());
        w.destroy_all(platform::kind<game::ob_item_icon_parent>());
        game::ob_item_icon_parent* i = game::item_create_icon(0, 0, key(item), 1, 1, 0, *owner, 0);
        // Set before the window opens, because a bought item gets the sold marker in place of a
        // button.
        i->comprado = bought ? 1 : 0;
        game::open_item_description(*i);
        if (auto* d = w.first<game::ob_janela_item_desc>()) {
            d->x = 519;
            d->y = 63;
        }
        tw.frames(15);
        return i;
    }
    bool save(const std::string& file) { return test_support::save_picture(*tw.renderer, file); }
};

TEST(ShopPicturesTest, BuyButtonSoldMarkerAndTheCraftAnimation) {
    ShopPictures p;
    ASSERT_TRUE(p.start()) << p.sdl.error();
    global.gold = 120;
    p.show("ob_item_arma_06_icon");
    EXPECT_TRUE(p.w.exists<game::ob_botao_item_compra>());
    EXPECT_TRUE(p.save("shop_buy_button_unaffordable.png"));

    p.show("ob_item_missao_01", true);
    EXPECT_EQ(game::ob_botao_item_vendido::label(), "Completa");
    EXPECT_TRUE(p.save("shop_sold_marker.png"));

    p.w.create<game::ob_menu_loja_equip_ani>(0, 0, "MENU_2");
    p.tw.frames(70);
    // Still present after 70 frames, so the picture catches the animation before its end.
    EXPECT_TRUE(p.w.exists<game::ob_menu_loja_equip_ani>());
    EXPECT_TRUE(p.save("shop_craft_animation.png"));
}

}  // namespace
