#pragma once
// Time as the game sees it. The desktop clock is real; the headless clock advances one frame at a time so
// that runs are deterministic and a stall (hit-stop) costs no real time.
#include <cstdint>
#include <functional>
#include <memory>

namespace platform {

struct DateTime {
    int year = 1989, month = 5, day = 1, hour = 0, minute = 0, second = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since the game started.
    virtual double now_ms() const = 0;
    // Holds the game for a wall-clock time.
    virtual void stall_ms(double ms) = 0;
    // Waits until the next frame is due at the given frame rate.
    virtual void wait_next_frame(double frame_rate) = 0;
    // The device clock in UTC.
    virtual DateTime utc_now() const = 0;
};

// Real time, for the window.
std::unique_ptr<Clock> make_system_clock();

// Virtual time: each frame adds 1000 / frame_rate ms; utc_now starts at `start` and follows the virtual time.
// What must happen at a frame fixed by the input alone (the hand-over of a transfer's result) hangs on the end
// of each frame through the frame hook, never on the wall clock.
class VirtualClock : public Clock {
public:
    explicit VirtualClock(DateTime start = {2026, 1, 1, 12, 0, 0}) : start_(start) {}
    double now_ms() const override { return ms_; }
    void stall_ms(double ms) override {
        ms_ += ms;
        stalled_ms_ += ms;
    }
    void wait_next_frame(double frame_rate) override {
        ms_ += 1000.0 / frame_rate;
        ++frames_;
        if (frame_hook_) frame_hook_();
    }
    DateTime utc_now() const override;
    void set_ms(double ms) { ms_ = ms; }
    double stalled_ms() const { return stalled_ms_; }
    // Frames ended so far.
    std::uint64_t frames() const { return frames_; }
    // Runs at the end of every frame, once the frame count has grown; an empty function removes it.
    void set_frame_hook(std::function<void()> hook) { frame_hook_ = std::move(hook); }

private:
    DateTime start_;
    double ms_ = 0;
    double stalled_ms_ = 0;
    std::uint64_t frames_ = 0;
    std::function<void()> frame_hook_;
};

// Adds seconds to a date-time (proleptic Gregorian calendar, UTC).
DateTime add_seconds(const DateTime& t, std::int64_t seconds);
std::int64_t to_unix_seconds(const DateTime& t);
DateTime from_unix_seconds(std::int64_t seconds);

}  // namespace platform
