#include "platform/runtime/clock.hpp"

#include <chrono>
#include <cmath>
#include <thread>

namespace platform {
namespace {

namespace chr = std::chrono;
using Ms = chr::duration<double, std::milli>;

class SystemClock final : public Clock {
public:
    double now_ms() const override { return Ms(chr::steady_clock::now() - start_).count(); }

    void stall_ms(double ms) override {
        if (ms > 0) std::this_thread::sleep_for(Ms(ms));
    }

    void wait_next_frame(double frame_rate) override {
        if (!(frame_rate > 0)) return;
        const double frame = 1000.0 / frame_rate;
        const double now = now_ms();
        next_due_ms_ += frame;
        // After a stall or a slow frame, start the schedule again instead of racing to catch up.
        if (next_due_ms_ < now - frame) next_due_ms_ = now;
        if (next_due_ms_ > now)
            std::this_thread::sleep_until(start_ + chr::duration_cast<chr::nanoseconds>(Ms(next_due_ms_)));
    }

    DateTime utc_now() const override {
        const auto secs = chr::floor<chr::seconds>(chr::system_clock::now()).time_since_epoch().count();
        return from_unix_seconds(secs);
    }

private:
    chr::steady_clock::time_point start_ = chr::steady_clock::now();
    double next_due_ms_ = 0;
};

}  // namespace

std::unique_ptr<Clock> make_system_clock() { return std::make_unique<SystemClock>(); }

DateTime VirtualClock::utc_now() const {
    // Half a millisecond of slack, so that a sum of frames such as 60 x 1000/60 counts as the whole second.
    return add_seconds(start_, static_cast<std::int64_t>(std::floor((ms_ + 0.5) / 1000.0)));
}

std::int64_t to_unix_seconds(const DateTime& t) {
    // Months outside 1..12 roll into the year, so fields that overflowed still give one instant.
    const int months = t.month - 1;
    const int year = t.year + (months >= 0 ? months / 12 : (months - 11) / 12);
    const unsigned month = static_cast<unsigned>(months - (year - t.year) * 12 + 1);
    const chr::sys_days first{chr::year{year} / chr::month{month} / chr::day{1}};
    const auto day = first + chr::days{t.day - 1};
    return (day.time_since_epoch().count() * std::int64_t{86400}) + t.hour * std::int64_t{3600} +
           t.minute * std::int64_t{60} + t.second;
}

DateTime from_unix_seconds(std::int64_t seconds) {
    const chr::sys_seconds tp{chr::seconds{seconds}};
    const auto day = chr::floor<chr::days>(tp);
    const chr::year_month_day ymd{day};
    const chr::hh_mm_ss hms{tp - day};
    return {static_cast<int>(ymd.year()),
            static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day())),
            static_cast<int>(hms.hours().count()),
            static_cast<int>(hms.minutes().count()),
            static_cast<int>(hms.seconds().count())};
}

DateTime add_seconds(const DateTime& t, std::int64_t seconds) {
    return from_unix_seconds(to_unix_seconds(t) + seconds);
}

}  // namespace platform
