// The bag's items tab and an item window drawn with the software renderer, written into the build folder to
// look at: every picture they draw has a row in the manifest.
#include <gtest/gtest.h>

#include "bag/bag_drawing.hpp"
#include "core/globals.hpp"
#include "tests/bag/bag_picture_world.hpp"
#include "tests/items/inventory_fixture.hpp"
#include "tests/support/text_contrast.hpp"

namespace {

using game::global;
using inventory_test::key;

TEST(BagPictures, TheItemsTabAndAnItemWindow) {
    bag_test::BagPictureWorld pictures("ro_bag_pictures");
    ASSERT_TRUE(pictures.sdl.ok()) << pictures.sdl.error();
    ASSERT_TRUE(pictures.started);
    global.gold = 12500;
    global.cristal = 340;
    inventory_test::fill_bag({{"ob_item_arma_08_icon5", 1, 3, 40},
                              {"ob_item_use_01_icon", 3},
                              {"ob_item_mate_02_icon", 12},
                              {"ob_item_elmo_06_icon2", 1, 2}});
    global.equip_bota = key("ob_item_bota_09_icon5");
    global.equ_bota_lv = 2;

    ASSERT_TRUE(pictures.open_items_tab());
    EXPECT_TRUE(pictures.save("bag_items_tab.png"));
    // The tab stands at bag + (94, 74); the bag at the view's corner.
    const platform::Color brown = game::panel_brown, white = platform::c_white, grey = game::panel_grey;
    test_support::expect_texts_read(pictures.path("bag_items_tab.png"),
                                    {{"Voza", 253, 279, 46, 20, brown},
                                     {"Lv. 1", 197, 297, 40, 20, white},
                                     {"Max HP", 129, 436, 64, 20, brown},
                                     {"Attack", 318, 436, 60, 20, brown},
                                     {"Defense", 129, 476, 70, 20, brown},
                                     {"Technique", 318, 476, 80, 20, brown},
                                     {"24", 223, 436, 24, 20, white},
                                     {"7", 412, 436, 12, 20, white},
                                     {"4 / 20", 878, 447, 50, 20, grey},
                                     {"Items", 268, 20, 52, 22, white},
                                     {"Select", 588, 554, 44, 18, grey},
                                     {"12.500", 782, 0, 86, 28, white, true}});
    ASSERT_TRUE(pictures.open_item_window([](const game::ob_item_icon_parent& i) { return i.slot == 1; }));
    EXPECT_TRUE(pictures.save("bag_item_window.png"));
    // The window docks at the tab + (400, 0); a rank-5 piece: its name on the header tinted gold, its kind line
    // in gold on its ribbon, the rest in the window's text colour on the light page and the attribute's band.
    const platform::Color text = game::window_text_colour, gold = platform::make_color_rgb(255, 210, 0);
    test_support::expect_texts_read(pictures.path("bag_item_window.png"),
                                    {{"Ruzozu Blade", 508, 78, 172, 24, white, true},
                                     {"Weapon Legendary", 628, 113, 130, 18, gold},
                                     {"lv. 3 / 25", 628, 134, 58, 16, text},
                                     {"SP Gain(%) +7", 660, 213, 94, 18, text},
                                     {"Bonus Attack +46", 660, 333, 116, 18, text},
                                     {"A blade forged", 628, 372, 270, 18, text},
                                     {"Attack 76 +46", 658, 177, 104, 20, text}});
    pictures.expect_pictures({"sp_menubag_fundo", "sp_menubag_aba_itens_fundo", "sp_menubag_aba_itens_botao",
                              "sp_janela_item_desc", "sp_janela_item_desc_botao_1", "sp_menu_botao_voltar"});
}

// A material's window: no kind line, its description moved up under the name.
TEST(BagPictures, TheItemWindowOfAMaterial) {
    bag_test::BagPictureWorld pictures("ro_bag_material_picture");
    ASSERT_TRUE(pictures.sdl.ok()) << pictures.sdl.error();
    ASSERT_TRUE(pictures.started);
    inventory_test::fill_bag({{"ob_item_mate_02_icon", 12}});
    ASSERT_TRUE(pictures.open_items_tab());
    ASSERT_TRUE(pictures.open_item_window([](const game::ob_item_icon_parent& i) { return i.slot == 1; }));
    EXPECT_TRUE(pictures.save("bag_item_window_material.png"));
    test_support::expect_texts_read(pictures.path("bag_item_window_material.png"),
                                    {{"Tooth", 508, 78, 64, 24, platform::c_white, true},
                                     {"A material taken", 628, 108, 276, 18, game::window_text_colour}});
}

// The "Manual" tab has no pages yet and says so, readable on the bag's dark ground.
TEST(BagPictures, TheManualTabSaysItIsEmpty) {
    bag_test::BagPictureWorld pictures("ro_bag_manual_picture");
    ASSERT_TRUE(pictures.sdl.ok()) << pictures.sdl.error();
    ASSERT_TRUE(pictures.started);
    pictures.open_tab(game::BagTab::missao);
    ASSERT_TRUE(pictures.w.exists<game::ob_menubag_aba_missao>());
    EXPECT_TRUE(pictures.save("bag_manual_tab.png"));
    test_support::expect_texts_read(pictures.path("bag_manual_tab.png"),
                                    {{"The manual is still empty.", 420, 278, 184, 22, platform::c_white}});
}

}  // namespace
