#pragma once
// Wall times of single frames, and the figures a player feels: the typical frame, the rare slow one, the worst,
// and the worst while a loading room works (where decoding pictures stalls the game).
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace bench {

// The time this thread has run, in ms: a frame timed by it leaves out whatever else the machine runs meanwhile.
double thread_cpu_ms();

class FrameTimes {
public:
    // Times one frame; `loading` marks a frame that ran in a loading room.
    template <class Step>
    void measure(bool loading, Step&& step) {
        auto t0 = std::chrono::steady_clock::now();
        step();
        add(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count(), loading);
    }
    void add(double ms, bool loading);

    std::size_t count() const { return ms_.size(); }
    const std::vector<double>& all_ms() const { return ms_; }
    double median_ms() const { return percentile_ms(50); }
    double mean_ms() const;
    // Nearest rank: at least p % of the frames took this long or less.
    double percentile_ms(double p) const;
    double worst_ms() const;
    double loading_worst_ms() const;  // 0 when no frame ran in a loading room

    // Sets the counters the table shows: mean_ms, median_ms, p99_ms, worst_ms, loading_worst_ms.
    void report(benchmark::State& state) const;

private:
    std::vector<double> ms_;
    double loading_worst_ms_ = 0;
};

}  // namespace bench
