// The title room as the player meets it: the logo's timeline, the data loading with and without a save, both
// button columns, the cursor and presses, new game and continue, the quit notice and the cloud load.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/globals.hpp"
#include "frontend/title.hpp"
#include "frontend/title_backdrop.hpp"
#include "frontend/title_data_loading.hpp"
#include "menus/notice_dialog.hpp"
#include "platform/services/cloud_slot.hpp"
#include "save/save_data.hpp"
#include "tests/support/test_world.hpp"

namespace {

using game::global;
using platform::InputEvent;
using platform::Key;
using test_support::ScopedWorkingDirectory;
using test_support::TestWorld;

// One start of the game into the title, in a folder of its own, with a cloud stand-in.
struct TitleRun {
    // Declared first because members are built in order: the cloud takes its folder from
    // working_directory(), which must already be this test's own.
    ScopedWorkingDirectory work{"title_test"};
    platform::LocalCloudSlot cloud;
    TestWorld tw;

    explicit TitleRun(bool signed_in, bool never_answer = false)
        : cloud(platform::working_directory(), signed_in, 30, never_answer) {
        // The slot is a bare pointer to this object's member, set before the boot so that the game
        // starts with it in place.
        platform::set_cloud_slot(&cloud);
        tw.boot();
    }
    // The destructor body runs before the members are destroyed, so the global pointer is cleared
    // while the cloud still exists.
    ~TitleRun() { platform::set_cloud_slot(nullptr); }

