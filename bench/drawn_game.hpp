#pragma once
// The whole game as a player runs it, less the window: every frame drawn by the software renderer into an
// offscreen surface, pictures decoded for real from the build's packs, in a fresh working directory, so that
// the packs are copied, extracted and loaded as on a first launch.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "app/game/game.hpp"
#include "platform/runtime/world.hpp"
#include "platform/sdl/sdl_renderer.hpp"
#include "platform/sdl/sdl_system.hpp"

namespace bench {

// SDL without a display, for as long as the benchmark runs.
class HeadlessSdl {
public:
    HeadlessSdl() : sdl_(platform::sdl::SdlSystem::Mode::headless) {}
    // Empty when SDL is ready, else what failed.
    std::string error() const { return sdl_.ok() ? std::string() : sdl_.error(); }

private:
    platform::sdl::SdlSystem sdl_;
};

// One run: its own working directory (removed afterwards), renderer and game. The game is made by launch(),
// so that a benchmark can time its construction.
class DrawnGame {
public:
    explicit DrawnGame(const std::string& name);
    ~DrawnGame();
    DrawnGame(const DrawnGame&) = delete;
    DrawnGame& operator=(const DrawnGame&) = delete;

    // Empty when the run is ready, else what failed.
    const std::string& error() const { return error_; }
    // Builds the game and enters its first room, started as a continued game so that it goes on to the camp
    // (with no save, the start-up values), or travelling to `first_room` when one is named; false (with error())
    // when that fails.
    bool launch(std::uint64_t seed, const std::string& first_room = {});
    game::Game& game() { return *game_; }
    platform::World& world() { return game_->world(); }
    const platform::sdl::SdlRenderer& renderer() const { return *renderer_; }

private:
    std::filesystem::path workdir_;
    std::string error_;
    std::unique_ptr<platform::sdl::SdlRenderer> renderer_;
    std::unique_ptr<platform::Audio> audio_;
    platform::VirtualClock clock_;
    std::unique_ptr<game::Game> game_;
};

// The frame runs in a loading room.
bool in_loading_room(const platform::World& world);
// The player can play: the hero stands in a room that is no loading room, and no fade covers it.
bool playable(const platform::World& world);

}  // namespace bench
