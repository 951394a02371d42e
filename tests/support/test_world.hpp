#pragma once
// A headless world for tests: the game's own kinds (plus any a test adds), null backends, a virtual clock and
// rooms from the repository's data or from memory.
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/game/game.hpp"
#include "assets/asset_manifest.hpp"
#include "core/globals.hpp"
#include "core/run_options.hpp"
#include "play/startup.hpp"
#include "platform/io/background_commits.hpp"
#include "platform/io/files.hpp"
#include "platform/runtime/world.hpp"
#include "tests/support/test_kind_rules.hpp"
#include "world/room_creation.hpp"

namespace test_support {

// A temporary folder of this test process alone: CTest runs test cases side by side in separate processes.
inline std::filesystem::path unique_temp_dir(const std::string& name) {
    return std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
}

// Points the game's working directory at a fresh folder of this process for as long as it lives.
struct ScopedWorkingDirectory {
    std::filesystem::path dir;
    explicit ScopedWorkingDirectory(const std::string& name) : dir(unique_temp_dir(name)) {
        std::filesystem::remove_all(dir);
        platform::set_working_directory(dir);
    }
    ~ScopedWorkingDirectory() {
        platform::set_working_directory(platform::default_working_directory());
        platform::wait_for_commits_in(dir);  // deletions still under way there
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

// The whole game on null backends, started in its first room, as the headless driver runs it. With no
// option it stops where a player would, at the updater or the title; with `first_room` the packs are followed by
// a trip there, and a continued game goes on to the saved game's camp.
struct HeadlessGame {
    std::unique_ptr<platform::Renderer> renderer = platform::make_null_renderer();
    std::unique_ptr<platform::Audio> audio = platform::make_null_audio();
    platform::VirtualClock clock;
    std::unique_ptr<game::Game> game;
    explicit HeadlessGame(const game::GameOptions& o) {
        game = std::make_unique<game::Game>(platform::Backends{renderer.get(), audio.get(), &clock, nullptr}, o);
        started = game->start();
    }
    explicit HeadlessGame(std::uint64_t seed, const std::string& first_room = {})
        : HeadlessGame(options(seed, first_room)) {}
    static game::GameOptions options(std::uint64_t seed, const std::string& first_room = {}) {
        game::GameOptions o;
        o.seed = seed;
        o.first_room = first_room;
        return o;
    }
    // The saved game of the working folder (none: the start-up values) at its camp, as --continue plays it.
    static game::GameOptions continued(std::uint64_t seed) {
        game::GameOptions o = options(seed);
        o.continue_saved_game = true;
        return o;
    }
    HeadlessGame(const HeadlessGame&) = delete;  // the game holds the clock's address
    HeadlessGame& operator=(const HeadlessGame&) = delete;
    bool started = false;
};

struct TestWorld {
    platform::KindRegistry kinds;
    platform::SpriteRegistry sprites;
    std::unique_ptr<platform::Renderer> renderer = platform::make_null_renderer();
    std::unique_ptr<platform::Audio> audio = platform::make_null_audio();
    platform::VirtualClock clock;
    platform::RecordingDevice device;
    std::map<std::string, platform::RoomData> memory_rooms;  // looked up before data/rooms
    std::unique_ptr<platform::World> world;

    // `extra` registers test-only kinds after the game's own; `screen`, when given, replaces the null renderer.
    explicit TestWorld(const std::function<void(platform::KindRegistry&)>& extra = {}, std::uint64_t seed = 1,
                       std::unique_ptr<platform::Renderer> screen = nullptr) {
        if (screen) renderer = std::move(screen);
        game::register_all_kinds(kinds);
        const auto first_test_kind = static_cast<platform::KindId>(kinds.size());
        if (extra) extra(kinds);
        if (const std::vector<std::string> faults = test_kind_faults(kinds, first_test_kind); !faults.empty())
            throw std::logic_error(faults.front());
        kinds.finalize();
        game::use_asset_manifest(sprites, GAME_DATA_DIR "/assets/manifest.json");
        game::run_options.seed = seed;
        world = std::make_unique<platform::World>(
            kinds, sprites, platform::Backends{renderer.get(), audio.get(), &clock, &device});
        // Every test starts from the start-up values, whatever an earlier test in this process left behind.
        game::global = game::Globals{};
        game::run_startup_pass(*world, seed);
        game::register_room_creation_steps(*world);
        world->set_room_order(game::load_room_order(GAME_DATA_DIR));
        world->set_room_source([this](const std::string& name) -> std::optional<platform::RoomData> {
            if (auto it = memory_rooms.find(name); it != memory_rooms.end()) return it->second;
            return game::load_room(GAME_DATA_DIR, name);
        });
    }
    ~TestWorld() { game::run_options = {}; }

    // An empty room with the usual layers.
    static platform::RoomData empty_room(const std::string& name, int w = 2048, int h = 1024) {
        platform::RoomData r;
        r.name = name;
        r.width = w;
        r.height = h;
        const std::pair<const char*, double> layers[] = {
            {"Instances", 0}, {"HUD", -1000}, {"MENU", -2000}, {"MENU_2", -2100}, {"MENU_3", -2200}};
        for (const auto& [layer, depth] : layers)
            r.layers.push_back(platform::LayerData{layer, platform::LayerType::instances, depth, true, 0, 0,
                                                   platform::c_black, "", {}});
        return r;
    }
    // Starts the run in the first room (the game controller's) and steps until the start-up chain has left it.
    void boot() {
        world->start("ro_init");
        while (world->room() == "ro_init") world->step_frame();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world->step_frame();
    }
    // Goes to a room through the real room change and lands there after one frame.
    bool enter(const std::string& room) {
        if (!world->goto_room(room)) return false;
        world->step_frame();
        return world->room() == room;
    }
};

}  // namespace test_support
