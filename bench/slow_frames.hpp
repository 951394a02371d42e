#pragma once
// The tour's slow frames, each with where its time went, printed on stderr when GAME_TOUR_SLOW gives the least
// frame time (ms) worth printing: what a room's worst frames spend cannot be seen in its median and p99.
#include <optional>
#include <string>

namespace bench {

// The threshold GAME_TOUR_SLOW asks for, switching the frame costs on; nothing when it is unset or not a number.
std::optional<double> slow_frame_threshold();
// What the frame thread's own counters say of a frame: the time it ran, and whether it waited or was put aside.
struct ThreadCounts {
    double cpu_ms = 0;
    long waits = 0;      // gave the processor up itself: a lock, a page brought in, a worker waited for
    long preempted = 0;  // taken off by the system for another thread or process
    long faults = 0;     // pages first touched
    static ThreadCounts now();
    ThreadCounts since(const ThreadCounts& before) const;
};

// Prints the frame's costs when it took `ms` or more than the threshold; the costs are taken either way.
void report_frame_costs(const std::string& room, std::size_t frame_in_room, double ms, double threshold,
                        const ThreadCounts& counts);

}  // namespace bench
