// The prologue's scenes in a world of the game's kinds: the opening's travel and steps, the ambush, the rescue
// with the captain's special, the trip to the camp and the camp talk's reward.
#include <gtest/gtest.h>

#include <string>

#include "core/enemy_base.hpp"
#include "core/globals.hpp"
#include "enemies/gate_battle.hpp"
#include "enemies/wave_battle.hpp"
#include "hero/companion.hpp"
#include "menus/reward_window.hpp"
#include "people/captain.hpp"
#include "people/tutorials.hpp"
#include "platform/runtime/world.hpp"
#include "play/play_control.hpp"
#include "scenes/prologue.hpp"
#include "core/effects_support.hpp"
#include "core/translation.hpp"
#include "hero/touch_controls.hpp"
#include "scenes/prologue_lines.hpp"
#include "story/companion_comment.hpp"
#include "story/dialogue_balloon.hpp"
#include "tests/support/play_test_kinds.hpp"
#include "tests/support/test_world.hpp"

namespace {

using game::global;
using game::HeroState;
using game::ob_cena_intro;
using game::ob_cena_intro_2;
using game::ob_cena_intro_tela_preta;
using platform::Instance;
using platform::World;
using play_test::TestHero;

constexpr double captain_x = 2752;

// The captain's kind comes with the camp's people; until then the test registers his class itself.
void register_prologue_test_kinds(platform::KindRegistry& reg) {
    reg.add<TestHero, game::ob_render>("test_hero");  // a body, which the view culling never puts to sleep
    if (reg.find("ob_npc_03") != platform::no_kind) return;
    if (reg.find("ob_npc_parent") == platform::no_kind)
        reg.add<game::ob_npc_parent, game::ob_interativo_parent>("ob_npc_parent");
    reg.add<game::ob_npc_03, game::ob_npc_parent>("ob_npc_03");
}

struct Prologue : ::testing::Test {
    test_support::TestWorld tw{register_prologue_test_kinds};
    World& w = *tw.world;

