// A craft order's item window drawn with the software renderer, written into the build folder to look at: its
// materials against what they need, its two rewards and their labels. Its texts are the item window's dark
// grey on the window's brown, which the item window's colours decide, so they are not measured here.
#include <gtest/gtest.h>

#include "bag/item_icon_select.hpp"
#include "items/icon_creators.hpp"
#include "tests/bag/bag_picture_world.hpp"
#include "tests/items/inventory_fixture.hpp"

namespace {

using inventory_test::key;

TEST(CraftOrderPictures, AnOrdersWindowShowsItsMaterialsAndRewards) {
    bag_test::BagPictureWorld pictures("ro_craft_order_picture");
    ASSERT_TRUE(pictures.sdl.ok()) << pictures.sdl.error();
    ASSERT_TRUE(pictures.started);
    inventory_test::fill_bag({{"ob_item_mate_27_icon", 1}, {"ob_item_mate_21_icon", 1}});
    platform::Instance* owner = pictures.w.create_depth(platform::kind<game::ob_render>(), 0, 0, -100);
    game::ob_item_icon_parent* order =
        game::item_create_icon(104, 165, key("ob_item_missao_03"), 1, 1, 0, *owner, 0);
    ASSERT_NE(order, nullptr);
    game::open_item_description(*order);
    pictures.tw.frames(14);
    ASSERT_TRUE(pictures.w.exists<game::ob_janela_item_desc>());
    EXPECT_TRUE(pictures.save("craft_order_window.png"));
    pictures.expect_pictures({"sp_item_rec_equip_icon", "sp_item_rec_exp_icon", "sp_janela_item_missa_barra",
                              "sp_item_icon_fundo_r3", "sp_item_mate_27_icon"});
}

}  // namespace
