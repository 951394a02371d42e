#pragma once
// The whole game drawn by the software renderer at the view's size, travelled to one room as a player arrives
// there, for the pictures of rooms. The caller holds the headless SDL system (platform::sdl::SdlSystem) first.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/game/game.hpp"
#include "core/globals.hpp"
#include "platform/audio/audio.hpp"
#include "platform/runtime/clock.hpp"
#include "platform/sdl/sdl_renderer.hpp"
#include "tests/support/test_world.hpp"

namespace test_support {

struct RoomPictureRun {
    ScopedWorkingDirectory workdir;
    std::unique_ptr<platform::Renderer> renderer = platform::sdl::make_offscreen_renderer(1024, 576);
    std::unique_ptr<platform::Audio> audio = platform::make_null_audio();
    platform::VirtualClock clock;
    std::unique_ptr<game::Game> game;

    explicit RoomPictureRun(const std::string& folder) : workdir(folder) {}
    // Starts the game and steps until play runs in `room` (its loading room done); false when it never does.
    bool arrive(const std::string& room, std::uint64_t seed, game::GameBuild build = game::GameBuild::pc) {
        game::GameOptions options;
        options.seed = seed;
        options.first_room = room;
        options.build = build;
        game = std::make_unique<game::Game>(platform::Backends{renderer.get(), audio.get(), &clock, nullptr}, options);
        EXPECT_TRUE(game->start()) << game->start_error();
        for (int f = 0; f < 4000 && (world().room() != room || game::global.load != 0); ++f) game->step();
        return world().room() == room && game::global.load == 0;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) game->step();
    }
    platform::World& world() { return game->world(); }
};

}  // namespace test_support
