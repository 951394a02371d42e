// The tutorials: when a window can first be closed and what its close leads to by lesson and layout, the
// balloons' 80 closed frames and their chain, and the charts' 200 frames and fade.
#include <gtest/gtest.h>

#include <string>

#include "core/globals.hpp"
#include "hero/hero.hpp"
#include "hero/touch_controls.hpp"
#include "people/tutorials.hpp"
#include "platform/runtime/world.hpp"
#include "tests/support/test_world.hpp"

namespace {

using game::global;
using game::ob_balao_tutorial;
using game::ob_janela_tutorial_botao;
using game::ob_janela_tutorial_vidio;
using game::ob_tutorial_gamepad;
using game::ob_tutorial_keybord;

constexpr double view_x = 300, view_y = 100;

struct Tutorials : ::testing::Test {
    test_support::TestWorld tw;
    platform::World& w = *tw.world;

    Tutorials() {
        tw.memory_rooms["ro_tutorial_test"] = test_support::TestWorld::empty_room("ro_tutorial_test", 4096, 2048);
        EXPECT_TRUE(w.start("ro_tutorial_test"));
        w.view().x = view_x;
        w.view().y = view_y;
        global.hero = platform::kind<game::ob_hero>();
        w.create<game::ob_hero>(1000, 800, "Instances")->state = game::HeroState::cutscene;
        global.menu_tela = 0;
    }
    ob_janela_tutorial_vidio& window(double id) {
        ob_janela_tutorial_vidio* win = game::open_tutorial_window(id);
        EXPECT_EQ(win->x, view_x + global.wscreen);
        EXPECT_EQ(win->y, view_y);
        return *win;
    }
    ob_janela_tutorial_botao* button() { return w.first<ob_janela_tutorial_botao>(); }
    void confirm_frame() {
        global.b_hud_confirm = 1;
        tw.frames(1);
        global.b_hud_confirm = 0;
    }
    // Presses the window's continue button and runs until the window is gone; the frames that took.
    int close(const ob_janela_tutorial_vidio& win) {
        const platform::InstanceId id = win.id();
        button()->on_left_pressed();
        int n = 0;
        while (w.exists(id) && n < 100) tw.frames(1), ++n;
        return n;
    }
    game::HeroBody* hero() { return game::the_hero(); }
};

// No title or text for 8 frames and no button before frame 120, so nothing closes it earlier; two presses of
// the button close it once.
TEST_F(Tutorials, AWindowShowsItsTextAt8FramesAndItsButtonAt120) {
    global.craft_missao_complete = 2;
    ob_janela_tutorial_vidio& win = window(game::tutorial_upgrade_stones);
    tw.frames(7);
    EXPECT_EQ(win.texto, 0);
    tw.frames(1);
    EXPECT_EQ(win.texto, 1);
    EXPECT_EQ(global.craft_missao_complete, 5) << "the smith's shop stocks itself at the next visit";
    tw.frames(111);
    EXPECT_EQ(button(), nullptr);
    tw.frames(1);
    ASSERT_NE(button(), nullptr);
    button()->on_left_pressed();
    tw.frames(2);
    ASSERT_NE(button(), nullptr);
    button()->on_left_pressed();
    tw.frames(2);
    EXPECT_EQ(button(), nullptr);
    tw.frames(1);
    EXPECT_EQ(win.fechar, 1);
}

// What each lesson's close leads to: the smith's achievement, the next chart by layout, or the end of the
// controls lesson on the touch layout.
TEST_F(Tutorials, EachWindowsCloseLeadsOnByLessonAndLayout) {
    struct Case {
        const char* what;
        double id, layout;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"upgrade stones", game::tutorial_upgrade_stones, game::layout_keyboard,
         [&] { EXPECT_EQ(w.achievements().is_set("Rovor the Blacksmith"), global.game_versao == "PC"); }},
        {"combat tip, gamepad", game::tutorial_combat_tip, game::layout_gamepad,
         [&] {
             auto* chart = w.first<ob_tutorial_gamepad>();
             ASSERT_NE(chart, nullptr);
             EXPECT_FALSE(w.exists<ob_tutorial_keybord>());
             EXPECT_EQ(chart->x, view_x + 232);
             EXPECT_EQ(chart->y, view_y + 100);
             EXPECT_EQ(global.menu_tela, 0) << "the lesson goes on";
         }},
        {"combat tip, keyboard", game::tutorial_combat_tip, game::layout_keyboard,
         [&] {
             auto* chart = w.first<ob_tutorial_keybord>();
             ASSERT_NE(chart, nullptr);
             EXPECT_EQ(chart->x, view_x + 55);
             EXPECT_EQ(chart->y, view_y + 123);
         }},
        {"combat tip, touch", game::tutorial_combat_tip, game::layout_touch,
         [&] {
             EXPECT_FALSE(w.exists<ob_tutorial_gamepad>());
             EXPECT_EQ(global.menu_tela, 1);
             EXPECT_EQ(hero()->state, game::HeroState::move);
             EXPECT_TRUE(w.exists<game::ob_botao_comando_analogico>());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        global.mostrar_botoes = c.layout;
        ob_janela_tutorial_vidio& win = window(c.id);
        tw.frames(120);
        EXPECT_EQ(close(win), 4 + 6) << "4 pressed frames, then the close and 5 of fading";
        c.check();
        w.destroy_all(platform::kind<ob_tutorial_gamepad>());
        w.destroy_all(platform::kind<game::ob_botao_comando_analogico>());
        hero()->state = game::HeroState::cutscene;
        global.menu_tela = 0;
    }
}

// The confirm input presses the button only where a cursor shows it (gamepad and keyboard).
TEST_F(Tutorials, TheConfirmInputPressesTheButtonOffTheTouchLayout) {
    for (double layout : {game::layout_gamepad, game::layout_touch, game::layout_keyboard}) {
        SCOPED_TRACE(layout);
        global.mostrar_botoes = layout;
        ob_janela_tutorial_vidio& win = window(game::tutorial_wall_jump);
        tw.frames(120);
        confirm_frame();
        tw.frames(5);
        EXPECT_EQ(win.fechar, layout == game::layout_touch ? 0 : 1);
        w.destroy(win);
        w.destroy_all(platform::kind<ob_janela_tutorial_botao>());
    }
}

// A balloon ignores presses for 80 frames; on the touch layout only a touch closes it; the press that closes
// one does not close the next, and the fourth opens the combat tip.
TEST_F(Tutorials, BalloonsOpenEachOtherAfterTheir80ClosedFrames) {
    global.mostrar_botoes = game::layout_touch;
    game::sc_balao_tutorial(8, 215, 1, "stick");
    for (double id = 1; id <= 4; ++id) {
        SCOPED_TRACE(id);
        ob_balao_tutorial* b = w.first<ob_balao_tutorial>();
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->tutorial_id, id);
        b->on_global_left_pressed();
        tw.frames(79);
        confirm_frame();
        ASSERT_EQ(w.first<ob_balao_tutorial>(), b) << "closed too early, or by the confirm input on touch";
        b->on_global_left_pressed();
        tw.frames(1);
    }
    EXPECT_FALSE(w.exists<ob_balao_tutorial>());
    auto* tip = w.first<ob_janela_tutorial_vidio>();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->tutorial_id, game::tutorial_combat_tip);
}