    void SetUp() override {
        for (const char* room : {"ro_stage_1_boss", "ro_stage_1_lobby", "ro_load_stage_1_lobby"})
            tw.memory_rooms[room] = test_support::TestWorld::empty_room(room, 5000, 1400);
        tw.boot();
        global.hero = platform::kind<TestHero>();
        global.cena[0] = 0;
        global.hero_pos_x = 500;
        global.hero_pos_y = 800;
        ASSERT_TRUE(tw.enter("ro_stage_1_boss"));
    }
    ob_cena_intro& opening() {
        ob_cena_intro* o = w.first<ob_cena_intro>();
        EXPECT_NE(o, nullptr);
        return *o;
    }
    TestHero& hero() { return *w.first<TestHero>(); }
    game::ob_npc_03& captain() { return *w.first<game::ob_npc_03>(); }
    int enemies() { return w.count(platform::kind<game::ob_inimigo_parent>()); }
    // Runs a dialogue step as the balloon's arrow does: the counter moved on, the speaker's timer 2 next frame.
    void advance_to(double step) {
        global.t_cont = step;
        opening().set_timer(game::timer_dialogue_step, 1);
        tw.frames(1);
    }
    // The hero reaches the ambush; its first line, its battle start.
    void into_the_battle() {
        hero().x = ob_cena_intro::ambush_x;
        tw.frames(1);
        advance_to(17);
    }
};

TEST_F(Prologue, TheOpeningPlacesItsActorsAndTravelsToTheFirstLine) {
    EXPECT_EQ(global.cutscene, 1);
    EXPECT_EQ(global.cutscene_skip, 1);
    EXPECT_EQ(global.npc_03_cena, 1);
    ASSERT_NE(w.first<game::ob_npc_03>(), nullptr);
    EXPECT_EQ(captain().x, captain_x);
    EXPECT_EQ(captain().image_xscale, 1);
    EXPECT_EQ(w.count(platform::kind<game::ob_riza_cena>()), 1);
    ob_cena_intro& o = opening();

    struct Mark {
        int frame;  // after the opening's creation
        double x, y;
    };
    // The object the camera follows sinks 850 px, then drifts 660 px right and stops (a frame or two short: a
    // timer armed from a lower-numbered one's handler is counted down in that same frame).
    const double top = game::over_arena_floor(300), floor = game::arena_floor_y;
    const Mark marks[] = {{80, 2040, top}, {1080, 2040, floor}, {1680, 2700, floor}, {2030, 2700, floor}};
    int at = 0;  // the opening counts its first frame, the one entering the room ran
    for (const Mark& m : marks) {
        tw.frames(m.frame - at);
        at = m.frame;
        EXPECT_NEAR(o.x, m.x, 2.5) << m.frame;
        EXPECT_NEAR(o.y, m.y, 2.5) << m.frame;
    }
    EXPECT_EQ(w.count(platform::kind<game::ob_riza>()), 0) << "the playing companion leaves for the travel";
    EXPECT_EQ(hero().x, 2050) << "the hero runs in from 2050";
    EXPECT_EQ(hero().state, HeroState::cutscene);
    // The first line: 2150 frames after the opening starts, less the three frames its timers gain that way.
    tw.frames(2146 - at);
    EXPECT_EQ(o.alarm[game::timer_dialogue_step], 1);
    EXPECT_EQ(captain().image_xscale, -1);
    EXPECT_NEAR(o.alpha, 0.57, 0.001) << "the dark veil is still up";
}

// The steps that speak no line: each moves the counter on and hands over to its camera move, 60 frames on, and
// the next line follows. A timer armed from a lower-numbered one's handler is counted down in that same frame,
// as the engine runs them in number order.
TEST_F(Prologue, SilentStepsMoveTheCounterAndWaitForTheirCamera) {
    struct Row {
        double step;
        int next_line;  // frames from the step to the next line
    };
    const Row rows[] = {{4, 59 + 100}, {7, 59 + 30}, {11, 59 + 439 + 60}};
    for (const Row& r : rows) {
        advance_to(r.step);
        EXPECT_EQ(global.t_cont, r.step + 1) << r.step;
        const double figure_y = w.first<game::ob_riza_cena>()->y;
        tw.frames(r.next_line - 1);
        EXPECT_EQ(opening().alarm[game::timer_dialogue_step], 1) << r.step;
        if (r.step == 11) {
            EXPECT_NEAR(w.first<game::ob_riza_cena>()->y - figure_y, 330, 1) << "the figure sinks 330 px";
        }
    }
}

TEST_F(Prologue, TheReleaseAndTheBattleStartGivePlayBack) {
    advance_to(15);
    EXPECT_EQ(global.t_cont, 16);
    EXPECT_EQ(global.cutscene, 0);
    EXPECT_EQ(global.cutscene_skip, 0);
    EXPECT_EQ(w.first<game::ob_riza_cena>()->hspeed, 2) << "the figure runs ahead to the crystal";

    into_the_battle();
    EXPECT_EQ(global.t_cont, 18);
    EXPECT_EQ(global.gate_batle, 1);
    EXPECT_EQ(global.gate_batle_limitx, ob_cena_intro::arena_left);
    EXPECT_EQ(global.gate_batle_limitx2, ob_cena_intro::arena_right);
    game::ob_ini_batle* director = w.first<game::ob_ini_batle>();
    ASSERT_NE(director, nullptr);
    EXPECT_EQ(director->batle_id, 1);
    EXPECT_EQ(global.cutscene, 0);
    EXPECT_EQ(hero().state, HeroState::move);
    EXPECT_EQ(w.count(platform::kind<game::ob_riza>()), 1);
    EXPECT_EQ(w.count(platform::kind<game::ob_riza_cena>()), 0);
}

// The release raises the controls lesson by layout, and the hero stays held until its last close: the touch
// layout goes through the four balloons and the combat tip, the others through the tip and their chart.
TEST_F(Prologue, TheReleaseHoldsTheHeroThroughTheControlsLessonByLayout) {
    struct Case {
        const char* what;
        double layout;
        platform::KindId chart;  // none on the touch layout
    };
    const Case cases[] = {
        {"gamepad", game::layout_gamepad, platform::kind<game::ob_tutorial_gamepad>()},
        {"keyboard", game::layout_keyboard, platform::kind<game::ob_tutorial_keybord>()},
        {"touch", game::layout_touch, platform::no_kind},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        global.mostrar_botoes = c.layout;
        hero().state = HeroState::cutscene;
        global.cutscene = 1;
        advance_to(15);
        if (c.layout == game::layout_touch) {
            auto* balloon = w.first<game::ob_balao_tutorial>();
            ASSERT_NE(balloon, nullptr);
            EXPECT_EQ(balloon->tutorial_id, 1);
            EXPECT_EQ(balloon->pos_x, 8);
            EXPECT_EQ(balloon->pos_y, 215);
            EXPECT_EQ(balloon->_text, game::text(game::movement_prompt));
            for (int i = 0; i < 4; ++i) {
                tw.frames(80);
                ASSERT_NE(w.first<game::ob_balao_tutorial>(), nullptr) << i;
                w.first<game::ob_balao_tutorial>()->on_global_left_pressed();
                tw.frames(1);
            }
        }
        auto* tip = w.first<game::ob_janela_tutorial_vidio>();
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(tip->tutorial_id, game::tutorial_combat_tip);
        EXPECT_EQ(global.cutscene, 0) << "the mode's flag is off while the lesson holds the hero";
        tw.frames(120);
        EXPECT_EQ(hero().state, HeroState::cutscene);
        ASSERT_NE(w.first<game::ob_janela_tutorial_botao>(), nullptr);
        w.first<game::ob_janela_tutorial_botao>()->press();
        tw.frames(4 + 6);
        EXPECT_FALSE(w.exists<game::ob_janela_tutorial_vidio>());
        if (c.chart != platform::no_kind) {
            Instance* chart = w.first(c.chart);
            ASSERT_NE(chart, nullptr);
            EXPECT_EQ(hero().state, HeroState::cutscene);
            tw.frames(200);
            static_cast<game::ob_tutorial_gamepad*>(chart)->on_global_left_pressed();
            tw.frames(41);
            EXPECT_FALSE(w.exists(c.chart));
        }
        EXPECT_EQ(hero().state, HeroState::move);
        EXPECT_EQ(global.menu_tela, 1);
        EXPECT_EQ(w.count(platform::kind<game::ob_botao_comando_analogico>()), 1);
        const auto* comment = w.first<game::ob_balao_comentario>();
        ASSERT_NE(comment, nullptr);
        EXPECT_EQ(comment->_text, game::text("Venha comigo! Vamos destruir o cristal!"));
        w.destroy_all(platform::kind<game::ob_botao_comando_analogico>());
        w.destroy_all(platform::kind<game::ob_balao_comentario>());
    }
}

TEST_F(Prologue, TheAmbushStartsOncePerVisit) {
    hero().x = ob_cena_intro::ambush_x;
    tw.frames(1);
    ASSERT_EQ(w.count(platform::kind<ob_cena_intro_2>()), 1);
    EXPECT_EQ(w.first<ob_cena_intro_2>()->x, ob_cena_intro_2::scene_x);
    EXPECT_EQ(enemies(), 3);
    EXPECT_EQ(global.cutscene, 1);
    EXPECT_EQ(captain().image_xscale, -1);
    EXPECT_EQ(opening().alarm[game::timer_dialogue_step], 120);
    for (double x : {3000.0, 4100.0, 3000.0, 4500.0}) {
        hero().x = x;
        tw.frames(1);
    }
    EXPECT_EQ(w.count(platform::kind<ob_cena_intro_2>()), 1);
    EXPECT_EQ(enemies(), 3);
}

// However the battle ends, the rescue follows the same timeline to the line after the captain's special.
enum class BattleEnd { hero_beaten, all_defeated };

void rescue_timeline(Prologue& t, BattleEnd end) {
    World& w = t.w;
    t.into_the_battle();
    if (end == BattleEnd::hero_beaten) {
        global.hero_hp = 0;
    } else {
        // The director's last round comes once the six Vudadur are down.
        w.destroy_all(platform::kind<game::ob_ini_batle>());
        auto* director = w.create<game::ob_ini_batle>(0, 0, "HUD");
        director->batle_id = 1;
        director->batle_round = 2;
        global.cristal_gate_ini = 0;
    }
    t.tw.frames(1);
    ASSERT_EQ(w.count(platform::kind<ob_cena_intro_tela_preta>()), 1);
    EXPECT_EQ(global.hero_hp, global.hero_hp_max);
    EXPECT_EQ(global.cutscene, 1);
    if (end == BattleEnd::hero_beaten) {
        EXPECT_EQ(t.enemies(), 0);
    }
    t.tw.frames(60);
    EXPECT_EQ(t.hero().x, captain_x - 80);
    EXPECT_EQ(t.hero().image_xscale, 1);
    EXPECT_EQ(t.enemies(), 0);
    EXPECT_EQ(w.count(platform::kind<game::ob_riza>()), 0);
    ASSERT_EQ(w.count(platform::kind<game::ob_riza_cena>()), 1);
    EXPECT_EQ(w.first<ob_cena_intro_tela_preta>()->alpha, 1);

    global.hero_hp = 0;  // beaten again in the same visit: no second rescue, no death
    t.tw.frames(140);
    EXPECT_EQ(w.count(platform::kind<ob_cena_intro_tela_preta>()), 1);
    EXPECT_EQ(t.enemies(), 4) << "four Vudadur walk in from the right";
    w.for_each(platform::kind<game::ob_inimigo_parent>(), [](Instance& e) { EXPECT_EQ(e.hspeed, -0.5); });
    t.tw.frames(20 + 60);
    EXPECT_EQ(global.gate_batle, 0);
    EXPECT_EQ(t.captain().sprite_index, game::fx::sprite("sp_npc_03_ataque")) << "his special";
    // Step 18: 640 frames after the rescue was made, less the four its chain of timers gains as the opening's do.
    int at = 280;
    while (t.opening().alarm[game::timer_dialogue_step] != 1 && at < 700) {
        t.tw.frames(1);
        ++at;
    }
    EXPECT_EQ(at + 1, 636);
    EXPECT_EQ(global.t_cont, 18);
}

TEST_F(Prologue, AHeroBeatenInTheAmbushIsRescuedAndTheCaptainEndsTheFight) {
    rescue_timeline(*this, BattleEnd::hero_beaten);
}

TEST_F(Prologue, TheAmbushWonLeadsToTheSameRescue) { rescue_timeline(*this, BattleEnd::all_defeated); }

// A rescue with no ambush to end it gives the hero back as its screen clears.
TEST_F(Prologue, ARescueAwayFromTheAmbushGivesPlayBack) {
    advance_to(15);
    global.hero_hp = 0;
    tw.frames(1 + 60 + 140);
    EXPECT_EQ(global.cutscene, 0);
    EXPECT_EQ(hero().state, HeroState::move);
    EXPECT_EQ(w.count(platform::kind<game::ob_riza>()), 1);
    EXPECT_EQ(enemies(), 0);
}

TEST_F(Prologue, TheEndSceneTravelsToTheCampThroughItsLoadingRoom) {
    global.hero_hp = 1;
    global.t_cont = 4;
    w.create<game::ob_cena_intro_fim>(w.view().x, w.view().y, "HUD");
    EXPECT_EQ(global.hero_hp, global.hero_hp_max);
    tw.frames(60);
    EXPECT_EQ(global.t_cont, 1);
    EXPECT_EQ(global.prox_load_room, "ro_load_stage_1_lobby");
    EXPECT_EQ(global.load_room_end, "ro_stage_1_lobby");
    EXPECT_EQ(global.hero_pos_x, 1708);
    EXPECT_EQ(global.hero_pos_y, 832);
    EXPECT_EQ(global.cutscene, 1) << "the mode stays on into the camp";
}

TEST_F(Prologue, TheCampTalkTurnsItsActorsAndEndsWithItsReward) {
    hero().image_xscale = -1;
    captain().image_xscale = 1;
    global.t_cont = 9;
    auto* talk = w.create<game::ob_cena_intro_3>(0, 0, "HUD");
    EXPECT_EQ(hero().image_xscale, 1);
    EXPECT_EQ(captain().image_xscale, -1);
    EXPECT_EQ(talk->alarm[game::timer_dialogue_step], 60);
    global.pausa = 1;
    tw.frames(60);
    EXPECT_EQ(global.npc_03_cena, 2);
    EXPECT_EQ(global.t_cont, 1);
    EXPECT_EQ(global.pausa, 0);
    const auto* window = w.first<game::ob_janela_recompensa_parent>();
    ASSERT_NE(window, nullptr);
}

}  // namespace
