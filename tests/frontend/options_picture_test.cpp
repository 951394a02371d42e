// The options screen as the player sees it, drawn by the software renderer into the build folder to look at:
// over the title (options_title.png) and over the bag in play (options_play.png), the music row highlighted.
#include <gtest/gtest.h>

#include <filesystem>

#include "assets/pack_binding.hpp"
#include "bag/menubag.hpp"
#include "core/globals.hpp"
#include "core/translation.hpp"
#include "frontend/options_rows.hpp"
#include "frontend/options_screen.hpp"
#include "frontend/title.hpp"
#include "menus/menu_layers.hpp"
#include "platform/sdl/sdl_renderer.hpp"
#include "platform/sdl/sdl_system.hpp"
#include "tests/support/test_world.hpp"
#include "tests/support/text_contrast.hpp"
#include "tests/support/picture_book.hpp"

namespace {

using game::global;

// Draws the options screen twice, over the title and over the bag, saves each picture, then reads
// the saved file back to check texts and contrast. Each look gets its own world with an offscreen
// renderer, while the SDL system stands outside the loop and outlives both. The background is
// brought up first. Build, layout, language and layer are set after that and before the screen is
// created, so that it is built from them.
struct Look {
    const char* file;
    bool title;
};

TEST(OptionsPicture, OverTheTitleAndOverTheBag) {
    platform::sdl::SdlSystem sdl(platform::sdl::SdlSystem::Mode::headless);
    ASSERT_TRUE(sdl.ok()) << sdl.error();
    constexpr int width = 1024, height = 576;
    for (const Look look : {Look{"options_title.png", true}, Look{"options_play.png", false}}) {
        SCOPED_TRACE(look.file);
        test_support::ScopedWorkingDirectory wd("options_picture");
        // The offscreen size equals the logical size set below, so the positions checked at the
        // end are pixels of the saved picture.
        test_support::TestWorld tw({}, 1, platform::sdl::make_offscreen_renderer(width, height));
        game::use_builtin_pictures(tw.sprites, *tw.renderer);
        tw.renderer->set_logical_size(width, height);
        tw.memory_rooms["ro_options_picture"] =
            test_support::TestWorld::empty_room("ro_options_picture", width, height);
        tw.boot();
        platform::World& w = *tw.world;
        if (look.title) {
            ASSERT_TRUE(tw.enter("ro_title"));
            // Waits for the title's four buttons, with a limit of 400 frames so that a title which
            // does not build them cannot hang the test.
            for (int f = 0; f < 400 && w.count(platform::kind<game::ob_title_botao_parent>()) < 4; ++f) tw.frames(1);
        } else {
            ASSERT_TRUE(tw.enter("ro_options_picture"));
            global.menu_layer = game::menu_layer::top;
            w.create<game::ob_menubag>(w.view().x, w.view().y, "MENU");
            tw.frames(10);
        }
        global.game_versao = "PC";
        global.mostrar_botoes = game::layout_keyboard;
        global.linguage = 1;
        // The texts have to be reloaded after linguage changes. The check below expects the
        // Portuguese ones.
        game::inittranslations();
        global.menu_layer = 2;
        w.create<game::ob_menu_options_control>(w.view().x, w.view().y, "MENU_2");
        tw.frames(game::ob_menu_options_control::build_frames + 2);
        // Both looks have music, sound, linguage, layout, resolucao and filtro. The title adds
        // conta and creditos, 6 + 2 = 8; play adds save, title and quit, 6 + 3 = 9.
        ASSERT_EQ(w.count(platform::kind<game::ob_menu_options_botoes_parent>()), look.title ? 8 : 9);
        const std::filesystem::path out = test_support::picture_folder() / look.file;
        EXPECT_TRUE(test_support::save_picture(*tw.renderer, look.file)) << out;
        const platform::Color white = platform::c_white, hint = platform::make_color_rgb(230, 230, 230);
        // Idioma is two rows below Volume Música, and rows are 50 px apart: 82 + 100 = 182.
        test_support::expect_texts_read(out.string(), {{"Configurações", 216, 42, 185, 30, white, true},
                                                       {"Volume Música", 262, 82, 118, 20, white},
                                                       {"Idioma", 262, 182, 56, 20, white},
                                                       {"Selecionar", 596, 521, 70, 18, hint}});
        // The lit row stands out from the others by its ring, as a control's edge must (3:1).
        EXPECT_GE(test_support::contrast_at(out.string(), {233, 90}, {233, 140}), 3.0);
    }
}

}  // namespace