// A chart ignores input for 200 frames, closed at full veil it fades out in 40, and its end ends the lesson
// once, whichever chart it was.
TEST_F(Tutorials, AChartClosesFrom200FramesAndEndsTheLessonOnce) {
    for (bool keyboard : {false, true}) {
        SCOPED_TRACE(keyboard ? "keyboard" : "gamepad");
        ob_tutorial_gamepad* chart = keyboard ? w.create<ob_tutorial_keybord>(0, 0, "MENU_3")
                                              : w.create<ob_tutorial_gamepad>(0, 0, "MENU_3");
        const platform::InstanceId id = chart->id();
        tw.frames(198);
        confirm_frame();
        EXPECT_EQ(chart->fechando, 0);
        tw.frames(1);
        EXPECT_NEAR(chart->alpha, 0.8, 1e-9);
        confirm_frame();
        EXPECT_EQ(chart->fechando, 1);
        int n = 1;
        while (w.exists(id) && n < 100) tw.frames(1), ++n;
        EXPECT_EQ(n, 41);
        EXPECT_EQ(w.count(platform::kind<game::ob_botao_comando_analogico>()), 1);
        EXPECT_EQ(hero()->state, game::HeroState::move);
        w.destroy_all(platform::kind<game::ob_botao_comando_analogico>());
        hero()->state = game::HeroState::cutscene;
    }
}

}  // namespace
