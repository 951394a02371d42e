// The title screen once its backgrounds have faded in and its buttons stand, drawn by the software renderer into
// the build folder (title.png), with every text measured against what lies under it.
#include <gtest/gtest.h>

#include "assets/pack_binding.hpp"
#include "core/globals.hpp"
#include "core/translation.hpp"
#include "frontend/title.hpp"
#include "platform/sdl/sdl_renderer.hpp"
#include "platform/sdl/sdl_system.hpp"
#include "tests/support/picture_book.hpp"
#include "tests/support/test_world.hpp"
#include "tests/support/text_contrast.hpp"

namespace {

using game::global;

TEST(TitlePicture, ItsLabelsAndVersionRead) {
    platform::sdl::SdlSystem sdl(platform::sdl::SdlSystem::Mode::headless);
    ASSERT_TRUE(sdl.ok()) << sdl.error();
    constexpr int width = 1024, height = 576;
    test_support::ScopedWorkingDirectory wd("title_picture");
    test_support::TestWorld tw({}, 1, platform::sdl::make_offscreen_renderer(width, height));
    game::use_builtin_pictures(tw.sprites, *tw.renderer);
    tw.renderer->set_logical_size(width, height);
    tw.boot();
    platform::World& w = *tw.world;
    ASSERT_TRUE(tw.enter("ro_title"));
    global.linguage = 1;
    game::inittranslations();
    for (int f = 0; f < 600 && w.count(platform::kind<game::ob_title_botao_parent>()) < 4; ++f) tw.frames(1);
    ASSERT_EQ(w.count(platform::kind<game::ob_title_botao_parent>()), 4);
    global.mostrar_botoes = game::layout_keyboard;
    // The backgrounds and the concept picture at full strength (they fade in for up to 125 frames).
    tw.frames(200);
    ASSERT_TRUE(test_support::save_picture(*tw.renderer, "title.png"));

    // The labels stand 40 px right of and 8 px below each button's place; the first button is lit.
    const platform::Color label = platform::make_color_rgb(60, 60, 60), lit = platform::make_color_rgb(25, 25, 25);
    const platform::Color version = platform::make_color_rgb(200, 200, 200);
    test_support::expect_texts_read((test_support::picture_folder() / "title.png").string(),
                                    {{"Novo Jogo", 76, 318, 110, 24, lit},
                                     {"Carregar dados", 109, 371, 130, 24, label},
                                     {"Configurações", 153, 423, 120, 24, label},
                                     {"Sair do Jogo", 199, 476, 100, 24, label},
                                     {"Ver.1.0.42", 920, 10, 84, 16, version}});
}

}  // namespace
