// The options screen as the player meets it from the title and from play: the rows each build and room shows,
// the opening and closing frames, the highlight, every value row's arrows and keys, every action row, the save
// overlay, and the settings file written on closing and when the room goes with the screen open.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "bag/menubag.hpp"
#include "core/globals.hpp"
#include "core/kind_lookup.hpp"
#include "core/translation.hpp"
#include "core/ui_sound.hpp"
#include "frontend/options_rows.hpp"
#include "frontend/options_screen.hpp"
#include "frontend/save_options_overlay.hpp"
#include "frontend/settings_file.hpp"
#include "menus/menu_layers.hpp"
#include "menus/notice_dialog.hpp"
#include "platform/io/ini.hpp"
#include "save/save_data.hpp"
#include "tests/support/test_world.hpp"

namespace {

using game::global;
using game::OptionValue;
using platform::InputEvent;
using platform::Key;

// Opens ob_menu_options_control in empty rooms, feeds it key and touch events, and checks rows,
// highlight, values, windows and the settings file at exact frames. The usual path is open_built,
// then highlight with key, or tap, then a counted number of frames, then shut before the next
// case. Settings, build and menu layer are shared through global, so cases set what they depend
// on. The frame counts matter: key runs two frames and tap runs one, and the waits below are
// reckoned from that.
constexpr const char* play_room = "ro_options_test";

class OptionsScreen : public testing::Test {
public:
    void SetUp() override {
        for (const char* room : {"ro_title", play_room, "ro_load_title", "ro_other"})
            tw.memory_rooms[room] = test_support::TestWorld::empty_room(room);
        tw.boot();
        std::filesystem::create_directories(sound_dir);
        for (int n = 0; n < game::ui_sound_count; ++n) {
            const auto file = sound_dir / ("snd_ui_" + std::to_string(n) + ".ogg");
            // The files hold three letters and no audio. That is enough here, since the tests ask
            // just whether a stream is playing.
            std::ofstream(file) << "ogg";
            // Slot n of the table gets the stream for sound n, the same index that sounding()
            // looks up.
            game::ui_sound_streams()[static_cast<size_t>(n)] = tw.audio->stream_create(file.string());
        }
    }
    // The stream table is not part of the fixture, so it is emptied while tw is still alive.
    // Otherwise it would go on holding handles from an audio device that is about to be destroyed.
    void TearDown() override {
        game::ui_sound_streams() = {};
        std::filesystem::remove_all(sound_dir);
    }

    platform::World& w() { return *tw.world; }
    void frames(int n) { tw.frames(n); }
    bool sounding(int n) { return tw.audio->is_playing(game::ui_sound_streams()[static_cast<size_t>(n)]); }
    void hush() { tw.audio->stop_all(); }

    // In the room on the build with the layout, the screen just created as its openers make it.
    game::ob_menu_options_control* open(const char* room, bool pc, double layout = game::layout_keyboard) {
        EXPECT_TRUE(tw.enter(room));
        global.game_versao = pc ? "PC" : "Android";
        global.mostrar_botoes = layout;
        global.menu_layer = 2;
        return w().create<game::ob_menu_options_control>(w().view().x, w().view().y, "MENU_2");
    }
    // Runs just the frames up to the build. texto turning 1 marks the point from which rows,
    // arrows and the close button exist.
    game::ob_menu_options_control* open_built(const char* room, bool pc, double layout = game::layout_keyboard) {
        game::ob_menu_options_control* s = open(room, pc, layout);
        frames(game::ob_menu_options_control::build_frames);
        EXPECT_EQ(s->texto, 1);
        return s;
    }
    game::ob_menu_options_control* screen() { return w().first<game::ob_menu_options_control>(); }
    // Takes the screen and everything it made away at once, for the next case.
    void shut() {
        // This skips the closing sequence, so the parts have to be listed one by one. A window
        // that is not listed, such as the credits, must be removed by its test.
        for (platform::KindId k : {platform::kind<game::ob_menu_options_botoes_parent>(),
                                   platform::kind<game::ob_menu_options_setas_parent>(),
                                   platform::kind<game::ob_menu_options_botao_fechar>(),
                                   platform::kind<game::ob_menu_options_gear>(), platform::kind<game::ob_janela_aviso>(),
                                   platform::kind<game::ob_menu_options_control>()})
            w().destroy_all(k);
        global.menu_layer = 2;
        frames(1);
    }

