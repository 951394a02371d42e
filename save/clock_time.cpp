#include "save/clock_time.hpp"

#include <cctype>
#include <cstdio>

namespace game {

namespace {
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
    bool in_range = t.month >= 1 && t.month <= 12 && t.day >= 1 && t.day <= 31 && t.hour < 24 && t.minute < 60 &&
                    t.second < 61;
    return ok && in_range ? t : platform::DateTime{};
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

}  // namespace game
