// A recorded fight as a regression test: from the moment play begins in the camp into ro_stage_1, ro_stage_1_2
// and on into ro_stage_1_3, fighting the placed enemies on the hero's floor, picking up what they leave, until
// he gains a level. The
// recording in tests/data/stage_1_fight.json replays headless to the end state stored beside it: where the
// hero stands, his HP, XP, level, gold, crystals and the bag.
//
// To record it again after an intended change of play, run
//   game_tests --gtest_also_run_disabled_tests --gtest_filter='RecordedFight.DISABLED_Record*'
// which drives the hero with a small scripted fighter and writes the file.
#include <gtest/gtest.h>

#include <cmath>

#include "app/game/recorded_run.hpp"
#include "core/enemy_base.hpp"
#include "core/globals.hpp"
#include "hero/death.hpp"
#include "items/drops.hpp"
#include "tests/enemies/fight_end_state.hpp"
#include "tests/support/recorded_runs.hpp"
#include "tests/support/scripted_player.hpp"
#include "tests/support/test_world.hpp"

namespace {

using namespace platform;
using game::global;

const std::string recording_path = std::string(GAME_TEST_DIR) + "/data/stage_1_fight.json";

using test_support::ScriptedPlayer;
constexpr std::uint64_t seed = 17;

bool fighting_room(const std::string& room) {
    return room == "ro_stage_1_lobby" || room == "ro_stage_1" || room == "ro_stage_1_2" || room == "ro_stage_1_3";
}

// The nearest live enemy on the hero's own floor, within `reach`.
Instance* enemy_near(World& w, const Instance& hero, double reach) {
    Instance* e = w.nearest(hero.x, hero.y, kind<game::ob_inimigo_parent>());
    if (!e || static_cast<game::ob_inimigo_parent*>(e)->hp <= 0) return nullptr;
    return std::abs(e->x - hero.x) < reach && std::abs(e->y - hero.y) < 90 ? e : nullptr;
}

// The nearest drop that can be picked up, if it lies close enough to fetch.
Instance* drop_near(World& w, const Instance& hero) {
    Instance* d = w.nearest(hero.x, hero.y, kind<game::ob_item_drop_parent>());
    if (!d || static_cast<game::ob_item_drop_parent*>(d)->sumir != 0) return nullptr;
    return std::abs(d->x - hero.x) < 260 && std::abs(d->y - hero.y) < 120 ? d : nullptr;
}

TEST(RecordedFight, DISABLED_RecordStageOneFight) {
    test_support::ScopedWorkingDirectory workdir("recorded_fight_record");
    const game::InputScript begun = test_support::recording_from(seed);
    const auto run = test_support::start_recorded_run(begun);
    ASSERT_TRUE(run->started);
    World& w = run->game->world();
    test_support::InputRecorder rec(w, begun);
    std::uint64_t& frame = rec.frame;
    ScriptedPlayer player(w.input());
    test_support::Hops hops;
    int in_target = 0;  // frames in ro_stage_1_2
    auto won = [&] {
        Instance* hero = w.first(global.hero);
        return in_target > 0 && global.hero_lv > 1 && global.gold > 0 && hero && !drop_near(w, *hero);
    };
    for (; frame < 20000 && !won(); ++frame) {
        Instance* hero = w.first(global.hero);
        bool playing = hero && !hero->is<game::ob_hero_morte>() && fighting_room(w.room());
        bool left = false, right = false, jump = false, attack = false;
        if (playing) {
            std::uint64_t t = frame % 16;
            Instance* foe = enemy_near(w, *hero, 5000);
            Instance* drop = foe ? nullptr : drop_near(w, *hero);
            if (foe) {
                // Face it, close in, and swing a combo while it is in reach.
                bool ahead = foe->x > hero->x;
                double dist = std::abs(foe->x - hero->x);
                right = ahead && dist > 50;
                left = !ahead && dist > 50;
                if (dist <= 50 && (hero->image_xscale > 0) != ahead) (ahead ? right : left) = true;
                attack = dist < 120 && t < 3;
                jump = foe->y < hero->y - 40 && t >= 8 && t < 14;
            } else if (drop) {
                right = drop->x > hero->x + 4;
                left = drop->x < hero->x - 4;
            } else {
                right = true;
            }
            // Jump where the floor ends ahead, or a wall stands in the way.
            const double dir = left ? -1 : 1;
            const bool walking = left || right;
            if (hops.jump(walking && (test_support::floor_ends_ahead(w, *hero, dir) ||
                                      test_support::wall_ahead(w, *hero, dir))))
                jump = true;
        }
        // Fallen: confirm on the game-over screen, which puts him back at the camp.
        if (hero && hero->is<game::ob_hero_morte>()) attack = frame % 32 < 2;
        player.hold(Key::left, left);
        player.hold(Key::right, right);
        player.hold(Key::x, jump);
        player.hold(Key::c, attack);
        if (w.room() == "ro_stage_1_2") ++in_target;
        run->game->step();
    }
    for (Key k : {Key::left, Key::right, Key::x, Key::c}) player.hold(k, false);
    for (int settle = 0; settle < 60; ++settle, ++frame) run->game->step();
    rec.script.frames = frame;
    nlohmann::json end = test_support::fight_end_state(w);
    ASSERT_NE(in_target, 0) << "the scripted fighter did not get through";
    ASSERT_GT(global.hero_lv, 1) << end.dump();
    test_support::write_recording(recording_path, rec.script, end);
}

TEST(RecordedFight, ReplaysTwiceToTheRecordedEndState) {
    const auto stored = test_support::read_recording(recording_path);
    ASSERT_TRUE(stored);
    ASSERT_GT(stored->script.frames, 0u);
    const nlohmann::json expect = stored->expect();
    // The stored end state itself must show a fight won: a level gained, rewards taken.
    ASSERT_GT(expect.value("hero_lv", 0), 1);
    ASSERT_GT(expect.value("gold", 0.0), 0);
    const nlohmann::json first =
        test_support::replayed_end_state(*stored, "recorded_fight_replay_1", test_support::fight_end_state);
    const nlohmann::json second =
        test_support::replayed_end_state(*stored, "recorded_fight_replay_2", test_support::fight_end_state);
    EXPECT_EQ(first, expect);
    EXPECT_EQ(second, first);
}

}  // namespace
