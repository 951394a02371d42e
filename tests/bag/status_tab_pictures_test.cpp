// The bag's status tab drawn with the software renderer, written into the build folder to look at: with points
// pending (arrows on the rows they raise, "Fechar" and "Aplicar" shown) and with an item window docked over it.
#include <gtest/gtest.h>

#include "bag/bag_drawing.hpp"
#include "bag/menubag.hpp"
#include "bag/status_tab.hpp"
#include "core/hero_stats.hpp"
#include "menus/menu_layers.hpp"
#include "tests/bag/bag_picture_world.hpp"
#include "tests/items/inventory_fixture.hpp"
#include "tests/support/text_contrast.hpp"

namespace {

using game::global;
using inventory_test::key;

// Sets the hero up through the globals, opens the status tab, spends two points and saves one
// picture, then opens an item window over the tab and saves a second.
TEST(StatusTabPictures, PendingPointsAndADockedItemWindow) {
    bag_test::BagPictureWorld pictures("ro_status_pictures");
    ASSERT_TRUE(pictures.sdl.ok()) << pictures.sdl.error();
    ASSERT_TRUE(pictures.started);
    platform::World& w = pictures.w;
    test_support::TestWorld& tw = pictures.tw;
    global.gold = 12500;
    global.cristal = 340;
    inventory_test::fill_bag({});
    // The worn pieces are written straight into the globals, with the level beside each, instead
    // of being equipped through the menus.
    global.equip_arma = key("ob_item_arma_08_icon5");
    global.equ_arma_lv = 3;
    global.equip_bota = key("ob_item_bota_09_icon5");
    global.equ_bota_lv = 2;
    global.hero_lv = 7;
    // Four points, of which two are spent below, so the picture must read "Talent Points: 2".
    global.hero_status_point = 4;
    global.hero_skill_1 = 1;
    global.hero_skill_2 = 2;
    global.hero_skill_ultra = 4;
    global.skill[1].lv = 3;
    global.skill[1].icon = 1;
    global.skill[2].icon = 2;
    global.skill[4].icon = 4;
    global.equ_crit = 7;
    global.equ_spup = 12;
    // Comes after the level and the equipment bonuses, so that the tab shows stats derived from
    // them.
    game::recompute_hero_stats();

    global.menu_layer = game::menu_layer::top;
    w.create<game::ob_menubag>(0, 0, "MENU");
    tw.frames(3);
    // Calls the button's handler directly, without a mouse. The frames before it give the menu
    // time to build its buttons, and those after it let the tab appear before it is looked up.
    game::bag_tab_button(game::BagTab::status)->on_left_pressed();
    tw.frames(20);
    auto* tab = w.first<game::ob_menubag_aba_status>();
    ASSERT_NE(tab, nullptr);
    // The points are spent but not applied, which keeps the tab in its pending state for the
    // picture.
    ASSERT_TRUE(tab->spend(game::StatusAttribute::vit));
    ASSERT_TRUE(tab->spend(game::StatusAttribute::von));
    tw.frames(2);
    EXPECT_TRUE(pictures.save("bag_status_tab.png"));
    const platform::Color cream = platform::make_color_rgb(240, 226, 196), white = platform::c_white;  // labels, values
    // Reads the file just saved, so the save has to come first. Each row gives a text, the left,
    // top, width and height of its area, and the colour it is drawn in.
    test_support::expect_texts_read(pictures.path("bag_status_tab.png"),
                                    {{"Talent Points: 2", 520, 100, 120, 20, cream},
                                     {"Max HP", 520, 160, 62, 20, cream},
                                     {"Attack", 520, 216, 52, 20, cream},
                                     {"10", 700, 216, 20, 20, white},
                                     {"Voza", 180, 328, 38, 20, cream},
                                     {"Lv. 7", 110, 328, 36, 20, white},
                                     {"HP Recovery(%)", 520, 432, 124, 20, cream},
                                     {"Select", 588, 554, 44, 18, game::panel_grey}});

    // Picks the icon whose kind is the worn weapon, so the docked window shows an equipped piece.
    ASSERT_TRUE(pictures.open_item_window(
        [](const game::ob_item_icon_parent& i) { return i.kind() == global.equip_arma; }));
    EXPECT_TRUE(pictures.save("bag_status_tab_item_window.png"));
    pictures.expect_pictures({"sp_menubag_aba_status_fundo", "sp_menubag_aba_status_botao_mais",
                              "sp_botao_comando_skill_icon", "sp_janela_item_desc_botao_1"});
}

}  // namespace
