// The earlier options screen: its seven rows by room on both builds, the highlight's range, the growth in both
// directions with the rows after 4 frames, and the close that writes four settings and shrinks away.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/globals.hpp"
#include "frontend/options_older_screen.hpp"
#include "frontend/options_rows.hpp"
#include "frontend/settings_file.hpp"
#include "platform/io/ini.hpp"
#include "tests/support/test_world.hpp"

namespace {

using game::global;
using game::ob_menu_options_control_old;
using platform::InputEvent;
using platform::Key;

// Opens ob_menu_options_control_old in empty rooms, steps it frame by frame with key events, and
// checks its rows, highlight, scale and the settings file. SetUp boots the world first and then
// removes the settings file, so a test that needs one creates it through read_or_create_settings.
// open sets the layout and the layer before it creates the screen, and the tests then run four
// frames before they look for rows. The build, the settings and the layer live in global, which
// the screen and the tests share, so a test that changes the build puts it back.
class OlderOptions : public testing::Test {
public:
    void SetUp() override {
        for (const char* room : {"ro_title", "ro_stage_test"})
            tw.memory_rooms[room] = test_support::TestWorld::empty_room(room);
        tw.boot();
        global.game_versao = "PC";  // where the X key is cancel
        (void)platform::working_directory().remove(game::settings_file);  // the start-up's
    }
    platform::World& w() { return *tw.world; }
    // The layout has to be set before the create: the touch test reads cursor_posy with no frame
    // in between and expects -1. The result is null when the room cannot be entered.
    ob_menu_options_control_old* open(const char* room, double layout = game::layout_keyboard) {
        if (!tw.enter(room)) return nullptr;
        global.mostrar_botoes = layout;
        global.menu_layer = 2;  // as the openers of the options screen set it
        return w().create<ob_menu_options_control_old>(0, 0, "MENU_2");
    }
    // The rows' kinds top to bottom.
    std::vector<platform::KindId> rows() {
        // Pairs sort by y first, so the list follows the positions on screen and not the order in
        // which the rows were created.
        std::vector<std::pair<double, platform::KindId>> found;
        w().for_each<game::ob_menu_options_botoes_parent>(
            [&](game::ob_menu_options_botoes_parent& r) { found.emplace_back(r.y, r.kind()); });
        std::sort(found.begin(), found.end());
        std::vector<platform::KindId> kinds;
        for (const auto& f : found) kinds.push_back(f.second);
        return kinds;
    }
    // A press and, a frame later, its release: the next press of the same key counts again.
    void key(Key k) {
        // One call costs two frames, which the frame counts in the closing test include.
        w().input().push({.type = InputEvent::Type::key_down, .key = k});
        tw.frames(1);
        w().input().push({.type = InputEvent::Type::key_up, .key = k});
        tw.frames(1);
    }

    // Declared before tw, so the folder is set up before the world and outlives it.
    test_support::ScopedWorkingDirectory dir{"older_options_test"};
    test_support::TestWorld tw;
};

using platform::kind;
// The first four rows are the same as in other_list. The title then has google, conta and
// creditos, where other rooms have save, title and quit.
const std::vector<platform::KindId> title_list() {
    return {kind<game::ob_menu_options_botao_music>(),  kind<game::ob_menu_options_botao_sound>(),
            kind<game::ob_menu_options_botao_linguage>(), kind<game::ob_menu_options_botao_layout>(),
            kind<game::ob_menu_options_botao_google>(), kind<game::ob_menu_options_botao_conta>(),
            kind<game::ob_menu_options_botao_creditos>()};
}
const std::vector<platform::KindId> other_list() {
    return {kind<game::ob_menu_options_botao_music>(),  kind<game::ob_menu_options_botao_sound>(),
            kind<game::ob_menu_options_botao_linguage>(), kind<game::ob_menu_options_botao_layout>(),
            kind<game::ob_menu_options_botao_save>(),   kind<game::ob_menu_options_botao_title>(),
            kind<game::ob_menu_options_botao_quit>()};
}

TEST_F(OlderOptions, SevenRowsByRoomOnEveryBuild) {
    struct Case {
        const char* build;
        const char* room;
        bool title;
    };
    const Case cases[] = {{"PC", "ro_title", true},
                          {"PC", "ro_stage_test", false},
                          {"Android", "ro_title", true},
                          {"Android", "ro_stage_test", false}};
    // Consecutive cases use different rooms, and entering the next room clears the last screen's
    // rows. If they stayed, rows() would return more than seven kinds.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.build) + " " + c.room);
        global.game_versao = c.build;
        ASSERT_NE(open(c.room), nullptr);
        tw.frames(4);
        EXPECT_EQ(rows(), c.title ? title_list() : other_list());
    }
    global.game_versao = "PC";
}

