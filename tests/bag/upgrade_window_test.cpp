// The upgrade: the preview climbs one level a frame to the cap, the attribute follows the rule every icon and
// the totals use, the price is half the xp added, and the refusals change nothing.
#include "bag/upgrade_window.hpp"

#include <gtest/gtest.h>

#include "bag/level_up_effect.hpp"
#include "items/catalogue.hpp"
#include "items/equipment.hpp"
#include "items/item_icon_rules.hpp"
#include "menus/quick_toast.hpp"
#include "tests/bag/bag_fixture.hpp"

namespace {

using bag_test::BagFixture;
using bag_test::Entry;
using game::global;
using game::ItemAction;
using game::UpgradePreview;
using inventory_test::bag_entries;
using inventory_test::fill_bag;
using inventory_test::key;

// Built by hand rather than taken from the catalogue, so the expected numbers below depend only on
// rank 1, a cap of 5 and the upgrade rules.
game::ItemDefinition rank_one_piece(const char* atri_tipo) {
    game::ItemDefinition def;
    def.type = "arma";
    def.rank = 1;
    def.lv_max = 5;
    def.atri_tipo = atri_tipo;
    def.atri_cp = 10;
    return def;
}

// One rank-3 fragment takes a rank-1 piece at level 1 to its cap of 5 with 400 xp left, for 500 crystals; its
// attribute rises 2 a level for every kind, as the icons and the totals count it.
TEST(UpgradePreviewRules, OneRankThreeFragmentToTheCap) {
    for (const char* kind : {"hp", "atk", "def", "tec"}) {
        SCOPED_TRACE(kind);
        // Every kind starts from fresh globals, so nothing left by the kind before can change the
        // preview.
        global = game::Globals{};
        const game::ItemDefinition def = rank_one_piece(kind);
        UpgradePreview p = game::upgrade_preview_of(def, 1, 0);
        const double before = p.atri_base;
        // The climb from level 1 to 5 costs 20 + 80 + 180 + 320 = 600 xp. With 400 left over, the
        // fragment is worth 1000 xp, and half of that is the price of 500.
        ASSERT_TRUE(game::upgrade_add_fragment(p, 3));
        int levels = 0;
        while (game::upgrade_preview_level(p, def)) ++levels;
        // The call returns false once no level can be gained, so the loop counts the climbs: 1 to
        // 5 is four.
        EXPECT_EQ(levels, 4);
        EXPECT_EQ(p.lv, 5);
        EXPECT_EQ(p.xp, 400);
        EXPECT_EQ(p.atri_base, before + 8);
        // The preview raises the attribute step by step; it must land on the value computed
        // directly for level 5, or the window would promise a number the worn piece does not give.
        EXPECT_EQ(p.atri_base, game::equipment_base_attribute(def, 5));
        EXPECT_EQ(game::upgrade_price(p), 500);
        EXPECT_FALSE(game::upgrade_add_fragment(p, 1)) << "a fragment at the cap";
        // The refused fragment must not be charged for either.
        EXPECT_EQ(game::upgrade_price(p), 500);
    }
}

// A rank 1 fragment gives 30 xp and a rank 2 gives 200. Three of rank 1 give 90: level 2 takes 20,
// and the 70 left is short of the 80 for level 3. Ranks 2, 1, 1 give 260: two levels take 100, and
// 160 is short of 180.
TEST(UpgradePreviewRules, FragmentsByRank) {
    global = game::Globals{};
    const game::ItemDefinition def = rank_one_piece("atk");
    struct Case {
        std::vector<int> ranks;
        double lv, xp, price;
    };
    // Level L needs 20 x L x L: 20, 80, 180, 320.
    const Case cases[] = {
        {{1}, 2, 10, 15},
        {{1, 1, 1}, 2, 70, 45},
        {{2}, 3, 100, 100},
        {{2, 1, 1}, 3, 160, 130},
        {{}, 1, 0, 0},
    };
    for (const Case& c : cases) {
        UpgradePreview p = game::upgrade_preview_of(def, 1, 0);
        // All fragments go in before the first level is climbed, so the xp is pooled and the price
        // covers the whole sum.
        for (int r : c.ranks) game::upgrade_add_fragment(p, r);
        while (game::upgrade_preview_level(p, def)) {}
        // The price differs in each row, so it serves as the row's label when a check fails.
        EXPECT_EQ(p.lv, c.lv) << c.price;
        EXPECT_EQ(p.xp, c.xp) << c.price;
        EXPECT_EQ(game::upgrade_price(p), c.price);
    }
}

// Drives the window through its real buttons, and runs enough frames after each press for the
// delayed action to happen.
struct UpgradeWindow : BagFixture {
    const std::string sword = "ob_item_arma_06_icon", fragment = "ob_item_mate_37_icon";
    // Goes through the item window of the slot, as a player would. Returns null when that window
    // does not open; the two extra frames let the upgrade window finish building after its delay.
    game::ob_janela_item_melhorar* open_upgrade(double slot) {
        if (!open(slot)) return nullptr;
        press(ItemAction::upgrade);
        frames(game::ob_janela_item_melhorar::build_delay_frames + 2);
        return w.first<game::ob_janela_item_melhorar>();
    }
    // Apply and cancel are reached with the default rank 0. Declaring this overload hides the
    // fixture's press(ItemAction), which open_upgrade needs, so the using line below brings it
    // back.
    void press(game::UpgradeButton role, int rank = 0) {
        w.for_each<game::upgrade_window_button>([&](game::upgrade_window_button& b) {
            if (b.role() == role && b._id == rank) b.press();
        });
        frames(game::menu_button::act_delay + 1);
    }
    using BagFixture::press;
    // The first frames give the effect time to appear, since waiting for its end at once could
    // find none and return too early. The cap of 400 keeps an effect that never ends from hanging
    // the test.
    void until_effect_ends() {
        frames(5);
        for (int i = 0; i < 400 && w.exists<game::ob_effect_item_lvup>(); ++i) frames(1);
    }
};

// An upgraded worn piece takes off exactly what it adds, and the rebuild of the totals agrees with it.
TEST_F(UpgradeWindow, AWornPieceGivesBackWhatItAdds) {
    // The rest of the test relies on this fragment suiting the sword's attribute.
    ASSERT_EQ(key(fragment), game::upgrade_fragment("atk", 1));
    fill_bag({{sword, 1, 1}, {fragment, 3}});
    global.cristal = 1000;
    // Taken before anything is worn; the last check returns to these totals.
    const bag_test::Totals bare = bag_test::totals();
    open_tab();
    ASSERT_NE(open(1), nullptr);
    ASSERT_TRUE(press(ItemAction::equip));
    ASSERT_EQ(global.equip_arma, key(sword));
    w.destroy_all(platform::kind<game::ob_janela_item_desc>());
    frames(8);
    // Slot 21 is where the worn weapon is opened, while slot 1 was its place in the bag.
    ASSERT_NE(open_upgrade(21), nullptr);
    // Two rank 1 fragments give 60 xp for 30 crystals. Level 2 takes 20, and the 40 left does not
    // reach the 80 for level 3.
    press(game::UpgradeButton::add, 1);
    press(game::UpgradeButton::add, 1);
    // The preview climbs over the next frames, so it is given time to settle before apply.
    frames(3);
    press(game::UpgradeButton::apply);
    until_effect_ends();
    EXPECT_EQ(global.equ_arma_lv, 2);
    EXPECT_EQ(global.cristal, 970);
    EXPECT_EQ(bag_entries(), (std::vector<Entry>{{fragment, 1}}));
    // A finished upgrade leaves the menu on its top layer, whereas a cancel goes back to the item
    // window's layer.
    EXPECT_EQ(global.menu_layer, game::menu_layer::top);
    const bag_test::Totals worn = bag_test::totals();
    const game::ItemDefinition& def = *game::item_definition(key(sword));
    EXPECT_EQ(global.equ_arma_atk, game::equipment_contribution(def, 2).stats[1]);
    global.menubag_verificacao = 0;
    // The upgrade adjusts the totals in place; a rebuild from the worn pieces must give the same
    // result, or the hero's stats would drift.
    game::rebuild_equipment_totals();
    EXPECT_EQ(bag_test::totals(), worn);
    w.destroy_all(platform::kind<game::ob_menubag_aba_itens>());
    frames(8);
    open_tab();
    ASSERT_NE(open(21), nullptr);
    ASSERT_TRUE(press(ItemAction::unequip));
    // Unequipping takes off the level 2 contribution. If the upgrade had added any other amount, a
    // remainder would show here.
    EXPECT_EQ(bag_test::totals(), bare);
}

TEST_F(UpgradeWindow, RefusalsChangeNothing) {
    struct Case {
        const char* what;
        double cristal;
        int adds;
        bool toast;
    };
    // One rank 1 fragment costs 15, so 14 crystals is the nearest amount that must be refused.
    const Case cases[] = {
        {"nothing added", 1000, 0, false},
        {"one crystal short", 14, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fill_bag({{sword, 1, 1}, {fragment, 3}});
        global.cristal = c.cristal;
        open_tab();
        game::ob_janela_item_melhorar* win = open_upgrade(1);
        ASSERT_NE(win, nullptr);
        for (int i = 0; i < c.adds; ++i) press(game::UpgradeButton::add, 1);
        press(game::UpgradeButton::apply);
        frames(3);
        // Applying with nothing added is refused silently; only the lack of crystals brings the
        // toast.
        EXPECT_EQ(w.exists<game::ob_janela_aviso_rapido>(), c.toast);
        // A refusal leaves the window open, so the player can still change the choice or cancel.
        EXPECT_TRUE(w.exists<game::ob_janela_item_melhorar>());
        EXPECT_EQ(global.cristal, c.cristal);
        press(game::UpgradeButton::cancel);
        frames(10);
        EXPECT_FALSE(w.exists<game::ob_janela_item_melhorar>());
        EXPECT_TRUE(w.exists<game::ob_janela_item_desc>());
        EXPECT_EQ(global.menu_layer, game::menu_layer::item_window);
        // Adding a fragment only changes the preview; the bag still holds all three after the
        // cancel.
        EXPECT_EQ(bag_entries(), (std::vector<Entry>{{sword, 1, 1}, {fragment, 3}}));
        // The windows are cleared so that the next case cannot find a toast or window left by this
        // one.
        w.destroy_all(platform::kind<game::ob_janela_aviso_rapido>());
        w.destroy_all(platform::kind<game::ob_janela_item_desc>());
        w.destroy_all(platform::kind<game::ob_menubag_aba_itens>());
        frames(8);
    }
}

// A price equal to the crystals held is paid.
TEST_F(UpgradeWindow, APriceEqualToTheCrystalsIsPaid) {
    fill_bag({{sword, 1, 1}, {fragment, 3}});
    global.cristal = 15;
    open_tab();
    ASSERT_NE(open_upgrade(1), nullptr);
    press(game::UpgradeButton::add, 1);
    press(game::UpgradeButton::apply);
    until_effect_ends();
    EXPECT_EQ(global.cristal, 0);
    // The last number is the xp left on the sword: 30 from the fragment less 20 for level 2. One
    // of the three fragments is used up.
    EXPECT_EQ(bag_entries(), (std::vector<Entry>{{sword, 1, 2, 10}, {fragment, 2}}));
}

}  // namespace