    // The rows top to bottom, by kind name.
    std::vector<std::string> rows() {
        // Sorted by y, so the names come out in screen order. Names are used instead of ids to
        // make a failed comparison readable.
        std::vector<std::pair<double, std::string>> found;
        w().for_each<game::ob_menu_options_botoes_parent>(
            [&](game::ob_menu_options_botoes_parent& r) { found.emplace_back(r.y, w().kinds().name(r.kind())); });
        std::sort(found.begin(), found.end());
        std::vector<std::string> names;
        for (auto& f : found) names.push_back(f.second);
        return names;
    }
    // Callers use the result without a null check, so ask for rows that the build and room have:
    // resolucao is missing on Android, and creditos is missing in play.
    platform::Instance* row(const char* name) { return w().first(game::kind_named(name)); }
    // Returns a list so that a test can tell no lit row, one, and several apart.
    std::vector<std::string> lit_rows() {
        std::vector<std::string> lit;
        w().for_each<game::ob_menu_options_botoes_parent>([&](game::ob_menu_options_botoes_parent& r) {
            if (r.image_index == 1) lit.push_back(w().kinds().name(r.kind()));
        });
        return lit;
    }
    // Highlights the slot of the row, as the cursor keys would.
    void highlight(const char* name) {
        const platform::KindId k = game::kind_named(name);
        const auto& slots = screen()->botao;
        // The cursor is the index of the row's kind in botao. On PC in play, save comes after six
        // value rows and gives 6. A kind that is not there would give an index past the last slot.
        // The frame afterwards lets the rows take up the new highlight.
        screen()->cursor_posy = static_cast<double>(std::find(slots.begin(), slots.end(), k) - slots.begin());
        frames(1);
    }

    // A frame with the key down, then a frame with it released.
    void key(Key k) { keys_together(k, k); }
    // key passes the same key twice, so two down events arrive in one frame. They count as one
    // press: a single down moves the highlight from -1 to 0.
    void keys_together(Key a, Key b) {
        for (Key k : {a, b}) w().input().push({.type = InputEvent::Type::key_down, .key = k});
        frames(1);
        for (Key k : {a, b}) w().input().push({.type = InputEvent::Type::key_up, .key = k});
        frames(1);
    }
    // Touch points are relative to the view, so its origin is subtracted: with the view at x 300,
    // a target at 350 and dx 10, the event carries 60. Down and up go into the same frame, which
    // is why a tap costs one frame and a key two.
    void tap(const platform::Instance& target, double dx = 0, double dy = 0) {
        InputEvent down{.type = InputEvent::Type::touch_down, .point = 0, .x = target.x + dx - w().view().x,
                        .y = target.y + dy - w().view().y};
        w().input().push(down);
        down.type = InputEvent::Type::touch_up;
        w().input().push(down);
        frames(1);
    }
    // An arrow of the row (dir -1 for "-").
    game::ob_menu_options_setas_parent* arrow(OptionValue v, int dir) {
        // The cast relies on options_arrow_kind naming a kind derived from the arrows' parent. dir
        // picks the arrow, -1 or 1.
        return static_cast<game::ob_menu_options_setas_parent*>(w().first(game::options_arrow_kind(v, dir)));
    }

    // Empty both when there is no file and when the key is missing, so a comparison with a text
    // fails in either case.
    std::optional<std::string> file_key(const char* key) {
        const auto text = platform::working_directory().read_text(game::settings_file, 1 << 16);
        if (!text) return std::nullopt;
        return platform::IniDocument::parse(*text).text(game::settings_section, key);
    }

