// The item icon: what the creators give it, its removal, what it shows (stars, upgrade hint, quantity, combine
// hint), its sparkle, its selection and the timers through which the menus act on it.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "bag/item_window.hpp"
#include "core/effects_objects.hpp"
#include "core/globals.hpp"
#include "hero/status_effects.hpp"
#include "items/bag.hpp"
#include "items/item_icon_rules.hpp"
#include "items/item_mission.hpp"
#include "menus/menu_cursor.hpp"
#include "menus/reward_window.hpp"
#include "tests/items/icon_fixture.hpp"

namespace {

using game::global;
using game::ob_item_icon_parent;
using icon_test::IconFixture;
using inventory_test::bag_entries;
using inventory_test::Entry;
using inventory_test::fill_bag;
using inventory_test::key;

using ItemIcon = IconFixture;

const std::string sword = "ob_item_arma_06_icon";    // atk, atri_cp 2, lv_minimo 2, no modifiers at rank 1
const std::string sword5 = "ob_item_arma_06_icon5";  // rank 5: modifiers 2, 2, 2 and 2, level cap 25
const std::string potion = "ob_item_use_01_icon";
const std::string atk_r1 = "ob_item_mate_37_icon", atk_r2 = "ob_item_mate_41_icon", hp_r2 = "ob_item_mate_40_icon";

TEST_F(ItemIcon, AKeyWithoutDefinitionMakesNoIcon) {
    // Three ways to lack a definition: the key of an empty entry, no kind at all, and a real kind
    // that is not an item.
    const platform::KindId keys[] = {game::empty_item_key(), platform::no_kind, platform::kind<game::ob_render>()};
    const int before = w.count(platform::kind<ob_item_icon_parent>());
    for (platform::KindId k : keys) {
        EXPECT_EQ(game::item_create_icon(0, 0, k, 1, 1, 0, *owner, 1), nullptr) << k;
        EXPECT_EQ(game::item_create_equip_icon(0, 0, k, 1, 1, 0, *owner, 21), nullptr) << k;
        EXPECT_EQ(game::item_create_icon_armazem(0, 0, k, 1, 1, 0, *owner, 3), nullptr) << k;
    }
    // A frame is run before counting, so an icon that only appeared later would be noticed too.
    frames(1);
    EXPECT_EQ(w.count(platform::kind<ob_item_icon_parent>()), before);
    EXPECT_EQ(w.count(game::empty_item_key()), 0);
}

// One row for each creator, with the four fields that tell a bag copy, a worn piece and a stored
// copy apart.
struct CreatorCase {
    const char* what;
    std::function<ob_item_icon_parent*(const platform::Instance&)> make;
    double equipado, item_armazem, armazem_slot, slot;
};

TEST_F(ItemIcon, TheCreatorsSetTheCopysValuesAndRideOnTheOwner) {
    const platform::KindId k = key(sword);
    // The creators take the same arguments, but the last one lands in different fields: the slot
    // for a bag copy and a worn piece, armazem_slot for a stored copy, whose slot stays 0.
    const CreatorCase cases[] = {
        {"a bag copy", [k](auto& o) { return game::item_create_icon(10, 20, k, 1, 3, 40, o, 7); }, 0, 0, 0, 7},
        {"a worn piece", [k](auto& o) { return game::item_create_equip_icon(10, 20, k, 1, 3, 40, o, 21); }, 1, 0, 0,
         21},
        {"a stored copy", [k](auto& o) { return game::item_create_icon_armazem(10, 20, k, 1, 3, 40, o, 42); }, 0, 1,
         42, 0},
    };
    for (const CreatorCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The case before moved the owner to 500, so it is put back for the places checked below:
        // 300 + 10 and 200 + 20.
        owner->x = 300;
        owner->y = 200;
        ob_item_icon_parent* icon = c.make(*owner);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->lv, 3);
        EXPECT_EQ(icon->xp, 40);
        // At rank 1 and level 3 this gives 2 + 6 = 8.
        EXPECT_EQ(icon->atri_base, 2 * 1 + 2 * 3) << "atri_cp x rank + 2 x level";
        EXPECT_EQ(icon->quant_draw, 1);
        EXPECT_EQ(icon->alvo, owner->id());
        EXPECT_EQ(icon->depth, owner->depth - 1);
        EXPECT_EQ(icon->equipado, c.equipado);
        EXPECT_EQ(icon->item_armazem, c.item_armazem);
        EXPECT_EQ(icon->armazem_slot, c.armazem_slot);
        EXPECT_EQ(icon->slot, c.slot);
        EXPECT_EQ(icon->x, 310);
        EXPECT_EQ(icon->y, 220);
        // Only the owner is moved. The icon keeps its offset of 10 and must arrive at 510 after
        // one frame.
        owner->x = 500;
        frames(1);
        EXPECT_EQ(icon->x, 510) << "follows the owner at the begin of drawing";
        w.destroy(*icon);
    }
    // The owner still stands at 500, so this icon starts at 510. Once the owner is destroyed there
    // is nothing left to follow, and the icon must neither jump nor vanish.
    ob_item_icon_parent* left = game::item_create_icon(10, 20, k, 1, 1, 0, *owner, 1);
    w.destroy(*owner);
    frames(1);
    EXPECT_EQ(left->x, 510) << "an icon whose owner has gone stays where it was";
}

