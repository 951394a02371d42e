#include "bench/peak_memory.hpp"

#include <sys/resource.h>

namespace bench {

double peak_resident_mb() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void report_peak_memory(benchmark::State& state) { state.counters["peak_MB"] = peak_resident_mb(); }

}  // namespace bench
