// The recorded second-boss fight replayed through the real game and drawn by the software renderer: her spikes
// rising under the hero, the poison plants and the explosion of her defeat. Written into the build folder to look
// at.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/game/game.hpp"
#include "app/game/recorded_run.hpp"
#include "bosses/boss_02.hpp"
#include "bosses/boss_02_defeat.hpp"
#include "bosses/boss_02_hazards.hpp"
#include "platform/audio/audio.hpp"
#include "platform/runtime/clock.hpp"
#include "platform/runtime/world.hpp"
#include "platform/sdl/sdl_renderer.hpp"
#include "platform/sdl/sdl_system.hpp"
#include "tests/support/picture_book.hpp"
#include "tests/support/recorded_runs.hpp"
#include "tests/support/test_world.hpp"

namespace {

using platform::World;

// A picture is taken `after` frames past the first frame on which `shows` holds.
struct Shot {
    const char* file;
    std::function<bool(World&)> shows;
    int after;
};

TEST(Boss02Pictures, TheFightAndItsDefeat) {
    platform::sdl::SdlSystem sdl{platform::sdl::SdlSystem::Mode::headless};
    if (!sdl.ok()) GTEST_SKIP() << "no software renderer here";
    const auto stored = test_support::read_recording(std::string(GAME_TEST_DIR) + "/data/boss_02_fight.json");
    ASSERT_TRUE(stored);
    const game::InputScript& script = stored->script;
    // The chapter's ending (the stone by the sealed portal, the credits) lies past this replay's reach when drawn
    // in software, so its pictures are not taken here.
    const std::array<Shot, 3> shots{{
        {"boss_02_spikes.png", [](World& w) { return w.exists<game::ob_bos_02_espinho_chao>(); }, 20},
        {"boss_02_plants.png", [](World& w) { return w.exists<game::ob_bos_02_planta_veneno>(); }, 60},
        {"boss_02_defeat.png", [](World& w) { return w.exists<game::ob_cena_bos_02_explosao>(); }, 90},
    }};

    test_support::ScopedWorkingDirectory workdir("boss_02_picture");
    std::string why;
    ASSERT_TRUE(game::lay_out_recording_save(script, why)) << why;
    const std::unique_ptr<platform::Renderer> renderer = platform::sdl::make_offscreen_renderer(1024, 576);
    const std::unique_ptr<platform::Audio> audio = platform::make_null_audio();
    platform::VirtualClock clock;
    game::Game game(platform::Backends{renderer.get(), audio.get(), &clock, nullptr},
                    game::recording_options(script, script.seed));
    ASSERT_TRUE(game.start()) << game.start_error();
    ASSERT_TRUE(game::begin_recording(game, script, script.seed));
    World& w = game.world();
    std::array<std::int64_t, shots.size()> due;
    due.fill(-1);
    std::size_t taken = 0;
    for (std::uint64_t f = 0; f < script.frames && taken < shots.size(); ++f) {
        script.feed(f, w.input());
        game.step();
        for (std::size_t i = 0; i < shots.size(); ++i) {
            const auto now = static_cast<std::int64_t>(f);
            if (due[i] < 0 && shots[i].shows(w)) due[i] = now + shots[i].after;
            if (due[i] != now) continue;
            EXPECT_TRUE(test_support::save_picture(*renderer, shots[i].file)) << shots[i].file;
            ++taken;
        }
    }
    for (std::size_t i = 0; i < shots.size(); ++i) EXPECT_GE(due[i], 0) << shots[i].file << " never showed";
    EXPECT_EQ(taken, shots.size());
}

}  // namespace
