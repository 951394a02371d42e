// The older sign-in window of the title: its two buttons by tap and by the cursor, the sign-in overlay and its
// hand-over to the data loading with the chosen account; and the server news with its picture swap.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/globals.hpp"
#include "frontend/legacy_sign_in.hpp"
#include "frontend/server_news.hpp"
#include "frontend/title_data_loading.hpp"
#include "menus/menu_cursor.hpp"
#include "tests/support/test_world.hpp"

namespace {

using game::global;
using game::ob_title_botao_login_convidado;
using game::ob_title_botao_login_google;
using game::ob_title_janela_login_control;
using game::ob_title_logando_conta;
using platform::InputEvent;
using platform::Key;

// Opens the sign-in window under a chosen layout, presses one of its buttons and follows the
// chosen account through the overlay to the data loading; the last tests use the same world for
// the server news. open() sets the layout and makes the window, while tap() and key() each push a
// press with its release and run one frame. The frame counts in the tests start from that frame.
// SetUp() only enters an empty room, so each test opens what it needs, and a test that loops must
// clear away what its previous round left.
class LegacySignIn : public testing::Test {
public:
    void SetUp() override {
        tw.memory_rooms["ro_sign_in_test"] = test_support::TestWorld::empty_room("ro_sign_in_test");
        tw.boot();
        global.game_versao = "PC";  // where the C key is confirm
        ASSERT_TRUE(tw.enter("ro_sign_in_test"));
    }
    platform::World& w() { return *tw.world; }
    ob_title_janela_login_control* open(double layout) {
        // Set before the window is made: the cursor is expected directly after creation, with no
        // frame in between.
        global.mostrar_botoes = layout;
        return w().create<ob_title_janela_login_control>(0, 0, "MENU");
    }
    void tap(const platform::Instance& target) {
        // The point lies 10 px inside the button from its origin and is given relative to the
        // view. With the view at 0,0 the Google Play button at 138,362 is touched at 148,372.
        InputEvent e{.type = InputEvent::Type::touch_down, .point = 0, .x = target.x + 10 - w().view().x,
                     .y = target.y + 10 - w().view().y};
        w().input().push(e);
        e.type = InputEvent::Type::touch_up;
        w().input().push(e);
        tw.frames(1);
    }
    void key(Key k) {
        w().input().push({.type = InputEvent::Type::key_down, .key = k});
        w().input().push({.type = InputEvent::Type::key_up, .key = k});
        tw.frames(1);
    }
    // Frames from now until the data loading exists (limit + 1 when it never does).
    int frames_to_loading(int limit = 200) {
        // The first look comes after one step, so 1 is the smallest answer. A data loading that
        // already exists would also give 1, so the caller has to remove an old one first.
        for (int f = 1; f <= limit; ++f) {
            tw.frames(1);
            if (w().exists<game::ob_title_carregando_dados>()) return f;
        }
        return limit + 1;
    }