    // A save on disk with the given prologue flag and region; the globals go back to their start values.
    void write_save(double prologue_done, double region) {
        // The save takes its values from the globals. They are reset afterwards, so what the title
        // shows later has to come from the file. Call this before enter().
        global.cena[0] = prologue_done;
        global.map_stage = region;
        platform::Instance caller;
        ASSERT_TRUE(game::sc_save_data(caller));
        global.cena[0] = 0;
        global.map_stage = 1;
    }
    bool enter() { return tw.enter("ro_title"); }
    platform::World& w() { return *tw.world; }
    // Dereferences without a check, so it needs a title in the room: call it only after enter()
    // has succeeded.
    game::ob_title& title() { return *w().first<game::ob_title>(); }
    int buttons() { return w().count(platform::kind<game::ob_title_botao_parent>()); }
    // Frames until the condition holds (limit + 1 when it never does).
    template <class F>
    int frames_until(F done, int limit) {
        // The condition is tested after each frame, so at least one frame runs even if it already
        // holds. Callers compare the result with the same limit to tell a timeout.
        for (int f = 1; f <= limit; ++f) {
            tw.frames(1);
            if (done()) return f;
        }
        return limit + 1;
    }
    int frames_to_buttons(int limit = 400) {
        return frames_until([&] { return buttons() == 4; }, limit);
    }
    std::vector<std::string> column() {
        std::vector<std::pair<double, std::string>> found;
        w().for_each<game::ob_title_botao_parent>(
            [&](game::ob_title_botao_parent& b) { found.emplace_back(b.y, b.title); });
        // Pairs sort by y first, which gives the labels from top to bottom whatever order the
        // buttons were visited in.
        std::sort(found.begin(), found.end());
        std::vector<std::string> labels;
        for (auto& entry : found) labels.push_back(entry.second);
        return labels;
    }
    // Null when no button is lit, so tests check it before reading the title.
    game::ob_title_botao_parent* lit() {
        game::ob_title_botao_parent* found = nullptr;
        w().for_each<game::ob_title_botao_parent>([&](game::ob_title_botao_parent& b) {
            if (b.image_index == 1) found = &b;
        });
        return found;
    }
    // Press and release go into separate frames, so repeated calls count as separate presses. Each
    // call advances the game by two frames.
    void key(Key k) {
        w().input().push({.type = InputEvent::Type::key_down, .key = k});
        tw.frames(1);
        w().input().push({.type = InputEvent::Type::key_up, .key = k});
        tw.frames(1);
    }
};

const std::vector<std::string> column_without_save{"Novo Jogo", "Carregar dados", "Configurações", "Sair do Jogo"};

TEST(Title, TheColumnFollowsTheSaveAndComesWhenTheLoadingEnds) {
    struct Case {
        const char* what;
        bool save, signed_in;
        // Equal bounds pin the exact frame. Signed out, 261 leaves 220 frames before the last 41;
        // signed in, 131 + 41 = 172, and with a save 131 + 141 = 272.
        int least, most;  // frames from the room's entry to the buttons
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        {"no save, signed out: the sign-in wait, then 41 frames", false, false, 261, 261, column_without_save},
        {"no save, signed in: 131 + 41", false, true, 172, 172, column_without_save},
        {"a save, signed in: 131 + 141", true, true, 272, 272,
         {"Continuar aventura", "Configurações", "Transferir dados", "Sair do Jogo"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TitleRun run(c.signed_in);
        // Written between the construction, which enters the folder, and enter(), after which the
        // title looks for a save.
        if (c.save) run.write_save(1, 1);
        ASSERT_TRUE(run.enter());
        const int f = run.frames_to_buttons();
        EXPECT_GE(f, c.least);
        EXPECT_LE(f, c.most);
        EXPECT_EQ(run.column(), c.labels);
        // By the time the buttons stand, the logo has to be at full size and opacity and the
        // loading object gone.
        EXPECT_EQ(run.title().image_xscale, 1);
        EXPECT_DOUBLE_EQ(run.title().image_alpha, 1);
        EXPECT_EQ(run.w().count(platform::kind<game::ob_title_carregando_dados>()), 0);
    }
}

// The concept picture stands between the backgrounds at (526, 14): whole in the view, not a band to its edge.
TEST(Title, TheConceptPictureStandsWholeInTheView) {
    TitleRun run(false);
    ASSERT_TRUE(run.enter());
    ASSERT_LE(run.frames_until([&] { return run.w().exists<game::ob_title_concept>(); }, 200), 200);
    const auto& picture = *run.w().first<game::ob_title_concept>();
    EXPECT_EQ(picture.x, 526);
    EXPECT_EQ(picture.y, 14);
    const platform::SpriteInfo& s = run.w().sprites().info(picture.sprite_index);
    // The position marks the sprite's origin, so the origin is subtracted to get the top left
    // corner. Adding the width and height then gives the far edges to hold against the 1024 x 576
    // view.
    const double left = picture.x - s.origin_x, top = picture.y - s.origin_y;
    EXPECT_GE(left, 0);
    EXPECT_GE(top, 0);
    EXPECT_LE(left + s.width, 1024);
    EXPECT_LE(top + s.height, 576);
}

TEST(Title, ALeftoverCloudCopyIsDeletedBeforeAnythingIsRead) {
    TitleRun run(true);
    // The content is deliberately no valid save: the column without a save shows that the leftover
    // did not count as one.
    ASSERT_TRUE(platform::working_directory().write_atomic(game::cloud_copy_file, "not a save"));
    ASSERT_TRUE(run.enter());
    ASSERT_LE(run.frames_to_buttons(), 400);
    EXPECT_FALSE(platform::working_directory().exists(game::cloud_copy_file));
    EXPECT_EQ(run.column(), column_without_save);
}

TEST(Title, TheKeyboardCursorStopsAtBothEndsAndConfirmStartsANewGame) {
    TitleRun run(true);
    ASSERT_TRUE(run.enter());
    ASSERT_LE(run.frames_to_buttons(), 400);
    global.mostrar_botoes = game::layout_keyboard;
    // The layout is set from outside, so one frame has to pass before a button is lit for it.
    run.tw.frames(1);
    ASSERT_NE(run.lit(), nullptr);
    EXPECT_EQ(run.lit()->title, "Novo Jogo");
    run.key(Key::up);
    EXPECT_EQ(run.title().cursor_posy, 0);
    // Five presses against four buttons: the cursor goes 0, 1, 2, 3 and the last two leave it at
    // 3. A cursor that wrapped round would end at 1.
    for (int i = 0; i < 5; ++i) run.key(Key::down);
    EXPECT_EQ(run.title().cursor_posy, 3);
    EXPECT_EQ(run.lit()->title, "Sair do Jogo");
    for (int i = 0; i < 3; ++i) run.key(Key::up);
    EXPECT_EQ(run.lit()->title, "Novo Jogo");

    run.key(Key::c);
    EXPECT_EQ(global.menu_layer, 2) << "a press holds the other buttons";
    // key() has already run two frames, so the new game's layer and rooms are checked six frames
    // after the press.
    run.tw.frames(4);
    EXPECT_EQ(global.menu_layer, 5);
    EXPECT_EQ(global.prox_load_room, "ro_load_stage_1");
    EXPECT_EQ(global.load_room_end, "ro_stage_1_boss");
}

TEST(Title, ContinueGoesToTheCampOfTheSavedRegion) {
    for (double region : {1.0, 2.0}) {
        SCOPED_TRACE(region);
        TitleRun run(true);
        // write_save puts map_stage back to 1, so the region 2 rooms can only be reached if the
        // title loads the region from the file.
        run.write_save(1, region);
        ASSERT_TRUE(run.enter());
        ASSERT_LE(run.frames_to_buttons(), 400);
        global.mostrar_botoes = game::layout_keyboard;
        run.tw.frames(1);
        run.key(Key::c);
        run.tw.frames(4);
        // After the same six frames a new game stands at layer 5, while continuing stays at 2.
        EXPECT_EQ(global.menu_layer, 2);
        EXPECT_EQ(global.load_room_end, region == 2 ? "ro_stage_2_lobby" : "ro_stage_1_lobby");
        EXPECT_EQ(global.prox_load_room, region == 2 ? "ro_load_stage_2_lobby" : "ro_load_stage_1_lobby");
    }
}

TEST(Title, TheBackKeyOpensTheQuitNoticeAndTouchTakesNoConfirm) {
    TitleRun run(true);
    ASSERT_TRUE(run.enter());
    ASSERT_LE(run.frames_to_buttons(), 400);
    global.mostrar_botoes = game::layout_touch;
    // The same key starts a new game in the keyboard layout. Here eight frames pass and the layer
    // has to stay at 1.
    run.key(Key::c);
    run.tw.frames(6);
    EXPECT_EQ(global.menu_layer, 1) << "the touch layout highlights nothing for a confirm to act on";
    run.key(Key::backspace);
    run.tw.frames(4);
    EXPECT_TRUE(run.w().exists<game::ob_janela_aviso>());
    EXPECT_EQ(global.menu_layer, 50);
}

TEST(Title, TheCloudLoadEndsInTheSecondColumnWhateverTheCloudAnswers) {
    struct Case {
        const char* what;
        bool signed_in, never_answer, cloud_save;
        std::string first_label;
    };
    // Signed out stands for the failed answer; the silent cloud is signed in, so that the request
    // is made and left open.
    const Case cases[] = {
        {"a cloud save whose prologue is done", true, false, true, "Continuar aventura"},
        {"a failed answer", false, false, false, "Novo Jogo"},
        {"a cloud that never answers", true, true, false, "Novo Jogo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TitleRun run(c.signed_in, c.never_answer);
        if (c.cloud_save) {
            // What another device uploaded: a save with the prologue done, then no local save here.
            run.write_save(1, 1);
            auto bytes = platform::working_directory().read_text(game::save_file, 1 << 20);
            ASSERT_TRUE(bytes);
            // The cloud was built on this same folder, so its content is planted as a file there.
            // Removing the local save afterwards makes the title open with the column without a
            // save.
            ASSERT_TRUE(platform::working_directory().write_atomic("cloud_slot.dat", *bytes));
            ASSERT_TRUE(platform::working_directory().remove(game::save_file));
        }
        ASSERT_TRUE(run.enter());
        ASSERT_LE(run.frames_to_buttons(), 400);
        ASSERT_EQ(run.column(), column_without_save);
        game::ob_title_botao_parent* load = nullptr;
        run.w().for_each<game::ob_title_botao_parent>([&](game::ob_title_botao_parent& b) {
            if (b.title == "Carregar dados") load = &b;
        });
        ASSERT_NE(load, nullptr);
        // Calls the press handler directly, so neither the pointer position nor the button layout
        // matters.
        load->on_left_pressed();
        run.tw.frames(5);
        ASSERT_TRUE(run.w().exists<game::ob_title_load_game>());
        EXPECT_EQ(global.menu_layer, 2);
        // The load object has to go away by itself even when no answer comes; if it stayed, the
        // result would be 1001 and the next check would fail.
        const int f = run.frames_until([&] { return !run.w().exists<game::ob_title_load_game>(); }, 1000);
        EXPECT_LE(f, 1000);
        run.tw.frames(2);
        EXPECT_EQ(global.menu_layer, 1);
        ASSERT_EQ(run.buttons(), 4);
        EXPECT_EQ(run.column()[0], c.first_label);
        // The first column has "Configurações" in this place, so this label proves that the second
        // column came up even where both begin with "Novo Jogo".
        EXPECT_EQ(run.column()[2], "Transferir dados");
    }
}

}  // namespace
