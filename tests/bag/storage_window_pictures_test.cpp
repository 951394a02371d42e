// The storage window drawn with the software renderer, written into the build folder to look at: every
// picture it draws has a row in the manifest.
#include <gtest/gtest.h>

#include "bag/storage_window.hpp"
#include "bag/bag_drawing.hpp"
#include "core/globals.hpp"
#include "tests/bag/bag_picture_world.hpp"
#include "tests/items/inventory_fixture.hpp"
#include "tests/support/text_contrast.hpp"

namespace {

using game::global;

// The storage holds 20 stacks and one more piece, so its second page shows a single entry. The
// texts looked for follow from that: 21 of 60 entries used, page 2 of 3 at 20 a page, and two of
// the bag's 20 entries filled.
TEST(StorageWindowPictures, BothGridsOnTheSecondPage) {
    bag_test::BagPictureWorld pictures("ro_storage_pictures");
    ASSERT_TRUE(pictures.sdl.ok()) << pictures.sdl.error();
    ASSERT_TRUE(pictures.started);
    platform::World& w = pictures.w;
    inventory_test::fill_bag({{"ob_item_arma_08_icon5", 1, 3, 40}, {"ob_item_use_01_icon", 3}});
    std::vector<inventory_test::Entry> stored = inventory_test::repeated({"ob_item_mate_02_icon", 12}, 20);
    stored.push_back({"ob_item_elmo_06_icon2", 1, 2});
    inventory_test::fill_storage(stored);

    auto* s = w.create<game::ob_menu_armazem>(0, 0, "MENU");
    // The window gets these frames to build its first page before the page is turned, and three
    // more for the second page's icons.
    pictures.tw.frames(14);
    s->turn_page(1);
    pictures.tw.frames(3);
    EXPECT_TRUE(pictures.save("storage_window.png"));
    const platform::Color ink = game::window_text_colour;
    // The texts are read back from the saved file, so the picture has to be written first.
    test_support::expect_texts_read(pictures.path("storage_window.png"),
                                    {{"Item Chest", 108, 14, 140, 30, ink, true},
                                     {"2/3", 86, 462, 42, 28, ink, true},
                                     {"21/60", 392, 469, 46, 20, ink},
                                     {"2 /20", 533, 469, 40, 20, ink}});
    pictures.expect_pictures({"sp_menu_armazem_fundo", "sp_armazem_botao_seta"});
}

}  // namespace
