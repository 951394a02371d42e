// The quick toast and the information-window base, in a booted headless game.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "assets/asset_manifest.hpp"
#include "core/globals.hpp"
#include "core/kind_lookup.hpp"
#include "menus/notice_dialog.hpp"
#include "menus/quick_toast.hpp"
#include "core/translation.hpp"
#include "core/ui_sound.hpp"
#include "tests/support/test_world.hpp"

namespace {

using game::ob_janela_aviso_rapido;

// Checks the quick toast and the information-window base by creating them directly and counting
// frames against their timed motion. A toast rises for 120 frames, keeps its place in the view and
// refuses a second toast while it lives, without touching the pause or the menu layer. The window
// base does change both, and opens and closes in the same steps as the notice dialog. The tests
// share a fixture that binds a sound file to each interface sound and clears the global stream and
// translation settings afterwards.
constexpr double view_x = 256, view_y = 64;

class QuickToast : public testing::Test {
protected:
    void SetUp() override {
        game::use_asset_manifest(tw.sprites, GAME_DATA_DIR "/assets/manifest.json");
        // The room is wide because one test moves the view 119 times by 37, from 256 to 4659.
        tw.memory_rooms["ro_toast_test"] = test_support::TestWorld::empty_room("ro_toast_test", 8192, 1024);
        tw.boot();
        ASSERT_TRUE(tw.enter("ro_toast_test"));
        std::filesystem::create_directories(dir);
        for (int n = 0; n < game::ui_sound_count; ++n) {
            const auto file = dir / ("snd_ui_" + std::to_string(n) + ".ogg");
            std::ofstream(file) << "ogg";
            game::ui_sound_streams()[static_cast<size_t>(n)] = tw.audio->stream_create(file.string());
        }
        w().view().x = view_x;
        w().view().y = view_y;
    }
    void TearDown() override {
        game::ui_sound_streams() = {};
        // The locale folder set by the translation test lies inside dir, so the setting must not
        // outlive that directory.
        game::translation_settings() = {};
        std::filesystem::remove_all(dir);
    }

    platform::World& w() { return *tw.world; }
    ob_janela_aviso_rapido* toast() { return w().first<ob_janela_aviso_rapido>(); }
    int toasts() { return w().count(platform::kind<ob_janela_aviso_rapido>()); }
    bool sounding(int n) { return tw.audio->is_playing(game::ui_sound_streams()[static_cast<size_t>(n)]); }

