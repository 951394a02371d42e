// The collected-item toast's rows, the gold and crystal toasts' counting and places, and the mission panels'
// slots, closing up, completion and the five-slot limit.
#include <gtest/gtest.h>

#include <vector>

#include "core/globals.hpp"
#include "menus/collect_toast.hpp"
#include "menus/gain_toasts.hpp"
#include "menus/mission_hud.hpp"
#include "tests/menus/reward_fixture.hpp"

namespace {

using game::Currency;
using game::global;
using game::ob_janela_item_colect_draw;
using game::ob_janela_missao_hud;
using reward_test::RewardFixture;
using reward_test::view_y;

TEST(GainToastCount, ClosesAFifthOfTheGapEachFrame) {
    const struct {
        double amount;
        std::vector<double> first;  // the first numbers shown
        int frames_to_reach;
    } cases[] = {
        {5, {1, 2, 3, 4, 5}, 5},
        {100, {20, 36, 49, 60}, 17},
        {500, {100, 180}, 24},
        {0, {0}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        double shown = 0;
        std::vector<double> seen;
        int frames = 0;
        while (shown < c.amount && frames < 1000) {
            shown = game::gain_toast_next_count(shown, c.amount);
            seen.push_back(shown);
            ++frames;
        }
        EXPECT_EQ(frames, c.frames_to_reach);
        if (c.amount == 0) continue;
        seen.resize(c.first.size());
        EXPECT_EQ(seen, c.first);
        EXPECT_EQ(shown, c.amount) << "never past the amount";
    }
}

struct Toasts : RewardFixture {
    std::vector<double> collect_rows() {
        std::vector<double> rows;
        w.for_each<ob_janela_item_colect_draw>([&](ob_janela_item_colect_draw& t) { rows.push_back(t.y - view_y); });
        return rows;
    }
    void pick_up() { game::sc_janela_item_colect_draw("Dente", platform::no_sprite, 1, 1, "mate"); }
    std::vector<int> hud_slots() {
        std::vector<int> slots;
        w.for_each<ob_janela_missao_hud>([&](ob_janela_missao_hud& h) { slots.push_back(h.pos_id); });
        return slots;
    }
};

// Three pickups stack at 120, 200 and 280; a fourth removes the oldest at once and the others close up.
TEST_F(Toasts, CollectToastsStackInThreeRows) {
    for (int i = 0; i < 3; ++i) pick_up();
    frames(1);
    EXPECT_EQ(collect_rows(), (std::vector<double>{120, 200, 280}));
    pick_up();
    frames(1);
    EXPECT_EQ(collect_rows(), (std::vector<double>{120, 200, 280}));
}

// Quick pickups, one a frame or several in one frame: never more than three stand, each on its own row, and the
// numbers stay 1 to 3 however many came before.
TEST_F(Toasts, ManyQuickPickupsNeverPileUp) {
    const struct {
        const char* what;
        int per_frame, frames;
    } cases[] = {{"one a frame", 1, 6}, {"six in one frame", 6, 1}, {"two a frame", 2, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        w.destroy_all(platform::kind<ob_janela_item_colect_draw>());
        frames(1);
        for (int f = 0; f < c.frames; ++f) {
            for (int i = 0; i < c.per_frame; ++i) pick_up();
            frames(1);
            EXPECT_LE(w.count(platform::kind<ob_janela_item_colect_draw>()), 3);
        }
        EXPECT_EQ(collect_rows(), (std::vector<double>{120, 200, 280}));
        std::vector<int> ids;
        w.for_each<ob_janela_item_colect_draw>([&](ob_janela_item_colect_draw& t) { ids.push_back(t.janela_id); });
        EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));
    }
}

TEST_F(Toasts, TheSecondOfTwoMovesUpWhenTheFirstFades) {
    pick_up();
    frames(30);
    pick_up();
    frames(1);
    EXPECT_EQ(collect_rows(), (std::vector<double>{120, 200}));
    frames(120);  // the first has faded out
    EXPECT_EQ(collect_rows(), (std::vector<double>{120}));
    EXPECT_EQ(w.first<ob_janela_item_colect_draw>()->janela_id, 1);
}

// Numbers beyond the table (a toast made while three live) keep to the last row.
TEST(CollectToastRow, NeverPastTheThirdRow) {
    const struct {
        int id, alive, row;
    } cases[] = {{1, 1, 1}, {3, 1, 1}, {2, 2, 2}, {3, 2, 2}, {3, 3, 3}, {4, 3, 3}, {9, 7, 3}, {0, 2, 1}};
    for (const auto& c : cases) EXPECT_EQ(game::collect_toast_row(c.id, c.alive), c.row) << c.id << "/" << c.alive;
}

TEST_F(Toasts, AGainToastTakesTheLowerPlaceBesideTheOtherCurrency) {
    game::gain_toast_new(Currency::cristal, 0, 0, 10);
    game::gain_toast_new(Currency::gold, 0, 0, 10);
    game::gain_toast_new(Currency::gold, 0, 0, 10);
    std::vector<double> gold_places;
    w.for_each<game::ob_janela_colect_gold>([&](game::ob_janela_colect_gold& t) { gold_places.push_back(t.pos); });
    EXPECT_EQ(gold_places, (std::vector<double>{109, 109})) << "both made while the crystal toast shows";
    EXPECT_EQ(w.first<game::ob_janela_colect_cristal>()->pos, 75);
    w.destroy_all(platform::kind<game::ob_janela_colect_cristal>());
    w.destroy_all(platform::kind<game::ob_janela_colect_gold>());
    game::gain_toast_new(Currency::gold, 0, 0, 10);
    game::gain_toast_new(Currency::gold, 0, 0, 10);
    w.for_each<game::ob_janela_colect_gold>([](game::ob_janela_colect_gold& t) { EXPECT_EQ(t.pos, 75); });
}

// It counts up, holds 201 frames after the count completes, then fades in 20; a pickup meanwhile adds to it
// and sets its hold again. It never touches the currency.
TEST_F(Toasts, AGainToastCountsHoldsAndFades) {
    global.gold = 7;
    game::gain_toast_new(Currency::gold, 0, 0, 5);
    frames(5);
    auto* t = w.first<game::ob_janela_colect_gold>();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->gain_quant, 5);
    frames(201);
    EXPECT_EQ(t->voltar, 1);
    game::gain_toast_add(Currency::gold, 1, 100);
    EXPECT_EQ(t->gain_max, 6);
    EXPECT_EQ(t->timer, 100);
    frames(21);
    EXPECT_FALSE(w.exists<game::ob_janela_colect_gold>()) << "a fading toast fades on";
    EXPECT_EQ(global.gold, 7);
}