    // Declared before tw, so the folder exists before the world is made and is given up after it.
    test_support::ScopedWorkingDirectory work{"options_screen_test"};
    test_support::TestWorld tw;
    std::filesystem::path sound_dir = test_support::unique_temp_dir("options_screen_test_sounds");
};

// ---- Slots ----

TEST_F(OptionsScreen, TheRowsFollowTheBuildAndTheRoom) {
    struct Case {
        const char* room;
        bool pc;
        std::vector<std::string> rows;
        // The last slot the highlight may reach, counted from 0: eight rows give 7, nine give 8.
        double max;
    };
    const std::vector<std::string> first_four{"ob_menu_options_botao_music", "ob_menu_options_botao_sound",
                                              "ob_menu_options_botao_linguage", "ob_menu_options_botao_layout"};
    const auto with = [&](std::vector<std::string> rest) {
        std::vector<std::string> all = first_four;
        all.insert(all.end(), rest.begin(), rest.end());
        return all;
    };
    // Only the PC lists have resolucao and only the Android ones have google, so the totals match
    // between builds. The room decides the end: conta and creditos on the title, save, title and
    // quit in play.
    const Case cases[] = {
        {"ro_title", true,
         with({"ob_menu_options_botao_resolucao", "ob_menu_options_botao_filtro", "ob_menu_options_botao_conta",
               "ob_menu_options_botao_creditos"}),
         7},
        {play_room, true,
         with({"ob_menu_options_botao_resolucao", "ob_menu_options_botao_filtro", "ob_menu_options_botao_save",
               "ob_menu_options_botao_title", "ob_menu_options_botao_quit"}),
         8},
        {"ro_title", false,
         with({"ob_menu_options_botao_filtro", "ob_menu_options_botao_google", "ob_menu_options_botao_conta",
               "ob_menu_options_botao_creditos"}),
         7},
        {play_room, false,
         with({"ob_menu_options_botao_filtro", "ob_menu_options_botao_google", "ob_menu_options_botao_save",
               "ob_menu_options_botao_title", "ob_menu_options_botao_quit"}),
         8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.room) + (c.pc ? " PC" : " Android"));
        game::ob_menu_options_control* s = open_built(c.room, c.pc);
        EXPECT_EQ(rows(), c.rows);
        EXPECT_EQ(s->cursor_posy_max, c.max);
        // Each row 50 px below the one before, the first 70 px below the window's top edge.
        std::vector<double> ys;
        w().for_each<game::ob_menu_options_botoes_parent>([&](platform::Instance& r) { ys.push_back(r.y); });
        std::sort(ys.begin(), ys.end());
        for (std::size_t i = 1; i < ys.size(); ++i) EXPECT_DOUBLE_EQ(ys[i] - ys[i - 1], 50);
        // Every value row has its two arrows.
        const int value_rows = c.pc ? 6 : 5;
        // PC has six value rows, so 12 arrows. Android lacks resolucao and has 10. Action rows
        // have none.
        EXPECT_EQ(w().count(platform::kind<game::ob_menu_options_setas_parent>()), 2 * value_rows);
        shut();
    }
}

// ---- Opening, highlight, closing ----

TEST_F(OptionsScreen, OpensGrowingAndBuildsOnTheSixthFrameIgnoringAnEarlyClose) {
    game::ob_menu_options_control* s = open(play_room, true);
    // Scale after each frame: 0.3, then 0.2 more per frame up to 1 on the fifth, where it stays.
    // The build comes on the sixth, a frame after full size.
    const double scales[] = {0.3, 0.5, 0.7, 0.9, 1, 1};
    for (int f = 0; f < 6; ++f) {
        SCOPED_TRACE(f + 1);
        // The back key goes down on every other frame before the build.
        const bool down = f % 2 == 0 && f < 5;
        // The key goes down on frames 1, 3 and 5 and up on 2, 4 and 6, which makes three separate
        // presses instead of one held key.
        w().input().push({.type = down ? InputEvent::Type::key_down : InputEvent::Type::key_up, .key = Key::backspace});
        frames(1);
        EXPECT_NEAR(s->image_yscale, scales[f], 1e-9);
        EXPECT_EQ(s->texto, f == 5 ? 1 : 0);
    }
    EXPECT_EQ(w().count(platform::kind<game::ob_menu_options_gear>()), 2);
    EXPECT_TRUE(w().exists<game::ob_menu_options_botao_fechar>());
    // A close takes effect five frames after its press, so 20 frames would bring out an early
    // press that had been remembered.
    frames(20);
    EXPECT_EQ(s->fechar, 0);
    EXPECT_TRUE(w().exists<game::ob_menu_options_control>());
}

