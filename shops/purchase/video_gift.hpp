#pragma once
// The video gift: the play screen's gift button, which counts down its wait and, once ready, asks whether to
// watch a video; and the marker that stands while the video shows and hands out its reward. The wait starts
// again with every gift, and at most four gifts are given a day (UTC, the day of the clock's texts).
#include <string>

#include "core/base_kinds.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

inline constexpr double gifts_a_day = 4;
inline constexpr double gift_ad_coins = 50;

// 1 while a gift may be had: its wait is over and fewer than four were given on the clock's day.
int video_gift_ready();
// The button's countdown: to the wait's end, or to the next day once the day's gifts are given.
std::string video_gift_countdown();
// A gift was given now: its wait starts again and the day's count grows (a new day starts it at one).
void count_video_gift();

class ob_botao_premio_ad : public ob_render {
public:
    static constexpr int timer_act = 0;
    static constexpr int act_delay = 4;
    static constexpr double picture_speed = 0.2;
    static constexpr double view_offset_x = 830, view_offset_y = 6;
    static constexpr double label_dx = 26, label_dy = 41;
    static constexpr double mark_offset = 13;
    static constexpr double dim_alpha = 0.4;
    static constexpr double outline = 1.5;

    void on_create() override;
    void on_step() override;
    void on_left_pressed() override;
    void on_alarm(int n) override;
    void on_draw_begin() override;
    void on_draw() override;

    int premio = 0;  // 1 while the gift is ready; set at every draw

private:
    bool shown() const;
};

// Stands while the gift's video shows: a granted video opens the reward window (whose closing saves and gives
// play back), a failed one gives play back at once and says so.
class ob_presente_vidio_recompensa : public ob_render {
public:
    void on_create() override;
    void on_step() override;
    void on_destroy() override;
    void on_draw_begin() override;
    void on_draw() override;  // the view dimmed under a waiting picture while the video shows

private:
    void fail();
    bool showing_ = false;
    bool granted_ = false;
};

}  // namespace game
