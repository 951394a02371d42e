// The first boss fought and beaten as a regression test: from a continued game with a strong hero who has broken
// the first region's seven crystals, the hero walks into the boss's room, up to the portal (its arena loads),
// through the intro's talk, fights the boss until it falls, through the defeat's talk and the portal's closing,
// back to the camp, whose arrival saves. It is played twice, once with the keyboard
// (tests/data/boss_01_fight.json) and once with a gamepad (tests/data/boss_01_fight_pad.json); each replays
// headless to the end state stored beside it (room, hero, gains, the victory's marks), and the save the camp
// wrote holds the victory.
//
// To record it again after an intended change of play, run
//   game_tests --gtest_also_run_disabled_tests --gtest_filter='*RecordedBossFight.DISABLED_Record*'
// which drives the hero with a small scripted fighter and writes the file.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "bosses/boss_01.hpp"
#include "bosses/boss_01_arena.hpp"
#include "core/globals.hpp"
#include "core/hero_body.hpp"
#include "tests/bosses/boss_01_fight_end_state.hpp"
#include "tests/support/recorded_boss_fights.hpp"

namespace {

using namespace platform;
using game::global;
using test_support::FightControls;
using test_support::Held;
namespace g = game;

const FightControls keyboard{"keyboard", "boss_01_fight.json", std::nullopt};
const FightControls gamepad{"gamepad", "boss_01_fight_pad.json", 0};

constexpr const char* boss_room = "ro_stage_1_boss";
constexpr const char* camp_room = "ro_stage_1_lobby";
constexpr std::uint64_t seed = 11;

// The continued game: the region's seven crystals broken, the boss not met yet, a hero who outlasts its blows.
void give_fight_start() {
    global.cristal_gate_cont[1] = 7;
    global.bos_s1_1_complete = 0;
    global.cena[1] = 0;
    test_support::give_strong_hero({.level = 20, .strength = 400, .vitality = 200, .resistance = 120});
}

// ---- The scripted fighter ----

class Fighter {
public:
    Fighter(World& w, const FightControls& c) : w_(w), hands_(w.input(), c) {}
    std::string stage() const { return stage_ < stages.size() ? stages[stage_].name : "done"; }
    bool done() const { return stage_ >= stages.size(); }

    void step() {
        held_ = {};
        if (!done() && (this->*stages[stage_].run)()) {
            ++stage_;
            frames_in_stage_ = 0;
        } else {
            ++frames_in_stage_;
        }
        hands_.hold(held_);
    }

private:
    struct Stage {
        const char* name;
        bool (Fighter::*run)();
    };
    static const std::array<Stage, 5> stages;

    bool to_portal() {
        if (w_.exists<g::ob_cena_bos_01_load>()) return true;
        held_.right = w_.room() == boss_room && test_support::hero_in_play();
        return false;
    }
    bool intro() {
        held_.read = test_support::reads_line(w_, frames_in_stage_);
        return w_.exists<g::ob_bos_01>() && test_support::hero_in_play();
    }
    // A drop from above or a charge is simply taken.
    bool fight() {
        g::ob_bos_01* boss = w_.first<g::ob_bos_01>();
        if (!boss || boss->hp <= 0) return true;
        const g::HeroBody* hero = g::the_hero();
        if (hero && test_support::hero_in_play())
            test_support::close_in_and_swing(*hero, boss->x, frames_in_stage_, held_);
        return false;
    }
    bool defeat() {
        held_.read = test_support::reads_line(w_, frames_in_stage_);
        return w_.room() == camp_room && test_support::hero_in_play();
    }
    bool settle() { return frames_in_stage_ >= test_support::frames_to_the_camp_save; }

    World& w_;
    test_support::FightHands hands_;
    Held held_;
    std::size_t stage_ = 0;
    int frames_in_stage_ = 0;
};

const std::array<Fighter::Stage, 5> Fighter::stages{{
    {"to the portal", &Fighter::to_portal},
    {"intro", &Fighter::intro},
    {"fight", &Fighter::fight},
    {"defeat", &Fighter::defeat},
    {"settle", &Fighter::settle},
}};

class RecordedBossFight : public testing::TestWithParam<FightControls> {};

TEST_P(RecordedBossFight, DISABLED_RecordFirstBossFight) {
    const FightControls& controls = GetParam();
    const std::optional<std::string> save =
        test_support::boss_fight_save(seed, "recorded_boss_01_save", give_fight_start);
    ASSERT_TRUE(save);
    test_support::ScopedWorkingDirectory workdir("recorded_boss_01_record");
    const g::InputScript begun = test_support::boss_fight_start(seed, boss_room, *save);
    const auto run = test_support::start_recorded_run(begun);
    ASSERT_TRUE(run->started);
    World& w = run->game->world();
    ASSERT_EQ(w.room(), boss_room) << "play did not begin in the boss's room";
    test_support::InputRecorder rec(w, begun);
    Fighter fighter(w, controls);
    for (; rec.frame < 40000 && !fighter.done(); ++rec.frame) {
        fighter.step();
        run->game->step();
    }
    rec.script.frames = rec.frame;
    const nlohmann::json end = test_support::boss_01_fight_end_state(w);
    ASSERT_TRUE(fighter.done()) << "stuck at " << fighter.stage() << ": " << end.dump();
    ASSERT_EQ(global.bos_s1_1_complete, 1) << end.dump();
    test_support::write_recording(test_support::boss_fight_path(controls), rec.script, end);
}

TEST_P(RecordedBossFight, ReplaysToTheVictoryAndItsSave) {
    const auto stored = test_support::read_recording(test_support::boss_fight_path(GetParam()));
    ASSERT_TRUE(stored);
    const nlohmann::json expect = stored->expect();
    // The stored end state itself must show the victory: back in the camp, the boss beaten, its XP paid, the
    // captain's next talk set and play handed back.
    ASSERT_EQ(expect.value("room", ""), camp_room);
    ASSERT_EQ(expect.value("boss_1_beaten", 0.0), 1);
    ASSERT_EQ(expect.value("boss_1_intro_seen", 0.0), 1);
    ASSERT_EQ(expect.value("captain_scene", 0.0), 7);
    ASSERT_EQ(expect.value("gate_battle", 1.0), 0);
    ASSERT_EQ(expect.value("cutscene", 1.0), 0);

    const test_support::ReplayedFight replayed =
        test_support::replay_boss_fight(*stored, "recorded_boss_01_replay", test_support::boss_01_fight_end_state);
    test_support::expect_saved_end(replayed, expect, {{"bos_s1_1_complete", 1}, {"npc_03_cena", 7}});
}

INSTANTIATE_TEST_SUITE_P(Controls, RecordedBossFight, testing::Values(keyboard, gamepad),
                         [](const testing::TestParamInfo<FightControls>& i) { return std::string(i.param.name); });

}  // namespace