TEST_F(OlderOptions, TheHighlightRunsFromTheFirstToTheSeventhRowWithoutWrapping) {
    ob_menu_options_control_old* screen = open("ro_title");
    tw.frames(4);
    EXPECT_EQ(screen->cursor_posy, 0);
    key(Key::up);
    EXPECT_EQ(screen->cursor_posy, 0);
    // Six presses reach the seventh row, index 6. The other three would show a wrap or an index
    // past the end.
    for (int i = 0; i < 9; ++i) key(Key::down);
    EXPECT_EQ(screen->cursor_posy, 6);
    const auto* lit = w().first<game::ob_menu_options_botao_creditos>();
    ASSERT_NE(lit, nullptr);
    // image_index is 1 on the lit row and 0 on the others, so the first row must have gone dark
    // again.
    EXPECT_EQ(lit->image_index, 1);
    EXPECT_EQ(w().first<game::ob_menu_options_botao_music>()->image_index, 0);

    // The pointer must not be used after this, hence the new value from open in the next
    // statement.
    w().destroy(*screen);
    screen = open("ro_title", game::layout_touch);
    EXPECT_EQ(screen->cursor_posy, -1) << "the touch layout highlights nothing at first";
}

TEST_F(OlderOptions, GrowsInBothDirectionsAndBuildsAfterFourFrames) {
    ob_menu_options_control_old* screen = open("ro_title");
    // The sizes are read before the frame is run: 0.1 is the scale straight after creation. At
    // index 4, after four frames, the rows are built while the window is still at 0.8; full size
    // comes one frame later.
    const double sizes[] = {0.1, 0.2, 0.4, 0.6, 0.8, 1.0, 1.0};
    for (int f = 0; f < 7; ++f) {
        SCOPED_TRACE(f);
        EXPECT_NEAR(screen->image_xscale, sizes[f], 1e-9);
        EXPECT_NEAR(screen->image_yscale, sizes[f], 1e-9);
        EXPECT_EQ(screen->texto, f >= 4 ? 1 : 0);
        EXPECT_EQ(rows().empty(), f < 4);
        EXPECT_EQ(w().exists<game::ob_menu_options_botao_fechar>(), f >= 4);
        EXPECT_EQ(w().count(kind<game::ob_menu_options_gear>()), f >= 4 ? 2 : 0);
        tw.frames(1);
    }
}

