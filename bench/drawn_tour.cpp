// The drawn tour: a first launch in a fresh folder (the pack installer included), then every play room of the
// three regions in turn, each for 600 frames with the hero walking (right first, turning back before an exit)
// and jumping when he stops, all drawn by the software renderer from the real packs. The rain is held at its full force wherever a rain director
// stands and the sandstorm at its thickest where the third region's wind blows. Each frame is counted for the
// room it runs in (start-up rooms and loading rooms too), and the table gives per room its median, 99th
// percentile and worst frame and the most memory resident after any of its frames. The row fails when any room's
// 99th percentile or worst frame reaches one frame at 60 fps, or the process's peak reaches 150 MB.
// GAME_TOUR_ROOMS (play room names, comma-separated) plays only those, in the tour's order, to time one room
// quickly; start-up and the loading rooms on the way still run. GAME_TOUR_SLOW=MS prints each frame of MS or more
// with where its time went and, in a loading room, the steps done.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/game/first_trip.hpp"
#include "app/game/game.hpp"
#include "bench/drawn_game.hpp"
#include "bench/frame_times.hpp"
#include "bench/held_memory.hpp"
#include "bench/peak_memory.hpp"
#include "bench/slow_frames.hpp"
#include "bench/tour_walker.hpp"
#include "core/globals.hpp"
#include "play/load_room.hpp"
#include "play/room_change.hpp"
#include "world/rain_director.hpp"
#include "world/room_set.hpp"
#include "world/stage3_wind.hpp"

namespace {

constexpr int frames_per_room = 600;
constexpr double frame_budget_ms = 1000.0 / 60;
constexpr double peak_budget_mb = 150;
constexpr int give_up_frames = 60 * 60;  // a trip that has not arrived after a minute of frames never will

struct RoomTimes {
    std::string room;
    bench::FrameTimes times;
    double resident_mb = 0;  // the most held after any of its frames
    bool loading = false;     // a loading room
    bench::HeldMemory held;   // taken when the resident memory was at its most
};

// Frames are counted for the room they start in, each room in the order the tour first meets it.
class TourLog {
public:
    RoomTimes& of(const std::string& room) {
        for (RoomTimes& r : rooms_)
            if (r.room == room) return r;
        rooms_.push_back({room, {}, 0, false, {}});
        return rooms_.back();
    }
    const std::vector<RoomTimes>& rooms() const { return rooms_; }

private:
    std::vector<RoomTimes> rooms_;
};

// The play rooms of the regions: region by region, the camp first, then the areas by number, the boss last.
std::vector<std::string> tour_rooms(const std::string& data_dir) {
    std::vector<std::string> rooms;
    std::vector<game::RoomProblem> unreadable;
    for (const auto& [name, data] : game::load_room_set(data_dir + "/rooms", unreadable))
        if (name.rfind("ro_stage_", 0) == 0 && !game::loading_room_into(name).empty()) rooms.push_back(name);
    // "ro_stage_2_lobby" first, then "ro_stage_2", "ro_stage_2_2", ... by number, "ro_stage_2_boss" last.
    auto key = [](const std::string& room) {
        const std::size_t tail = room.find('_', std::string_view("ro_stage_").size());
        const std::string rest = tail == std::string::npos ? "" : room.substr(tail + 1);
        const int rank = rest.empty() ? 1 : rest == "lobby" ? 0 : rest == "boss" ? 1000 : std::atoi(rest.c_str());
        return std::pair{game::room_region(room), rank};
    };
    std::sort(rooms.begin(), rooms.end(), [&](const std::string& a, const std::string& b) { return key(a) < key(b); });
    return rooms;
}

// The rooms GAME_TOUR_ROOMS names, in the tour's order; all of them when it is unset or empty. A name the tour
// does not play is refused in `unknown`, so that a typing slip never times nothing and passes.
std::vector<std::string> asked_rooms(const std::vector<std::string>& rooms, std::string& unknown) {
    const char* env = std::getenv("GAME_TOUR_ROOMS");
    if (!env || !*env) return rooms;
    std::vector<std::string> names;
    std::string_view rest = env;
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        const std::string_view name = rest.substr(0, comma);
        if (!name.empty()) names.emplace_back(name);
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
    for (const std::string& name : names)
        if (std::find(rooms.begin(), rooms.end(), name) == rooms.end()) unknown += (unknown.empty() ? "" : ", ") + name;
    std::vector<std::string> kept;
    for (const std::string& room : rooms)
        if (std::find(names.begin(), names.end(), room) != names.end()) kept.push_back(room);
    return kept;
}

// The weather the tour asks for, set before each frame: the director's ramps then have nothing left to climb.
void hold_weather(platform::World& world) {
    if (world.exists<game::ob_effect_chuva_control>()) {
        game::global.chuva = 1;
        game::global.chuva_forca = game::RainRamps::force_max;
        game::global.gota_time = game::RainRamps::interval_min;
        game::global.chuva_escuridao_fundo = game::RainRamps::darkening_max;
    }
    if (world.exists<game::ob_stage_3_ventania_control>() && world.layer_exists("vento")) {
        auto* storm = world.first<game::ob_stage_3_vento_areia>();
        if (!storm) storm = world.create<game::ob_stage_3_vento_areia>(world.view().x, world.view().y, "vento");
        if (storm) {
            storm->alpha = 1;
            storm->sumir = 0;
        }
    }
}

class Tour {
public:
    Tour(bench::DrawnGame& run, TourLog& log) : run_(run), log_(log) {}

