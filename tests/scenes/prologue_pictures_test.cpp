// The prologue's ambush in the first boss's room, drawn by the software renderer through the real game and
// written into the build folder to look at: the Vudadur dropping in, then the battle under way; and the controls
// lesson of the keyboard layout, its combat tip and then its chart.
#include <gtest/gtest.h>

#include "core/globals.hpp"
#include "core/hero_body.hpp"
#include "platform/runtime/world.hpp"
#include "platform/sdl/sdl_system.hpp"
#include "scenes/prologue.hpp"
#include "people/tutorials.hpp"
#include "story/dialogue_balloon.hpp"
#include "tests/support/picture_book.hpp"
#include "tests/support/room_picture_run.hpp"

namespace {

TEST(ProloguePictures, TheAmbushAndItsBattle) {
    platform::sdl::SdlSystem sdl{platform::sdl::SdlSystem::Mode::headless};
    if (!sdl.ok()) GTEST_SKIP() << "no software renderer here";
    test_support::RoomPictureRun run("prologue_picture");
    ASSERT_TRUE(run.arrive("ro_stage_1_boss", 5));
    platform::World& w = run.world();
    // A run that travels by name starts past the prologue; the opening is made as a new game makes it.
    game::global.cena[0] = 0;
    auto* opening = w.create<game::ob_cena_intro>(game::ob_cena_intro::start_x, game::ob_cena_intro::start_y, "HUD");
    ASSERT_NE(opening, nullptr);
    opening->alpha = 0.4;  // where the veil has cleared to by the time a player reaches the ambush
    game::HeroBody* hero = game::the_hero();
    ASSERT_NE(hero, nullptr);
    hero->x = game::ob_cena_intro::ambush_x + 20;
    run.frames(90);
    ASSERT_TRUE(w.exists<game::ob_cena_intro_2>());
    EXPECT_TRUE(test_support::save_picture(*run.renderer, "prologue_ambush.png"));

    game::global.t_cont = 17;  // the captain's alarm has been read: the battle starts
    opening->set_timer(game::timer_dialogue_step, 1);
    hero->x = 2650;
    run.frames(150);
    EXPECT_EQ(game::global.gate_batle, 1);
    EXPECT_TRUE(test_support::save_picture(*run.renderer, "prologue_battle.png"));
}

TEST(ProloguePictures, TheControlsLessonsWindowAndChart) {
    platform::sdl::SdlSystem sdl{platform::sdl::SdlSystem::Mode::headless};
    if (!sdl.ok()) GTEST_SKIP() << "no software renderer here";
    test_support::RoomPictureRun run("prologue_lesson_picture");
    ASSERT_TRUE(run.arrive("ro_stage_1_boss", 5));
    platform::World& w = run.world();
    game::global.mostrar_botoes = game::layout_keyboard;
    game::open_tutorial_window(game::tutorial_combat_tip);
    run.frames(130);
    auto* button = w.first<game::ob_janela_tutorial_botao>();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(test_support::save_picture(*run.renderer, "tutorial_window.png"));

    button->press();
    run.frames(20);
    ASSERT_TRUE(w.exists<game::ob_tutorial_keybord>());
    run.frames(200);
    EXPECT_TRUE(test_support::save_picture(*run.renderer, "tutorial_chart.png"));
}

}  // namespace
