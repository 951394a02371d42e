/*
 * Switches the frame costs on when the environment gives a valid threshold, then takes the costs
 * of a frame and prints them if it was slow. The thread counters are running totals, so a frame's
 * share is the difference between a reading before it and one after.
 */
#include "bench/slow_frames.hpp"

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>

#include "bench/frame_times.hpp"

#include "platform/runtime/frame_costs.hpp"

namespace bench {
namespace {

// Costs below this are noise beside a slow frame.
constexpr double least_shown_ms = 0.1;
// A single item needs ten times as much for a line of its own: 0.6 ms shows as a cost on the
// frame's line but not as an item.
constexpr double least_item_ms = 1;

}  // namespace

std::optional<double> slow_frame_threshold() {
    const char* v = std::getenv("GAME_TOUR_SLOW");
    if (!v || !*v) return std::nullopt;
    char* end = nullptr;
    const double ms = std::strtod(v, &end);
    // The whole text must be a number, so "16ms" is refused. Writing the test as !(ms >= 0) turns
    // away NaN along with negatives; 0 is accepted and reports each frame.
    if (*end != '\0' || !(ms >= 0)) return std::nullopt;
    platform::FrameCosts::enable(true);
    return ms;
}

ThreadCounts ThreadCounts::now() {
    rusage u{};
    getrusage(RUSAGE_THREAD, &u);
    return {thread_cpu_ms(), u.ru_nvcsw, u.ru_nivcsw, u.ru_minflt + u.ru_majflt};
}

ThreadCounts ThreadCounts::since(const ThreadCounts& before) const {
    return {cpu_ms - before.cpu_ms, waits - before.waits, preempted - before.preempted, faults - before.faults};
}

void report_frame_costs(const std::string& room, std::size_t frame_in_room, double ms, double threshold,
                        const ThreadCounts& counts) {
    using platform::FrameCost;
    const platform::FrameCostTable costs = platform::FrameCosts::take();
    if (ms < threshold) return;
    std::fprintf(stderr, "slow frame %s #%zu %.1f ms (ran %.1f, waited %ld, put aside %ld, %ld page faults):",
                 room.c_str(), frame_in_room, ms, counts.cpu_ms, counts.waits, counts.preempted, counts.faults);
    for (int c = 0; c < static_cast<int>(FrameCost::count); ++c)
        if (costs.ms[c] >= least_shown_ms)
            std::fprintf(stderr, " %s %.1f (x%d)", platform::FrameCosts::name(static_cast<FrameCost>(c)), costs.ms[c],
                         costs.times[c]);
    std::fprintf(stderr, "\n");
    for (const auto& item : costs.items)
        if (item.ms >= least_item_ms)
            std::fprintf(stderr, "    %s %.1f %s\n", platform::FrameCosts::name(item.cost), item.ms, item.what.c_str());
}

}  // namespace bench
