// The game's own cost of a fight, without drawing: the recorded fight of the tests (camp, ro_stage_1 and
// ro_stage_1_2, enemies fought and killed, drops picked up) replayed with the null renderer, and the most
// crowded room of the game with every enemy kept awake wherever the hero stands.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/game/game.hpp"
#include "app/game/recorded_run.hpp"
#include "bench/frame_times.hpp"
#include "bench/peak_memory.hpp"
#include "core/enemy_base.hpp"
#include "enemies/enemy_table.hpp"
#include "platform/io/files.hpp"
#include "tests/enemies/fight_end_state.hpp"

namespace {

namespace fs = std::filesystem;

std::string read_text(const fs::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The whole game on null backends in a fresh working directory of its own, removed afterwards.
class HeadlessRun {
public:
    HeadlessRun(const std::string& name, game::GameOptions options)
        : workdir_(fs::temp_directory_path() / ("game_bench_" + name)) {
        fs::remove_all(workdir_);
        platform::set_working_directory(workdir_);
        game_ = std::make_unique<game::Game>(platform::Backends{renderer_.get(), audio_.get(), &clock_, nullptr},
                                             std::move(options));
        started_ = game_->start();
    }
    ~HeadlessRun() {
        game_.reset();
        platform::set_working_directory(platform::default_working_directory());
        std::error_code ec;
        fs::remove_all(workdir_, ec);
    }
    HeadlessRun(const HeadlessRun&) = delete;
    HeadlessRun& operator=(const HeadlessRun&) = delete;
    bool started() const { return started_; }
    game::Game& game() { return *game_; }
    const fs::path& workdir() const { return workdir_; }

private:
    fs::path workdir_;
    std::unique_ptr<platform::Renderer> renderer_ = platform::make_null_renderer();
    std::unique_ptr<platform::Audio> audio_ = platform::make_null_audio();
    platform::VirtualClock clock_;
    std::unique_ptr<game::Game> game_;
    bool started_ = false;
};

bool loading_room(platform::World& world) { return world.room().find("ro_load") == 0; }

void BM_RecordedFight(benchmark::State& state) {
    std::string text = read_text(fs::path(GAME_TEST_DIR) / "data/stage_1_fight.json");
    auto script = game::parse_input_script(text, nullptr);
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!script || !doc.is_object() || !doc.contains("expect")) {
        state.SkipWithError("the recording could not be read");
        return;
    }
    bench::FrameTimes times;
    for (auto _ : state) {
        game::GameOptions options;
        options.seed = script->seed;
        options.continue_saved_game = true;
        HeadlessRun run("recorded_fight", options);
        if (!run.started()) {
            state.SkipWithError(run.game().start_error().c_str());
            return;
        }
        if (!game::begin_recorded_play(run.game(), script->seed)) {
            state.SkipWithError("play never began in the camp");
            return;
        }
        platform::World& world = run.game().world();
        for (std::uint64_t f = 0; f < script->frames; ++f) {
            script->feed(f, world.input());
            times.measure(loading_room(world), [&] { run.game().step(); });
        }
        nlohmann::json end = test_support::fight_end_state(world);
        if (end != doc["expect"]) {
            state.SkipWithError(("the fight did not reach the recorded end state: " + end.dump()).c_str());
            return;
        }
    }
    times.report(state);
    state.counters["frames"] = static_cast<double>(script->frames);
    bench::report_peak_memory(state);
}
BENCHMARK(BM_RecordedFight)->Unit(benchmark::kMillisecond)->Iterations(3);

// The enemy table as the game ships it, with no kind ever putting itself to sleep far from the hero.
bool write_wakeful_table(const fs::path& data_dir) {
    nlohmann::json table =
        nlohmann::json::parse(read_text(fs::path(GAME_DATA_DIR) / "enemies/enemies.json"), nullptr, false);
    if (!table.is_object() || !table.contains("kinds")) return false;
    for (auto& row : table["kinds"]) row["suspends"] = "never";
    fs::create_directories(data_dir / "enemies");
    std::ofstream out(data_dir / "enemies/enemies.json", std::ios::trunc);
    out << table.dump();
    return out.good();
}

constexpr const char* crowded_room = "ro_stage_1_3";  // 23 placed enemies, the most of any room
constexpr int crowded_frames = 1200;

void BM_CrowdedRoomAwake(benchmark::State& state) {
    bench::FrameTimes times;
    int awake = 0, frames = 0;
    for (auto _ : state) {
        game::GameOptions options;
        options.seed = 5;
        options.first_room = crowded_room;
        HeadlessRun run("crowded_room", options);
        std::string error;
        fs::path wakeful = run.workdir() / "wakeful_data";
        if (!run.started() || !write_wakeful_table(wakeful) || !game::load_enemy_table(wakeful.string(), error)) {
            state.SkipWithError(run.started() ? ("the table could not be rewritten: " + error).c_str()
                                              : run.game().start_error().c_str());
            return;
        }
        platform::World& world = run.game().world();
        // Up to the room, then only its own frames: the hero may leave it by an exit while the crowd pushes him.
        int in_room = 0;
        for (int f = 0; f < crowded_frames * 4 && in_room < crowded_frames; ++f) {
            bool there = world.room() == crowded_room;
            if (!there && in_room > 0) break;
            if (!there) {
                run.game().step();
                continue;
            }
            times.measure(false, [&] { run.game().step(); });
            awake = std::max(awake, world.count(platform::kind<game::ob_inimigo_parent>()));
            ++in_room;
        }
        if (in_room == 0) {
            state.SkipWithError("the run never reached the crowded room");
            return;
        }
        frames = in_room;
    }
    std::string error;
    game::load_enemy_table(GAME_DATA_DIR, error);  // the shipped table again for whatever runs next
    times.report(state);
    state.counters["enemies"] = awake;
    state.counters["frames"] = frames;
    bench::report_peak_memory(state);
}
BENCHMARK(BM_CrowdedRoomAwake)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