TEST_F(OlderOptions, ClosingWritesFourSettingsThenShrinksAwayGivingTheTitleItsLayer) {
    struct Case {
        const char* what;
        bool settings_file;
    };
    for (const Case c : {Case{"with the settings file", true}, Case{"without it", false}}) {
        SCOPED_TRACE(c.what);
        const platform::FileFolder& work = platform::working_directory();
        (void)work.remove(game::settings_file);
        if (c.settings_file) {
            // The screen does not create the file itself, so the pass that expects written keys
            // has to make it first.
            ASSERT_EQ(game::read_or_create_settings(work), game::SettingsStart::created);
        }
        ob_menu_options_control_old* screen = open("ro_stage_test");
        tw.frames(4);
        // Six values are changed, but the file is expected to take four: linguage, bgm_volume,
        // sfx_volume and mostrar_botoes. Setting resolucao to 2 and filtro to 0 shows that this
        // screen leaves those two keys at 4 and 1.
        global.linguage = 0;
        global.bgm_volume = 0.3;
        global.sfx_volume = 0.5;
        global.resolucao = 2;
        global.filtro = 0;
        key(Key::x);  // cancel: the close button acts 4 frames later, the screen closes on the frame after
        // key has already run two frames, so the checks fall on frames four, five and six, counted
        // from the one that took the press. The close button is gone on the fifth, and fechar
        // turns 1 on the sixth.
        tw.frames(2);
        EXPECT_EQ(screen->fechar, 0);
        tw.frames(1);
        EXPECT_EQ(screen->fechar, 0);
        EXPECT_FALSE(w().exists<game::ob_menu_options_botao_fechar>());
        tw.frames(1);
        EXPECT_EQ(screen->fechar, 1);
        EXPECT_TRUE(rows().empty());
        EXPECT_FALSE(w().exists<game::ob_menu_options_setas_parent>());
        EXPECT_FALSE(w().exists<game::ob_menu_options_gear>());
        if (c.settings_file) {
            const auto ini = platform::IniDocument::parse(*work.read_text(game::settings_file, 1 << 16));
            const std::pair<const char*, const char*> expected[] = {
                {"linguage", "0"}, {"bgm_volume", "0.3"}, {"sfx_volume", "0.5"}, {"mostrar_botoes", "2"},
                {"resolucao", "4"}, {"filtro", "1"}};  // the last two as the first start wrote them
            // A missing key reads as "-", so it fails as a plain mismatch instead of through an
            // empty optional.
            for (const auto& [key_name, value] : expected)
                EXPECT_EQ(ini.text(game::settings_section, key_name).value_or("-"), value) << key_name;
        } else {
            EXPECT_FALSE(work.exists(game::settings_file)) << "no file is made";
        }
        // The layer is still the screen's own while it shrinks. It drops to 1 when the screen is
        // gone, which is checked after the loop.
        EXPECT_EQ(global.menu_layer, 2);
        int frames = 0;
        double last_scale = screen->image_xscale;
        // The limit of 20 ends the loop if the screen does not go away. The second existence check
        // is needed because the screen can vanish during the frame, after which its scale must not
        // be read.
        while (w().exists<ob_menu_options_control_old>() && frames < 20) {
            tw.frames(1);
            ++frames;
            if (!w().exists<ob_menu_options_control_old>()) break;
            EXPECT_LT(screen->image_xscale, last_scale);
            EXPECT_EQ(screen->image_xscale, screen->image_yscale);
            last_scale = screen->image_xscale;
        }
        // The frame on which fechar became 1 counts as the first of closing, so five more make the
        // sixth.
        EXPECT_EQ(frames, 5) << "removed on the sixth frame of closing, once below zero";
        EXPECT_EQ(global.menu_layer, 1);
        global.linguage = 1;
    }
}

// As with the options screen, a room change with the screen open (back to the main menu) keeps the changes.
TEST_F(OlderOptions, LeavingTheRoomOpenStillWritesItsSettings) {
    const platform::FileFolder& work = platform::working_directory();
    ASSERT_EQ(game::read_or_create_settings(work), game::SettingsStart::created);
    open("ro_stage_test");
    tw.frames(4);
    global.sfx_volume = 0.2;
    // No close key is pressed here, so the volume can reach the file only through the screen's end
    // with its room.
    ASSERT_TRUE(tw.enter("ro_title"));
    const auto ini = platform::IniDocument::parse(*work.read_text(game::settings_file, 1 << 16));
    EXPECT_EQ(ini.text(game::settings_section, "sfx_volume").value_or("-"), "0.2");
}

}  // namespace
