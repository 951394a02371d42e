// The credits by frame: black, the pieces at frame 30, the rising names, the background's fades, the end at 2900,
// the close button and what the credits leave behind (the options' layer, silence).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/globals.hpp"
#include "frontend/credits.hpp"
#include "tests/support/test_world.hpp"

namespace {

using game::global;
using game::ob_janela_credito;
using game::ob_janela_credito_botao_fechar;
using game::ob_janela_credito_fundo;
using game::ob_janela_credito_nomes;
using platform::InputEvent;
using platform::Key;

// Steps a headless world through the credits' timeline and checks what stands on the screen and
// what plays at chosen frames. SetUp() prepares the room, the moved view and two sound files, and
// ends with open(), so a test begins at frame 0 with the credits already made. From there
// to_frame() and key() move time and keep the frame counter level with the world; a test that
// stepped the world by itself would shift the later numbers. The view's corner is away from 0,0,
// so a piece placed in room coordinates instead of view coordinates shows up as a wrong position.
constexpr double view_x = 300, view_y = 100;

class Credits : public testing::Test {
public:
    void SetUp() override {
        tw.memory_rooms["ro_credits_test"] = test_support::TestWorld::empty_room("ro_credits_test");
        tw.boot();
        global.game_versao = "PC";  // where the X key is cancel
        ASSERT_TRUE(tw.enter("ro_credits_test"));
        w().view().x = view_x;
        w().view().y = view_y;
        std::filesystem::create_directories(sound_dir);
        // The files hold three letters and no audio, which is enough because the tests only ask
        // whether a sound is playing. Each temporary stream closes at the end of its statement, so
        // the file is complete before stream_create() gets its path.
        for (const char* name : {"bgm_credits.ogg", "bgm_title.ogg"}) std::ofstream(sound_dir / name) << "ogg";
        global.bgm_credits = tw.audio->stream_create((sound_dir / "bgm_credits.ogg").string());
        title_music = tw.audio->stream_create((sound_dir / "bgm_title.ogg").string());
        // Comes last: open() plays title_music, which is still no_sound until the line above.
        open();
    }
    // The title's music playing and the options screen's layer, then the credits.
    void open() {
        tw.audio->play(static_cast<platform::EmitterId>(global.bgm), title_music, true);
        global.menu_layer = 2;
        ob_janela_credito* c = w().create<ob_janela_credito>(0, 0, "MENU_3");
        // A fatal check leaves only open() itself, but that is enough to keep c->depth from being
        // read through null.
        ASSERT_NE(c, nullptr);
        controller_depth = c->depth;
        // The count restarts with each creation, so the test that opens the credits several times
        // can use the same frame numbers for each opening.
        frame = 0;
    }
    void TearDown() override { std::filesystem::remove_all(sound_dir); }

    platform::World& w() { return *tw.world; }
    // Steps to the given frame of the credits (0 is the creation).
    void to_frame(int f) {
        // Moves forward only: f must not be below the current frame. From frame 29, to_frame(30)
        // runs one frame; asking for the current frame runs none.
        tw.frames(f - frame);
        frame = f;
    }
    // Press and release go in before the same step, so a call costs exactly one frame and leaves
    // the key up for the next call.
    void key(Key k) {
        w().input().push({.type = InputEvent::Type::key_down, .key = k});
        w().input().push({.type = InputEvent::Type::key_up, .key = k});
        to_frame(frame + 1);
    }
    // Asks for the controller and its three pieces, since a piece left on the screen would outlive
    // a check of the controller alone.
    bool gone() {
        return !w().exists<ob_janela_credito>() && !w().exists<ob_janela_credito_fundo>() &&
               !w().exists<ob_janela_credito_nomes>() && !w().exists<ob_janela_credito_botao_fechar>();
    }

