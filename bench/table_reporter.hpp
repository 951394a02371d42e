#pragma once
// Prints each benchmark as one row of the table scripts/bench shows, from the counters the benchmarks set.
// scripts/bench runs every scenario in a process of its own (for its own peak memory) and prints the header once.
#include <benchmark/benchmark.h>

#include <ostream>

namespace bench {

class TableReporter : public benchmark::BenchmarkReporter {
public:
    static void print_header(std::ostream& out);
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override;
    bool any_error() const { return any_error_; }

private:
    bool any_error_ = false;
};

}  // namespace bench