TEST_F(ItemIcon, DestroyingAKeysIconsTakesThemAllAtTheirNextUpdate) {
    ob_item_icon_parent* a = icon(sword);
    ob_item_icon_parent* b = icon(sword);
    ob_item_icon_parent* other = icon(potion);
    // The ids are kept because the pointers may no longer be used once the frame has removed the
    // icons.
    const platform::InstanceId ids[] = {a->id(), b->id()};
    game::item_destroy_icon(key(sword));
    // The call only marks the icons, which is why the pointer may still be read here. They go
    // during the frame that follows.
    EXPECT_EQ(a->icon_destroy, 1);
    frames(1);
    for (platform::InstanceId id : ids) EXPECT_FALSE(w.exists(id));
    EXPECT_TRUE(w.exists(other->id()));
}

struct StarCase {
    std::string item;
    double lv;
    int stars;
};

TEST_F(ItemIcon, StarsCountTheLevelAndTheModifiers) {
    // c is the level plus the modifiers. The rank-5 sword has 2 + 2 + 2 + 2 = 8, so at level 9 it
    // reaches 17. The cases pin both sides of each step: two stars from 8 to 16, three from 17 to
    // 24, four from 25 to 33, five at 34, none at 7.
    const StarCase cases[] = {
        {sword5, 1, 2},   // c = 9
        {sword5, 8, 2},   // c = 16
        {sword5, 9, 3},   // c = 17
        {sword5, 16, 3},  // c = 24
        {sword5, 17, 4},  // c = 25
        {sword5, 25, 4},  // c = 33
        {sword, 7, 0},    // c = 7: none
        {sword, 8, 2},
        {sword, 34, 5},
    };
    for (const StarCase& c : cases) {
        const game::ItemDefinition& def = *game::item_definition(key(c.item));
        // The rule is called directly here, so the plain sword can be tried at level 34, far above
        // the level where its upgrades stop.
        EXPECT_EQ(game::icon_stars(def, c.lv), c.stars) << c.item << " at level " << c.lv;
    }
    // Level 17 with modifiers of 8 gives 25, the first value worth four stars. The icon holds that
    // number only after a frame has drawn it.
    ob_item_icon_parent* shown = icon(sword5, 1, 17);
    frames(1);
    EXPECT_EQ(shown->star, 4) << "drawing sets what it shows";
}

// The level and xp belong to the piece, while the bag holds the fragments that could feed it.
struct HintCase {
    const char* what;
    std::vector<Entry> bag;
    double lv, xp;
    bool bag_tab;
    double hint;
};

