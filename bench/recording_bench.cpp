// The recorded run of the tests (camp, ro_stage_1, ro_stage_1_2) replayed headless with the null renderer for
// 3,600 frames, as the game plays it: the figure is the time per frame of real play, loading rooms included.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "app/game/recorded_run.hpp"
#include "platform/io/files.hpp"

namespace {

void BM_RecordedRun3600(benchmark::State& state) {
    std::ifstream file(std::string(GAME_TEST_DIR) + "/data/stage_1_run.json");
    std::stringstream text;
    text << file.rdbuf();
    auto script = game::parse_input_script(text.str(), nullptr);
    if (!script) {
        state.SkipWithError("the recording could not be read");
        return;
    }
    auto workdir = std::filesystem::temp_directory_path() / ("recording_bench_" + std::to_string(::getpid()));
    platform::set_working_directory(workdir);
    constexpr std::uint64_t frames = 3600;
    double total_us = 0;
    for (auto _ : state) {
        auto renderer = platform::make_null_renderer();
        auto audio = platform::make_null_audio();
        platform::VirtualClock clock;
        game::GameOptions o;
        o.seed = script->seed;
        game::Game g({renderer.get(), audio.get(), &clock, nullptr}, o);
        g.start();
        auto t0 = std::chrono::steady_clock::now();
        game::replay(g, *script, frames);
        total_us += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
    }
    state.counters["us_per_frame"] = total_us / (static_cast<double>(state.iterations()) * frames);
    std::filesystem::remove_all(workdir);
}
BENCHMARK(BM_RecordedRun3600)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace
