/*
 * Lays out benchmark runs as fixed-width text, driven by a single table of columns. The header and
 * the rows walk that table in the same order and take their widths from the same function, which
 * keeps them aligned though they are printed by separate calls. A failed run gets its message in
 * place of figures and leaves a mark that any_error() reports afterwards.
 */
#include "bench/table_reporter.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace bench {

namespace {

// One column: its heading, the key looked up among the run's counters, and a printf format that
// must suit a double.
struct Column {
    const char* title;
    const char* counter;
    const char* format;  // of the figure
};
// The per-frame figures, the memory, then the start-up figures (only the start-up benchmark has those).
constexpr Column columns[] = {
    {"mean ms", "mean_ms", "%.3f"},       {"median ms", "median_ms", "%.3f"},   {"p99 ms", "p99_ms", "%.2f"},
    {"worst ms", "worst_ms", "%.1f"},     {"play worst ms", "play_worst_ms", "%.2f"},
    {"loading worst ms", "loading_worst_ms", "%.1f"},
    {"peak MB", "peak_MB", "%.0f"},       {"frames", "frames", "%.0f"},
    {"launch s", "launch_s", "%.3f"},     {"fixed s", "fixed_s", "%.3f"},
    {"excess s", "excess_s", "%.3f"},
};
// Only pads: a longer scenario name is printed whole and pushes its row to the right.
constexpr int name_width = 14;

// The title's length, but at least 9: "p99 ms" gets 9 and "loading worst ms" gets 16.
int width_of(const Column& c) { return std::max(9, static_cast<int>(std::strlen(c.title))); }

// The benchmark's function without its "BM_".
std::string scenario_name(const benchmark::BenchmarkReporter::Run& run) {
    const std::string& name = run.run_name.function_name;
    return name.rfind("BM_", 0) == 0 ? name.substr(3) : name;
}

std::string cell(const benchmark::BenchmarkReporter::Run& run, const Column& c) {
    auto it = run.counters.find(c.counter);
    // Benchmarks set different counters; a dash tells a figure that was not measured from a real
    // 0.
    if (it == run.counters.end()) return "-";
    char text[32];
    std::snprintf(text, sizeof text, c.format, static_cast<double>(it->second));
    return text;
}

}  // namespace

void TableReporter::print_header(std::ostream& out) {
    char text[64];
    std::snprintf(text, sizeof text, "%-*s", name_width, "scenario");
    out << text;
    for (const Column& c : columns) {
        std::snprintf(text, sizeof text, "  %*s", width_of(c), c.title);
        out << text;
    }
    out << "\n";
}

void TableReporter::ReportRuns(const std::vector<Run>& runs) {
    std::ostream& out = GetOutputStream();
    for (const Run& run : runs) {
        if (run.run_type == Run::RT_Aggregate) continue;  // every scenario measures its own spread
        char text[64];
        std::snprintf(text, sizeof text, "%-*s", name_width, scenario_name(run).c_str());
        out << text;
        if (run.error_occurred) {
            out << "  error: " << run.error_message << "\n";
            // Stays set for the reporter's life, so a later good run does not hide the failure.
            any_error_ = true;
            continue;
        }
        for (const Column& c : columns) {
            std::snprintf(text, sizeof text, "  %*s", width_of(c), cell(run, c).c_str());
            out << text;
        }
        out << "\n";
    }
    out.flush();
}

}  // namespace bench
