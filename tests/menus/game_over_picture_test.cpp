// The game-over screen as the player sees it once its buttons are up, drawn by the software renderer and
// written into the build folder (game_over.png) to look at.
#include <gtest/gtest.h>

#include <filesystem>

#include "assets/pack_binding.hpp"
#include "core/globals.hpp"
#include "core/translation.hpp"
#include "hero/death.hpp"
#include "menus/game_over.hpp"
#include "platform/sdl/sdl_renderer.hpp"
#include "platform/sdl/sdl_system.hpp"
#include "tests/support/hero_test_room.hpp"
#include "tests/support/text_contrast.hpp"
#include "tests/support/picture_book.hpp"

namespace {

// Draws one fixed scene and checks it twice: two buttons must exist before the picture is saved,
// and both labels must then be readable in it. The saved file is the input of the label check, so
// saving comes first.
TEST(GameOverPicture, TheScreenWithItsTitleButtonsAndLights) {
    // Declared before the room, so it is destroyed after the room and the renderer handed to it.
    platform::sdl::SdlSystem sdl(platform::sdl::SdlSystem::Mode::headless);
    ASSERT_TRUE(sdl.ok()) << sdl.error();
    test_support::ScopedWorkingDirectory workdir("game_over_picture");
    hero_test::HeroRoom r({{0, hero_test::floor_y, hero_test::room_w, hero_test::room_h - hero_test::floor_y}},
                          platform::sdl::make_offscreen_renderer(1024, 576));
    platform::World& w = r.world();
    game::use_builtin_pictures(r.tw.sprites, *r.tw.renderer);
    game::inittranslations();
    r.tw.renderer->set_logical_size(1024, 576);
    game::global.mostrar_botoes = game::layout_keyboard;
    auto& hero = r.spawn(600);
    // Half of 1024 puts the hero in the middle column; below, the floor comes to lie 400 rows
    // under the top edge.
    w.view().x = hero.x - 512;
    w.view().y = hero_test::floor_y - 400;
    game::global.cena[0] = 1;
    r.frame();
    game::sc_cutscene_morte();
    r.frames(400);
    ASSERT_EQ(w.count(platform::kind<game::ob_botao_gameover_parent>()), 2);
    const std::filesystem::path out = test_support::picture_folder() / "game_over.png";
    EXPECT_TRUE(test_support::save_picture(*r.tw.renderer, "game_over.png")) << out;
    const platform::Color label = platform::make_color_rgb(68, 68, 68);  // the buttons' dark grey
    // Both labels share one centre line: 450 + 122 / 2 and 466 + 90 / 2 are both 511, the middle
    // of the 1024-wide picture.
    test_support::expect_texts_read(out.string(), {{"Return to camp", 450, 332, 122, 20, label},
                                                   {"Main Menu", 466, 391, 90, 20, label}});
}

}  // namespace
