// The companion's comment balloon: its text for 250 frames then a 17-frame fade, at once when a scene is on, and
// a second comment's text in every balloon still showing.
#include <gtest/gtest.h>

#include "core/globals.hpp"
#include "platform/runtime/world.hpp"
#include "play/startup.hpp"
#include "story/companion_comment.hpp"
#include "story/cutscene_kit.hpp"
#include "tests/support/test_world.hpp"

namespace {

using game::global;
using game::ob_balao_comentario;

struct Comment : testing::Test {
    test_support::TestWorld tw;

    void SetUp() override {
        tw.memory_rooms["ro_comment_test"] = test_support::TestWorld::empty_room("ro_comment_test");
        tw.world->start("ro_comment_test");
        game::run_startup_pass(*tw.world, 1);
    }
    int count() { return tw.world->count(platform::kind<ob_balao_comentario>()); }
    // Frames until no balloon is left (at most `limit`).
    int frames_to_gone(int limit = 600) {
        for (int n = 1; n <= limit; ++n) {
            tw.frames(1);
            if (count() == 0) return n;
        }
        return -1;
    }
};

TEST_F(Comment, ShowsItsTextFor250FramesAndIsGone17FramesLater) {
    game::sc_balao_comentario("Siga-me!");
    const ob_balao_comentario* b = tw.world->first<ob_balao_comentario>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->_text, "Siga-me!");
    tw.frames(249);
    EXPECT_EQ(b->draw_texto, 1);
    EXPECT_EQ(b->image_alpha, 1);
    EXPECT_LE(b->alpha, 0) << "the white flash is long gone";
    tw.frames(1);
    EXPECT_EQ(b->draw_texto, 0) << "the text goes when the fade begins";
    EXPECT_EQ(frames_to_gone(), 16) << "17 frames of fading, the timer's own the first";
}

// The balloon looks at the mode only when drawn: one raised in the same step as a scene's end shows in full.
TEST_F(Comment, AScenesStartFadesItAtOnceWithItsTextKept) {
    struct Case {
        const char* what;
        bool mode_on;
        int frames_to_gone;
    };
    const Case cases[] = {
        {"raised while a scene is on", true, 17},
        {"raised in the step a scene ends", false, 250 + 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game::sc_cutscene_start();
        game::sc_balao_comentario("Volte ao capitão.");
        if (!c.mode_on) game::sc_cutscene_end();
        const ob_balao_comentario* b = tw.world->first<ob_balao_comentario>();
        tw.frames(10);
        if (c.mode_on) {
            EXPECT_EQ(b->draw_texto, 1) << "the text stays while it fades for the scene";
        }
        EXPECT_EQ(10 + frames_to_gone(), c.frames_to_gone);
        game::sc_cutscene_end();
    }
}

TEST_F(Comment, ASecondCommentTakesOverTheTextOfTheFirst) {
    game::sc_balao_comentario("Primeiro.");
    tw.frames(100);
    game::sc_balao_comentario("Segundo.");
    tw.world->for_each<ob_balao_comentario>([](ob_balao_comentario& b) { EXPECT_EQ(b._text, "Segundo."); });
    EXPECT_EQ(count(), 2);
    tw.frames(150 + 17);
    EXPECT_EQ(count(), 1) << "the first fades after its own 250 frames";
    tw.frames(100);
    EXPECT_EQ(count(), 0);
}

}  // namespace
