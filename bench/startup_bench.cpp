// Start-up: from the game's construction to its first playable frame, drawn by the software renderer from the
// packs of a first launch, started as a continued game (the updater's question and the title wait for a player). The rooms on the way ask for a fixed number of frames (fades, loading-room pauses);
// at 60 fps those take frames / 60 s whatever the machine, so the figure to watch is the excess over them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "bench/drawn_game.hpp"
#include "bench/frame_times.hpp"
#include "bench/peak_memory.hpp"

namespace {

using Ms = std::chrono::duration<double, std::milli>;
constexpr double frame_ms = 1000.0 / 60;
constexpr std::size_t give_up_frames = 60 * 60;

// When the last frame ends on the window's clock, which starts with the game: a frame never ends before its slot
// on the 60 fps schedule, and after a frame more than a slot late the schedule starts again from that moment
// instead of racing to catch up.
double paced_end_ms(double launch_ms, const std::vector<double>& frames_ms) {
    double now = launch_ms, due = 0;
    for (double ms : frames_ms) {
        now += ms;
        due += frame_ms;
        if (due < now - frame_ms) due = now;
        now = std::max(now, due);
    }
    return now;
}

void BM_StartUp(benchmark::State& state) {
    bench::HeadlessSdl sdl;
    if (!sdl.error().empty()) {
        state.SkipWithError(sdl.error().c_str());
        return;
    }
    bench::FrameTimes times;
    double launch_s = 0;
    std::size_t frames = 0;
    for (auto _ : state) {
        bench::DrawnGame run("startup_bench");
        auto t0 = std::chrono::steady_clock::now();
        if (!run.launch(1)) {
            state.SkipWithError(run.error().c_str());
            return;
        }
        double construction_ms = Ms(std::chrono::steady_clock::now() - t0).count();
        bench::FrameTimes this_run;
        // The first playable frame is the first one that starts with the game playable; it is counted in.
        for (bool last = false; !last;) {
            if (this_run.count() == give_up_frames) {
                state.SkipWithError("no playable frame within a minute of frames");
                return;
            }
            last = bench::playable(run.world());
            bool loading = bench::in_loading_room(run.world());
            this_run.measure(loading, [&] { run.game().step(); });
            times.add(this_run.all_ms().back(), loading);
        }
        // The slowest run of start-up is the one to report.
        launch_s = std::max(launch_s, paced_end_ms(construction_ms, this_run.all_ms()) / 1000);
        frames = this_run.count();
    }
    times.report(state);
    double fixed_s = static_cast<double>(frames) * frame_ms / 1000;
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["launch_s"] = launch_s;
    state.counters["fixed_s"] = fixed_s;
    state.counters["excess_s"] = launch_s - fixed_s;
    bench::report_peak_memory(state);
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