    test_support::ScopedWorkingDirectory dir{"legacy_sign_in_test"};  // the data loading reads it
    test_support::TestWorld tw;
};

TEST_F(LegacySignIn, TheWindowMakesBothButtonsAndACursorOnlyWhereTheLayoutHasOne) {
    // cursor says whether a menu cursor is expected for that layout.
    struct Case {
        double layout;
        bool cursor;
    };
    for (const Case c : {Case{game::layout_gamepad, true}, Case{game::layout_keyboard, true},
                         Case{game::layout_touch, false}}) {
        SCOPED_TRACE(c.layout);
        ob_title_janela_login_control* window = open(c.layout);
        const auto* google = w().first<ob_title_botao_login_google>();
        const auto* guest = w().first<ob_title_botao_login_convidado>();
        ASSERT_NE(google, nullptr);
        ASSERT_NE(guest, nullptr);
        EXPECT_EQ(google->x, 138);
        EXPECT_EQ(google->y, 362);
        EXPECT_EQ(guest->y, 420);
        EXPECT_EQ(guest->image_index, 1) << "the guest shows the button picture's second frame";
        // One less than the window's depth puts the button in front of it.
        EXPECT_EQ(google->depth, window->depth - 1);
        EXPECT_EQ(game::cursor_of(window->id()) != nullptr, c.cursor);
        // Copied while the window is alive, since the cursor is looked up by this id after the
        // window has been destroyed.
        const platform::InstanceId id = window->id();
        // Takes the buttons and the cursor with it at once, no frame being stepped before the
        // checks. It also lets the next layout start without a window.
        w().destroy(*window);
        EXPECT_FALSE(w().exists<game::ob_title_botao_login_parent>());
        EXPECT_EQ(game::cursor_of(id), nullptr);
    }
}

TEST_F(LegacySignIn, TheLabelsFollowTheLanguage) {
    struct Case {
        double language;
        const char* google;
        const char* guest;
    };
    const Case cases[] = {{0, "Google Play", "Guest"}, {1, "Google Play", "Convidado"}, {2, "Google Play", "ゲスト"}};
    // Opened once for the three languages, so the labels have to follow a change made while the
    // window stands; the frame in the loop gives them time to do so.
    open(game::layout_touch);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        global.linguage = c.language;
        tw.frames(1);
        EXPECT_EQ(w().first<ob_title_botao_login_google>()->title, c.google);
        EXPECT_EQ(w().first<ob_title_botao_login_convidado>()->title, c.guest);
    }
}

