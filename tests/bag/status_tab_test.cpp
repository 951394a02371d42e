// The bag's status tab: the preview of each pending point, spending with the "+" buttons, "Aplicar" and
// "Fechar", the tab with no points, the cursor grid, and leaving the tab with points still pending.
#include <gtest/gtest.h>

#include <array>

#include "bag/menubag.hpp"
#include "bag/status_tab.hpp"
#include "bag/status_tab_layout.hpp"
#include "core/hero_stats.hpp"
#include "menus/menu_cursor.hpp"
#include "tests/bag/bag_fixture.hpp"

namespace {

using bag_test::BagFixture;
using game::global;
using game::StatusAttribute;
using game::StatusCell;
using platform::InputEvent;
using platform::Key;

using Stats = std::array<double, 4>;  // HP max, attack, defence, technique

// Level 2 (adjustments 1 and 6), vit 3, for 6, res 2, von 0, with equipment and a combo bonus, so that every
// term of the formulas shows: HP max 32.25, attack 13, defence 4, technique 4 before rounding.
void set_hero() {
    global.hero_lv = 2;
    global.hero_vit = 3;
    global.hero_for = 6;
    global.hero_res = 2;
    global.hero_von = 0;
    global.equ_hp = 5;
    global.equ_atk = 2;
    global.equ_def = 1;
    global.equ_tec = 3;
    global.skill_dano = 4;
    game::recompute_hero_stats();
}

Stats live_stats() { return {global.hero_hp_max, global.hero_atk, global.hero_def, global.hero_tec}; }

Stats afters(const game::StatusPreview& p) { return {p[0].after, p[1].after, p[2].after, p[3].after}; }

struct StatusTab : BagFixture {
    StatusTab() { set_hero(); }