    test_support::TestWorld tw;
    std::filesystem::path sound_dir = test_support::unique_temp_dir("credits_test_sounds");
    platform::SoundId title_music = platform::no_sound;
    double controller_depth = 0;
    int frame = 0;
};

// No frame is stepped here: the layer going from 2 to 3 and the change of music belong to the
// creation itself.
TEST_F(Credits, OpenWithTheirMusicAloneAndTheirLayer) {
    EXPECT_EQ(global.menu_layer, 3);
    EXPECT_FALSE(tw.audio->is_playing(title_music));
    EXPECT_TRUE(tw.audio->is_playing(global.bgm_credits));
}

TEST_F(Credits, ThePiecesComeAtFrameThirtyInFrontOfTheBlack) {
    // Leaves room for two presses of one frame each: they bring the count to 28 and 29, so the
    // names are looked for on the last frame before they are due.
    to_frame(27);
    key(Key::x);  // nothing to close them with yet
    key(Key::backspace);
    EXPECT_FALSE(w().exists<ob_janela_credito_nomes>());
    to_frame(30);
    EXPECT_TRUE(w().exists<ob_janela_credito>());
    // depth_in_front is taken off the controller's depth, the smaller depth being nearer to the
    // player: the background lies 1 in front of the black, the names and the button 2.
    struct Piece {
        const char* what;
        const platform::Instance* it;
        double x, y, depth_in_front;
    };
    const Piece pieces[] = {
        {"background", w().first<ob_janela_credito_fundo>(), view_x, view_y, 1},
        {"names", w().first<ob_janela_credito_nomes>(), view_x + 244, view_y + 576, 2},
        {"close button", w().first<ob_janela_credito_botao_fechar>(), view_x + 970, view_y + 10, 2},
    };
    for (const Piece& p : pieces) {
        SCOPED_TRACE(p.what);
        ASSERT_NE(p.it, nullptr);
        EXPECT_EQ(p.it->x, p.x);
        // The names may already have risen one step of 0.67 in the frame that made them, so a y
        // from 675.33 to 676 passes; the 1e-9 covers rounding.
        EXPECT_NEAR(p.it->y, p.y, 0.67 + 1e-9);
        EXPECT_EQ(p.it->depth, controller_depth - p.depth_in_front);
        EXPECT_EQ(p.it->image_speed, 0);
    }
    // The close button at the top right stands whole in the view, its top 10 px below the view's.
    platform::Rect close;
    ASSERT_TRUE(w().bbox(*w().first<ob_janela_credito_botao_fechar>(), close));
    EXPECT_EQ(close.y1, view_y + 10);
    EXPECT_GE(close.x1, view_x);
    EXPECT_LE(close.x2, view_x + 1024);
    EXPECT_LE(close.y2, view_y + 576);
}

TEST_F(Credits, TheNamesRiseAndTheBackgroundFadesInThenOut) {
    to_frame(30);
    // Measured at frame 30 rather than taken as 676, so a first step already made does not disturb
    // the distances below.
    const double names_start = w().first<ob_janela_credito_nomes>()->y;
    const auto& fundo = *w().first<ob_janela_credito_fundo>();
    struct Mark {
        int frame;
        double least_alpha, most_alpha;
    };
    // In 0.001 steps from frame 30 to opaque near 1030, held, then down by 0.0015 from frame 2030 below zero.
    const Mark marks[] = {{31, 0.0005, 0.0025}, {530, 0.499, 0.502}, {1025, 0.99, 0.999}, {1032, 1, 1},
                          {2029, 1, 1},         {2100, 0.89, 0.9},   {2700, -0.01, 0.002}, {2890, -0.3, -0.27}};
    for (const Mark& m : marks) {
        SCOPED_TRACE(m.frame);
        to_frame(m.frame);
        EXPECT_GE(fundo.image_alpha, m.least_alpha);
        EXPECT_LE(fundo.image_alpha, m.most_alpha);
        EXPECT_NEAR(w().first<ob_janela_credito_nomes>()->y, names_start - 0.67 * (m.frame - 30), 1e-6)
            << "the names rise whatever has passed";
    }
    EXPECT_EQ(fundo.apagar, 1);
}

TEST_F(Credits, EndByTimeAtFrame2900InSilence) {
    to_frame(2899);
    EXPECT_TRUE(w().exists<ob_janela_credito>());
    EXPECT_EQ(global.menu_layer, 3);
    to_frame(2900);
    EXPECT_TRUE(gone());
    EXPECT_EQ(global.menu_layer, 2);
    EXPECT_FALSE(tw.audio->is_playing(global.bgm_credits));
    EXPECT_FALSE(tw.audio->is_playing(title_music)) << "the title's music does not come back";
}

TEST_F(Credits, TheCloseButtonEndsThemFourFramesAfterItsFirstPress) {
    // press is a plain function pointer, which only a lambda without captures converts to; that is
    // why the fixture comes in as a parameter.
    struct Case {
        const char* what;
        void (*press)(Credits&);
        bool twice;
    };
    const auto click = [](Credits& t) {
        const platform::Instance& b = *t.w().first<ob_janela_credito_botao_fechar>();
        // Touch points count from the view's corner, so the view is taken off: a button at
        // 1270,110 is touched at 970,10.
        InputEvent down{.type = InputEvent::Type::touch_down, .point = 0, .x = b.x - view_x, .y = b.y - view_y};
        t.w().input().push(down);
        down.type = InputEvent::Type::touch_up;
        t.w().input().push(down);
        t.to_frame(t.frame + 1);
    };
    const Case cases[] = {
        {"cancel (X key)", [](Credits& t) { t.key(Key::x); }, false},
        {"the back key", [](Credits& t) { t.key(Key::backspace); }, false},
        {"a tap", click, false},
        {"cancel twice within the wait", [](Credits& t) { t.key(Key::x); }, true},
    };
    // SetUp() has already opened the credits once. At frame 0 only the controller exists, so
    // removing it clears the way for the loop's own open().
    w().destroy_all(platform::kind<ob_janela_credito>());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open();
        // Well past frame 30, so the close button is there to be pressed.
        to_frame(100);
        global.menu_layer = 50;  // whatever the layer
        c.press(*this);
        // Read after the press has used its frame: 101 here. The credits must stand at 104 and be
        // gone at 105. The second press of the last case runs in frame 104, and the end still
        // comes at 105, so it does not restart the wait.
        const int pressed = frame;
        if (c.twice) {
            to_frame(pressed + 2);
            c.press(*this);
        }
        to_frame(pressed + 3);
        EXPECT_TRUE(w().exists<ob_janela_credito>()) << "not before the fourth frame";
        to_frame(pressed + 4);
        EXPECT_TRUE(gone());
        EXPECT_EQ(global.menu_layer, 2);
        EXPECT_FALSE(tw.audio->is_playing(global.bgm_credits));
    }
}

}  // namespace
