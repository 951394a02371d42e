// A recorded wave-gate battle as a regression test: from ro_stage_1_2 into ro_stage_1_3, up to the gate, through
// its waves, the tap meter filled with the key C, the crystal broken and absorbed, the battle's end and the
// reward. The recording in tests/data/gate_battle.json replays headless to the end state stored beside it: the
// gate's flag, the region's count, crystals, XP and where the hero stands. It counts from the moment play begins
// in the first room, so how long start-up takes does not shift it.
//
// To record it again after an intended change of play, run
//   game_tests --gtest_also_run_disabled_tests --gtest_filter='RecordedBattle.DISABLED_Record*'
// which drives the hero with a small scripted fighter and writes the file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "app/game/recorded_run.hpp"
#include "core/enemy_base.hpp"
#include "core/globals.hpp"
#include "enemies/gate_battle.hpp"
#include "enemies/tap_meter.hpp"
#include "items/pickups.hpp"
#include "tests/enemies/fight_end_state.hpp"
#include "tests/support/recorded_runs.hpp"
#include "tests/support/scripted_player.hpp"
#include "tests/support/test_world.hpp"

namespace {

using namespace platform;
using game::global;

const std::string recording_path = std::string(GAME_TEST_DIR) + "/data/gate_battle.json";
constexpr const char* start_room = "ro_stage_1_2";
constexpr const char* gate_room = "ro_stage_1_3";
constexpr std::uint64_t seed = 8;

nlohmann::json battle_end_state(World& w) {
    nlohmann::json s = test_support::fight_end_state(w);
    s["gate_1"] = global.cristal_gate[1];
    s["region_1_gates"] = global.cristal_gate_cont[1];
    s["gate_battle"] = global.gate_batle;
    return s;
}

// The nearest living enemy the fighter can reach: on about his floor and, while a gate's arena is closed, inside
// it. The room's own enemies beyond the barrier must not count: walking at one pins him against the barrier
// while the wave beats him from behind.
Instance* enemy_near(World& w, const Instance& hero) {
    const bool arena_closed = global.gate_batle == 1;
    Instance* best = nullptr;
    double best_distance = 0;
    w.for_each<game::ob_inimigo_parent>([&](game::ob_inimigo_parent& e) {
        if (e.hp <= 0 || std::abs(e.x - hero.x) >= 900 || std::abs(e.y - hero.y) >= 120) return;
        if (arena_closed && (e.x < global.gate_batle_limitx || e.x > global.gate_batle_limitx2)) return;
        const double d = std::hypot(e.x - hero.x, e.y - hero.y);
        if (!best || d < best_distance) {
            best = &e;
            best_distance = d;
        }
    });
    return best;
}

TEST(RecordedBattle, DISABLED_RecordWaveGateBattle) {
    test_support::ScopedWorkingDirectory workdir("recorded_battle_record");
    const game::InputScript begun = test_support::recording_from(seed, start_room);
    const auto run = test_support::start_recorded_run(begun);
    ASSERT_TRUE(run->started);
    World& w = run->game->world();
    test_support::InputRecorder rec(w, begun);
    std::uint64_t& frame = rec.frame;
    test_support::ScriptedPlayer player(w.input());
    test_support::Hops hops;
    int settle = -1;
    for (; frame < 30000 && settle != 0; ++frame) {
        Instance* hero = w.first(global.hero);
        bool left = false, right = false, jump = false, attack = false;
        const bool meter = w.exists<game::ob_botao_quicktime>();
        if (meter) {
            attack = frame % 2 == 0;  // taps
        } else if (hero && global.cutscene == 0) {
            const std::uint64_t t = frame % 16;
            Instance* foe = enemy_near(w, *hero);
            if (foe) {
                const bool ahead = foe->x > hero->x;
                const double dist = std::abs(foe->x - hero->x);
                right = ahead && dist > 50;
                left = !ahead && dist > 50;
                if (dist <= 50 && (hero->image_xscale > 0) != ahead) (ahead ? right : left) = true;
                attack = dist < 120 && t % 4 < 2;
            } else if (global.cristal_gate[1] == 0 && global.gate_batle == 0) {
                right = true;  // on to the gate
            } else if (Instance* c = w.nearest(hero->x, hero->y, kind<game::ob_cristal_20>())) {
                right = c->x > hero->x + 8;  // the reward's crystals, gathered before they fade
                left = c->x < hero->x - 8;
            }
            const double dir = left ? -1 : 1;
            const bool walking = left || right;
            if (hops.jump(walking && (test_support::floor_ends_ahead(w, *hero, dir) ||
                                      test_support::wall_ahead(w, *hero, dir))))
                jump = true;
        }
        player.hold(Key::left, left);
        player.hold(Key::right, right);
        player.hold(Key::x, jump);
        player.hold(Key::c, attack);
        // Done once the gate is recorded and the reward's crystals are in.
        const bool done = global.cristal_gate[1] == 1 && !w.exists<game::ob_cristal_colect>() &&
                          !w.exists(kind<game::ob_cristal_20>());
        if (done && settle < 0) settle = 120;
        if (settle > 0) --settle;
        run->game->step();
    }
    for (Key k : {Key::left, Key::right, Key::x, Key::c}) player.hold(k, false);
    rec.script.frames = frame;
    nlohmann::json end = battle_end_state(w);
    ASSERT_EQ(w.room(), gate_room) << end.dump();
    ASSERT_EQ(global.cristal_gate[1], 1) << end.dump();
    test_support::write_recording(recording_path, rec.script, end);
}

TEST(RecordedBattle, ReplaysToTheRecordedEndState) {
    const auto stored = test_support::read_recording(recording_path);
    ASSERT_TRUE(stored);
    const nlohmann::json expect = stored->expect();
    // The stored end state itself must show the gate won: broken, counted, its reward and kills paid.
    ASSERT_EQ(expect.value("gate_1", 0.0), 1);
    ASSERT_EQ(expect.value("region_1_gates", 0.0), 1);
    ASSERT_EQ(expect.value("gate_battle", 1.0), 0);
    ASSERT_GE(expect.value("crystals", 0.0), 500);
    ASSERT_GT(expect.value("hero_xp", 0.0), 0);

    EXPECT_EQ(test_support::replayed_end_state(*stored, "recorded_battle_replay", battle_end_state), expect);
}

}  // namespace
