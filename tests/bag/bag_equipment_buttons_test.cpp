// Equipping and taking off through the item window's buttons, in the items tab as the player reaches them.
#include <gtest/gtest.h>

#include "menus/quick_toast.hpp"
#include "tests/bag/bag_fixture.hpp"

namespace {

using bag_test::BagFixture;
using bag_test::Entry;
using game::global;
using game::ItemAction;
using inventory_test::bag_entries;
using inventory_test::fill_bag;
using inventory_test::key;

using BagEquipmentButtons = BagFixture;

// The loop plays the same round for each case: wear the piece from the bag, then take it off
// through the window of the worn piece. The totals are compared as exact doubles, so taking off
// has to give back precisely what wearing added, modifiers of level and experience included.
TEST_F(BagEquipmentButtons, WearingAndTakingOffReturnsEveryTotal) {
    struct Case {
        const char* what;
        std::vector<Entry> bag;
    };
    const Case cases[] = {
        {"a plain weapon", {{"ob_item_arma_01_icon", 1, 1}}},
        {"an upgraded weapon with modifiers", {{"ob_item_arma_08_icon5", 1, 4, 30}}},
        {"a boot", {{"ob_item_bota_09_icon5", 1, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fill_bag(c.bag);
        const bag_test::Totals before = bag_test::totals();
        open_tab();
        ASSERT_NE(open(1), nullptr);
        ASSERT_TRUE(press(ItemAction::equip));
        EXPECT_NE(bag_test::totals(), before);
        EXPECT_EQ(global.item_slot, 0);
        // The slot is looked up by the item's type, so one set of checks serves weapon and boot.
        // Its `key` and `lv` are pointers to members, read through `global`.
        const game::EquipmentSlot* slot = game::equipment_slot_for_type(game::item_definition(key(c.bag[0].name))->type);
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(global.*slot->key, key(c.bag[0].name));
        EXPECT_EQ(global.*slot->lv, c.bag[0].lv);

        // A worn piece keeps an icon, found under its equipment slot's number instead of a bag
        // place.
        game::ob_janela_item_desc* window = open(slot->number);
        ASSERT_NE(window, nullptr);
        EXPECT_NE(button(ItemAction::unequip), nullptr);
        EXPECT_EQ(button(ItemAction::equip), nullptr);
        ASSERT_TRUE(press(ItemAction::unequip));
        EXPECT_EQ(bag_test::totals(), before);
        EXPECT_EQ(bag_entries(), c.bag);
        // The world lives on through the loop, and `icon_with_slot` takes the first match, so this
        // round's tab and icons must go before the next bag is filled.
        w.destroy_all(platform::kind<game::ob_menubag_aba_itens>());
        w.destroy_all(platform::kind<game::ob_item_icon_parent>());
        frames(8);
    }
}

// The baseline is taken with neither weapon on. If the swap left any of the first weapon's bonus
// behind, the totals after taking off the second would differ from it.
TEST_F(BagEquipmentButtons, ASwapKeepsTheTotalsOfTheWornPieceOnly) {
    fill_bag({{"ob_item_arma_06_icon", 1, 1}, {"ob_item_arma_08_icon5", 1, 3}});
    const bag_test::Totals before = bag_test::totals();
    open_tab();
    ASSERT_NE(open(1), nullptr);
    ASSERT_TRUE(press(ItemAction::equip));
    ASSERT_NE(open(1), nullptr);  // the other weapon, moved up by the compaction
    ASSERT_TRUE(press(ItemAction::equip));
    EXPECT_EQ(global.equip_arma, key("ob_item_arma_08_icon5"));
    EXPECT_EQ(bag_entries(), (std::vector<Entry>{{"ob_item_arma_06_icon", 1, 1}}));
    ASSERT_NE(open(21), nullptr);
    ASSERT_TRUE(press(ItemAction::unequip));
    EXPECT_EQ(bag_test::totals(), before);
}

// Both entries share one key, so only level and experience tell them apart: a search by key would
// stop at the level 1 copy in place 1.
TEST_F(BagEquipmentButtons, TheOpenedCopyIsWornNotTheFirstOfItsKind) {
    fill_bag({{"ob_item_arma_06_icon", 1, 1}, {"ob_item_arma_06_icon", 1, 4, 12}});
    open_tab();
    ASSERT_NE(open(2), nullptr);
    ASSERT_TRUE(press(ItemAction::equip));
    EXPECT_EQ(global.equ_arma_lv, 4);
    EXPECT_EQ(global.equ_arma_xp, 12);
    EXPECT_EQ(bag_entries(), (std::vector<Entry>{{"ob_item_arma_06_icon", 1, 1}}));
}

TEST_F(BagEquipmentButtons, AFullBagKeepsThePieceOnAndSaysSo) {
    fill_bag(inventory_test::repeated({"ob_item_mate_02_icon", 1}, 19));
    global.item[20] = {key("ob_item_elmo_06_icon"), 1, 1, 0, 20};
    global.item_slot = 20;
    open_tab();
    ASSERT_NE(open(20), nullptr);
    ASSERT_TRUE(press(ItemAction::equip));
    const bag_test::Totals worn = bag_test::totals();
    // Wearing the helmet freed place 20. Filling it again leaves the piece no place to return to.
    global.item[20] = {key("ob_item_mate_03_icon"), 1, 1, 0, 20};
    global.item_slot = 20;
    ASSERT_NE(open(22), nullptr);
    // `press` reports that the button took the press, not that the action succeeded, so the
    // refusal shows only in the checks below.
    ASSERT_TRUE(press(ItemAction::unequip));
    EXPECT_EQ(global.equip_elmo, key("ob_item_elmo_06_icon"));
    EXPECT_EQ(bag_test::totals(), worn);
    EXPECT_TRUE(w.exists<game::ob_janela_aviso_rapido>());
    EXPECT_TRUE(w.exists<game::ob_janela_item_desc>());
}

// With a gamepad: confirm on the first grid place opens its window, whose cursor starts on "Equipar".
TEST_F(BagEquipmentButtons, AGamepadOpensAPieceAndWearsIt) {
    global.mostrar_botoes = game::layout_gamepad;
    fill_bag({{"ob_item_arma_01_icon", 1, 2}});
    open_tab();
    auto confirm = [&] {
        // Confirm is held for a single frame and then released, so that the second call counts as
        // a new press.
        global.b_hud_confirm = 1;
        frames(1);
        global.b_hud_confirm = 0;
    };
    confirm();
    frames(game::ob_janela_item_desc::build_delay_frames + 2);
    ASSERT_TRUE(w.exists<game::ob_janela_item_desc>());
    ASSERT_NE(button(ItemAction::equip), nullptr);
    confirm();
    frames(game::menu_button::act_delay + 8);
    EXPECT_EQ(global.equip_arma, key("ob_item_arma_01_icon"));
    EXPECT_EQ(global.equ_arma_lv, 2);
    EXPECT_EQ(global.item_slot, 0);
}

}  // namespace
