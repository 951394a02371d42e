/*
 * Checks the helpers that turn a start text and a wait in seconds into a time-left text or a due
 * flag, and the test for valid clock texts. The helpers compare against a "now" kept in the
 * globals, so each test resets those and calls set_now before asking. Nothing depends on the
 * machine's clock.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/globals.hpp"
#include "save/clock_time.hpp"

namespace {

using game::global;

// Puts "now" a number of seconds after the start text.
void set_now(const std::string& start, long long seconds_after) {
    // The sum is made on a date and turned back into text, so it carries over days and months.
    // sc_serve_date takes no argument, so serve_time has to be set before it runs.
    const platform::DateTime s = game::clock_text_to_datetime(start);
    global.serve_time = game::datetime_to_clock_text(platform::add_seconds(s, seconds_after));
    game::sc_serve_date();
}

const std::string start = "1989-05-01 00:00:00";

TEST(ClockHelpers, TimeLeftTextForEachSpan) {
    struct Case {
        long long span;
        const char* text;
    };
    // Seconds are dropped: 53940 is 14 * 3600 + 59 * 60, so "14h 59m". Under a day with no whole
    // minutes left over, the text takes the "0d 2h " form with its trailing blank. From 86400 on
    // whole days count, rounded down, so one second short of two days is still "1 DAY".
    const Case cases[] = {
        {53940, "14h 59m"}, {2 * 3600, "0d 2h "}, {3600 + 60, "1h 1m"},   {45 * 60, "45m"},
        {30, "0d 0h "},     {86399, "23h 59m"},   {86400, "1 DAY"},       {2 * 86400 - 1, "1 DAY"},
        {2 * 86400, "2 DAYS"}, {3 * 86400 + 5, "3 DAYS"},
    };
    global = game::Globals{};
    for (const Case& c : cases) {
        set_now(start, 0);
        EXPECT_EQ(game::sc_serve_time_draw(start, static_cast<double>(c.span)), c.text) << c.span;
        // After the end moment it counts the time since the end, by the same rules.
        set_now(start, 2 * c.span);
        // Now lies one span past the end, so the distance to the end is the same as before and so
        // is the text.
        EXPECT_EQ(game::sc_serve_time_draw(start, static_cast<double>(c.span)), c.text) << "after " << c.span;
    }
}

TEST(ClockHelpers, DayWordsFollowTheLanguage) {
    global = game::Globals{};
    set_now(start, 0);
    // Language 7 has no words of its own here and gets those of language 0.
    const struct {
        double language;
        const char* one;
        const char* several;
    } cases[] = {{0, "1 DAY", "2 DAYS"}, {1, "1 DIA", "2 DIAS"}, {2, "1 日", "2 日々"}, {7, "1 DAY", "2 DAYS"}};
    for (const auto& c : cases) {
        global.linguage = c.language;
        EXPECT_EQ(game::sc_serve_time_draw(start, 86400), c.one);
        EXPECT_EQ(game::sc_serve_time_draw(start, 2 * 86400), c.several);
    }
}

TEST(ClockHelpers, TimerIsDueOneMinuteBeforeItsWaitEnds) {
    global = game::Globals{};
    // The flag turns to 1 when fewer than 60 seconds remain: for a wait of 900, 840 seconds after
    // the start leaves exactly 60 and gives 0, while 841 leaves 59 and gives 1.
    const struct {
        long long now_after_start;
        double wait;
        int due;
    } cases[] = {{900 - 60, 900, 0}, {900 - 59, 900, 1}, {0, 900, 0}, {0, 53940, 0}, {53940, 53940, 1}};
    for (const auto& c : cases) {
        set_now(start, c.now_after_start);
        EXPECT_EQ(game::sc_serve_time_compare(start, c.wait), c.due) << c.now_after_start;
    }
    // The last case left now 53940 seconds on, so it is put back to the start before the full
    // waits are drawn.
    set_now(start, 0);
    EXPECT_EQ(game::sc_serve_time_draw(start, 900), "15m");
    EXPECT_EQ(game::sc_serve_time_draw(start, 53940), "14h 59m");
}

TEST(ClockHelpers, TSeparatorReadsLikeABlank) {
    global = game::Globals{};
    // With 100 seconds gone, 3500 of the 3600 remain for both spellings, and a wait of 100 is
    // over.
    set_now(start, 100);
    EXPECT_EQ(game::sc_serve_time_draw("1989-05-01T00:00:00", 3600), game::sc_serve_time_draw(start, 3600));
    EXPECT_EQ(game::sc_serve_time_compare("1989-05-01T00:00:00", 100), 1);
}

}  // namespace

namespace {

// What a save may hold as a clock text: a date its month has and a time of the day.
TEST(ClockHelpers, OnlyRealDatesAndTimesAreClockTexts) {
    // 2000 divides by 400 and has a 29 February, 1900 divides by 100 alone and has none. Months
    // and days count from 1, hours end at 23, minutes and seconds at 59. The length is fixed too:
    // one digit fewer or more in the seconds is refused.
    const struct {
        const char* text;
        bool real;
    } cases[] = {
        {"1989-05-01 00:00:00", true},  {"2026-12-28T13:05:59", true},  {"2024-02-29 23:59:59", true},
        {"2000-02-29 12:00:00", true},  {"1900-02-29 12:00:00", false}, {"2025-02-29 12:00:00", false},
        {"2026-04-31 00:00:00", false}, {"2026-00-10 00:00:00", false}, {"2026-01-00 00:00:00", false},
        {"2026-01-01 24:00:00", false}, {"2026-01-01 23:60:00", false}, {"2026-01-01 23:00:60", false},
        {"2026-01-01_23:00:00", false}, {"2026/01/01 23:00:00", false}, {"2026-01-01 23:00:0", false},
        {"2026-01-01 23:00:000", false}, {"2026-01-01 2a:00:00", false}, {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(game::is_clock_text(c.text), c.real) << c.text;
}

}  // namespace