    // One frame, timed and counted for the room it starts in; the hero walks only while the tour visits.
    void frame(bool walk = false) {
        platform::World& world = run_.world();
        if (bench::in_loading_room(world)) packs_of_ = world.room();
        game::global.hero_hp = game::global.hero_hp_max;  // whatever he meets, the tour goes on
        hold_weather(world);
        walker_.feed(world, walk);
        RoomTimes& at = log_.of(world.room());
        at.loading = bench::in_loading_room(world);
        const bench::ThreadCounts before = slow_ms_ ? bench::ThreadCounts::now() : bench::ThreadCounts{};
        at.times.measure(at.loading, [&] { run_.game().step(); });
        if (slow_ms_) {
            const double ms = at.times.all_ms().back();
            bench::report_frame_costs(at.room, at.times.count() - 1, ms, *slow_ms_,
                                      bench::ThreadCounts::now().since(before));
            if (ms >= *slow_ms_ && at.loading) say_loading_steps();
        }
        const double resident = bench::resident_mb();
        if (resident > at.resident_mb) {
            at.resident_mb = resident;
            if (show_held_) at.held = bench::held_memory(run_.renderer());
        }
    }

    // Runs frames until the hero can play in `room`; false when he never does.
    bool travel_to(const std::string& room) {
        std::string why;
        const auto trip = game::plan_first_trip(rooms_dir(), room, run_.game().kinds(), why);
        if (!trip) return false;
        // A walk-out he started would send him elsewhere once its veil is up.
        game::abandon_room_change();
        if (trip->arrival) {
            game::global.hero_pos_x = trip->arrival->x;
            game::global.hero_pos_y = trip->arrival->y;
        }
        // As a player goes: through a loading room when the room needs other packs, else straight through an exit.
        if (trip->loading_room != packs_of_) {
            if (!game::start_room_change_through(trip->loading_room, room)) return false;
        } else if (!run_.world().goto_room(room)) {
            return false;
        }
        for (int f = 0; f < give_up_frames; ++f) {
            frame();
            if (run_.world().room() == room && bench::playable(run_.world())) return true;
        }
        return false;
    }

    // The room's frames; a hero who walks out of it is brought back, his frames elsewhere counted there.
    bool visit(const std::string& room) {
        if (!travel_to(room)) return false;
        for (int f = 0; f < frames_per_room; ++f) {
            if (run_.world().room() != room && bench::playable(run_.world()) && !travel_to(room)) return false;
            frame(true);
        }
        return true;
    }