TEST_F(OptionsScreen, TheHighlightStartsByLayoutAndStopsAtBothEnds) {
    struct Case {
        const char* what;
        double layout;
        double start;
    };
    // Just the keyboard and gamepad layouts start on the first row. Any other value tested, even
    // 7, starts at -1 with nothing lit.
    const Case cases[] = {{"keyboard", game::layout_keyboard, 0}, {"gamepad", game::layout_gamepad, 0},
                          {"touch: nothing lit", game::layout_touch, -1},
                          {"a layout the settings file made up: nothing lit", 7, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game::ob_menu_options_control* s = open_built(play_room, true, c.layout);
        EXPECT_EQ(s->cursor_posy, c.start);
        EXPECT_EQ(lit_rows().size(), c.start < 0 ? 0u : 1u);
        if (c.start < 0) {
            key(Key::up);  // from nothing, up does nothing
            EXPECT_EQ(s->cursor_posy, -1);
            key(Key::down);
            EXPECT_EQ(s->cursor_posy, 0);
            // The rows follow the cursor a frame later, so one more frame is run before the lit
            // row is read.
            frames(1);
        }
        EXPECT_EQ(lit_rows(), std::vector<std::string>{"ob_menu_options_botao_music"});
        // Stops earlier sounds, so the silence checked below belongs to this key alone.
        hush();
        key(Key::up);
        EXPECT_EQ(s->cursor_posy, 0);
        EXPECT_FALSE(sounding(game::ui_sound_tap));
        // Eight presses go from 0 to 8, and the other four must leave it there.
        for (int i = 0; i < 12; ++i) key(Key::down);
        EXPECT_EQ(s->cursor_posy, 8);
        hush();
        key(Key::down);
        EXPECT_FALSE(sounding(game::ui_sound_tap));
        // With both keys down in one frame, up wins: the highlight goes from 8 to 7 and the move
        // is heard.
        keys_together(Key::up, Key::down);
        EXPECT_EQ(s->cursor_posy, 7);
        EXPECT_TRUE(sounding(game::ui_sound_tap));
        frames(1);
        EXPECT_EQ(lit_rows(), std::vector<std::string>{"ob_menu_options_botao_title"});
        // Another window over the screen holds the layer: the highlight stays.
        global.menu_layer = 50;
        // The layer is 50 and not the screen's 2, so the key must leave the cursor at 7.
        key(Key::up);
        EXPECT_EQ(s->cursor_posy, 7);
        shut();
    }
}

TEST_F(OptionsScreen, EveryWayToCloseWritesTheSettingsFiveFramesLaterAndIsGoneSixFramesAfter) {
    struct Case {
        const char* what;
        int way;  // 0 back key, 1 cancel (X), 2 a press on the close button
    };
    const Case cases[] = {{"back key", 0}, {"cancel", 1}, {"press", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game::ob_menu_options_control* s = open_built(play_room, true);
        // The file still holds 0 at this point, so reading 3 later shows exactly when it was
        // written.
        global.linguage = 3;
        if (c.way == 0) key(Key::backspace);
        else if (c.way == 1) key(Key::x);
        else tap(*w().first<game::ob_menu_options_botao_fechar>(), 10, 10);
        if (c.way == 2) frames(1);  // a tap takes one frame, a key two
        // Whichever way was taken, two frames have run by now. Three more make five, the last on
        // which the file still holds the old language. The write comes on the sixth, together with
        // fechar and the removal of rows, arrows, gears and close button.
        frames(3);
        EXPECT_EQ(file_key("linguage"), "0");
        EXPECT_EQ(s->fechar, 0);
        frames(1);  // the fifth frame after the press
        EXPECT_EQ(s->fechar, 1);
        EXPECT_EQ(file_key("linguage"), "3");
        EXPECT_EQ(w().count(platform::kind<game::ob_menu_options_botoes_parent>()), 0);
        EXPECT_EQ(w().count(platform::kind<game::ob_menu_options_setas_parent>()), 0);
        EXPECT_EQ(w().count(platform::kind<game::ob_menu_options_gear>()), 0);
        EXPECT_FALSE(w().exists<game::ob_menu_options_botao_fechar>());
        // The frame that set fechar was the first of closing. Four more leave the screen in place
        // and still holding layer 2; the next one, the sixth, removes it and sets the layer to 1.
        frames(4);
        ASSERT_TRUE(w().exists<game::ob_menu_options_control>());
        EXPECT_EQ(global.menu_layer, 2);
        frames(1);
        EXPECT_FALSE(w().exists<game::ob_menu_options_control>());
        EXPECT_EQ(global.menu_layer, 1);
        global.linguage = 0;
        // Puts 0 back into the file, because the next case expects to read 0 during its wait.
        ASSERT_TRUE(game::write_settings(platform::working_directory(), game::SettingsWriter::options_screen));
    }
}

TEST_F(OptionsScreen, TheSixSettingsAreWrittenOnClosingAndWhenTheRoomGoesWithTheScreen) {
    struct Case {
        const char* what;
        bool leave_room;
    };
    for (const Case& c : {Case{"closed", false}, Case{"left with the room", true}}) {
        SCOPED_TRACE(c.what);
        open_built(play_room, true);
        global.linguage = 4;
        global.bgm_volume = 0.3;
        global.sfx_volume = 0.7;
        global.mostrar_botoes = game::layout_gamepad;
        global.resolucao = 2;
        global.filtro = 0;
        // Both ways must write the same six keys: leaving the room ends the screen without its
        // closing frames, while the back key goes through them.
        if (c.leave_room) {
            ASSERT_TRUE(tw.enter("ro_other"));
        } else {
            key(Key::backspace);
            // With the two frames of key this makes 14. Closing needs 11: six up to fechar and
            // five more until the screen is gone.
            frames(12);
        }
        EXPECT_FALSE(w().exists<game::ob_menu_options_control>());
        const std::pair<const char*, const char*> expected[] = {{"linguage", "4"},     {"bgm_volume", "0.3"},
                                                                {"sfx_volume", "0.7"}, {"mostrar_botoes", "0"},
                                                                {"resolucao", "2"},    {"filtro", "0"}};
        for (const auto& [k, v] : expected) EXPECT_EQ(file_key(k), v) << k;
        EXPECT_EQ(file_key("bgm"), "true");  // what the screen does not govern stays
        // The file is made anew, so the second case cannot pass on values left by the first.
        ASSERT_TRUE(platform::working_directory().remove(game::settings_file));
        ASSERT_TRUE(game::read_or_create_settings(platform::working_directory()) == game::SettingsStart::created);
    }
}

TEST_F(OptionsScreen, WithNoSettingsFileNothingIsCreatedAndTheChangeStaysInEffect) {
    // The boot made the file, so it has to be removed before the screen opens. The screen updates
    // an existing file and does not make one.
    ASSERT_TRUE(platform::working_directory().remove(game::settings_file));
    open_built(play_room, true);
    global.linguage = 5;
    key(Key::backspace);
    frames(12);
    EXPECT_FALSE(w().exists<game::ob_menu_options_control>());
    EXPECT_FALSE(platform::working_directory().exists(game::settings_file));
    EXPECT_EQ(global.linguage, 5);
}

// ---- Value rows ----

TEST_F(OptionsScreen, EveryValueRowStepsByItsRule) {
    // start is in the units of the global, while expected is a level from 0 to 10 for the two
    // volumes and the global's own value for the rest. So effects at 0.5 with "-" expects 4.
    struct Case {
        const char* what;
        bool pc;
        OptionValue value;
        const char* row;
        double start;  // the start
        int dir;
        double expected;
    };
    // Volumes stop at their ends, while language (0 to 10) and screen mode (0 to 4) wrap: 10 goes
    // to 0 and back. On PC the layout arrows switch between 0 and 2 and do not lead to touch, 1.
    // On Android the step from keyboard or gamepad goes to touch.
    const Case cases[] = {
        {"music - at 0 stays 0", true, OptionValue::music, "ob_menu_options_botao_music", 0, -1, 0},
        {"music + from 0 gives 1", true, OptionValue::music, "ob_menu_options_botao_music", 0, 1, 1},
        {"effects + at 10 stays 10", true, OptionValue::sound, "ob_menu_options_botao_sound", 1, 1, 10},
        {"effects - from 5 gives 4", true, OptionValue::sound, "ob_menu_options_botao_sound", 0.5, -1, 4},
        {"language + on Russian gives English", true, OptionValue::language, "ob_menu_options_botao_linguage", 10, 1, 0},
        {"language - on English gives Russian", true, OptionValue::language, "ob_menu_options_botao_linguage", 0, -1, 10},
        {"Android layout keyboard either arrow: touch", false, OptionValue::layout, "ob_menu_options_botao_layout", 2, -1, 1},
        {"Android layout gamepad +: touch", false, OptionValue::layout, "ob_menu_options_botao_layout", 0, 1, 1},
        {"Android layout touch -: gamepad", false, OptionValue::layout, "ob_menu_options_botao_layout", 1, -1, 0},
        {"PC layout gamepad -: keyboard", true, OptionValue::layout, "ob_menu_options_botao_layout", 0, -1, 2},
        {"PC layout keyboard -: gamepad", true, OptionValue::layout, "ob_menu_options_botao_layout", 2, -1, 0},
        {"PC layout keyboard +: gamepad", true, OptionValue::layout, "ob_menu_options_botao_layout", 2, 1, 0},
        {"PC layout touch + stays touch", true, OptionValue::layout, "ob_menu_options_botao_layout", 1, 1, 1},
        {"screen mode + on full screen: 640 x 360", true, OptionValue::screen_mode, "ob_menu_options_botao_resolucao", 4, 1, 0},
        {"screen mode - on 0: full screen", true, OptionValue::screen_mode, "ob_menu_options_botao_resolucao", 0, -1, 4},
        {"screen mode + on 1: 1280 x 720", true, OptionValue::screen_mode, "ob_menu_options_botao_resolucao", 1, 1, 2},
        {"filter + on smooth: sharp", true, OptionValue::filter, "ob_menu_options_botao_filtro", 1, 1, 0},
        {"filter - on sharp: smooth", true, OptionValue::filter, "ob_menu_options_botao_filtro", 0, -1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open_built(play_room, c.pc);
        double* g = nullptr;
        // Finds the global behind the row, for writing the start and reading the result. An
        // OptionValue without a case here would leave g null, and it is used right after.
        switch (c.value) {
            case OptionValue::music: g = &global.bgm_volume; break;
            case OptionValue::sound: g = &global.sfx_volume; break;
            case OptionValue::language: g = &global.linguage; break;
            case OptionValue::layout: g = &global.mostrar_botoes; break;
            case OptionValue::screen_mode: g = &global.resolucao; break;
            case OptionValue::filter: g = &global.filtro; break;
        }
        const bool layout_row = c.value == OptionValue::layout;
        // The layout row goes by a pointer press, to see the pressed look and the four frames' wait.
        *g = c.start;
        // The start is written after the screen was opened with the keyboard layout, so a touch
        // start in the layout row does not take the highlight away.
        highlight(c.row);
        // highlight runs a frame, so sounds are stopped after it. The tap heard later then comes
        // from the step itself.
        hush();
        if (layout_row) {
            game::ob_menu_options_setas_parent* a = arrow(c.value, c.dir);
            // The tap takes one frame. The arrow keeps its pressed look for the next three with
            // the value unchanged, and on the fourth the value steps and press returns to 0.
            tap(*a);
            EXPECT_EQ(a->press, 1);
            frames(1);
            EXPECT_EQ(a->press, 1);  // the pressed look
            frames(2);
            EXPECT_EQ(*g, c.start);  // acts on the fourth frame
            frames(1);
            EXPECT_EQ(a->press, 0);
        } else {
            // By key the step needs no four frames' wait, and the arrow's press stays 0. This path
            // is used for the five other values.
            key(c.dir < 0 ? Key::left : Key::right);
            EXPECT_EQ(arrow(c.value, c.dir)->press, 0);  // no pressed look on the key path
            frames(1);  // the next frame
        }
        EXPECT_TRUE(sounding(game::ui_sound_tap));
        frames(1);  // the game controller holds the volumes in range
        if (c.value == OptionValue::music || c.value == OptionValue::sound)
            EXPECT_EQ(game::volume_level(c.value), c.expected);
        else
            EXPECT_EQ(*g, c.expected);
        shut();
    }
}

TEST_F(OptionsScreen, TheWindowModeIsAppliedAtOnceAndCentredFiveFramesLater) {
    open_built(play_room, true);
    global.resolucao = 0;
    highlight("ob_menu_options_botao_resolucao");
    // Earlier centrings may already be counted, so the checks compare with this number and not
    // with zero.
    const int centred = tw.device.window_centrings;
    key(Key::right);  // acts on its second frame
    EXPECT_EQ(tw.device.window_mode().width, 1024);
    EXPECT_FALSE(tw.device.window_mode().fullscreen);
    // The mode changed on the second frame of key. Four more frames must pass without centring,
    // and the fifth brings exactly one.
    frames(4);
    EXPECT_EQ(tw.device.window_centrings, centred);
    frames(1);
    EXPECT_EQ(tw.device.window_centrings, centred + 1);
    // Two steps back from mode 1: first to 0, then round to 4, which is full screen.
    key(Key::left);
    key(Key::left);
    frames(1);
    EXPECT_EQ(global.resolucao, 4);
    EXPECT_TRUE(tw.device.window_mode().fullscreen);
}

TEST_F(OptionsScreen, ALanguageChangeShowsAtOnceInTheScreensOwnTexts) {
    open_built(play_room, true);
    global.linguage = 1;
    // Loads the Portuguese texts as the starting point. The test does not call it again, so the
    // English texts below must come from the arrow's own action.
    game::inittranslations();
    highlight("ob_menu_options_botao_linguage");
    EXPECT_EQ(game::option_value_text(OptionValue::language), "Português(Br)");
    key(Key::left);
    frames(1);
    EXPECT_EQ(global.linguage, 0);
    EXPECT_EQ(game::option_value_text(OptionValue::language), "English");
    EXPECT_EQ(game::text("Configurações"), "Settings");
    // The layout's value goes through the translation too, so it has to change along with the
    // language.
    EXPECT_EQ(game::option_value_text(OptionValue::layout), game::text("Teclado"));
    // From English, 0, one more step to the left wraps to the last language, 10.
    key(Key::left);
    frames(1);
    EXPECT_EQ(game::option_value_text(OptionValue::language), "Pусский");
}

TEST_F(OptionsScreen, WithNothingHighlightedTheKeysChangeNothingAndActionRowsAnswerOnlyPresses) {
    game::ob_menu_options_control* s = open_built(play_room, true, game::layout_touch);
    global.bgm_volume = 0.5;
    key(Key::left);
    key(Key::right);
    key(Key::c);  // confirm
    // An action row acts four frames after its confirm, so five frames are enough for a wrongly
    // accepted key to open the overlay.
    frames(5);
    EXPECT_EQ(game::volume_level(OptionValue::music), 5);
    EXPECT_FALSE(w().exists<game::ob_save_options>());
    EXPECT_EQ(s->cursor_posy, -1);
    // A press needs no highlight: the row under the finger answers while cursor_posy is still -1.
    // The tap's frame and the four after it complete the wait.
    tap(*row("ob_menu_options_botao_save"));
    frames(4);
    EXPECT_TRUE(w().exists<game::ob_save_options>());
}

// ---- Action rows ----

TEST_F(OptionsScreen, EveryActionRowDoesItsActionFourFramesAfterConfirm) {
    struct Case {
        const char* row;
        const char* room;
        bool pc;
        const char* notice_title;  // nullptr: no notice
        const char* first_button;
        // 50 is the layer once a notice or the save overlay has opened over the screen. The google
        // row opens neither here and leaves the layer at 2.
        double layer_after;
    };
    const Case cases[] = {
        {"ob_menu_options_botao_conta", "ro_title", true, "Aviso!", "ob_botao_aviso_reset_save", 50},
        {"ob_menu_options_botao_title", play_room, true, "Menu Principal", "ob_botao_aviso_menu_title", 50},
        {"ob_menu_options_botao_quit", play_room, true, "Sair do Jogo", "ob_botao_aviso_quit_game", 50},
        {"ob_menu_options_botao_save", play_room, true, nullptr, nullptr, 50},
        {"ob_menu_options_botao_google", play_room, false, nullptr, nullptr, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        game::ob_menu_options_control* s = open_built(c.room, c.pc);
        highlight(c.row);
        key(Key::c);
        // key took two frames, so this is the fourth and nothing may have opened yet. The next
        // frame is the fourth after the confirm, and the action happens there.
        frames(2);
        EXPECT_FALSE(w().exists<game::ob_janela_aviso>());
        EXPECT_FALSE(w().exists<game::ob_save_options>());
        frames(1);
        EXPECT_EQ(global.menu_layer, c.layer_after);
        if (c.notice_title) {
            game::ob_janela_aviso* n = w().first<game::ob_janela_aviso>();
            ASSERT_NE(n, nullptr);
            EXPECT_EQ(n->title, c.notice_title);
            // Two buttons: the first carries the row's action and the second is the cancel button.
            // alvo is the kind of the row that opened the notice.
            EXPECT_EQ(n->botao_quant, 2);
            EXPECT_EQ(n->botao1, game::kind_named(c.first_button));
            EXPECT_EQ(n->botao2, game::kind_named("ob_botao_aviso_cancel"));
            EXPECT_EQ(n->alvo, game::kind_named(c.row));
            // "Cancelar" gives the rows the layer back with the highlight where it was.
            const double cursor = s->cursor_posy;
            // Closes the notice directly instead of pressing its cancel button. A frame later the
            // layer must be 2 again and the cursor unmoved.
            n->request_close();
            frames(1);
            EXPECT_EQ(global.menu_layer, 2);
            EXPECT_EQ(s->cursor_posy, cursor);
        }
        if (std::string(c.row) == "ob_menu_options_botao_save") {
            EXPECT_TRUE(w().exists<game::ob_save_options>());
        }
        frames(60);
        shut();
    }
}

TEST_F(OptionsScreen, ThePressOnCreditsBlocksAtOnceAndTheConfirmDoesNot) {
    struct Case {
        const char* what;
        bool press;
        // A pointer press raises the layer to 5 at once, which keeps the other rows out during the
        // wait. A confirm leaves it at 2.
        double layer_during_wait;
    };
    for (const Case& c : {Case{"pointer press", true, 5}, Case{"confirm", false, 2}}) {
        SCOPED_TRACE(c.what);
        game::ob_menu_options_control* s = open_built("ro_title", true);
        highlight("ob_menu_options_botao_creditos");
        if (c.press) tap(*row("ob_menu_options_botao_creditos"));
        else key(Key::c);
        EXPECT_EQ(global.menu_layer, c.layer_during_wait);
        if (c.press) {
            // The other rows and the close button wait with it.
            tap(*row("ob_menu_options_botao_conta"));
            // These inputs use up the wait: the first tap, the tap on conta and the two frames of
            // key make four. The confirm branch reaches the same count with key and two more
            // frames, so the checks after it hold for both.
            key(Key::backspace);
            // The close button's wait runs on its timer 0. If that is not running, the back key
            // was not accepted.
            EXPECT_FALSE(w().first<game::ob_menu_options_botao_fechar>()->timer_running(0));
        } else {
            frames(2);
        }
        EXPECT_FALSE(game::exists_named("ob_janela_credito"));
        frames(1);
        EXPECT_TRUE(game::exists_named("ob_janela_credito"));
        // The tap on conta during the wait must not have been kept for later either.
        EXPECT_FALSE(w().exists<game::ob_janela_aviso>());
        EXPECT_EQ(s->fechar, 0);
        // shut does not list the credits window, so it is removed here before the second case.
        w().destroy_all(game::kind_named("ob_janela_credito"));
        shut();
    }
}


// ---- From the bag ----

TEST_F(OptionsScreen, TheBagOpensItWithEscapeAndGetsItsLayerBackWhenItCloses) {
    ASSERT_TRUE(tw.enter(play_room));
    global.game_versao = "PC";
    global.mostrar_botoes = game::layout_keyboard;
    global.menu_layer = game::menu_layer::top;
    // The view is moved away from the origin, so a screen created at 0, 0 instead of at the view
    // would fail the position check.
    w().view().x = 300;
    w().view().y = 100;
    game::ob_menubag* bag = w().create<game::ob_menubag>(w().view().x, w().view().y, "MENU");
    frames(10);
    // Ten frames with the bag open must not bring up the screen by themselves, so its appearance
    // below is due to the escape key.
    ASSERT_FALSE(w().exists<game::ob_menu_options_control>());
    key(Key::escape);
    game::ob_menu_options_control* s = screen();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(global.menu_layer, 2);
    EXPECT_DOUBLE_EQ(s->x, 300);
    EXPECT_DOUBLE_EQ(s->y, 100);
    frames(game::ob_menu_options_control::build_frames);
    // The same nine rows as in play on PC, so opening from the bag gives the full list.
    EXPECT_EQ(rows().size(), 9u);
    // At the screen's layer the bag's close button takes no press.
    game::menu_button* bag_close = w().first<game::ob_menubag_botao_fechar>();
    ASSERT_NE(bag_close, nullptr);
    // press() reports whether the press was taken. The bag's button belongs to the bag's layer,
    // and the layer is 2 while the options screen is open.
    EXPECT_FALSE(bag_close->press());
    key(Key::backspace);
    frames(12);
    EXPECT_FALSE(w().exists<game::ob_menu_options_control>());
    EXPECT_EQ(global.menu_layer, game::menu_layer::top);
    // Looks the bag up by its id, to show that closing the screen left it in place.
    EXPECT_TRUE(w().exists(bag->id()));
}

}  // namespace
