// The bag's items tab and an item window drawn with the software renderer, written into the build folder to
// look at: every picture they draw has a row in the manifest.
#include <gtest/gtest.h>

#include "core/globals.hpp"
#include "tests/bag/bag_picture_world.hpp"
#include "tests/items/inventory_fixture.hpp"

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
    ASSERT_TRUE(pictures.open_item_window([](const game::ob_item_icon_parent& i) { return i.slot == 1; }));
    EXPECT_TRUE(pictures.save("bag_item_window.png"));
    pictures.expect_pictures({"sp_menubag_fundo", "sp_menubag_aba_itens_fundo", "sp_menubag_aba_itens_botao",
                              "sp_janela_item_desc", "sp_janela_item_desc_botao_1", "sp_menu_botao_voltar"});
}

}  // namespace