    test_support::TestWorld tw;
    std::filesystem::path dir = test_support::unique_temp_dir("quick_toast_test");
};

TEST_F(QuickToast, ShowsOneAtATimeAndDropsRequestsMeanwhile) {
    ASSERT_NE(game::janela_create_aviso_rapido("Mochila cheia."), nullptr);
    tw.frames(30);
    EXPECT_EQ(game::janela_create_aviso_rapido("Gold insuficiente."), nullptr);
    EXPECT_EQ(toasts(), 1);
    EXPECT_EQ(toast()->texto, "Mochila cheia.");
    // A refused request is dropped, not queued: at frame 30 + 90 = 120 no toast is left, and only
    // a new request shows one.
    tw.frames(90);  // the first toast's 120 frames are over
    EXPECT_EQ(toasts(), 0);
    ASSERT_NE(game::janela_create_aviso_rapido("Material insuficiente."), nullptr);
    EXPECT_EQ(toast()->texto, "Material insuficiente.");
}

TEST_F(QuickToast, RisesFromItsPlaceForItsLifetimeWithTheRefusalSound) {
    game::global.menu_layer = 0;
    game::global.pausa = 0;
    game::global.menu_tela = 1;
    ob_janela_aviso_rapido* t = game::janela_create_aviso_rapido("Mochila cheia.");
    EXPECT_EQ(t->depth, -9999);
    EXPECT_EQ(t->x, view_x);
    EXPECT_EQ(t->y, view_y + 200);
    EXPECT_TRUE(sounding(game::ui_sound_refuse));
    const platform::InstanceId id = t->id();
    // At frame 119 the toast has risen 0.3 * 119 = 35.7, from 264 to 228.3, and must still exist;
    // frame 120 removes it.
    for (int f = 1; f < 120; ++f) {
        tw.frames(1);
        SCOPED_TRACE(f);
        ASSERT_NE(w().find(id), nullptr);
        EXPECT_NEAR(t->vup, 0.3 * f, 1e-9);
        EXPECT_NEAR(t->y, view_y + 200 - 0.3 * f, 1e-9);
    }
    tw.frames(1);
    EXPECT_EQ(w().find(id), nullptr);
    // It leaves input, pause and the HUD alone.
    EXPECT_EQ(game::global.menu_layer, 0);
    EXPECT_EQ(game::global.pausa, 0);
    EXPECT_EQ(game::global.menu_tela, 1);
}

TEST_F(QuickToast, KeepsRunningWhilePausedOrUnderAWindow) {
    game::global.pausa = 1;
    game::global.menu_layer = 50;
    game::janela_create_aviso_rapido("Mochila cheia.");
    tw.frames(60);
    ASSERT_NE(toast(), nullptr);
    // Sixty frames at 0.3 make 18, the same pace as without a pause.
    EXPECT_NEAR(toast()->vup, 18, 1e-9);
    tw.frames(60);
    EXPECT_EQ(toasts(), 0);
}

TEST_F(QuickToast, StaysFixedOnScreenWhileTheViewMoves) {
    game::janela_create_aviso_rapido("Mochila cheia.");
    const platform::InstanceId id = toast()->id();
    for (int f = 1; f < 120; ++f) {
        w().view().x += 37;  // far past the culling margin every frame
        tw.frames(1);
        SCOPED_TRACE(f);
        ASSERT_NE(w().find(id), nullptr);
        EXPECT_EQ(toast()->x, w().view().x);
        // Only x moves with the view here, as its y is left alone; the toast's own rise must go on
        // unchanged.
        EXPECT_NEAR(toast()->y, view_y + 200 - 0.3 * f, 1e-9);
    }
    tw.frames(1);
    // The search includes suspended instances, so a toast that had merely been culled would not
    // pass for one that ended.
    EXPECT_EQ(w().find_including_suspended(id), nullptr);
}

TEST_F(QuickToast, LeavesTheNoticeButtonsToWork) {
    const platform::KindId ok = game::kind_named("ob_botao_aviso_confirma");
    game::ob_janela_aviso* n = game::janela_create_aviso("Aviso!", "", "", 1, ok, platform::no_kind, platform::no_kind);
    // Eight frames bring the notice to the point where its buttons exist, so botoes[0] can be
    // looked up below.
    tw.frames(8);
    game::janela_create_aviso_rapido("Mochila cheia.");
    EXPECT_EQ(game::global.menu_layer, 50);
    const platform::Instance* button = w().find(n->botoes[0]);
    ASSERT_NE(button, nullptr);
    platform::InputEvent touch{.type = platform::InputEvent::Type::touch_down, .point = 0,
                               .x = button->x + 20 - view_x, .y = button->y + 20 - view_y};
    w().input().push(touch);
    touch.type = platform::InputEvent::Type::touch_up;
    w().input().push(touch);
    tw.frames(6);  // the press, four frames to act, then the close
    EXPECT_EQ(n->fechar, 1);
}

TEST_F(QuickToast, ShowsSourceTextsTranslatedForTheLanguage) {
    std::ofstream(dir / "locale_en.csv") << "\"Mochila cheia.\",\"Backpack full.\"\n";
    game::translation_settings().locale_dir = dir.string();
    struct Case {
        double linguage;
        const char* request;
        const char* shown;
    };
    const Case cases[] = {
        {0, "Mochila cheia.", "Backpack full."},
        {1, "Mochila cheia.", "Mochila cheia."},
        {0, "Backpack full.", "Backpack full."},  // already chosen by language: not a source text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        game::global.linguage = c.linguage;
        // Run again for every case, after the language and the folder are set, so that the
        // translations match the language of that row.
        game::inittranslations();
        ob_janela_aviso_rapido* t = game::janela_create_aviso_rapido(c.request);
        ASSERT_NE(t, nullptr);
        // The request "Mochila cheia." appears as "Backpack full." under language 0 and unchanged
        // under 1. A text that is no key in the table passes through as it is.
        EXPECT_EQ(t->shown_text(), c.shown);
        // Only one toast may live at a time, so without this and the frame after it the next case
        // would get null.
        w().destroy(*t);
        tw.frames(1);
    }
}

// ---- Information-window base ----

TEST_F(QuickToast, InfoWindowPausesTakesLayerOneAndOpensAndClosesLikeTheNotice) {
    // Start from the opposite of what the window must set, so that each change is its own doing.
    game::global.pausa = 0;
    game::global.menu_tela = 1;
    game::global.menu_layer = 0;
    auto* win = w().create<game::ob_janela_info_parent>(view_x, view_y, "MENU");
    EXPECT_EQ(game::global.pausa, 1);
    EXPECT_EQ(game::global.menu_tela, 0);
    EXPECT_EQ(game::global.menu_layer, 1);
    EXPECT_TRUE(sounding(game::ui_sound_window));
    EXPECT_DOUBLE_EQ(win->image_yscale, 0.1);
    // Nine steps of 0.1 lead from 0.1 to 1; the three frames that follow must not take it further.
    tw.frames(9);
    EXPECT_EQ(win->image_yscale, 1);
    tw.frames(3);
    EXPECT_EQ(win->image_yscale, 1);

    // The sound again on timer 3, after the first has ended.
    tw.frames(30);
    ASSERT_FALSE(sounding(game::ui_sound_window));
    // The first sound has ended by now, so hearing it after two frames can only come from this
    // timer.
    win->set_timer(game::ob_janela_info_parent::timer_sound_again, 2);
    tw.frames(2);
    EXPECT_TRUE(sounding(game::ui_sound_window));

    // The id is taken while the window is alive, since win may not be used after the last closing
    // frame.
    const platform::InstanceId id = win->id();
    win->fechar = 1;
    tw.frames(1);
    EXPECT_NEAR(win->image_alpha, 0.8, 1e-9);
    EXPECT_NEAR(win->image_yscale, 0.8, 1e-9);
    // The opacity goes from 0.8 to about 0 in these four frames, and the window goes only when it
    // drops below 0.
    tw.frames(4);
    ASSERT_NE(w().find(id), nullptr);
    tw.frames(1);
    EXPECT_EQ(w().find(id), nullptr);
    // Restoring the pause and the layer is the derived window's work.
    EXPECT_EQ(game::global.pausa, 1);
    EXPECT_EQ(game::global.menu_layer, 1);
}

}  // namespace
