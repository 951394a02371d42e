// Two rooms drawn by the software renderer, to see what drawing costs where it shows: the first camp
// (labels, the HUD and its outlined text) and a forest room in the rain at full force (the darkening and the
// streaks). Each stands 600 frames once it is playable; frames are timed by the game thread's CPU time, and
// the page faults a frame takes tell whether drawing allocates and frees memory every frame. With
// GAME_BENCH_SCREENSHOTS naming a folder, the last frame of each is written there, to compare pictures between
// builds (the runs are seeded, so two builds draw the same frames).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdlib>
#include <string>

#include "bench/drawn_game.hpp"
#include "bench/frame_times.hpp"
#include "bench/peak_memory.hpp"
#include "core/globals.hpp"

namespace {

constexpr int settle_frames = 300;  // past the fade in, and the rain at its steady count
constexpr int timed_frames = 600;
constexpr int give_up_frames = 60 * 60;

long minor_faults() {
    rusage use{};
    getrusage(RUSAGE_THREAD, &use);
    return use.ru_minflt;
}

void full_rain() {
    game::global.chuva = 1;
    game::global.chuva_forca = 15;
    game::global.gota_time = 1;
    game::global.chuva_escuridao_fundo = 0.5;
}

void drawn_room(benchmark::State& state, const std::string& room, bool rain) {
    bench::HeadlessSdl sdl;
    if (!sdl.error().empty()) {
        state.SkipWithError(sdl.error().c_str());
        return;
    }
    bench::FrameTimes times;
    long faults = 0;
    for (auto _ : state) {
        bench::DrawnGame run("drawn_rooms_bench");
        if (!run.launch(5, room == "ro_stage_1_lobby" ? std::string() : room)) {
            state.SkipWithError(run.error().c_str());
            return;
        }
        platform::World& world = run.world();
        for (int f = 0; f < give_up_frames && !(world.room() == room && bench::playable(world)); ++f)
            run.game().step();
        if (world.room() != room) {
            state.SkipWithError(("the run never reached " + room).c_str());
            return;
        }
        for (int f = 0; f < settle_frames; ++f) {
            if (rain) full_rain();
            run.game().step();
        }
        const long faults_before = minor_faults();
        for (int f = 0; f < timed_frames; ++f) {
            if (rain) full_rain();
            game::global.hero_hp = game::global.hero_hp_max;
            const double t0 = bench::thread_cpu_ms();
            run.game().step();
            times.add(bench::thread_cpu_ms() - t0, false);
        }
        faults = minor_faults() - faults_before;
        if (const char* folder = std::getenv("GAME_BENCH_SCREENSHOTS"))
            world.renderer().save_screenshot(std::string(folder) + "/" + room + ".png");
        if (world.room() != room) {
            state.SkipWithError(("the hero left " + room).c_str());
            return;
        }
    }
    times.report(state);
    state.counters["faults_per_frame"] = static_cast<double>(faults) / timed_frames;
    bench::report_peak_memory(state);
}

void BM_DrawnCamp(benchmark::State& state) { drawn_room(state, "ro_stage_1_lobby", false); }
void BM_DrawnRain(benchmark::State& state) { drawn_room(state, "ro_stage_2_8", true); }
BENCHMARK(BM_DrawnCamp)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_DrawnRain)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
