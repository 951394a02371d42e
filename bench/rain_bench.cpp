// The rain at its full force over water: the whole game headless with the null renderer, in a forest room with a
// pool, the hero on its bank with the surface in view, the rain director at force 15 with a drop batch every
// frame and the sky at its darkest. Each frame is timed by the CPU time of the game's thread. The figure to
// watch is the worst frame: it must stay under 0.5 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "bench/frame_times.hpp"
#include "bench/peak_memory.hpp"
#include "core/globals.hpp"
#include "core/hero_body.hpp"
#include "platform/runtime/world.hpp"
#include "tests/support/test_world.hpp"
#include "world/rain_director.hpp"
#include "world/water_surface.hpp"

namespace {

constexpr const char* pool_room = "ro_stage_2_8";
constexpr int settle_frames = 300;  // the drops reach their steady count
constexpr int timed_frames = 3000;
constexpr double frame_budget_ms = 0.5;

void full_rain() {
    game::global.chuva = 1;
    game::global.chuva_forca = 15;
    game::global.gota_time = 1;
    game::global.chuva_escuridao_fundo = 0.5;
}

void BM_RainOverWater(benchmark::State& state) {
    bench::FrameTimes times;
    int drops = 0;
    for (auto _ : state) {
        test_support::ScopedWorkingDirectory workdir("game_bench_rain");
        test_support::HeadlessGame run(7, pool_room);
        if (!run.started) {
            state.SkipWithError(run.game->start_error().c_str());
            return;
        }
        platform::World& world = run.game->world();
        for (int f = 0; f < 2000 && world.room() != pool_room; ++f) run.game->step();
        game::o_water* water = world.first<game::o_water>();
        game::HeroBody* hero = game::the_hero();
        if (world.room() != pool_room || !water || !hero) {
            state.SkipWithError("the run never stood by the pool");
            return;
        }
        // On the bank, beside the water: near enough for the surface to ripple, and the camera shows both.
        const platform::LiquidSettings& s = water->surface().settings();
        hero->x = s.left - 48;
        hero->y = s.bottom - 1;
        full_rain();
        for (int f = 0; f < settle_frames; ++f) run.game->step();
        for (int f = 0; f < timed_frames; ++f) {
            game::global.hero_hp = game::global.hero_hp_max;  // whatever finds him, he stays on the bank
            const double t0 = bench::thread_cpu_ms();
            run.game->step();
            times.add(bench::thread_cpu_ms() - t0, false);
            drops = std::max(drops, world.count(platform::kind<game::ob_effect_chuva_gota>()));
        }
        if (world.room() != pool_room) {
            state.SkipWithError("the hero left the pool's room");
            return;
        }
    }
    times.report(state);
    state.counters["drops"] = drops;
    bench::report_peak_memory(state);
    if (times.worst_ms() >= frame_budget_ms) {
        const std::string said = "the worst frame took " + std::to_string(times.worst_ms()) + " ms (median " +
                                 std::to_string(times.median_ms()) + ", p99 " +
                                 std::to_string(times.percentile_ms(99)) + "), over the 0.5 ms budget";
        state.SkipWithError(said.c_str());
    }
}
BENCHMARK(BM_RainOverWater)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
