// A recorded fight as a regression test: from the first room through the camp into ro_stage_1, ro_stage_1_2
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
#include <fstream>
#include <sstream>

#include "app/game/recorded_run.hpp"
#include "core/enemy_base.hpp"
#include "core/globals.hpp"
#include "core/ground.hpp"
#include "items/drops.hpp"
#include "tests/enemies/fight_end_state.hpp"
#include "tests/support/scripted_player.hpp"
#include "tests/support/test_world.hpp"

namespace {

using namespace platform;
using game::global;

const std::string recording_path = std::string(GAME_TEST_DIR) + "/data/stage_1_fight.json";

using test_support::ScriptedPlayer;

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
    game::InputScript recording;
    recording.seed = 13;
    test_support::HeadlessGame run(recording.seed);
    ASSERT_TRUE(run.started);
    World& w = run.game->world();
    std::uint64_t frame = 0;
    w.input().set_recorder([&](const InputEvent& e) { recording.add(frame, e); });
    ScriptedPlayer player(w.input());
    int gap_frames = 0;
    int in_target = 0;  // frames in ro_stage_1_2
    for (; frame < 12000 && !(in_target > 0 && global.hero_lv > 1 && !drop_near(w, *w.first(global.hero))); ++frame) {
        Instance* hero = w.first(global.hero);
        bool playing = hero && fighting_room(w.room());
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
            double dir = left ? -1 : 1;
            bool at_gap = (left || right) &&
                          !w.collision_point(hero->x + dir * 70, hero->y + 8, kind<game::ob_chao>()) &&
                          w.collision_point(hero->x, hero->y + 8, kind<game::ob_chao>());
            bool at_wall = (left || right) && w.collision_point(hero->x + dir * 30, hero->y - 20, kind<game::ob_chao>());
            if (at_gap || at_wall) gap_frames = 14;
            if (gap_frames-- > 0) jump = true;
        }
        player.hold(Key::left, left);
        player.hold(Key::right, right);
        player.hold(Key::x, jump);
        player.hold(Key::c, attack);
        if (w.room() == "ro_stage_1_2") ++in_target;
        run.game->step();
    }
    for (Key k : {Key::left, Key::right, Key::x, Key::c}) player.hold(k, false);
    for (int settle = 0; settle < 60; ++settle, ++frame) run.game->step();
    recording.frames = frame;
    nlohmann::json end = test_support::fight_end_state(w);
    ASSERT_NE(in_target, 0) << "the scripted fighter did not get through";
    ASSERT_GT(global.hero_lv, 1) << end.dump();
    nlohmann::json out = nlohmann::json::parse(recording.to_json());
    out["expect"] = end;
    std::ofstream file(recording_path, std::ios::trunc);
    file << out.dump(1) << "\n";
    ASSERT_TRUE(file.good());
}

game::InputScript read_recording(nlohmann::json& expect) {
    std::ifstream file(recording_path);
    EXPECT_TRUE(file) << recording_path;
    std::stringstream text;
    text << file.rdbuf();
    std::string error;
    auto script = game::parse_input_script(text.str(), &error);
    EXPECT_TRUE(script) << error;
    expect = nlohmann::json::parse(text.str(), nullptr, false)["expect"];
    return script.value_or(game::InputScript{});
}

nlohmann::json replayed_end_state(const game::InputScript& script, const char* folder) {
    test_support::ScopedWorkingDirectory workdir(folder);
    test_support::HeadlessGame run(script.seed);
    EXPECT_TRUE(run.started);
    game::replay(*run.game, script, script.frames);
    return test_support::fight_end_state(run.game->world());
}

TEST(RecordedFight, ReplaysTwiceToTheRecordedEndState) {
    nlohmann::json expect;
    game::InputScript script = read_recording(expect);
    ASSERT_GT(script.frames, 0u);
    // The stored end state itself must show a fight won: a level gained, rewards taken.
    ASSERT_GT(expect.value("hero_lv", 0), 1);
    ASSERT_GT(expect.value("gold", 0.0), 0);
    nlohmann::json first = replayed_end_state(script, "recorded_fight_replay_1");
    nlohmann::json second = replayed_end_state(script, "recorded_fight_replay_2");
    EXPECT_EQ(first, expect);
    EXPECT_EQ(second, first);
}

}  // namespace