// A level-3 piece with 50 xp needs 3 x 3 x 20 - 50 = 130 more.
TEST_F(ItemIcon, TheUpgradeHintShowsWhenTheBagsFragmentsCoverTheNextLevel) {
    // A rank-1 fragment is worth 30 and a rank-2 one 200, so against the 130 needed four of rank 1
    // fall short with 120 and five are enough with 150. At the level cap even 9 x 200 = 1800 gives
    // no hint.
    const HintCase cases[] = {
        {"one rank-2 fragment (200)", {{atk_r2, 1}}, 3, 50, true, 1},
        {"four rank-1 fragments (120)", {{atk_r1, 4}}, 3, 50, true, 0},
        {"five rank-1 fragments (150)", {{atk_r1, 5}}, 3, 50, true, 1},
        {"exactly what is needed", {{atk_r1, 3}}, 2, 20, true, 1},  // 2 x 2 x 20 - 20 = 60, worth 90
        {"fragments of another attribute", {{hp_r2, 3}}, 3, 50, true, 0},
        {"at the level cap", {{atk_r2, 9}}, 5, 0, true, 0},
        {"the bag tab closed", {{atk_r2, 1}}, 3, 50, false, 0},
    };
    for (const HintCase& c : cases) {
        SCOPED_TRACE(c.what);
        fill_bag(c.bag);
        // The recorded windows stay as the case before left them, so they are cleared before the
        // bag tab is opened for this one.
        windows.shown.clear();
        if (c.bag_tab) windows.shown.insert(game::InventoryWindow::bag_tab);
        ob_item_icon_parent* piece = icon(sword, 1, c.lv, c.xp);
        frames(1);
        EXPECT_EQ(piece->aviso_melhorar, c.hint);
        w.destroy(*piece);
    }
}

TEST_F(ItemIcon, InTheBagTabTheNumberFollowsTheBag) {
    fill_bag({{potion, 1000}});
    windows.shown.insert(game::InventoryWindow::bag_tab);
    // The layer in force when an icon is made is what sets the two apart. The global is back at 0
    // when the frame runs, yet the first icon shows the 1000 of the bag and the second keeps the 3
    // it was given.
    global.menu_layer = 1;
    ob_item_icon_parent* in_tab = icon(potion, 3);
    global.menu_layer = 0;
    ob_item_icon_parent* elsewhere = icon(potion, 3);
    frames(1);
    EXPECT_EQ(in_tab->quant_draw, 1000);
    EXPECT_EQ(elsewhere->quant_draw, 3);
}

// A rank-4 piece sparkles every 20 frames, only while the hero's level is above the piece's minimum (2).
TEST_F(ItemIcon, AHighRankIconSparklesAtItsRateAboveItsMinimumLevel) {
    const platform::KindId sparkle = platform::kind<game::ob_efeito_brilho_3>();
    // Level 3 is above the minimum of 2 and sparkles. Level 2 only equals it and must not.
    for (double hero_lv : {3.0, 2.0}) {
        SCOPED_TRACE(hero_lv);
        // Sparkles left over from the first round would otherwise be counted as new ones in the
        // second.
        w.destroy_all(sparkle);
        global.hero_lv = hero_lv;
        ob_item_icon_parent* rare = icon("ob_item_arma_06_icon4");
        std::set<platform::InstanceId> seen;
        std::vector<int> at;
        // Ninety frames leave room for at least three sparkles 20 frames apart. A sparkle can live
        // for several frames, so its id is remembered and only the frame in which it is first seen
        // is noted.
        for (int f = 1; f <= 90; ++f) {
            frames(1);
            w.for_each(sparkle, [&](platform::Instance& s) {
                if (seen.insert(s.id()).second) at.push_back(f);
            });
        }
        // The rate is checked in both rounds: the hero's level decides whether the icon sparkles,
        // not the rate it carries.
        EXPECT_EQ(rare->brilho_forca, 20);
        if (hero_lv == 2.0) {
            EXPECT_TRUE(at.empty());
        } else {
            // At least three sparkles are demanded first, because with fewer the loop below would
            // have at most one gap to compare.
            ASSERT_GE(at.size(), 3u);
            for (std::size_t i = 1; i < at.size(); ++i) EXPECT_EQ(at[i] - at[i - 1], 20);
        }
        w.destroy(*rare);
    }
}

