// The soak: the whole game headless for 100,000 frames of seeded random input, in four legs, travelling
// through the rooms of both regions, opening and closing the bag and the options on the way. Under the
// sanitizers any fault stops it; memory is sampled and must stay flat once the first game minute is over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <map>
#include <ostream>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/game/first_trip.hpp"
#include "app/game/game.hpp"
#include "bag/menubag.hpp"
#include "core/globals.hpp"
#include "core/room_change_hooks.hpp"
#include "frontend/options_screen.hpp"
#include "platform/audio/audio.hpp"
#include "platform/gfx/renderer.hpp"
#include "platform/input/input.hpp"
#include "platform/runtime/clock.hpp"
#include "platform/runtime/world.hpp"
#include "tests/support/test_world.hpp"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SOAK_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define SOAK_ASAN 1
#endif
#ifdef SOAK_ASAN
// The address sanitizer's runtime; GCC ships no header for it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

using platform::InputEvent;
using platform::Key;

constexpr int frames_per_room = 2500;
constexpr int first_minute = 3600;

// Resident memory of this process, and what the heap holds alive (the sanitizer's quarantine of freed blocks,
// which fills up over the first minutes, counts in the first only).
struct Memory {
    double resident_mb = 0, heap_mb = 0;
};

Memory sample_memory() {
    Memory m;
    long pages = 0, resident = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    m.resident_mb = static_cast<double>(resident) * 4096 / (1024.0 * 1024.0);
#ifdef SOAK_ASAN
    m.heap_mb = static_cast<double>(__sanitizer_get_current_allocated_bytes()) / (1024.0 * 1024.0);
#endif
    return m;
}

// Seeded random play: walks of random length, taps of the actions, and now and then a visit to the bag or the
// options, walked with the tabs and arrows and closed again. Confirm is never pressed in a menu, so no visit
// quits the game or returns to the title.
class RandomPlayer {
public:
    explicit RandomPlayer(unsigned seed) : rng_(seed) {}

    void frame(platform::World& world) {
        platform::Input& in = world.input();
        for (auto it = taps_.begin(); it != taps_.end();) {
            if (--it->second > 0) {
                ++it;
                continue;
            }
            in.push({.type = InputEvent::Type::key_up, .key = it->first});
            it = taps_.erase(it);
        }
        if (visit_ > 0) return menu_frame(in);
        if (game::global.menu_tela != 1 || game::global.menu_layer != 0)
            return close_frame(in, world.exists<game::ob_menubag>() || world.exists<game::ob_menu_options_control>());
        if (one_in(40)) walk(in, pick({Key::none, Key::left, Key::right, Key::right}));
        if (one_in(15)) tap(in, Key::x);
        if (one_in(20)) tap(in, Key::c);
        if (one_in(60)) tap(in, Key::z);
        if (one_in(150)) tap(in, pick({Key::a, Key::s, Key::d, Key::v, Key::f}));
        if (one_in(120)) tap(in, Key::down, 12);
        if (one_in(900)) open(in, Key::enter);
        if (one_in(2400)) open(in, Key::escape);
    }
    // Everything held goes up.
    void let_go(platform::Input& in) {
        walk(in, Key::none);
        for (const auto& [key, left] : taps_) in.push({.type = InputEvent::Type::key_up, .key = key});
        taps_.clear();
    }
    int menus_opened() const { return menus_opened_; }

private:
    bool one_in(int n) { return std::uniform_int_distribution<int>(1, n)(rng_) == 1; }
    Key pick(std::initializer_list<Key> keys) {
        return keys.begin()[std::uniform_int_distribution<std::size_t>(0, keys.size() - 1)(rng_)];
    }
    void tap(platform::Input& in, Key key, int frames = 2) {
        if (taps_.count(key) || key == walking_) return;
        in.push({.type = InputEvent::Type::key_down, .key = key});
        taps_[key] = frames;
    }
    void walk(platform::Input& in, Key key) {
        if (walking_ == key) return;
        if (walking_ != Key::none) in.push({.type = InputEvent::Type::key_up, .key = walking_});
        walking_ = key;
        if (key != Key::none) in.push({.type = InputEvent::Type::key_down, .key = key});
    }
    void open(platform::Input& in, Key key) {
        walk(in, Key::none);
        tap(in, key);
        visit_ = std::uniform_int_distribution<int>(60, 300)(rng_);
        ++menus_opened_;
    }
    void menu_frame(platform::Input& in) {
        --visit_;
        if (one_in(8)) tap(in, pick({Key::q, Key::e, Key::left, Key::right, Key::up, Key::down}));
    }
    // Out of play (or a window over it): back out of the bag and the options; through talks, scenes and other
    // windows, confirm too.
    void close_frame(platform::Input& in, bool in_bag_or_options) {
        walk(in, Key::none);
        if (!one_in(10)) return;
        if (in_bag_or_options) tap(in, pick({Key::backspace, Key::x}));
        else tap(in, pick({Key::backspace, Key::x, Key::c}));
    }

    std::mt19937 rng_;
    std::map<Key, int> taps_;  // keys down, with the frames until they go up
    Key walking_ = Key::none;
    int visit_ = 0;
    int menus_opened_ = 0;
};

struct Leg {
    const char* name;
    unsigned seed;
    std::vector<const char*> rooms;
};

void PrintTo(const Leg& leg, std::ostream* out) { *out << leg.name; }

class Soak : public testing::TestWithParam<Leg> {};

