// The notice dialog driven through the real input: taps on the buttons, the pad's confirm with the cursor, the
// back key; with stand-ins for the updater, title, options and save kinds that other areas will provide.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "assets/asset_manifest.hpp"
#include "core/globals.hpp"
#include "core/kind_lookup.hpp"
#include "menus/menu_cursor.hpp"
#include "menus/notice_dialog.hpp"
#include "core/ui_sound.hpp"
#include "tests/support/play_test_kinds.hpp"
#include "tests/support/test_world.hpp"

namespace {

using platform::InputEvent;
using platform::Key;
using platform::PadButton;


// Drives the notice dialog frame by frame through queued input events and checks what its buttons,
// cursor and closing do to the game state. A test opens a notice with open or open_ready, sends
// taps, pad buttons or keys, and then counts frames: a press waits four frames to act, and a
// notice that is to close does so one frame after that. Results are read from game::global,
// chiefly menu_layer, pausa and menu_tela, and from the alarms of instances the test has made. The
// view stands at 300, 100, so a room position computed without it would miss.
constexpr double view_x = 300, view_y = 100;

// The members are public because the setup and check functions in action_cases are plain lambdas
// outside the class, which could not reach protected ones.
class NoticeDialog : public testing::Test {
public:
    void SetUp() override {
        game::use_asset_manifest(tw.sprites, GAME_DATA_DIR "/assets/manifest.json");
        // The two title rooms are needed beside the test room: NoticeClose enters ro_title, and
        // the ob_botao_aviso_menu_title button ends in ro_load_title.
        for (const char* room : {"ro_notice_test", "ro_title", "ro_load_title"})
            tw.memory_rooms[room] = test_support::TestWorld::empty_room(room);
        tw.boot();
        ASSERT_TRUE(tw.enter("ro_notice_test"));
        bind_ui_sounds();
        // The pad helper names pad 0 in its events, so that pad is connected here, and a frame
        // run, before a test presses anything.
        push({.type = InputEvent::Type::pad_connect, .pad = 0});
        frame();
        w().view().x = view_x;
        w().view().y = view_y;
    }
    void TearDown() override {
        // The stream table outlives the fixture, so it is emptied here; otherwise the next test
        // would find streams that belonged to this test's audio.
        game::ui_sound_streams() = {};
        std::filesystem::remove_all(sound_dir);
    }

    void bind_ui_sounds() {
        std::filesystem::create_directories(sound_dir);
        for (int n = 0; n < game::ui_sound_count; ++n) {
            const auto file = sound_dir / ("snd_ui_" + std::to_string(n) + ".ogg");
            // The temporary stream closes at the end of the statement, so the file is complete on
            // disk before stream_create is given its path.
            std::ofstream(file) << "ogg";
            game::ui_sound_streams()[static_cast<size_t>(n)] = tw.audio->stream_create(file.string());
        }
    }

    platform::World& w() { return *tw.world; }
    void frame() { tw.frames(1); }
    void push(const InputEvent& e) { w().input().push(e); }
    bool sounding(int n) { return tw.audio->is_playing(game::ui_sound_streams()[static_cast<size_t>(n)]); }
    platform::KindId kind(const char* name) { return game::kind_named(name); }
    platform::Instance* first(const char* name) { return w().first(kind(name)); }
    platform::Instance* make(const char* name, const char* layer = "HUD") {
        return w().create(kind(name), view_x, view_y, layer);
    }

    // Runs no frame, so the caller sees the notice as it was created, before it grows. The button
    // count follows from button2: null gives a count of 1 and no_kind in the second place.
    game::ob_janela_aviso* open(const char* button1, const char* button2 = nullptr,
                                const char* opener = nullptr) {
        return game::janela_create_aviso("Aviso!", "first line", "second line", button2 ? 2 : 1, kind(button1),
                                         button2 ? kind(button2) : platform::no_kind,
                                         opener ? kind(opener) : platform::no_kind);
    }
    // Stops at the frame in which the buttons and the cursor come into being. The panel is not yet
    // at full height then, so a test that needs it fully open must run two more frames.
    game::ob_janela_aviso* open_ready(const char* button1, const char* button2 = nullptr,
                                      const char* opener = nullptr) {
        game::ob_janela_aviso* n = open(button1, button2, opener);
        tw.frames(game::ob_janela_aviso::opening_frames);
        return n;
    }
    // With two notices open this still returns a single one, and button() looks no further than
    // that; LabelsAndTints therefore searches for its second notice itself.
    game::ob_janela_aviso* notice() { return w().first<game::ob_janela_aviso>(); }
    // Looks the button up afresh from the id in botoes, so the result is null once that instance
    // is gone. A notice must exist, since notice() is dereferenced here.
    game::notice_button* button(int i) {
        return dynamic_cast<game::notice_button*>(w().find(notice()->botoes[static_cast<size_t>(i)]));
    }

