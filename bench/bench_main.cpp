// The benchmarks' entry point: Google Benchmark's own flags and output, plus
//   --table-header  prints the header of the table scripts/bench shows, and stops;
//   --table-row     reports the benchmarks run as rows of that table.
#include <benchmark/benchmark.h>

#include <cstring>
#include <iostream>

#include "bench/table_reporter.hpp"

namespace {
// Removes a flag of ours from argv; true when it was there.
bool take_flag(int& argc, char** argv, const char* flag) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], flag) != 0) continue;
        for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
        --argc;
        return true;
    }
    return false;
}
}  // namespace

int main(int argc, char** argv) {
    if (take_flag(argc, argv, "--table-header")) {
        bench::TableReporter::print_header(std::cout);
        return 0;
    }
    bool table_row = take_flag(argc, argv, "--table-row");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    bench::TableReporter table;
    std::size_t ran = table_row ? benchmark::RunSpecifiedBenchmarks(&table) : benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return ran > 0 && !table.any_error() ? 0 : 1;
}
