#pragma once
// The most memory this process has held resident so far. Each scenario runs in a process of its own (see
// scripts/bench), so the figure is that scenario's peak.
#include <benchmark/benchmark.h>

namespace bench {

double peak_resident_mb();
// What the process holds resident now.
double resident_mb();
// Sets the peak_MB counter.
void report_peak_memory(benchmark::State& state);

}  // namespace bench