TEST_F(ItemIcon, TimerTwoRunsTheUseScriptAsTheIcon) {
    fill_bag({{potion, 2}});
    global.hero_hp_max = 100;
    // Far enough below the maximum of 100 that the 25 points healed are not cut short, so the
    // result is 35.
    global.hero_hp = 10;
    global.equ_cure = 0;
    ob_item_icon_parent* p = icon(potion, 2);
    p->set_timer(ob_item_icon_parent::timer_use, 1);
    frames(1);
    EXPECT_EQ(global.hero_hp, 35);
    EXPECT_EQ(bag_entries(), (std::vector<Entry>{{potion, 1}}));
    platform::Instance* flash = first("ob_effect_item_use_01");
    ASSERT_NE(flash, nullptr);
    // The flash starts at the icon's own place, which shows that the script ran with the icon as
    // its caller.
    EXPECT_EQ(flash->xstart, p->x);
}

// ob_item_mate_09_icon combines one of itself with five of ob_item_mate_13_icon.
TEST_F(ItemIcon, TheCombineHintFollowsTheBagWhileTheBagTabShows) {
    const std::string first_input = "ob_item_mate_09_icon", second_input = "ob_item_mate_13_icon";
    windows.shown.insert(game::InventoryWindow::bag_tab);
    fill_bag({{first_input, 1}, {second_input, 5}});
    ob_item_icon_parent* m = icon(first_input);
    frames(1);
    EXPECT_EQ(m->combinar_aviso, 1) << "checked one frame after creation";
    fill_bag({{first_input, 1}, {second_input, 4}});
    // The bag changed after the first check, so the timer is set by hand to make the icon look
    // again. Four of the second input are one too few.
    m->set_timer(ob_item_icon_parent::timer_combine, 1);
    frames(1);
    EXPECT_EQ(m->combinar_aviso, 0);
    windows.shown.clear();
    // The bag holds enough again, so the hint staying at 0 can only come from the closed tab.
    fill_bag({{first_input, 1}, {second_input, 5}});
    m->set_timer(ob_item_icon_parent::timer_combine, 1);
    frames(1);
    EXPECT_EQ(m->combinar_aviso, 0) << "not looked at with the bag tab closed";
}

// The windows a selection case opens before the press: a reward window, the daily offer.
enum class Over { nothing, reward, daily_offer };

// storage says whether the storage window is open, and stored whether the icon is a copy kept in
// it. opens is the expected outcome, and x and y count only when it is true.
struct SelectCase {
    const char* what;
    bool by_keys;  // timer 7 rather than a press
    double global_layer, icon_layer;
    Over over;
    bool storage, stored;
    bool opens;
    double x, y;  // from the view's corner
};