    // Start-up, to the first playable frame in the camp.
    bool start_up() {
        for (int f = 0; f < give_up_frames; ++f) {
            if (bench::playable(run_.world())) return true;
            frame();
        }
        return false;
    }

private:
    // GAME_TOUR_SLOW: the frame time from which a frame is listed; 0 lists none.
    // The room may have changed during the frame: the steps are those of the loading room it ran in.
    void say_loading_steps() const {
        if (const auto* load = run_.world().first<game::ob_load>())
            std::fprintf(stderr, "  loading steps: release %.0f, load %.0f of %.0f\n", load->cont, load->cont_file,
                         load->cont_file_max);
    }

    std::string rooms_dir() const { return run_.game().options().data_dir + "/rooms"; }

    bench::DrawnGame& run_;
    TourLog& log_;
    bench::TourWalker walker_;
    std::string packs_of_;  // the loading room whose packs are bound
    const bool show_held_ = bench::show_held_memory();
    const std::optional<double> slow_ms_ = bench::slow_frame_threshold();
};

void print_rooms(const TourLog& log) {
    std::printf("%-24s %7s %10s %8s %9s %12s\n", "room", "frames", "median ms", "p99 ms", "worst ms", "most MB");
    for (const RoomTimes& r : log.rooms())
        std::printf("%-24s %7zu %10.2f %8.2f %9.1f %12.0f\n", r.room.c_str(), r.times.count(), r.times.median_ms(),
                    r.times.percentile_ms(99), r.times.worst_ms(), r.resident_mb);
    if (bench::show_held_memory()) {
        std::printf("\n");
        bench::print_held_header();
        for (const RoomTimes& r : log.rooms()) bench::print_held(r.room, r.resident_mb, r.held);
    }
    std::fflush(stdout);
}

void BM_DrawnTour(benchmark::State& state) {
    bench::HeadlessSdl sdl;
    if (!sdl.error().empty()) {
        state.SkipWithError(sdl.error().c_str());
        return;
    }
    TourLog log;
    bench::FrameTimes all;
    for (auto _ : state) {
        bench::DrawnGame run("drawn_tour");
        if (!run.launch(1)) {
            state.SkipWithError(run.error().c_str());
            return;
        }
        std::string unknown;
        const auto rooms = asked_rooms(tour_rooms(run.game().options().data_dir), unknown);
        if (!unknown.empty()) {
            const std::string said = "GAME_TOUR_ROOMS names rooms the tour does not play: " + unknown;
            state.SkipWithError(said.c_str());
            return;
        }
        Tour tour(run, log);
        if (!tour.start_up()) {
            state.SkipWithError("start-up never reached a playable frame");
            return;
        }
        for (const std::string& room : rooms) {
            if (tour.visit(room)) continue;
            print_rooms(log);
            const std::string said = "the tour never played in " + room;
            state.SkipWithError(said.c_str());
            return;
        }
    }
    print_rooms(log);
    double worst_p99 = 0, worst = 0;
    std::string over;
    for (const RoomTimes& r : log.rooms()) {
        for (double ms : r.times.all_ms()) all.add(ms, r.loading);
        worst_p99 = std::max(worst_p99, r.times.percentile_ms(99));
        worst = std::max(worst, r.times.worst_ms());
        if (r.times.percentile_ms(99) >= frame_budget_ms || r.times.worst_ms() >= frame_budget_ms)
            over += (over.empty() ? "" : ", ") + r.room;
    }
    all.report(state);
    state.counters["p99_ms"] = worst_p99;  // the worst room's, not the tour's as a whole
    state.counters["frames"] = static_cast<double>(all.count());
    bench::report_peak_memory(state);
    const double peak = bench::peak_resident_mb();
    std::string said;
    if (!over.empty()) said = "over 16.7 ms in " + over;
    if (peak >= peak_budget_mb) said += (said.empty() ? "" : "; ") + std::string("peak ") + std::to_string(peak) + " MB";
    if (!said.empty()) {
        said += " (worst room p99 " + std::to_string(worst_p99) + " ms, worst " + std::to_string(worst) + " ms)";
        state.SkipWithError(said.c_str());
    }
}
BENCHMARK(BM_DrawnTour)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
