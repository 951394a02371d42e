/*
 * Asks Linux for the process's resident memory, the peak from getrusage and the present size from
 * /proc/self/statm; either figure is 0 when its source cannot be read.
 */
#include "bench/peak_memory.hpp"

#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

namespace bench {

double peak_resident_mb() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

double resident_mb() {
    std::ifstream statm("/proc/self/statm");
    double total_pages = 0, resident_pages = 0;
    // Both fields count pages: 25600 resident pages of 4096 bytes come to 100 MB.
    if (!(statm >> total_pages >> resident_pages)) return 0;
    return resident_pages * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void report_peak_memory(benchmark::State& state) { state.counters["peak_MB"] = peak_resident_mb(); }

}  // namespace bench