// Slots from the top at 60 px each; when one goes the ones below close up a frame later.
TEST_F(Toasts, MissionPanelsCloseUpWhenOneGoes) {
    for (double id : {2, 3, 4}) game::open_mission_hud(id);
    frames(1);
    EXPECT_EQ(hud_slots(), (std::vector<int>{1, 2, 3}));
    std::vector<double> ys;
    w.for_each<ob_janela_missao_hud>([&](ob_janela_missao_hud& h) { ys.push_back(h.y - view_y); });
    EXPECT_EQ(ys, (std::vector<double>{60, 120, 180}));
    game::remove_mission_hud(3);
    EXPECT_EQ(hud_slots(), (std::vector<int>{1, 3}));
    frames(1);
    EXPECT_EQ(hud_slots(), (std::vector<int>{1, 2}));
}

// A sixth panel has no slot: it is not made, whoever asks.
TEST_F(Toasts, NoMoreThanFiveMissionPanels) {
    for (double id = 2; id <= 8; ++id) game::open_mission_hud(id);
    w.create(kind("ob_janela_missao_hud"), 0, 0, "HUD");  // as the enemies make one, by name
    frames(1);
    EXPECT_EQ(hud_slots(), (std::vector<int>{1, 2, 3, 4, 5}));
}

// Shown 600 frames, fading 20; a kill sets 300 again.
TEST_F(Toasts, AMissionPanelShowsThenFades) {
    ob_janela_missao_hud* h = game::open_mission_hud(2);
    const platform::InstanceId id = h->id();
    frames(599);
    EXPECT_EQ(h->voltar, 0);
    h->set_field("timer", 300.0);
    frames(300);
    EXPECT_EQ(h->voltar, 1);
    frames(21);
    EXPECT_FALSE(w.exists(id));
}

// Completion is seen only while the panel is drawn on the play screen, and sounds and sets the bag's notice once.
TEST_F(Toasts, AReachedTargetCompletesThePanelOnce) {
    global.item_missao_hunt.assign(16, 0);
    global.item_missao_hunt_max.assign(16, 5);
    global.item_missao_hunt[4] = 5;
    global.menu_tela = 0;
    ob_janela_missao_hud* h = game::open_mission_hud(4);
    frames(3);
    EXPECT_EQ(h->missao_completa, 0) << "not drawn under a menu";
    EXPECT_EQ(h->timer, 597) << "its time runs";
    global.menu_tela = 1;
    frames(1);
    EXPECT_EQ(h->missao_completa, 1);
    EXPECT_EQ(h->som_toca, 1);
    EXPECT_EQ(global.item_missao_aviso, 1);
    global.item_missao_aviso = 0;
    frames(5);
    EXPECT_EQ(global.item_missao_aviso, 0) << "once";
}

TEST(MissionHudPicture, OnlyHuntsTwoToFifteenHaveOne) {
    EXPECT_EQ(game::mission_hud_picture(1), platform::no_sprite);
    EXPECT_EQ(game::mission_hud_picture(16), platform::no_sprite);
    EXPECT_EQ(game::mission_hud_picture(-3), platform::no_sprite);
}

}  // namespace
