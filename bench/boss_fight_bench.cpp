// The recorded boss fights of the tests replayed with the null renderer, each from its own start (a continued
// game in the boss's room) to its recorded end state: the arena's loading, the intro, the fight, the defeat and
// the way back to camp. Each frame is timed by the CPU time of the game's thread. The figure to watch is the
// worst frame in play: it must stay under 1 ms. Loading frames do not count: those that enter, run in or leave a
// loading room, and those of a load in place behind a black screen (the boss arena's). A run that does not reach
// the recorded end state is an error, since its times would be of some other game.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/game/recorded_run.hpp"
#include "bench/drawn_game.hpp"
#include "bench/frame_times.hpp"
#include "bench/peak_memory.hpp"
#include "bosses/boss_01_arena.hpp"
#include "bosses/boss_02_arena.hpp"
#include "tests/bosses/boss_01_fight_end_state.hpp"
#include "tests/bosses/boss_02_fight_end_state.hpp"
#include "tests/support/test_world.hpp"

namespace {

constexpr double frame_budget_ms = 1.0;

using EndState = std::function<nlohmann::json(platform::World&)>;
using LoadingInPlace = std::function<bool(platform::World&)>;

struct RecordedBossFight {
    const char* scenario;       // the row of the benchmark table
    const char* recording;      // under tests/data
    EndState end_state;         // what the fight's replay test compares
    LoadingInPlace loading;     // the screen is black while the arena loads in the boss's room
};

// Each boss's loading scene blacks the screen out while its arena loads.
template <class ArenaLoad>
bool arena_loading(platform::World& w) {
    const ArenaLoad* load = w.first<ArenaLoad>();
    return load && load->abrir_tela == 0 && load->alpha >= 1;
}

const RecordedBossFight boss_fights[] = {
    {"BossFight1", "boss_01_fight.json", test_support::boss_01_fight_end_state, arena_loading<game::ob_cena_bos_01_load>},
    {"BossFight2", "boss_02_fight.json", test_support::boss_02_fight_end_state, arena_loading<game::ob_cena_bos_02_load>},
};

std::string read_text(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

void replay_boss_fight(benchmark::State& state, const RecordedBossFight& fight) {
    const std::string text = read_text(std::string(GAME_TEST_DIR) + "/data/" + fight.recording);
    std::string why;
    const auto script = game::parse_input_script(text, &why);
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!script || !doc.is_object() || !doc.contains("expect")) {
        state.SkipWithError(("the recording could not be read: " + why).c_str());
        return;
    }
    bench::FrameTimes times;
    double play_worst_ms = 0;
    std::string over_budget;  // the play frames at or over the budget: what to look at when the row fails
    for (auto _ : state) {
        test_support::ScopedWorkingDirectory workdir(std::string("game_bench_") + fight.scenario);
        if (!game::lay_out_recording_save(*script, why)) {
            state.SkipWithError(why.c_str());
            return;
        }
        test_support::HeadlessGame run(game::recording_options(*script, script->seed));
        if (!run.started) {
            state.SkipWithError(run.game->start_error().c_str());
            return;
        }
        if (!game::begin_recording(*run.game, *script, script->seed)) {
            state.SkipWithError("play never began where the recording starts");
            return;
        }
        platform::World& world = run.game->world();
        for (std::uint64_t f = 0; f < script->frames; ++f) {
            script->feed(f, world.input());
            const bool loading_before = bench::in_loading_room(world) || fight.loading(world);
            const double t0 = bench::thread_cpu_ms();
            run.game->step();
            const double ms = bench::thread_cpu_ms() - t0;
            const bool loading = loading_before || bench::in_loading_room(world) || fight.loading(world);
            times.add(ms, loading);
            if (!loading) play_worst_ms = std::max(play_worst_ms, ms);
            if (!loading && ms >= frame_budget_ms)
                over_budget.append(" ").append(std::to_string(f)).append(" (").append(world.room()).append(", ")
                    .append(std::to_string(ms)).append(" ms)");
        }
        const nlohmann::json end = fight.end_state(world);
        if (end != doc["expect"]) {
            state.SkipWithError(("the fight did not reach the recorded end state: " + end.dump()).c_str());
            return;
        }
    }
    times.report(state);
    state.counters["play_worst_ms"] = play_worst_ms;
    state.counters["frames"] = static_cast<double>(script->frames);
    bench::report_peak_memory(state);
    if (play_worst_ms >= frame_budget_ms) {
        const std::string said = "the worst frame in play took " + std::to_string(play_worst_ms) + " ms (mean " +
                                 std::to_string(times.mean_ms()) + ", p99 " +
                                 std::to_string(times.percentile_ms(99)) + "), over the 1 ms budget; frames" +
                                 over_budget;
        state.SkipWithError(said.c_str());
    }
}

[[maybe_unused]] const bool registered = [] {
    for (const RecordedBossFight& fight : boss_fights)
        benchmark::RegisterBenchmark((std::string("BM_") + fight.scenario).c_str(),
                                     [&fight](benchmark::State& state) { replay_boss_fight(state, fight); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
    return true;
}();

}  // namespace