    game::ob_menubag_aba_status* open_tab(double points) {
        global.hero_status_point = points;
        global.menu_layer = game::menu_layer::top;
        auto* tab = w.create<game::ob_menubag_aba_status>(0, 52, "MENU");
        frames(game::ob_menubag_aba_status::build_delay_frames + 1);
        return tab;
    }
    game::ob_menubag_status_botao_mais* plus(StatusAttribute a) {
        game::ob_menubag_status_botao_mais* found = nullptr;
        w.for_each<game::ob_menubag_status_botao_mais>([&](game::ob_menubag_status_botao_mais& b) {
            if (b.atri_id == a) found = &b;
        });
        return found;
    }
    // A touch on the button, then the frames until it has acted.
    bool touch(game::menu_button* b) {
        if (!b) return false;
        const bool counted = b->press();
        frames(game::menu_button::act_delay + 1);
        return counted;
    }
    void tap(Key k) {
        w.input().push(InputEvent{.type = InputEvent::Type::key_down, .key = k});
        frames(1);
        w.input().push(InputEvent{.type = InputEvent::Type::key_up, .key = k});
        frames(1);
    }
    void confirm() {
        global.b_hud_confirm = 1;
        frames(1);
        global.b_hud_confirm = 0;
    }
    bool pending_buttons() const {
        return w.exists<game::ob_menubag_status_aplicar>() && w.exists<game::ob_menubag_status_botao_cancel>();
    }
};

// Each row's value once the points are applied, against the live values 32, 13, 4, 4. One "res" point moves
// HP max by 1/8 and one "von" point attack by 1/4 and defence by 1/6: those round to the live value.
TEST(StatusPreview, EachPendingPointRaisesItsRowsByTheLiveFormulas) {
    set_hero();
    ASSERT_EQ(live_stats(), (Stats{32, 13, 4, 4}));
    struct Case {
        const char* name;
        std::array<double, 4> pending;  // vit, for, res, von
        Stats after;
    };
    const Case cases[] = {
        {"nothing pending", {0, 0, 0, 0}, {32, 13, 4, 4}},
        {"one vit: HP max +7", {1, 0, 0, 0}, {39, 13, 4, 4}},
        {"one for: attack +1", {0, 1, 0, 0}, {32, 14, 4, 4}},
        {"one res: defence +1, HP max +1/8", {0, 0, 1, 0}, {32, 13, 5, 4}},
        {"six res: HP max +6/8", {0, 0, 6, 0}, {33, 13, 10, 4}},
        {"one von: technique +7/6", {0, 0, 0, 1}, {32, 13, 4, 5}},
        {"four von: attack +1, defence +4/6, technique +28/6", {0, 0, 0, 4}, {32, 14, 5, 9}},
        {"two vit and one von", {2, 0, 0, 1}, {46, 13, 4, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::StatusPending pending;
        pending.points = c.pending;
        const game::StatusPreview p = game::status_preview(pending);
        EXPECT_EQ(afters(p), c.after);
        for (std::size_t row = 0; row < p.size(); ++row) {
            EXPECT_EQ(p[row].current, live_stats()[row]);
            // The arrow shows exactly when the rounded preview is higher.
            EXPECT_EQ(game::preview_mark(p[row]).empty(), c.after[row] == live_stats()[row]) << "row " << row;
        }
    }
}

TEST(StatusCursor, EachAreaSettlesTheCellItsOwnWay) {
    struct Case {
        StatusCell from;
        int dx, dy;
        bool aplicar;
        StatusCell to;
    };
    const Case cases[] = {
        {{2, 3}, 1, 0, false, {2, 3}},   // nothing right of the "+" column
        {{2, 3}, 0, -1, false, {2, 3}},  // nothing above "vit"
        {{2, 4}, -1, 0, false, {1, 2}},  // left from a "+" lands on the bottom equipment row
        {{1, 0}, 1, 0, false, {2, 3}},   // right from the equipment lands on "vit"
        {{0, 0}, 0, -1, false, {0, 2}},  // up from the top equipment row wraps to the bottom one
        {{0, 2}, 0, 1, false, {0, 2}},
        {{0, 1}, -1, 0, false, {0, 1}},
        {{2, 6}, 0, 1, true, {3, 7}},    // down from "von" goes to "Fechar" while points are pending
        {{2, 6}, 0, 1, false, {2, 6}},
        {{3, 7}, 1, 0, true, {4, 7}},
        {{4, 7}, 1, 0, true, {4, 7}},
        {{3, 7}, -1, 0, true, {3, 7}},
        {{4, 7}, 0, 1, true, {4, 7}},
        {{4, 7}, 0, -1, true, {2, 6}},   // up from the bottom row: the column comes back to the "+" of "von"
        {{4, 7}, 0, 0, false, {2, 6}},   // "Aplicar" gone: the row goes back, then the column
    };
    for (const Case& c : cases) {
        StatusCell cell = game::status_cursor_settle({c.from.x + c.dx, c.from.y + c.dy}, c.aplicar);
        cell = game::status_cursor_settle(cell, c.aplicar);  // the next frame settles it again
        EXPECT_EQ(cell, c.to) << "from (" << c.from.x << ", " << c.from.y << ") by (" << c.dx << ", " << c.dy << ")";
    }
}

// Three points: "vit" twice and "von" once preview HP max +14 and technique +7/6, and "Aplicar" makes them the
// hero's; the derived stats become what the preview showed.
TEST_F(StatusTab, SpentPointsApplyToTheHeroAndTheStatsBecomeThePreview) {
    const bag_test::Totals equipment = bag_test::totals();
    auto* tab = open_tab(3);
    ASSERT_NE(plus(StatusAttribute::vit), nullptr);
    EXPECT_FALSE(pending_buttons());
    EXPECT_TRUE(touch(plus(StatusAttribute::vit)));
    EXPECT_TRUE(pending_buttons());
    EXPECT_TRUE(touch(plus(StatusAttribute::vit)));
    EXPECT_TRUE(touch(plus(StatusAttribute::von)));
    EXPECT_EQ(tab->vit_up, 2);
    EXPECT_EQ(tab->von_up, 1);
    EXPECT_EQ(tab->pontos_talentos, 0);
    EXPECT_EQ(tab->pontos_gasto, 3);
    EXPECT_EQ(global.hero_vit, 3);  // nothing is the hero's yet
    const Stats shown = afters(game::status_preview(tab->pending()));
    EXPECT_EQ(shown, (Stats{46, 13, 4, 5}));
    EXPECT_FALSE(touch(plus(StatusAttribute::for_))) << "no point left";

    EXPECT_TRUE(touch(w.first<game::ob_menubag_status_aplicar>()));
    EXPECT_EQ(global.hero_vit, 5);
    EXPECT_EQ(global.hero_von, 1);
    EXPECT_EQ(global.hero_for, 6);
    EXPECT_EQ(global.hero_res, 2);
    EXPECT_EQ(global.hero_status_point, 0);
    EXPECT_EQ(tab->pontos_talentos, 0);
    EXPECT_EQ(tab->pontos_gasto, 0);
    EXPECT_EQ(tab->pending().total(), 0);
    EXPECT_FALSE(w.exists<game::status_pending_button>());
    EXPECT_EQ(w.count(platform::kind<game::ob_menubag_status_botao_mais>()), 4) << "the veiled \"+\" stay";
    EXPECT_EQ(bag_test::totals(), equipment);
    game::recompute_hero_stats();  // what the game controller does next frame
    EXPECT_EQ(live_stats(), shown);
}

TEST_F(StatusTab, FecharDropsThePendingPointsAndLeavesTheHeroAlone) {
    auto* tab = open_tab(3);
    touch(plus(StatusAttribute::for_));
    touch(plus(StatusAttribute::res));
    ASSERT_TRUE(pending_buttons());
    EXPECT_TRUE(touch(w.first<game::ob_menubag_status_botao_cancel>()));
    EXPECT_FALSE(w.exists<game::status_pending_button>());
    EXPECT_EQ(tab->pontos_talentos, 3);
    EXPECT_EQ(tab->pontos_gasto, 0);
    EXPECT_EQ(tab->pending().total(), 0);
    for (const game::StatPreview& row : game::status_preview(tab->pending()))
        EXPECT_TRUE(game::preview_mark(row).empty());
    EXPECT_EQ(global.hero_status_point, 3);
    EXPECT_EQ(global.hero_for, 6);
    EXPECT_EQ(global.hero_res, 2);
    EXPECT_TRUE(touch(plus(StatusAttribute::vit))) << "the points are there to spend again";
}

// Two "+" pressed within the delay while one point is left: the second to act finds none and spends nothing.
TEST_F(StatusTab, TwoPressesForTheLastPointSpendItOnce) {
    auto* tab = open_tab(1);
    EXPECT_TRUE(plus(StatusAttribute::vit)->press());
    EXPECT_TRUE(plus(StatusAttribute::for_)->press());
    frames(game::menu_button::act_delay + 1);
    EXPECT_EQ(tab->pending().total(), 1);
    EXPECT_EQ(tab->pontos_talentos, 0);
    EXPECT_EQ(tab->pontos_gasto, 1);
}

TEST_F(StatusTab, AWindowOverTheTabHoldsItsButtons) {
    auto* tab = open_tab(2);
    global.menu_layer = game::menu_layer::item_window;
    EXPECT_FALSE(touch(plus(StatusAttribute::vit)));
    global.menu_layer = game::menu_layer::top;
    touch(plus(StatusAttribute::vit));
    global.menu_layer = game::menu_layer::item_window;
    EXPECT_FALSE(touch(w.first<game::ob_menubag_status_aplicar>()));
    EXPECT_EQ(tab->pontos_gasto, 1);
    EXPECT_EQ(global.hero_vit, 3);
}

// Without points the tab only shows: no "+", no cursor, and the arrows move nothing.
TEST_F(StatusTab, WithNoPointsTheTabOnlyShows) {
    global.mostrar_botoes = game::layout_keyboard;
    inventory_test::fill_bag({});
    global.equip_arma = inventory_test::key("ob_item_arma_01_icon");
    global.equ_arma_lv = 3;
    auto* tab = open_tab(0);
    EXPECT_FALSE(w.exists<game::ob_menubag_status_botao_mais>());
    EXPECT_FALSE(w.exists<game::ob_cursor>());
    EXPECT_TRUE(w.exists<game::ob_hero_menubag>());
    tap(Key::left);
    EXPECT_EQ(tab->cell(), game::status_first_cell);
    game::ob_item_icon_parent* weapon = icon_with_slot(0);
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->kind(), global.equip_arma);
    EXPECT_EQ(weapon->lv, 3);
}

// The keyboard: confirm on a "+" acts 8 frames later; down from "von" reaches "Fechar", right "Aplicar".
TEST_F(StatusTab, TheKeyboardCursorSpendsAndApplies) {
    global.mostrar_botoes = game::layout_keyboard;
    auto* tab = open_tab(2);
    ASSERT_NE(game::cursor_of(tab->id()), nullptr);
    confirm();
    frames(game::menu_button::act_delay);
    EXPECT_EQ(tab->vit_up, 0) << "a cursor confirm waits longer than a touch";
    frames(game::ob_menubag_status_botao_mais::confirm_delay - game::menu_button::act_delay);
    EXPECT_EQ(tab->vit_up, 1);
    for (int i = 0; i < 4; ++i) tap(Key::down);
    EXPECT_EQ(tab->cell(), (StatusCell{3, 7}));
    tap(Key::right);
    EXPECT_EQ(tab->cell(), (StatusCell{4, 7}));
    const game::ob_cursor* c = game::cursor_of(tab->id());
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(game::cursor_marks(*c, *w.first<game::ob_menubag_status_aplicar>()));
    confirm();
    frames(game::menu_button::act_delay + 1);
    EXPECT_EQ(global.hero_vit, 4);
    EXPECT_EQ(global.hero_status_point, 1);
    frames(2);
    EXPECT_EQ(tab->cell(), (StatusCell{2, 6})) << "with \"Aplicar\" gone the cursor goes back to the \"+\"";
}

// Left from a "+" marks the boots; confirm opens the item window without buttons or a cursor of its own, placed
// over the left part of the tab.
TEST_F(StatusTab, TheCursorOpensAWornPieceWithoutButtons) {
    global.mostrar_botoes = game::layout_keyboard;
    inventory_test::fill_bag({});
    global.equip_bota = inventory_test::key("ob_item_bota_09_icon5");
    global.equ_bota_lv = 2;
    auto* tab = open_tab(1);
    tap(Key::left);
    EXPECT_EQ(tab->cell(), (StatusCell{1, 2}));
    confirm();
    frames(game::ob_janela_item_desc::build_delay_frames + 2);
    const auto* window = w.first<game::ob_janela_item_desc>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(global.menu_layer, game::menu_layer::item_window);
    EXPECT_FALSE(w.exists<game::item_action_button>());
    EXPECT_EQ(game::cursor_of(window->id()), nullptr);
    EXPECT_EQ(window->x, tab->x + game::ob_menubag_aba_status::item_window_x);
    EXPECT_EQ(window->y, tab->y + game::ob_menubag_aba_status::item_window_y);
    tap(Key::right);
    EXPECT_EQ(tab->cell(), (StatusCell{1, 2})) << "the tab's cursor waits while the window is open";
}

// Leaving the tab drops what was pending: the hero keeps his points and attributes, and everything the tab made
// goes with it.
TEST_F(StatusTab, LeavingTheTabWithPendingPointsChangesNothing) {
    inventory_test::fill_bag({});
    global.equip_elmo = inventory_test::key("ob_item_elmo_06_icon2");
    global.menu_layer = game::menu_layer::top;  // as the transition leaves it
    auto* bag = w.create<game::ob_menubag>(0, 0, "MENU");
    global.hero_status_point = 2;
    frames(3);
    game::bag_tab_button(game::BagTab::status)->on_left_pressed();
    frames(20);
    auto* tab = w.first<game::ob_menubag_aba_status>();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->x, bag->x);
    EXPECT_EQ(tab->y, bag->y + 52);
    touch(plus(StatusAttribute::vit));
    touch(plus(StatusAttribute::res));
    ASSERT_EQ(tab->pontos_gasto, 2);
    game::bag_tab_button(game::BagTab::missao)->on_left_pressed();
    frames(8);
    EXPECT_FALSE(w.exists<game::ob_menubag_aba_status>());
    EXPECT_FALSE(w.exists<game::ob_menubag_status_botao_mais>());
    EXPECT_FALSE(w.exists<game::status_pending_button>());
    EXPECT_FALSE(w.exists<game::ob_hero_menubag>());
    EXPECT_EQ(icon_with_slot(0), nullptr);
    EXPECT_EQ(global.hero_status_point, 2);
    EXPECT_EQ(global.hero_vit, 3);
    EXPECT_EQ(global.hero_res, 2);
}

}  // namespace