TEST_P(Soak, RandomPlayThroughRoomsKeepsMemoryFlat) {
    const Leg& leg = GetParam();
    test_support::ScopedWorkingDirectory work(std::string("soak_") + leg.name);
    auto renderer = platform::make_null_renderer();
    auto audio = platform::make_null_audio();
    platform::VirtualClock clock;
    game::GameOptions options;
    options.first_room = leg.rooms.front();
    options.seed = leg.seed;
    game::Game game(platform::Backends{renderer.get(), audio.get(), &clock, nullptr}, options);
    ASSERT_TRUE(game.start()) << game.start_error();
    platform::World& world = game.world();
    const std::string rooms_dir = options.data_dir + "/rooms";

    RandomPlayer player(leg.seed);
    std::set<std::string> visited;
    std::string trail;  // each room first played, with its frame
    std::vector<Memory> samples;
    std::size_t next_room = 1;
    const int frames = frames_per_room * static_cast<int>(leg.rooms.size());
    int in_play = 0;
    for (int f = 0; f < frames; ++f) {
        const bool playing = world.first(game::global.hero) != nullptr && game::global.load == 0;
        if (playing) {
            ++in_play;
            if (visited.insert(world.room()).second) trail += world.room() + " at " + std::to_string(f) + ", ";
            // The soak is for the game's memory, not for the hero's death.
            if (game::global.hero_hp < game::global.hero_hp_max / 2) game::global.hero_hp = game::global.hero_hp_max;
            player.frame(world);
        }
        // On to the next room of the leg as a traveller goes, once play stands.
        if (playing && f >= frames_per_room * static_cast<int>(next_room) && next_room < leg.rooms.size() &&
            game::global.menu_tela == 1 && game::global.menu_layer == 0) {
            std::string error;
            const auto trip = game::plan_first_trip(rooms_dir, leg.rooms[next_room], world.kinds(), error);
            ASSERT_TRUE(trip) << error;
            player.let_go(world.input());
            if (trip->arrival) {
                game::global.hero_pos_x = trip->arrival->x;
                game::global.hero_pos_y = trip->arrival->y;
            }
            EXPECT_TRUE(game::change_room_through(trip->loading_room, trip->room)) << trip->room;
            ++next_room;
        }
        game.step();
        ASSERT_FALSE(world.device().end_requested()) << "the game ended at frame " << f;
        if ((f + 1) % frames_per_room == 0) samples.push_back(sample_memory());
    }

    std::string table;
    for (std::size_t i = 0; i < samples.size(); ++i)
        table += std::to_string((i + 1) * frames_per_room) + ": " + std::to_string(samples[i].resident_mb) +
                 " MB resident, " + std::to_string(samples[i].heap_mb) + " MB heap\n";
    std::printf("%s: menus opened %d, frames in play %d\nrooms: %s\n%s", leg.name, player.menus_opened(), in_play,
                trail.c_str(), table.c_str());
    std::printf("at the end: %s, menu_tela %g, menu_layer %g\n", world.room().c_str(), game::global.menu_tela,
                game::global.menu_layer);
    EXPECT_GE(in_play, frames * 3 / 4);
    // A room's arrival may stand on an exit, or a walk may lead on before its turn: most of the list is enough.
    std::string missed;
    int missing = 0;
    for (const char* room : leg.rooms)
        if (!visited.count(room)) {
            missed += std::string(room) + " ";
            ++missing;
        }
    EXPECT_LE(missing, 2) << "never played: " << missed;
    EXPECT_GE(player.menus_opened(), static_cast<int>(leg.rooms.size()));

    // Flat after the first minute: no later sample above the one at its end by more than the slack.
    const std::size_t base = first_minute / frames_per_room;
    ASSERT_GT(samples.size(), base + 1);
    double heap_peak = 0, resident_peak = 0;
    for (std::size_t i = base + 1; i < samples.size(); ++i) {
        heap_peak = std::max(heap_peak, samples[i].heap_mb);
        resident_peak = std::max(resident_peak, samples[i].resident_mb);
    }
    EXPECT_LT(heap_peak - samples[base].heap_mb, 8) << table;
    EXPECT_LT(resident_peak - samples[base].resident_mb, 64) << table;
}

// 100,000 frames in all: both regions' camps and areas, caves, the open country, the forest and the pool.
const Leg legs[] = {
    {"region_1_camp_and_near_areas", 11,
     {"ro_stage_1_lobby", "ro_stage_1", "ro_stage_1_2", "ro_stage_1_3", "ro_stage_1_4", "ro_stage_1_5",
      "ro_stage_1_6", "ro_stage_1_7", "ro_stage_1_8", "ro_stage_1_lobby"}},
    {"region_1_far_areas", 12,
     {"ro_stage_1_9", "ro_stage_1_10", "ro_stage_1_11", "ro_stage_1_12", "ro_stage_1_13", "ro_stage_1_14",
      "ro_stage_1_15", "ro_stage_1_16", "ro_stage_1_17", "ro_stage_1_18"}},
    {"region_2_camp_and_near_areas", 21,
     {"ro_stage_2_lobby", "ro_stage_2", "ro_stage_2_4", "ro_stage_2_5", "ro_stage_2_6", "ro_stage_2_7",
      "ro_stage_2_8", "ro_stage_2_9", "ro_stage_2_10", "ro_stage_2_lobby"}},
    {"region_2_far_areas", 22,
     {"ro_stage_2_11", "ro_stage_2_12", "ro_stage_2_13", "ro_stage_2_14", "ro_stage_2_15", "ro_stage_2_16",
      "ro_stage_2_17", "ro_stage_2_18", "ro_stage_2_19", "ro_stage_2_20"}},
};

INSTANTIATE_TEST_SUITE_P(Legs, Soak, testing::ValuesIn(legs),
                         [](const testing::TestParamInfo<Leg>& leg) { return std::string(leg.param.name); });

}  // namespace
