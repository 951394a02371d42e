// A first start as a player meets it: the updater's download question stands over the agreement, and the
// keyboard or the gamepad answers it. The question takes the confirm and the arrows; the agreement beneath
// keeps its own cursor and opens no page meanwhile.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/kind_lookup.hpp"
#include "frontend/terms_window.hpp"
#include "frontend/updater.hpp"
#include "menus/menu_cursor.hpp"
#include "menus/notice_dialog.hpp"
#include "platform/services/device.hpp"
#include "tests/support/test_world.hpp"

namespace {

using platform::InputEvent;
using platform::Key;
using platform::PadButton;

// Runs the whole headless game from its start until the updater's question is ready, feeds it a
// row of presses and looks at what came of them. A case lists Press values; FirstStart::press()
// turns each into a down event and an up event with a game step after each. step_until() bounds
// the waiting, so a state that never comes fails the test instead of hanging it. The outcome is
// read from the download object or the recording device, and then the agreement is checked for
// having stayed as it was.
struct Press {
    bool pad;
    Key key = Key::none;
    PadButton button = PadButton::face1;
};
constexpr Press key(Key k) { return {false, k}; }
constexpr Press pad(PadButton b) { return {true, Key::none, b}; }

struct FirstStart {
    // Declared before the game so that the folder is in place when the game starts and is given up
    // only after the game is destroyed.
    test_support::ScopedWorkingDirectory workdir{"first_start_question"};
    test_support::HeadlessGame run{7};
    platform::World& w() { return run.game->world(); }
    // The cast to a reference throws std::bad_cast if the world runs on another kind of device, so
    // a wrong set-up cannot pass unnoticed.
    platform::RecordingDevice& device() { return dynamic_cast<platform::RecordingDevice&>(w().device()); }

    template <class Done>
    bool step_until(Done done, int limit) {
        // The condition is tested before each step, so nothing runs when it already holds, and
        // once more after the loop, so a state reached on the last permitted step counts. It is
        // called repeatedly and should therefore change nothing.
        for (int f = 0; f < limit && !done(); ++f) run.game->step();
        return done();
    }
    void press(const Press& p) {
        InputEvent down{.type = p.pad ? InputEvent::Type::pad_down : InputEvent::Type::key_down, .key = p.key,
                        .button = p.button};
        // Copied from the press so that the release names the same key or button; only the type
        // differs.
        InputEvent up = down;
        up.type = p.pad ? InputEvent::Type::pad_up : InputEvent::Type::key_up;
        w().input().push(down);
        run.game->step();
        w().input().push(up);
        run.game->step();
    }
    // The question's buttons are made and its cursor stands on the first.
    bool question_ready() {
        const platform::KindId download = game::kind_named("ob_botao_aviso_download");
        // The button is asked for first: && stops there while it is missing, so the notice is not
        // followed through a null pointer before it exists.
        return w().exists(download) && game::cursor_of(w().first<game::ob_janela_aviso>()->id()) != nullptr;
    }
    // Any of three signs will do: the checksum's transfer, the file's transfer, or a file already
    // finished. The last catches a download that ends between two looks.
    bool downloading() {
        const auto* u = w().first<game::ob_update_download>();
        return u && (u->download_sha1 != platform::no_transfer || u->download != platform::no_transfer ||
                     u->file_download_concluido > 0);
    }
};

TEST(FirstStartQuestion, TheKeyboardAndTheGamepadAnswerItOverTheAgreement) {
    enum class Answer { download, quit };
    struct Case {
        const char* name;
        bool gamepad;  // a pad joins before the agreement makes its buttons, so it has a cursor of its own
        std::vector<Press> presses;
        Answer answer;
    };
    const Case cases[] = {
        {"C on Download", false, {key(Key::c)}, Answer::download},
        {"right, then C on Quit", false, {key(Key::right), key(Key::c)}, Answer::quit},
        {"right, left, then C", false, {key(Key::right), key(Key::left), key(Key::c)}, Answer::download},
        {"the pad's confirm on Download", true, {pad(PadButton::face1)}, Answer::download},
        {"the pad's right, then confirm", true, {pad(PadButton::pad_right), pad(PadButton::face1)}, Answer::quit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new game for each case, because an answer changes the state for good: one starts a
        // download, the other asks the device to end.
        FirstStart s;
        ASSERT_TRUE(s.run.started) << s.run.game->start_error();
        ASSERT_TRUE(s.step_until([&] { return s.w().room() == "ro_update"; }, 2000));
        if (c.gamepad) s.w().input().push({.type = InputEvent::Type::pad_connect, .pad = 0});
        ASSERT_TRUE(s.step_until([&] { return s.question_ready(); }, 2000));
        auto* terms = s.w().first<game::ob_title_janela_termos>();
        ASSERT_NE(terms, nullptr) << "the question stands over the agreement";
        // One cursor belongs to the question. With a pad the agreement has made its own as well,
        // hence 2.
        EXPECT_EQ(s.w().count(platform::kind<game::ob_cursor>()), c.gamepad ? 2 : 1);

        for (const Press& p : c.presses) s.press(p);
        if (c.answer == Answer::download) {
            EXPECT_TRUE(s.step_until([&] { return s.downloading(); }, 60)) << "the download never started";
            EXPECT_FALSE(s.device().end_requested());
        }
        else {
            // The result is not needed here, as the next line checks the same flag.
            s.step_until([&] { return s.device().end_requested(); }, 10);
            EXPECT_TRUE(s.device().end_requested());
        }
        // The message is built only when the check fails, which means the list has an entry, so
        // [0] is in range then.
        EXPECT_TRUE(s.device().opened_urls.empty()) << "a page of the agreement opened: " << s.device().opened_urls[0];
        // Must stop the test when it fails: terms was fetched before the presses and is read again
        // below.
        ASSERT_TRUE(s.w().exists<game::ob_title_janela_termos>()) << "the agreement waits for its own answer";
        // A right press taken by the agreement as well would have left its cursor off 0 in the
        // cases that end on Quit.
        EXPECT_EQ(terms->cursor_posx, 0);
        EXPECT_EQ(terms->cursor_posy, 0);
        if (c.gamepad) {
            const game::ob_cursor* own = game::cursor_of(terms->id());
            ASSERT_NE(own, nullptr);
            const auto* first_page = s.w().first<game::ob_title_janela_termos_botao_1>();
            EXPECT_EQ(own->x, first_page->x);
            EXPECT_EQ(own->y, first_page->y);
        }
    }
}

}  // namespace
