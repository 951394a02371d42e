#pragma once
// Where a frame's time went, to find what makes a slow frame slow (the drawn tour prints its slow frames with
// this when asked). Off unless switched on, and nothing the game does reads it, so timing changes no outcome.
// Only the frame thread adds to it. Costs nest: the tile painting and the picture waits are within the drawing.
#include <array>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace platform {

enum class FrameCost {
    logic,            // the frame's phases before drawing
    draw,             // the drawing, the textures made at its end included
    room_change,      // leaving a room and entering the next, at the frame's end
    tile_painting,    // tile pieces painted
    picture_reads,    // pictures read from their files when first drawn or measured
    picture_waits,    // decodes waited for (or done on the frame thread) and made into textures when drawn
    texture_making,   // finished decodes made into textures at the frame's end
    kept_making,      // pictures made to be kept: outlined lines, scaled frames, white flashes
    count
};

struct FrameCostTable {
    struct Item {
        FrameCost cost;
        std::string what;
        double ms;
    };
    std::array<double, static_cast<int>(FrameCost::count)> ms{};
    std::array<int, static_cast<int>(FrameCost::count)> times{};
    std::vector<Item> items;  // the costs timed with a name for what they were spent on
    double operator[](FrameCost c) const { return ms[static_cast<int>(c)]; }
};

class FrameCosts {
public:
    static void enable(bool on) { on_ = on; }
    static bool enabled() { return on_; }
    static void add(FrameCost cost, double ms, const std::string* what = nullptr) {
        table_.ms[static_cast<int>(cost)] += ms;
        ++table_.times[static_cast<int>(cost)];
        if (what) table_.items.push_back({cost, *what, ms});
    }
    // What was added since the last take.
    static FrameCostTable take() { return std::exchange(table_, FrameCostTable{}); }
    static const char* name(FrameCost cost);

private:
    static inline bool on_ = false;
    static inline FrameCostTable table_{};
};

// Adds the time from its making to its end to `cost`, when costs are on; `what` (which must outlive the timer)
// names what it was spent on.
class CostTimer {
public:
    explicit CostTimer(FrameCost cost, const std::string* what = nullptr)
        : cost_(cost), what_(what), on_(FrameCosts::enabled()) {
        if (on_) start_ = std::chrono::steady_clock::now();
    }
    ~CostTimer() {
        if (!on_) return;
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
        FrameCosts::add(cost_, ms, what_);
    }
    CostTimer(const CostTimer&) = delete;
    CostTimer& operator=(const CostTimer&) = delete;

private:
    FrameCost cost_;
    const std::string* what_;
    bool on_;
    std::chrono::steady_clock::time_point start_{};
};

}  // namespace platform