TEST_F(ItemIcon, SelectionOpensTheDescriptionOnTheIconsLayerAtItsPlace) {
    // The icon's layer must match the current one for a press and for the keys alike. A reward
    // window or the daily offer stops a press, but the keys still open the description under a
    // reward window. With the storage open the place depends on the side the icon belongs to: 437
    // for a bag icon, 64 for a stored one.
    const SelectCase cases[] = {
        {"a press", false, 1, 1, Over::nothing, false, false, true, 0, 0},
        {"a press on another layer", false, 10, 1, Over::nothing, false, false, false, 0, 0},
        {"a press under a reward window", false, 1, 1, Over::reward, false, false, false, 0, 0},
        {"a press under the daily offer", false, 1, 1, Over::daily_offer, false, false, false, 0, 0},
        {"keys under a reward window", true, 1, 1, Over::reward, false, false, true, 0, 0},
        {"keys on another layer", true, 10, 1, Over::nothing, false, false, false, 0, 0},
        {"a bag icon in the storage window", false, 1, 1, Over::nothing, true, false, true, 437, 48},
        {"a stored icon in the storage window", false, 1, 1, Over::nothing, true, true, true, 64, 48},
        {"keys on a stored icon", true, 1, 1, Over::nothing, true, true, true, 64, 48},
    };
    // The view is moved away from the room's origin, so a description placed in room coordinates
    // would fail. A bag icon beside the storage must open its description at 1437 and 548.
    w.view().x = 1000;
    w.view().y = 500;
    const game::RewardEntry reward{key(potion), 1, "use"};
    for (const SelectCase& c : cases) {
        SCOPED_TRACE(c.what);
        windows.shown.clear();
        if (c.storage) windows.shown.insert(game::InventoryWindow::storage);
        if (c.over == Over::reward) game::open_reward_window(*owner, std::span(&reward, 1));
        if (c.over == Over::daily_offer) open_shop_window(icon_test::daily_offer);
        // Cleared so that finding the sword's key afterwards proves the selection wrote it.
        global.item_select = platform::no_kind;
        ob_item_icon_parent* i =
            c.stored ? game::item_create_icon_armazem(0, 0, key(sword), 1, 2, 0, *owner, 5) : icon(sword, 1, 2, 0, 4);
        i->menu_layer = c.icon_layer;
        // Both layers are set after the windows are opened, so the case's values hold whatever
        // opening them did to the layer.
        global.menu_layer = c.global_layer;
        if (c.by_keys) {
            i->set_timer(ob_item_icon_parent::timer_select, 1);
            frames(1);
        } else {
            i->on_left_pressed();
        }
        const game::ob_janela_item_desc* opened = w.first<game::ob_janela_item_desc>();
        // The count is asserted first, because opened is null when there is no description and is
        // read only in the cases that expect one.
        ASSERT_EQ(w.count(platform::kind<game::ob_janela_item_desc>()), c.opens ? 1 : 0);
        if (c.opens) {
            EXPECT_EQ(opened->item_select, i->id());
            EXPECT_EQ(opened->xstart, 1000 + c.x);
            EXPECT_EQ(opened->ystart, 500 + c.y);
            EXPECT_EQ(global.item_select, key(sword));
        }
        // All cases share the room, so the windows of one must go before the next, where they
        // would block a press or be counted as its description.
        for (const char* gone : {"ob_janela_item_desc", "ob_janela_recompensa_parent", "ob_menubag_loja_oferta"})
            w.destroy_all(w.kinds().find(gone));
        w.destroy(*i);
        frames(1);
    }
}

// Only under the real cursor of an open shop, and only when a direction is pressed.
TEST_F(ItemIcon, InAShopTheIconUnderTheMovingCursorOpens) {
    global.mostrar_botoes = 2;
    global.menu_layer = 0;
    // The offer stands at 310 and the other icon at 600 in the same row, so a cursor area of 30 by
    // 30 on the first does not reach the second.
    ob_item_icon_parent* offer = icon(sword);
    ob_item_icon_parent* beside = game::item_create_icon(300, 20, key(sword), 1, 1, 0, *owner, 0);
    open_shop_window(icon_test::any_shop);
    frames(1);
    game::sc_cursor_create(offer->x, offer->y, offer->depth - 1, 30, 30, owner->id());
    frames(1);
    EXPECT_EQ(w.count(platform::kind<game::ob_janela_item_desc>()), 0) << "no direction pressed";
    // The cursor already lay on the icon for a frame without opening anything, so the pressed
    // direction is what makes the difference.
    w.input().push({.type = platform::InputEvent::Type::key_down, .key = platform::Key::right});
    frames(2);
    ASSERT_EQ(w.count(platform::kind<game::ob_janela_item_desc>()), 1);
    EXPECT_EQ(w.first<game::ob_janela_item_desc>()->item_select, offer->id()) << "not the icon beside it";
    EXPECT_TRUE(w.exists(beside->id()));
}

TEST_F(ItemIcon, OutsideAShopTheCursorOpensNothing) {
    global.mostrar_botoes = 2;
    global.menu_layer = 0;
    // The same cursor and the same key as in the shop test, only without a shop window, so the
    // shop alone accounts for the different outcome.
    ob_item_icon_parent* i = icon(sword);
    frames(1);
    game::sc_cursor_create(i->x, i->y, i->depth - 1, 30, 30, owner->id());
    w.input().push({.type = platform::InputEvent::Type::key_down, .key = platform::Key::right});
    frames(2);
    EXPECT_EQ(w.count(platform::kind<game::ob_janela_item_desc>()), 0);
}

}  // namespace