    // A touch of point 0 on the button, pressed and released within one frame.
    void tap(const platform::Instance& target) { tap_at(target.x + 20, target.y + 20); }
    // Takes a room position and sends it relative to the view. A lone button at x 300 + 434 = 734
    // is tapped at 754, and the event carries 754 - 300 = 454.
    void tap_at(double room_x, double room_y) {
        InputEvent down{.type = InputEvent::Type::touch_down, .point = 0, .x = room_x - w().view().x,
                        .y = room_y - w().view().y};
        push(down);
        down.type = InputEvent::Type::touch_up;
        push(down);
        frame();
    }
    // The release lands at the start of the next frame: a pad press and release queued together are lost.
    void pad(PadButton b) {
        push({.type = InputEvent::Type::pad_down, .pad = 0, .button = b});
        frame();
        push({.type = InputEvent::Type::pad_up, .pad = 0, .button = b});
    }
    // Unlike a pad button, a key may go down and up within the same frame and still count, so
    // nothing is left in the queue afterwards.
    void key(Key k) {
        push({.type = InputEvent::Type::key_down, .key = k});
        push({.type = InputEvent::Type::key_up, .key = k});
        frame();
    }
    void confirm() { pad(PadButton::face1); }

    test_support::TestWorld tw;
    std::filesystem::path sound_dir = test_support::unique_temp_dir("notice_dialog_test_sounds");
};

TEST_F(NoticeDialog, OpensWithItsSoundAndLayerThenGrowsAndShowsButtonsAfterEightFrames) {
    game::global.menu_layer = 0;
    game::ob_janela_aviso* n = open("ob_botao_aviso_confirma", "ob_botao_aviso_cancel");
    EXPECT_TRUE(sounding(game::ui_sound_notice));
    EXPECT_EQ(game::global.menu_layer, 50);
    EXPECT_DOUBLE_EQ(n->image_yscale, 0.1);
    // After frame f the height is 0.1 + 0.1 * f, so frame 7 stands at 0.8 and must still have no
    // text, buttons or cursor.
    for (int f = 1; f < 8; ++f) {
        frame();
        SCOPED_TRACE(f);
        EXPECT_NEAR(n->image_yscale, 0.1 + 0.1 * f, 1e-9);
        EXPECT_EQ(n->texto, 0);
        EXPECT_EQ(n->botoes[0], platform::noone);
        EXPECT_FALSE(w().exists<game::ob_cursor>());
    }
    frame();  // the eighth
    EXPECT_EQ(n->texto, 1);
    ASSERT_NE(button(0), nullptr);
    ASSERT_NE(button(1), nullptr);
    const game::ob_cursor* cursor = game::cursor_of(n->id());
    ASSERT_NE(cursor, nullptr);
    // The ninth frame brings the height to 0.1 + 0.9. The exact comparison with 1, repeated a
    // frame later, shows that growth stops there and leaves no rounding remainder.
    frame();
    EXPECT_EQ(n->image_yscale, 1);
    frame();
    EXPECT_EQ(n->image_yscale, 1);

    // The panel sits 129 px below the view's top; buttons and cursor at their offsets, in front of it.
    EXPECT_EQ(n->x, view_x);
    EXPECT_EQ(n->y, view_y + 129);
    EXPECT_EQ(button(0)->x, view_x + 323);
    EXPECT_EQ(button(1)->x, view_x + 545);
    EXPECT_EQ(button(0)->y, view_y + 129 + 209);
    // The cursor sits 78 right of and 24 below the origin of the button it marks: 401 - 323 and
    // 233 - 209.
    EXPECT_EQ(cursor->x, view_x + 401);
    EXPECT_EQ(cursor->y, view_y + 129 + 233);
    // A smaller depth is drawn nearer the viewer, so the order from back to front is panel,
    // button, cursor.
    EXPECT_LT(button(0)->depth, n->depth);
    EXPECT_LT(cursor->depth, button(0)->depth);
    EXPECT_EQ(button(0)->alvo, n->alvo);
}

TEST_F(NoticeDialog, FollowsTheViewWithItsButtons) {
    open_ready("ob_botao_aviso_confirma");
    w().view().x += 64;
    w().view().y += 32;
    frame();
    EXPECT_EQ(notice()->x, view_x + 64);
    // A lone button is offset by 434, midway between the 323 and 545 of a pair. After the view
    // moves, its x is 300 + 64 + 434 = 798.
    EXPECT_EQ(button(0)->x, view_x + 64 + 434);
    EXPECT_EQ(button(0)->y, view_y + 32 + 129 + 209);
}

TEST_F(NoticeDialog, PressesBeforeTheButtonsExistDoNothing) {
    open("ob_botao_aviso_quit_game");
    for (int f = 0; f < 7; ++f) {  // a press on each of the seven frames before the buttons come
        // Taps aim at the place where the button will appear. Alternating them with confirms gives
        // both the touch point and the pad button a frame of release between presses, so each one
        // is a fresh press.
        if (f % 2 == 0) tap_at(view_x + 434 + 20, view_y + 129 + 209 + 20);
        else confirm();
    }
    frame();
    ASSERT_NE(button(0), nullptr);
    EXPECT_FALSE(button(0)->timer_running(game::notice_button::timer_act));
    // Six frames outlast the four-frame wait, so a press remembered from the opening would have
    // ended the game by now.
    tw.frames(6);
    EXPECT_FALSE(tw.device.end_requested());
}

TEST_F(NoticeDialog, ButtonsActFourFramesAfterThePress) {
    // A tap shows the pressed frame at once; a second press while pending does not restart the wait.
    open_ready("ob_botao_aviso_quit_game");
    tap(*button(0));
    EXPECT_EQ(button(0)->image_index, 1);
    frame();
    // This is the second frame of the wait. The end request must come on the fourth, two frames
    // from here; a restarted wait would put it off by two more.
    tap(*button(0));
    frame();
    EXPECT_FALSE(tw.device.end_requested());
    frame();
    EXPECT_TRUE(tw.device.end_requested());
    // Quitting leaves the notice on screen.
    ASSERT_NE(notice(), nullptr);
    EXPECT_EQ(notice()->fechar, 0);
    EXPECT_EQ(notice()->texto, 1);
}

TEST_F(NoticeDialog, ConfirmWithTheCursorShowsThePressedFrameOnlyWhenActing) {
    open_ready("ob_botao_aviso_confirma");
    // A confirm leaves image_index at 0 through the wait, where a tap sets it to 1 in the press
    // frame. Frame 4 acts and shows 1, and frame 5 sets fechar.
    confirm();
    for (int f = 1; f < 4; ++f) {
        frame();
        SCOPED_TRACE(f);
        EXPECT_EQ(button(0)->image_index, 0);
        EXPECT_EQ(notice()->fechar, 0);
    }
    frame();
    EXPECT_EQ(button(0)->image_index, 1);
    frame();
    EXPECT_EQ(notice()->fechar, 1);
}

TEST_F(NoticeDialog, PressesCountOnlyOnTheNoticeLayer) {
    open_ready("ob_botao_aviso_quit_game");
    // Opening the notice sets the layer to 50, so the change has to come after open_ready or it
    // would be overwritten.
    game::global.menu_layer = 1;
    tap(*button(0));
    confirm();
    tw.frames(6);
    EXPECT_FALSE(tw.device.end_requested());
}

TEST_F(NoticeDialog, CursorStepsBetweenTwoButtonsAndPressesTheOneItMarks) {
    make("ob_update_download");
    game::ob_janela_aviso* n = open_ready("ob_botao_aviso_quit_game", "ob_botao_aviso_download");
    const game::ob_cursor* cursor = game::cursor_of(n->id());
    pad(PadButton::pad_right);
    // One step right goes from 401 to 623, which is the second button's 545 plus 78. The next step
    // finds no further button and stays there instead of wrapping round.
    EXPECT_EQ(cursor->x, view_x + 623);
    EXPECT_TRUE(sounding(game::ui_sound_tap));
    key(Key::right);
    EXPECT_EQ(cursor->x, view_x + 623);
    confirm();
    tw.frames(4);
    // These four frames end on the acting one, so the alarm has just been set and reads exactly
    // 10, before any countdown.
    EXPECT_EQ(first("ob_update_download")->alarm[4], 10);
    EXPECT_FALSE(tw.device.end_requested());
}

TEST_F(NoticeDialog, OneButtonCursorStaysOnItsButton) {
    game::ob_janela_aviso* n = open_ready("ob_botao_aviso_confirma");
    const game::ob_cursor* cursor = game::cursor_of(n->id());
    // The lone button's offset of 434 plus 78 gives 512; with nowhere to step, neither direction
    // may move the cursor from it.
    EXPECT_EQ(cursor->x, view_x + 512);
    for (Key k : {Key::right, Key::left, Key::right}) {
        key(k);
        EXPECT_EQ(cursor->x, view_x + 512);
    }
}

// ---- Each button kind's action ----

enum class Afterwards { stays_open, closes, leaves_room };

// One row for a button kind with a given opener. setup runs before the notice opens, check after
// the frame in which the button acts, and afterwards is judged one frame later, because closing
// follows the action by a frame.
struct ActionCase {
    const char* button;
    const char* opener;  // null: no opener kind
    std::function<void(NoticeDialog&)> setup;
    std::function<void(NoticeDialog&)> check;  // right after the frame in which the button acts
    double frame_after;  // < 0: gone with the room
    Afterwards afterwards;
};

class NoticeButtonAction : public NoticeDialog, public testing::WithParamInterface<ActionCase> {};

void nothing(NoticeDialog&) {}

const ActionCase action_cases[] = {
    {"ob_botao_aviso_confirma", nullptr, nothing, nothing, 1, Afterwards::closes},
    {"ob_botao_aviso_rentry", nullptr, [](NoticeDialog& t) { t.make("ob_update_check"); },
     [](NoticeDialog& t) { EXPECT_EQ(t.first("ob_update_check")->alarm[1], 30); }, 1,
     Afterwards::closes},
    {"ob_botao_aviso_cancel", nullptr, nothing, nothing, 1, Afterwards::closes},
    {"ob_botao_aviso_atualizar", nullptr, nothing,
     [](NoticeDialog& t) {
         EXPECT_EQ(t.tw.device.opened_urls, std::vector<std::string>{game::store_page_address()});
         EXPECT_TRUE(t.tw.device.end_requested());
     },
     1, Afterwards::stays_open},
    {"ob_botao_aviso_download", nullptr,
     [](NoticeDialog& t) { t.make("ob_update_download"); },
     [](NoticeDialog& t) { EXPECT_EQ(t.first("ob_update_download")->alarm[4], 10); },
     1, Afterwards::closes},
    {"ob_botao_aviso_downalod_cancel", nullptr, [](NoticeDialog& t) { t.make("ob_title"); },
     [](NoticeDialog& t) { EXPECT_EQ(t.first("ob_title")->alarm[0], 10); }, 1,
     Afterwards::closes},
    {"ob_botao_aviso_reparar", nullptr, nothing,
     [](NoticeDialog& t) {
         const platform::Instance* overlay = t.first("ob_reparando_dados");
         ASSERT_NE(overlay, nullptr);
         EXPECT_EQ(overlay->x, view_x + 512);
         EXPECT_EQ(overlay->y, view_y + 288);
     },
     1, Afterwards::closes},
    {"ob_botao_aviso_reset_save", nullptr,
     [](NoticeDialog& t) { t.make("ob_menu_options_control"); },
     [](NoticeDialog& t) {
                  // The alarm and the layer of 5 are read in the acting frame, before the notice
                  // closes and may set the layer again.
                  EXPECT_EQ(t.first("ob_menu_options_control")->alarm[1], 1);
         EXPECT_EQ(game::global.menu_layer, 5);
         EXPECT_NE(t.first("ob_reset_save"), nullptr);
     },
     1, Afterwards::closes},  // by the delete sequence, one frame later
    {"ob_botao_aviso_fim_cap2", nullptr, nothing,
     [](NoticeDialog& t) {
         EXPECT_EQ(game::global.cena[5], 1);
         EXPECT_EQ(game::global.story_event[1], 1);
         EXPECT_EQ(game::global.prox_room, "ro_load_stage_1_lobby");
         EXPECT_EQ(game::global.prox_load_room, "ro_load_stage_1_lobby");
         EXPECT_EQ(game::global.load_room_end, "ro_stage_1_lobby");
         EXPECT_EQ(game::global.hero_pos_x, 382);
         EXPECT_EQ(game::global.hero_pos_y, 832);
         EXPECT_NE(t.first("ob_trans_room_in"), nullptr);
     },
     1, Afterwards::stays_open},
    {"ob_botao_aviso_menu_title", nullptr,
     [](NoticeDialog& t) {
         // Both outlive room changes, so only the button can have removed them.
         for (const char* k : {"ob_partida_control", "ob_particle_stage_1", "ob_particle_stage_1"})
             t.make(k)->persistent = true;
         // These starting values differ from the ones checked below, so a button that left one of
         // them untouched would fail the test.
         game::global.pausa = 1;
         game::global.menu_tela = 0;
         game::global.load_room_end = "ro_stage_1_lobby";
     },
     [](NoticeDialog& t) {
                  EXPECT_TRUE(t.sounding(game::ui_sound_confirm));
         EXPECT_EQ(game::global.pausa, 0);
         EXPECT_EQ(game::global.menu_tela, 1);
         EXPECT_EQ(game::global.menu_layer, 0);
         EXPECT_EQ(game::global.load_room_end, "ro_title");
         EXPECT_EQ(t.first("ob_partida_control"), nullptr);
         // Two of these were made, so a null here means both were removed and not merely the
         // first.
         EXPECT_EQ(t.first("ob_particle_stage_1"), nullptr);
     },
     -1, Afterwards::leaves_room},
    {"ob_botao_aviso_quit_game", nullptr, nothing,
     [](NoticeDialog& t) { EXPECT_TRUE(t.tw.device.end_requested()); },
     0, Afterwards::stays_open},
    {"ob_botao_aviso_confirmacao", "ob_botao_premio_ad",
     [](NoticeDialog&) {
         // The reverse of what the check expects: this button must itself turn the pause on and
         // menu_tela off.
         game::global.pausa = 0;
         game::global.menu_tela = 1;
     },
     [](NoticeDialog& t) {
         EXPECT_EQ(game::global.menu_tela, 0);
         EXPECT_EQ(game::global.pausa, 1);
         EXPECT_NE(t.first("ob_presente_vidio_recompensa"), nullptr);
     },
     1, Afterwards::closes},
    {"ob_botao_aviso_cancelando", "ob_botao_premio_ad",
     [](NoticeDialog&) {
         game::global.pausa = 1;
         game::global.menu_tela = 0;
     },
     [](NoticeDialog& t) {
         EXPECT_EQ(game::global.pausa, 0);
         EXPECT_EQ(game::global.menu_tela, 1);
         // The layer is already 0 in the acting frame, while the notice closes only in the next
         // one, so it is the action and not the closing that resets it.
         EXPECT_EQ(game::global.menu_layer, 0);
         EXPECT_TRUE(t.sounding(game::ui_sound_close));
     },
     0, Afterwards::closes},
    // Opened by anything but the ad-gift button, the gift cancel leaves the pause to its opener.
    {"ob_botao_aviso_cancelando", "ob_title",
     [](NoticeDialog&) { game::global.pausa = 1; },
     [](NoticeDialog&) {
         // Same button kind as in the row above, but with another opener the pause stays at 1 and
         // the layer at the notice's 50.
         EXPECT_EQ(game::global.pausa, 1);
         EXPECT_EQ(game::global.menu_layer, 50);
     },
     0, Afterwards::closes},
};

TEST_P(NoticeButtonAction, ActsFourFramesAfterAConfirmPress) {
    const ActionCase& c = GetParam();
    c.setup(*this);
    open_ready(c.button, nullptr, c.opener);
    game::notice_button* b = button(0);
    ASSERT_NE(b, nullptr);
    // The id is kept because b must not be used once closing has destroyed the button; looking up
    // the id then gives null.
    const platform::InstanceId pressed = b->id();
    EXPECT_EQ(b->alvo, c.opener ? kind(c.opener) : platform::no_kind);
    confirm();
    // Three frames after the press the timer must still be running, which pins the action to
    // exactly the fourth.
    tw.frames(3);
    ASSERT_TRUE(b->timer_running(game::notice_button::timer_act));
    frame();
    c.check(*this);
    // A negative value means the button has gone with its room, so b may no longer be read.
    if (c.frame_after >= 0) {
        EXPECT_EQ(b->image_index, c.frame_after);
    }
    // The acting frame only starts the outcome; a close or a room change shows one frame later.
    frame();
    switch (c.afterwards) {
        case Afterwards::leaves_room: EXPECT_EQ(w().room(), "ro_load_title"); break;
        case Afterwards::closes:
            ASSERT_NE(notice(), nullptr);
            EXPECT_EQ(notice()->fechar, 1);
            EXPECT_EQ(w().find(pressed), nullptr);
            break;
        case Afterwards::stays_open:
            ASSERT_NE(notice(), nullptr);
            EXPECT_EQ(notice()->fechar, 0);
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, NoticeButtonAction, testing::ValuesIn(action_cases),
                         [](const testing::TestParamInfo<ActionCase>& param) {
                             // Cutting 14 characters turns "ob_botao_aviso_confirma" into
                             // "_confirma", and the index makes it "_confirma_0". The index is
                             // needed because ob_botao_aviso_cancelando has two rows and test
                             // names must be unique.
                             return std::string(param.param.button).substr(14) + "_" + std::to_string(param.index);
                         });

TEST_F(NoticeDialog, LabelsAndTints) {
    game::global.linguage = 1;
    open_ready("ob_botao_aviso_cancel", "ob_botao_aviso_fim_cap2");
    EXPECT_EQ(button(0)->title, "Cancelar");
    EXPECT_EQ(button(0)->botao_cor, 255u);
    EXPECT_EQ(button(1)->title, "OK");
    EXPECT_EQ(button(1)->botao_cor, 0u);
    game::global.linguage = 2;
    open_ready("ob_botao_aviso_confirmacao", "ob_botao_aviso_cancelando");
    const game::ob_janela_aviso* gift = nullptr;
    // The first notice is still open, so notice() could return that one. The loop overwrites gift
    // on each visit and ends with the last notice visited, which must be the gift one.
    w().for_each<game::ob_janela_aviso>([&](game::ob_janela_aviso& n) { gift = &n; });
    EXPECT_EQ(dynamic_cast<game::notice_button*>(w().find(gift->botoes[0]))->title, "確認");
    EXPECT_EQ(dynamic_cast<game::notice_button*>(w().find(gift->botoes[1]))->title, "キャンセル");
}

// ---- One press per notice ----

TEST_F(NoticeDialog, AGiftNoticeTakesOnlyTheFirstOfItsTwoButtons) {
    // The ad-gift button pauses before it opens the notice.
    game::global.pausa = 1;
    game::global.menu_tela = 0;
    open_ready("ob_botao_aviso_confirmacao", "ob_botao_aviso_cancelando", "ob_botao_premio_ad");
    // Kept as a plain pointer, which is fine while the notice waits: its buttons are not destroyed
    // before it closes.
    game::notice_button* cancel = button(1);
    tap(*button(0));
    frame();  // a touch point must be up for a frame before it presses again
    tap(*cancel);
    EXPECT_FALSE(cancel->timer_running(game::notice_button::timer_act));
    key(Key::backspace);
    EXPECT_FALSE(cancel->timer_running(game::notice_button::timer_act));
    // The first button acts on the fourth frame after its tap, well within these eight. Had the
    // cancel gone through as well, pausa and the layer would both have ended at 0.
    tw.frames(8);
    EXPECT_NE(first("ob_presente_vidio_recompensa"), nullptr);
    EXPECT_EQ(game::global.pausa, 1);
    EXPECT_EQ(game::global.menu_layer, 50);
}

TEST_F(NoticeDialog, DownloadAndQuitInOneFrameOnlyDownloads) {
    make("ob_update_download");
    game::ob_janela_aviso* n = open_ready("ob_botao_aviso_download", "ob_botao_aviso_quit_game");
    key(Key::right);
    ASSERT_TRUE(game::cursor_marks(*game::cursor_of(n->id()), *button(1)));
    // A tap on Download and the confirm on Quit reach the notice in the same frame.
    const platform::Instance& download = *button(0);
    InputEvent touch{.type = InputEvent::Type::touch_down, .point = 0, .x = download.x + 20 - w().view().x,
                     .y = download.y + 20 - w().view().y};
    // The touch is queued without running a frame, unlike tap(), so that confirm() below delivers
    // both presses in a single one.
    push(touch);
    touch.type = InputEvent::Type::touch_up;
    push(touch);
    confirm();
    EXPECT_TRUE(button(0)->timer_running(game::notice_button::timer_act));
    EXPECT_FALSE(button(1)->timer_running(game::notice_button::timer_act));
    tw.frames(8);
    EXPECT_FALSE(tw.device.end_requested());
    // The alarm was set to 10 on the fourth of these eight frames, so it is still counting.
    EXPECT_TRUE(first("ob_update_download")->timer_running(4));
}

TEST_F(NoticeDialog, TheOtherButtonAnswersAgainOnceThePressedOneHasActed) {
    open_ready("ob_botao_aviso_atualizar", "ob_botao_aviso_cancel");
    tap(*button(0));
    frame();
    tap(*button(1));
    EXPECT_FALSE(button(1)->timer_running(game::notice_button::timer_act));
    // The free frame and the refused tap were frames one and two of the wait; these are three and
    // four, so the first button has now acted. It leaves the notice open, which makes the second
    // button usable again.
    tw.frames(2);
    EXPECT_EQ(tw.device.opened_urls.size(), 1u);
    tap(*button(1));
    tw.frames(4);
    EXPECT_EQ(notice()->fechar, 0);
    frame();
    EXPECT_EQ(notice()->fechar, 1);
}

// ---- Closing ----

struct CloseCase {
    const char* room;
    bool options_open;
    double layer;
};

class NoticeClose : public NoticeDialog, public testing::WithParamInterface<CloseCase> {};

// The options screen decides first and gives 2 in either room. Without it ro_title gives 1, and
// the other room keeps the notice's 50.
TEST_P(NoticeClose, SetsTheLayerByRoomAndOptionsScreen) {
    const CloseCase& c = GetParam();
    ASSERT_TRUE(tw.enter(c.room));
    if (c.options_open) make("ob_menu_options_control");
    open_ready("ob_botao_aviso_confirma");
    confirm();
    // Four frames until the button acts and a fifth in which the notice closes and sets the layer.
    tw.frames(5);
    EXPECT_EQ(notice()->fechar, 1);
    EXPECT_EQ(game::global.menu_layer, c.layer);
}

INSTANTIATE_TEST_SUITE_P(Rooms, NoticeClose,
                         testing::Values(CloseCase{"ro_title", true, 2}, CloseCase{"ro_title", false, 1},
                                         CloseCase{"ro_notice_test", true, 2},
                                         CloseCase{"ro_notice_test", false, 50}));

TEST_F(NoticeDialog, ClosingRemovesButtonsAndCursorThenShrinksAway) {
    game::global.mostrar_botoes = game::layout_gamepad;  // the touch layout hides every cursor each frame
    game::ob_cursor* other = game::sc_cursor_create(0, 0, 0, 10, 10, 12345);
    // Hidden by hand so that the check after closing can tell that closing shows the remaining
    // cursors again.
    other->visible = false;
    game::ob_janela_aviso* n = open_ready("ob_botao_aviso_confirma", "ob_botao_aviso_cancel");
    const platform::InstanceId b0 = n->botoes[0], b1 = n->botoes[1];
    tw.frames(2);  // fully open
    tap(*button(1));
    tw.frames(5);
    ASSERT_EQ(n->fechar, 1);
    EXPECT_EQ(n->texto, 0);
    EXPECT_TRUE(sounding(game::ui_sound_close));
    EXPECT_EQ(w().find(b0), nullptr);
    EXPECT_EQ(w().find(b1), nullptr);
    EXPECT_EQ(game::cursor_of(n->id()), nullptr);
    EXPECT_TRUE(other->visible);
    EXPECT_NE(game::cursor_of(12345), nullptr);
    const platform::InstanceId id = n->id();
    // The frame that sets fechar already takes the first step of 0.2, from 1 to 0.8.
    EXPECT_NEAR(n->image_alpha, 0.8, 1e-9);
    EXPECT_NEAR(n->image_yscale, 0.8, 1e-9);
    // Four more steps lead through 0.6, 0.4 and 0.2 to about 0, which does not yet remove the
    // notice; the next step would reach -0.2.
    tw.frames(4);
    ASSERT_NE(w().find(id), nullptr);
    frame();  // the opacity falls below 0
    EXPECT_EQ(w().find(id), nullptr);
}

// ---- Cancel and the back key ----

TEST_F(NoticeDialog, CancelAndTheBackKeyLeaveAPlainNoticeOpen) {
    open_ready("ob_botao_aviso_confirma", "ob_botao_aviso_cancel");
    pad(PadButton::face2);
    key(Key::x);
    key(Key::backspace);
    key(Key::escape);
    // Long enough for a press to act and close the notice, had one of the four inputs counted.
    tw.frames(6);
    EXPECT_EQ(notice()->fechar, 0);
    EXPECT_FALSE(button(0)->timer_running(game::notice_button::timer_act));
    EXPECT_FALSE(button(1)->timer_running(game::notice_button::timer_act));
}

TEST_F(NoticeDialog, TheBackKeyCancelsTheGiftNotice) {
    game::global.pausa = 1;
    game::global.menu_tela = 0;
    open_ready("ob_botao_aviso_confirmacao", "ob_botao_aviso_cancelando", "ob_botao_premio_ad");
    key(Key::backspace);
    // The back key shows the pressed frame at once, as a tap does, and starts the wait on the
    // cancelling button although the cursor never moved there.
    EXPECT_EQ(button(1)->image_index, 1);
    EXPECT_FALSE(button(0)->timer_running(game::notice_button::timer_act));
    tw.frames(4);
    EXPECT_EQ(game::global.pausa, 0);
    EXPECT_EQ(game::global.menu_tela, 1);
    EXPECT_EQ(game::global.menu_layer, 0);
    EXPECT_EQ(first("ob_presente_vidio_recompensa"), nullptr);
    frame();
    EXPECT_EQ(notice()->fechar, 1);
}

TEST_F(NoticeDialog, GiftButtonsTakeThePadButNotTheCKey) {
    game::global.game_versao = "PC";
    open_ready("ob_botao_aviso_confirmacao", "ob_botao_aviso_cancelando", "ob_botao_premio_ad");
    // On the same "PC" setting a plain button accepts this key, as the next test shows; gift
    // buttons ignore it but take the pad's confirm.
    key(Key::c);
    EXPECT_FALSE(button(0)->timer_running(game::notice_button::timer_act));
    confirm();
    EXPECT_TRUE(button(0)->timer_running(game::notice_button::timer_act));
    EXPECT_EQ(button(0)->image_index, 1);
}

TEST_F(NoticeDialog, PlainButtonsTakeTheCKeyOnPc) {
    game::global.game_versao = "PC";
    open_ready("ob_botao_aviso_confirma");
    key(Key::c);
    EXPECT_TRUE(button(0)->timer_running(game::notice_button::timer_act));
}

// ---- The shared cursor ----

TEST(MenuCursor, OneCursorPerOwnerAtTheHeadOfTheList) {
    test_support::TestWorld tw;
    tw.memory_rooms["ro_cursor_test"] = test_support::TestWorld::empty_room("ro_cursor_test");
    ASSERT_TRUE(tw.world->start("ro_cursor_test"));
    ASSERT_NE(game::sc_cursor_create(10, 20, -5, 70, 10, 1), nullptr);
    // Owner 1 already has a cursor, so the second request creates nothing and returns null, even
    // though its position differs.
    EXPECT_EQ(game::sc_cursor_create(30, 40, -5, 70, 10, 1), nullptr);
    game::ob_cursor* second = game::sc_cursor_create(30, 40, -7, 50, 8, 2);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->espaco_x, 50);
    EXPECT_EQ(second->espaco_y, 8);
    EXPECT_EQ(second->depth, -7);
    // Deletion goes by owner. After one frame the count of 1 shows that the cursor of owner 2 was
    // left alone.
    game::sc_cursor_delete(1);
    tw.frames(1);
    EXPECT_EQ(game::cursor_of(1), nullptr);
    EXPECT_EQ(tw.world->count(platform::kind<game::ob_cursor>()), 1);
}

}  // namespace
