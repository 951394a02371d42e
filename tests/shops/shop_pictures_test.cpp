// The camp shops drawn with the software renderer, written into the build folder to look at: the smith with its
// three rows and its docked item window, the potion shop, the mission board and a stock step's dimmed screen.
// Their headings and row labels read against the panel under them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bag/bag_drawing.hpp"
#include "core/globals.hpp"
#include "items/catalogue.hpp"
#include "shops/board_shop.hpp"
#include "shops/potion_shop.hpp"
#include "shops/smith_shop.hpp"
#include "tests/bag/bag_picture_world.hpp"
#include "tests/support/text_contrast.hpp"

namespace {

using game::global;

// Fills the stock of every shop, opens each shop in a world of its own and saves a picture after a
// set number of frames. shoot() does this for one shop type, and a Shot says which file to write,
// how long to wait and which texts to check. The expected counts in those texts come from the
// values set here, so the two have to change together.
void stock_everything() {
    const char* orders[] = {"ob_item_missao_01", "ob_item_missao_04", "ob_item_missao_06", "ob_item_missao_08",
                            "ob_item_missao_10"};
    const char* offers[] = {"ob_item_arma_02_icon2", "ob_item_elmo_03_icon", "ob_item_armadura_04_icon3",
                            "ob_item_ace_05_icon", "ob_item_bota_02_icon4"};
    const char* mates[] = {"ob_item_mate_25_icon", "ob_item_mate_21_icon", "ob_item_mate_13_icon",
                           "ob_item_mate_40_icon", "ob_item_mate_47_icon"};
    const char* hunts[] = {"ob_item_missao_11", "ob_item_missao_12", "ob_item_missao_13", "ob_item_missao_14",
                           "ob_item_missao_15"};
    // The stock slots count from 1 and the name arrays from 0, so slot 1 takes orders[0] and slot
    // 5 takes orders[4].
    for (std::size_t i = 1; i <= 5; ++i) {
        global.loja_equip_missao[i] = game::item_key_named(orders[i - 1]);
        global.loja_equip_oferta[i] = game::item_key_named(offers[i - 1]);
        global.loja_equip_mate[i] = game::item_key_named(mates[i - 1]);
        global.loja_missao[i] = game::item_key_named(hunts[i - 1]);
    }
    global.loja_equip_compra[3] = 1;
    // Read back as "Crafting: 2 / 5" on the smith's screen, and the 3 below as "Hunting missions
    // 3/ 5" on the mission board.
    global.craft_missao_complete = 2;
    global.loja_missao_complete = 3;
    global.gold = 12500;
    global.cristal = 3400;
}

struct Shot {
    const char* file;
    int frames;  // after opening
    std::vector<test_support::TextBox> texts;
};

// A failed ASSERT leaves only this function, so the test still goes on to the remaining shops.
template <class Shop>
void shoot(const Shot& shot) {
    SCOPED_TRACE(shot.file);
    bag_test::BagPictureWorld pictures(std::string("ro_") + shot.file);
    ASSERT_TRUE(pictures.sdl.ok()) << pictures.sdl.error();
    ASSERT_TRUE(pictures.started);
    // Stocked before the shop is created, so the goods are there from its first frame.
    stock_everything();
    pictures.w.template create<Shop>(0, 0, "MENU");
    pictures.tw.frames(shot.frames);
    const std::string file = std::string(shot.file) + ".png";
    EXPECT_TRUE(pictures.save(file));
    // The texts are checked in the saved file, so the save has to come first. A shot with no texts
    // is only drawn.
    if (!shot.texts.empty()) test_support::expect_texts_read(pictures.path(file), shot.texts);
}

constexpr platform::Color ink = game::window_text_colour;

TEST(ShopPictures, EachShopWithItsRows) {
    shoot<game::ob_menu_loja_equip_control>(
        {"smith_shop", 50,
         {{"Equipment Shop", 70, 16, 220, 28, ink, true},
          {"Crafting: 2 / 5", 66, 92, 150, 20, ink},
          {"New offers", 66, 232, 110, 20, ink},
          {"Materials", 66, 364, 100, 20, ink}}});
    shoot<game::ob_menu_loja_dadu>({"potion_shop", 20, {{"Potion Shop", 70, 16, 180, 28, ink, true}}});
    shoot<game::ob_menu_loja_missoes>(
        {"mission_board", 30,
         {{"Mission Board", 70, 16, 200, 28, ink, true}, {"Hunting missions 3/ 5", 66, 92, 200, 20, ink}}});
    // The same smith at 12 frames and not 50, caught while it is still stocking; with no texts
    // listed, nothing is checked for contrast.
    shoot<game::ob_menu_loja_equip_control>({"smith_stock_step", 12, {}});
}

}  // namespace
