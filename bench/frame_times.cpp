/*
 * Collects frame durations in milliseconds and turns them into benchmark counters, computing each
 * statistic on demand from the stored samples and giving 0 when there are none.
 */
#include "bench/frame_times.hpp"

#include <time.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace bench {

// Time the thread spends asleep or preempted does not count, so both readings of a difference must
// come from the same thread.
double thread_cpu_ms() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// A loading frame also stays among the samples, so it weighs on the mean and percentiles too.
void FrameTimes::add(double ms, bool loading) {
    ms_.push_back(ms);
    if (loading) loading_worst_ms_ = std::max(loading_worst_ms_, ms);
}

double FrameTimes::percentile_ms(double p) const {
    if (ms_.empty()) return 0;
    // Sorting a copy keeps ms_ in frame order, which callers reading the last sample rely on.
    std::vector<double> sorted = ms_;
    auto rank = static_cast<std::size_t>(std::ceil(p / 100 * static_cast<double>(sorted.size())));
    // Nearest rank: 600 samples at p = 99 give rank 594, index 593; the clamp keeps p = 0 from
    // wrapping below zero.
    std::size_t at = std::clamp<std::size_t>(rank, 1, sorted.size()) - 1;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(at), sorted.end());
    return sorted[at];
}

double FrameTimes::mean_ms() const {
    return ms_.empty() ? 0 : std::accumulate(ms_.begin(), ms_.end(), 0.0) / static_cast<double>(ms_.size());
}

double FrameTimes::worst_ms() const { return ms_.empty() ? 0 : *std::max_element(ms_.begin(), ms_.end()); }

double FrameTimes::loading_worst_ms() const { return loading_worst_ms_; }

void FrameTimes::report(benchmark::State& state) const {
    state.counters["mean_ms"] = mean_ms();
    state.counters["median_ms"] = median_ms();
    state.counters["p99_ms"] = percentile_ms(99);
    state.counters["worst_ms"] = worst_ms();
    state.counters["loading_worst_ms"] = loading_worst_ms();
}

}  // namespace bench
