/*
 * Converts fixed-width clock texts to date-times and back, and measures timers with them. Both
 * timer functions work in Unix seconds and take the current moment from global.serve_date, so
 * after global.serve_time changes, the sc_serve_date() without arguments must run before either
 * gives an up-to-date answer. Reading falls back to a default date-time on bad text, while
 * is_clock_text applies stricter rules and simply refuses.
 */
#include "save/clock_time.hpp"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "core/globals.hpp"

namespace game {

namespace {
// Day words by language; the languages without their own words show the English ones.
struct DayWords {
    const char* several;
    const char* one;
};
constexpr DayWords day_words[] = {{"DAYS", "DAY"}, {"DIAS", "DIA"}, {"日々", "日"}};

const DayWords& day_words_for(double language) {
    const int n = static_cast<int>(language);
    // A number outside the table, such as 3 or -1, falls back to the English row.
    return n >= 0 && n < static_cast<int>(std::size(day_words)) ? day_words[n] : day_words[0];
}

std::int64_t seconds_of(const std::string& clock_text) {
    return platform::to_unix_seconds(clock_text_to_datetime(clock_text));
}

// The caller must make sure that from + count lies within the text. On a non-digit, out keeps its
// old value. The cast matters because std::isdigit is undefined for negative char values, which
// UTF-8 bytes can give.
bool digits(const std::string& s, size_t from, size_t count, int& out) {
    int v = 0;
    for (size_t i = from; i < from + count; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
        v = v * 10 + (s[i] - '0');
    }
    out = v;
    return true;
}
}  // namespace

platform::DateTime clock_text_to_datetime(const std::string& text) {
    platform::DateTime t;
    if (text.size() < 19) return platform::DateTime{};
    bool ok = digits(text, 0, 4, t.year) && digits(text, 5, 2, t.month) && digits(text, 8, 2, t.day) &&
              digits(text, 11, 2, t.hour) && digits(text, 14, 2, t.minute) && digits(text, 17, 2, t.second);
    // Looser than is_clock_text: February 31 and second 60 both pass here. The time fields need no
    // lower bound, since digits alone cannot give a negative number.
    bool in_range = t.month >= 1 && t.month <= 12 && t.day >= 1 && t.day <= 31 && t.hour < 24 && t.minute < 60 &&
                    t.second < 61;
    return ok && in_range ? t : platform::DateTime{};
}

bool is_clock_text(const std::string& text) {
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || (text[10] != ' ' && text[10] != 'T') ||
        text[13] != ':' || text[16] != ':')
        return false;
    platform::DateTime t;
    if (!(digits(text, 0, 4, t.year) && digits(text, 5, 2, t.month) && digits(text, 8, 2, t.day) &&
          digits(text, 11, 2, t.hour) && digits(text, 14, 2, t.minute) && digits(text, 17, 2, t.second)))
        return false;
    if (t.month < 1 || t.month > 12 || t.day < 1 || t.hour > 23 || t.minute > 59 || t.second > 59) return false;
    static constexpr int month_days[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (t.year % 4 == 0 && t.year % 100 != 0) || t.year % 400 == 0;
    const int days = t.month == 2 && !leap ? 28 : month_days[t.month - 1];
    return t.day <= days;
}

std::string datetime_to_clock_text(const platform::DateTime& t) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return buf;
}

std::string sc_serve_date(const std::string& clock_text) {
    return datetime_to_clock_text(clock_text_to_datetime(clock_text));
}

void sc_serve_date() { global.serve_date = sc_serve_date(global.serve_time); }

int sc_serve_time_compare(const std::string& start, double wait_seconds) {
    // With a start of 12:00:00 and a wait of 3600, due is 12:59:00: that very second still gives
    // 0, and 12:59:01 gives 1.
    const double due = static_cast<double>(seconds_of(start)) + (wait_seconds - 60);
    return static_cast<double>(seconds_of(global.serve_date)) > due ? 1 : 0;
}

std::string sc_serve_time_draw(const std::string& start, double wait_seconds) {
    const double end = static_cast<double>(seconds_of(start)) + wait_seconds;
    const double now = static_cast<double>(seconds_of(global.serve_date));
    const auto span = static_cast<std::int64_t>(std::llround(std::fabs(now - end)));
    // hours is not reduced by whole days, because it is shown only when days is 0. A span of 53999
    // seconds gives days 0, hours 14 and minutes 59, hence "14h 59m".
    const std::int64_t days = span / 86400, hours = span / 3600, minutes = span % 3600 / 60;
    const DayWords& words = day_words_for(global.linguage);
    if (days >= 2) return std::to_string(days) + " " + words.several;
    if (days == 1) return std::string("1 ") + words.one;
    if (minutes == 0) return std::to_string(days) + "d " + std::to_string(hours) + "h ";
    if (hours == 0) return std::to_string(minutes) + "m";
    return std::to_string(hours) + "h " + std::to_string(minutes) + "m";
}

}  // namespace game
