// The video gift: when the button is ready and what it counts down, the wait's restart and the day's limit,
// the press, and the two ends of a video (granted, failed).
#include <gtest/gtest.h>

#include <functional>

#include "menus/notice_dialog.hpp"
#include "shops/purchase/video_gift.hpp"
#include "tests/shops/purchase_rig.hpp"

namespace {

using game::global;
using platform::VideoOutcome;
using purchase_test::PurchaseRig;

TEST(VideoGiftWait, ReadyAndCountdownFollowTheWaitAndTheDaysGifts) {
    const struct {
        const char* what;
        const char* start;
        // The wait is in seconds: 53940 are 899 minutes, shown as 14h 59m. From 09:00:00 with 900,
        // 59 seconds remain at 09:14:01 and the gift is ready; 61 remain at 09:13:59 and the
        // countdown says 1m. After the day's fourth gift it runs to midnight instead, 3h 30m from
        // 20:30.
        double wait, given;
        const char* now;
        int ready;
        const char* countdown;
    } cases[] = {
        {"start-up wait at start-up time", "1989-05-01 00:00:00", 900, 0, "1989-05-01 00:00:00", 0, "15m"},
        {"the server's wait just begun", "2026-12-28 09:00:00", 53940, 1, "2026-12-28 09:00:00", 0, "14h 59m"},
        {"a minute early counts as over", "2026-12-28 09:00:00", 900, 1, "2026-12-28 09:14:01", 1, ""},
        {"a minute and a second early", "2026-12-28 09:00:00", 900, 1, "2026-12-28 09:13:59", 0, "1m"},
        {"the day's fourth given", "2026-12-28 09:00:00", 900, 4, "2026-12-28 20:30:00", 0, "3h 30m"},
        {"four given yesterday", "2026-12-27 23:00:00", 900, 4, "2026-12-28 00:30:00", 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        global.presente_time = c.start;
        global.presente_time_espera = c.wait;
        global.presente_limit = c.given;
        PurchaseRig::set_clock(c.now);
        EXPECT_EQ(game::video_gift_ready(), c.ready);
        if (*c.countdown) {
            EXPECT_EQ(game::video_gift_countdown(), c.countdown);
        }
    }
}

TEST(VideoGiftWait, EachGiftRestartsTheWaitAndFourEndTheDay) {
    global.presente_time_espera = 900;
    global.presente_time = "2026-12-27 22:00:00";
    global.presente_limit = 3;  // yesterday's, forgotten with the new day
    const char* const times[] = {"2026-12-28 08:00:00", "2026-12-28 09:00:00", "2026-12-28 10:00:00",
                                 "2026-12-28 11:00:00"};
    // The times are an hour apart, well past the 900-second wait, so each gift is ready again. The
    // first has to count as 1 and not 4, because the 3 belong to the day before.
    for (int gift = 1; gift <= 4; ++gift) {
        SCOPED_TRACE(gift);
        const std::string now = times[gift - 1];
        PurchaseRig::set_clock(now);
        ASSERT_EQ(game::video_gift_ready(), 1);
        game::count_video_gift();
        EXPECT_EQ(global.presente_time, now);
        EXPECT_EQ(global.presente_limit, gift);
        EXPECT_EQ(game::video_gift_ready(), 0) << "the wait starts again";
    }
    // The last gift was at 11:00, so the wait is long over and the day's count alone refuses. At
    // midnight the date changes, and the next gift counts as 1, not 5.
    PurchaseRig::set_clock("2026-12-28 23:59:00");
    EXPECT_EQ(game::video_gift_ready(), 0) << "the day's four are given";
    PurchaseRig::set_clock("2026-12-29 00:00:00");
    EXPECT_EQ(game::video_gift_ready(), 1);
    game::count_video_gift();
    EXPECT_EQ(global.presente_limit, 1);
}

struct VideoGift : ::testing::Test {
    // Declared before the rig, whose constructor opens the purchase ledger in the working
    // directory. Members are destroyed in reverse, so the rig goes first.
    test_support::ScopedWorkingDirectory wd{"video_gift_test"};
    PurchaseRig rig;
    game::ob_botao_premio_ad* button = nullptr;

    VideoGift() {
        // The rig's constructor has just set the top layer, in which a press opens no notice, so
        // play is put back here. The last gift lies an hour back against a 900-second wait, so a
        // test starts with the gift ready.
        global.menu_layer = game::menu_layer::play;
        global.menu_tela = 1;
        global.pausa = 0;
        global.presente_time = "2026-12-28 08:00:00";
        global.presente_time_espera = 900;
        PurchaseRig::set_clock("2026-12-28 09:00:00");
        button = rig.w.create<game::ob_botao_premio_ad>(0, 0, "HUD");
        rig.frames(1);
    }
    bool notice_open() const { return rig.w.exists<game::ob_janela_aviso>(); }
    // A press, the button's wait, and the confirm of its notice once its buttons stand.
    void watch() {
        button->on_left_pressed();
        rig.frames(game::ob_botao_premio_ad::act_delay);
        ASSERT_TRUE(notice_open());
        rig.frames(game::ob_janela_aviso::opening_frames + 1);
        auto* confirm = static_cast<game::notice_button*>(rig.w.find(rig.w.first<game::ob_janela_aviso>()->botoes[0]));
        ASSERT_NE(confirm, nullptr);
        // Sets the button's own action timer to run out at once, so the confirm needs no cursor or
        // key.
        confirm->set_timer(game::notice_button::timer_act, 1);
        rig.frames(2);
        ASSERT_EQ(rig.count("ob_presente_vidio_recompensa"), 1);
    }
};

TEST_F(VideoGift, APressOpensTheNoticeOnlyWhenTheGiftIsReadyAndPlayHasTheInput) {
    const struct {
        const char* what;
        std::function<void()> set;
        bool opens;
    } cases[] = {
        {"ready", [] {}, true},
        {"waiting", [] { global.presente_time = "2026-12-28 08:50:00"; }, false},
        {"a window holds the input", [] { global.menu_layer = game::menu_layer::top; }, false},
        {"in a cutscene", [] { global.cutscene = 1; }, false},
        {"the play screen down", [] { global.menu_tela = 0; }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row starts ready and then spoils one condition. The first row's notice sets
        // menu_tela to 0, which would refuse later rows for the wrong reason if it stayed. The
        // waiting row has 600 of its 900 seconds behind it.
        global.presente_time = "2026-12-28 08:00:00";
        global.menu_layer = game::menu_layer::play;
        global.cutscene = 0;
        global.menu_tela = 1;
        global.pausa = 0;
        c.set();
        rig.frames(1);  // the draw decides readiness
        button->on_left_pressed();
        rig.frames(game::ob_botao_premio_ad::act_delay);
        EXPECT_EQ(notice_open(), c.opens);
        if (c.opens) {
            EXPECT_EQ(global.pausa, 1);
            EXPECT_EQ(global.menu_tela, 0);
        }
        rig.w.destroy_all(platform::kind<game::ob_janela_aviso>());
        rig.frames(1);
    }
}

TEST_F(VideoGift, AGrantedVideoPaysRestartsTheWaitAndGivesPlayBackOnClosing) {
    // Lined up before watch(), whose confirm starts the video. It lasts 30 frames: watch() runs at
    // most 2 of them, 20 more make 22 and no reward window may stand, 12 more make 34 and it must.
    rig.video.line_up({VideoOutcome::granted, 30});
    global.ad_coin = 7;
    watch();
    rig.frames(20);
    EXPECT_EQ(rig.reward_window(), nullptr) << "the video still shows";
    EXPECT_EQ(global.presente_limit, 0);
    rig.frames(12);
    ASSERT_NE(rig.reward_window(), nullptr);
    EXPECT_EQ(global.presente_time, "2026-12-28 09:00:00");
    // The gift is counted when the video is granted, while the reward window is still open and
    // play still paused.
    EXPECT_EQ(global.presente_limit, 1);
    EXPECT_EQ(global.pausa, 1);
    rig.close_reward_window();
    EXPECT_EQ(global.ad_coin, 7 + game::gift_ad_coins);
    EXPECT_EQ(rig.count("ob_presente_vidio_recompensa"), 0);
    EXPECT_EQ(global.pausa, 0);
    EXPECT_EQ(global.menu_tela, 1);
    EXPECT_EQ(global.menu_layer, game::menu_layer::play);
    EXPECT_EQ(rig.count("ob_save"), 1);
    EXPECT_EQ(game::video_gift_ready(), 0);
}

TEST_F(VideoGift, AFailedVideoGivesPlayBackAtOnceAndCostsNoGift) {
    rig.video.line_up({VideoOutcome::failed, 10});
    watch();
    // With up to 2 frames run in watch(), the video's 10 are over by now. No window has to be
    // closed: pause, play screen and layer must be back without input.
    rig.frames(10);
    EXPECT_EQ(rig.count("ob_presente_vidio_recompensa"), 0);
    EXPECT_EQ(rig.reward_window(), nullptr);
    EXPECT_EQ(global.pausa, 0);
    EXPECT_EQ(global.menu_tela, 1);
    EXPECT_EQ(global.menu_layer, game::menu_layer::play);
    EXPECT_EQ(rig.toasts(), std::vector<std::string>{"Falha na conexão!"});
    // The time and the count are untouched, so the hour since 08:00 still covers the wait.
    EXPECT_EQ(global.presente_time, "2026-12-28 08:00:00");
    EXPECT_EQ(global.presente_limit, 0);
    EXPECT_EQ(game::video_gift_ready(), 1) << "the gift can be had again";
}

}  // namespace
