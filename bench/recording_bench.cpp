// The recorded run of the tests (the camp from the moment play begins after start-up, its loading exit,
// ro_stage_1 and into ro_stage_1_2) replayed as the game plays it: every frame drawn by the software renderer, pictures decoded from
// the packs, loading rooms included. Each frame is timed around its step and draw; a run that does not reach the
// recorded end state is an error, since its times would be of some other game.
#include <benchmark/benchmark.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/game/recorded_run.hpp"
#include "bench/drawn_game.hpp"
#include "bench/frame_times.hpp"
#include "bench/peak_memory.hpp"

namespace {

void BM_RecordedRun(benchmark::State& state) {
    std::ifstream file(std::string(GAME_TEST_DIR) + "/data/stage_1_run.json");
    std::stringstream text;
    text << file.rdbuf();
    auto script = game::parse_input_script(text.str(), nullptr);
    nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (!script || !doc.is_object() || !doc.contains("expect")) {
        state.SkipWithError("the recording could not be read");
        return;
    }
    bench::HeadlessSdl sdl;
    if (!sdl.error().empty()) {
        state.SkipWithError(sdl.error().c_str());
        return;
    }
    bench::FrameTimes times;
    for (auto _ : state) {
        bench::DrawnGame run("recording_bench");
        if (!run.launch(script->seed)) {
            state.SkipWithError(run.error().c_str());
            return;
        }
        if (!game::begin_recorded_play(run.game(), script->seed)) {
            state.SkipWithError("play never began in the camp");
            return;
        }
        for (std::uint64_t f = 0; f < script->frames; ++f) {
            script->feed(f, run.world().input());
            times.measure(bench::in_loading_room(run.world()), [&] { run.game().step(); });
        }
        if (game::run_end_state(run.world()) != doc["expect"]) {
            state.SkipWithError("the run did not reach the recorded end state");
            return;
        }
    }
    times.report(state);
    state.counters["frames"] = static_cast<double>(script->frames);
    bench::report_peak_memory(state);
}
BENCHMARK(BM_RecordedRun)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