// Each case runs the whole chain, and the account's name is compared twice, on the overlay and on
// the data loading, to show that it is handed on unchanged.
TEST_F(LegacySignIn, EitherButtonHandsItsAccountToTheDataLoading) {
    struct Case {
        const char* what;
        double layout;
        bool guest;
        bool by_cursor;
        const char* account;
    };
    const Case cases[] = {
        {"Google Play by tap", game::layout_touch, false, false, "google"},
        {"guest by tap", game::layout_touch, true, false, "convidado"},
        {"guest by the keyboard cursor", game::layout_keyboard, true, true, "convidado"},
        {"Google Play by the keyboard cursor", game::layout_keyboard, false, true, "google"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case ended with a data loading; left in place, it would make
        // frames_to_loading() answer 1 instead of 100.
        w().destroy_all(platform::kind<game::ob_title_carregando_dados>());
        global.menu_layer = 50;  // no layer holds these buttons
        open(c.layout);
        tw.frames(1);
        if (c.by_cursor) {
            // The cursor starts on Google Play, so the guest needs one step down before the
            // confirm, and Google Play needs the confirm alone.
            if (c.guest) key(Key::down);
            key(Key::c);
        } else if (c.guest) {
            tap(*w().first<ob_title_botao_login_convidado>());
        } else {
            tap(*w().first<ob_title_botao_login_google>());
        }
        if (!c.by_cursor) {
            // The two branches have different pointer types. Casting one to the shared parent
            // gives the conditional a common type to which the other converts.
            const auto* pressed = c.guest ? static_cast<const game::ob_title_botao_login_parent*>(
                                                w().first<ob_title_botao_login_convidado>())
                                          : w().first<ob_title_botao_login_google>();
            EXPECT_EQ(pressed->press, 1);
        }
        // The press has used its own frame, so these are frames 1 to 3 of the wait; the single
        // frame below is the fourth, in which the window gives way to the overlay.
        tw.frames(3);
        EXPECT_TRUE(w().exists<ob_title_janela_login_control>()) << "the action waits 4 frames";
        tw.frames(1);
        EXPECT_FALSE(w().exists<ob_title_janela_login_control>());
        EXPECT_FALSE(w().exists<game::ob_title_botao_login_parent>());
        const auto* overlay = w().first<ob_title_logando_conta>();
        ASSERT_NE(overlay, nullptr);
        EXPECT_EQ(overlay->conta, c.account);
        EXPECT_EQ(overlay->x, 219);
        EXPECT_EQ(overlay->y, 403);
        EXPECT_EQ(frames_to_loading(), 100) << "10 frames to the sign-in, 90 more to the hand-over";
        EXPECT_FALSE(w().exists<ob_title_logando_conta>());
        const auto* loading = w().first<game::ob_title_carregando_dados>();
        EXPECT_EQ(loading->login_tipo, c.account);
        EXPECT_EQ(loading->x, 219);
        EXPECT_EQ(loading->y, 403);
    }
}

// Counting from the frame of the first tap as 0, the guest is tapped at 2 and Google Play again at
// 4, the frame in which the first press is due. A restarted wait would leave no overlay yet, and
// the guest's own wait would end only at 6, after the window is gone.
TEST_F(LegacySignIn, APressWhileTheActionWaitsIsNotTakenAgain) {
    open(game::layout_touch);
    tw.frames(1);
    tap(*w().first<ob_title_botao_login_google>());
    tw.frames(1);
    tap(*w().first<ob_title_botao_login_convidado>());  // the other button is still free
    tw.frames(1);
    tap(*w().first<ob_title_botao_login_google>());  // this one is waiting: not restarted
    ASSERT_EQ(w().count(platform::kind<ob_title_logando_conta>()), 1) << "the first press acts, taking the window";
    EXPECT_EQ(w().first<ob_title_logando_conta>()->conta, "google");
}

// ---- The server news ----

TEST_F(LegacySignIn, TheNewsPicksOneOfFourAndSwapsNothingWhileNoFileIsNamed) {
    // Serves as a picture whose bound state can be read; the check below makes sure the name was
    // found before its info is used.
    const platform::SpriteId picture = w().sprites().find("sp_credits");
    ASSERT_TRUE(w().sprites().valid(picture));
    std::set<int> picked;
    for (double language : {0.0, 1.0, 3.0}) {
        global.linguage = language;
        // Three languages with 20 creations each make 60 draws. With four equally likely choices,
        // one of them would stay out in roughly one run in ten million.
        for (int i = 0; i < 20; ++i) {
            auto* news = w().create<game::ob_noticias_servidor>(0, 0, "Instances", [&](platform::Instance& n) {
                n.sprite_index = picture;
            });
            // Read straight after creation, so the choice is already made by then.
            picked.insert(news->escolha);
            EXPECT_EQ(news->news_file(), "");
            // An empty file name must leave the sprite as it is, with no other picture bound to
            // it.
            EXPECT_FALSE(w().sprites().info(picture).bound);
            w().destroy(*news);
        }
    }
    EXPECT_EQ(picked, (std::set<int>{1, 2, 3, 4}));
}

TEST_F(LegacySignIn, TheNewsFileFollowsTheLanguageAndTheChoice) {
    struct Case {
        double language;
        int choice;
        std::string file;
    };
    // Language 1 reads the br names and 0 the eng names; 2 and 7 give an empty name although both
    // lists are filled. The choice counts from 1, so choice 4 means index 3, br4.png.
    const Case cases[] = {{1, 1, "br1.png"}, {1, 4, "br4.png"}, {0, 2, "eng2.png"}, {2, 3, ""}, {7, 1, ""}};
    auto* news = w().create<game::ob_noticias_servidor>(0, 0, "Instances");
    for (int n = 0; n < game::ob_noticias_servidor::news_count; ++n) {
        news->new_br[static_cast<std::size_t>(n)] = "br" + std::to_string(n + 1) + ".png";
        news->new_eng[static_cast<std::size_t>(n)] = "eng" + std::to_string(n + 1) + ".png";
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        global.linguage = c.language;
        // The name is worked out from the current language and choice on each call, so one object
        // serves all the cases and no frame is needed.
        news->escolha = c.choice;
        EXPECT_EQ(news->news_file(), c.file);
    }
}

TEST_F(LegacySignIn, TheNewsPutsThePlaceholderBackWhenItsRoomEnds) {
    const platform::SpriteId picture = w().sprites().find("sp_credits");
    w().create<game::ob_noticias_servidor>(0, 0, "Instances", [&](platform::Instance& n) { n.sprite_index = picture; });
    // Shows that the release seen at the end comes from leaving the room and was not there from
    // the start.
    EXPECT_FALSE(w().sprites().info(picture).released);
    // Entering the same room again ends the current one, which is what makes the news give its
    // picture back.
    ASSERT_TRUE(tw.enter("ro_sign_in_test"));
    EXPECT_TRUE(w().sprites().info(picture).released);
}

}  // namespace
