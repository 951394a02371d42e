// A talk and a companion comment as the player sees them, drawn with the software renderer into the build folder
// to look at: the balloon with its name, a typed line and the arrow, the portrait over the dimmed camp, and the
// comment balloon at the top.
#include <gtest/gtest.h>

#include <string>

#include "assets/pack_binding.hpp"
#include "core/globals.hpp"
#include "core/translation.hpp"
#include "platform/sdl/sdl_renderer.hpp"
#include "platform/sdl/sdl_system.hpp"
#include "story/companion_comment.hpp"
#include "story/dialogue_balloon.hpp"
#include "tests/support/picture_book.hpp"
#include "tests/support/test_world.hpp"

namespace {

struct Case {
    const char* file;
    double language;  // global.linguage
    const char* line;
};

TEST(DialoguePictures, ABalloonAndACommentOverTheCamp) {
    platform::sdl::SdlSystem sdl(platform::sdl::SdlSystem::Mode::headless);
    ASSERT_TRUE(sdl.ok()) << sdl.error();
    constexpr int width = 1024, height = 576;
    const Case cases[] = {
        {"dialogue_balloon.png", game::language_portuguese,
         "Bem-vindo ao acampamento! Aqui você encontra poções para a sua jornada, e eu guardo as melhores para "
         "quem volta vivo."},
        {"dialogue_balloon_japanese.png", 2, "キャンプへようこそ！旅に必要な薬はここで手に入りますよ。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        test_support::TestWorld tw({}, 1, platform::sdl::make_offscreen_renderer(width, height));
        game::use_builtin_pictures(tw.sprites, *tw.renderer);
        platform::World& w = *tw.world;
        ASSERT_TRUE(w.start("ro_stage_1_lobby"));
        game::global.linguage = c.language;
        game::inittranslations();
        tw.renderer->set_logical_size(width, height);
        w.view().x = 1200;
        w.view().y = 500;
        platform::Instance* speaker = w.create_depth(platform::kind<game::ob_render>(), 0, 0, 0);
        game::sc_balao_fala(*speaker, "Dadu", w.sprites().find("sp_npc_00_foto"), 1, c.line);
        game::sc_balao_comentario(game::text("Siga-me até o cristal!"));
        tw.frames(200);
        ASSERT_TRUE(w.exists<game::ob_balao_fala_enter>()) << "the line is typed out";
        EXPECT_TRUE(test_support::save_picture(*tw.renderer, c.file));
    }
}

}  // namespace
