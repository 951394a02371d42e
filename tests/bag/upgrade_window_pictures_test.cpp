// An item window with its stat preview, and the upgrade window over it with fragments added, drawn with the
// software renderer into the build folder to look at.
#include <gtest/gtest.h>

#include "bag/item_sub_windows.hpp"
#include "bag/upgrade_window.hpp"
#include "core/globals.hpp"
#include "items/catalogue.hpp"
#include "items/item_icon_rules.hpp"
#include "tests/bag/bag_picture_world.hpp"
#include "tests/items/inventory_fixture.hpp"

namespace {

using game::global;
using inventory_test::key;

// The upgrade window opens over the item window, so the two pictures share one run and the steps
// must keep this order.
TEST(BagPictures, AnItemWindowWithItsPreviewAndTheUpgradeWindow) {
    bag_test::BagPictureWorld pictures("ro_bag_pictures");
    ASSERT_TRUE(pictures.sdl.ok()) << pictures.sdl.error();
    ASSERT_TRUE(pictures.started);
    platform::World& w = pictures.w;
    test_support::TestWorld& tw = pictures.tw;
    global.cristal = 340;
    const std::string piece = "ob_item_elmo_06_icon2";
    const game::ItemDefinition* def = game::item_definition(key(piece));
    ASSERT_NE(def, nullptr);
    // The fragment is looked up from the helmet's own attribute kind at rank 1, so the bag holds
    // one that suits the piece whatever the catalogue says.
    const std::string fragment = game::item_definition(game::upgrade_fragment(def->atri_tipo, 1))->name;
    inventory_test::fill_bag({{piece, 1, 2}, {fragment, 6}});
    // A different helmet is worn, at level 1, while the level 2 piece stays in bag slot 1 for the
    // window to show.
    global.equip_elmo = key("ob_item_elmo_06_icon");
    global.equ_elmo_lv = 1;
    global.menubag_verificacao = 0;

    ASSERT_TRUE(pictures.open_items_tab());
    ASSERT_TRUE(pictures.open_item_window([](const game::ob_item_icon_parent& i) { return i.slot == 1; }));
    EXPECT_TRUE(pictures.save("bag_item_window_preview.png"));

    auto* desc = w.first<game::ob_janela_item_desc>();
    // Two less than the item window's depth puts the upgrade window in front of it.
    ASSERT_TRUE(game::open_upgrade_window(desc->x, desc->y, desc->depth - 2));
    tw.frames(14);
    w.for_each<game::upgrade_window_button>([](game::upgrade_window_button& b) {
        // An add button carries its fragment rank in _id, so this presses rank 1 only.
        if (b.role() == game::UpgradeButton::add && b._id == 1) b.press();
    });
    tw.frames(8);
    ASSERT_TRUE(w.exists<game::ob_janela_item_melhorar>());
    EXPECT_TRUE(pictures.save("bag_upgrade_window.png"));
}

}  // namespace
