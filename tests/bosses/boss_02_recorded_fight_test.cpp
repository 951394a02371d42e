// The second boss fought and beaten as a regression test: from a continued game with a strong hero who steps
// from the room before into the boss's room's top right, climbs down its three floors to the arena (its loading
// starts at the trigger), through the intro's talk, fights her until she falls, through the defeat, the wall's
// break and the teleport into the portal's room, the chapter's ending and the credits, to the notice's OK, which
// ends the chapter and takes him to the first camp, whose arrival saves. It is played twice, once with the
// keyboard (tests/data/boss_02_fight.json) and once with a gamepad (tests/data/boss_02_fight_pad.json); each
// replays headless to the end state stored beside it, and the save the camp wrote holds the chapter's end.
//
// To record it again after an intended change of play, run
//   game_tests --gtest_also_run_disabled_tests --gtest_filter='*RecordedSecondBossFight.DISABLED_Record*'
// which drives the hero with a small scripted fighter and writes the file.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "bosses/boss_02.hpp"
#include "bosses/boss_02_arena.hpp"
#include "core/globals.hpp"
#include "core/hero_body.hpp"
#include "menus/notice_dialog.hpp"
#include "tests/bosses/boss_02_fight_end_state.hpp"
#include "tests/support/recorded_boss_fights.hpp"

namespace {

using namespace platform;
using game::global;
using test_support::FightControls;
using test_support::Held;
namespace g = game;

const FightControls keyboard{"keyboard", "boss_02_fight.json", std::nullopt};
const FightControls gamepad{"gamepad", "boss_02_fight_pad.json", 0};

constexpr const char* boss_room = "ro_stage_2_15";
// A trip into the boss's room lands left of the arena's trigger, which fires before play is handed over; the
// room before it sets the hero down by its exit into the boss's room's top right.
constexpr const char* room_before = "ro_stage_2_8";
constexpr const char* camp_room = "ro_stage_1_lobby";
constexpr std::uint64_t seed = 23;

// The continued game: the first boss beaten, the chapter not over, a hero who outlasts her blows.
void give_fight_start() {
    global.bos_s1_1_complete = 1;
    global.cena[1] = 1;
    global.cena[5] = 0;
    test_support::give_strong_hero({.level = 30, .strength = 400, .vitality = 400, .resistance = 200});
}

// The way down from the arrival: walk to x on the floor he stands on, then drop through the one-way platforms
// there until he stands on the floor below.
struct Leg {
    double x;
    double floor_y;
};
constexpr std::array<Leg, 3> way_down{{{2080, 1896}, {896, 2416}, {2080, 2936}}};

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
    static const std::array<Stage, 7> stages;

    // Walks toward x; a log in the way is struck and hopped.
    void walk_to(const g::HeroBody& hero, double x) {
        const double dir = x < hero.x ? -1 : 1;
        held_.left = dir < 0;
        held_.right = dir > 0;
        const bool wall = test_support::wall_ahead(w_, hero, dir);
        held_.attack = wall && frames_in_stage_ % 10 < 2;
        held_.jump = hops_.jump(wall);
    }

    bool into_the_room() {
        held_.left = true;
        return w_.room() == boss_room && test_support::hero_in_play();
    }
    bool down_to_the_arena() {
        if (w_.exists<g::ob_cena_bos_02_load>()) return true;
        const g::HeroBody* hero = g::the_hero();
        if (!hero || !test_support::hero_in_play()) return false;
        if (leg_ == way_down.size()) {
            walk_to(*hero, 0);
            return false;
        }
        const Leg& leg = way_down[leg_];
        const bool standing = global.hero_noar == 0;
        if (hero->y >= leg.floor_y - 4 && standing) {
            ++leg_;
            return false;
        }
        if (std::abs(hero->x - leg.x) > 24) {
            walk_to(*hero, leg.x);
        } else if (standing) {
            held_.down = true;
            held_.jump = frames_in_stage_ % 8 == 4;
        }
        return false;
    }
    bool intro() {
        held_.read = test_support::reads_line(w_, frames_in_stage_);
        return w_.exists<g::ob_bos_02>() && test_support::hero_in_play();
    }
    // Her spikes and plants are simply taken.
    bool fight() {
        const g::ob_bos_02* boss = w_.first<g::ob_bos_02>();
        if (!boss || boss->hp <= 0) return true;
        const g::HeroBody* hero = g::the_hero();
        if (hero && test_support::hero_in_play())
            test_support::close_in_and_swing(*hero, boss->x, frames_in_stage_, held_);
        return false;
    }
    // The defeat, the teleport, the ending's talks and the credits, to the notice.
    bool to_the_notice() {
        held_.read = test_support::reads_line(w_, frames_in_stage_);
        return w_.exists<g::ob_janela_aviso>();
    }
    bool notice() {
        held_.read = frames_in_stage_ % 12 < 2;
        return w_.room() == camp_room && test_support::hero_in_play();
    }
    bool settle() { return frames_in_stage_ >= test_support::frames_to_the_camp_save; }

    World& w_;
    test_support::FightHands hands_;
    test_support::Hops hops_;
    Held held_;
    std::size_t stage_ = 0, leg_ = 0;
    int frames_in_stage_ = 0;
};

const std::array<Fighter::Stage, 7> Fighter::stages{{
    {"into the boss's room", &Fighter::into_the_room},
    {"down to the arena", &Fighter::down_to_the_arena},
    {"intro", &Fighter::intro},
    {"fight", &Fighter::fight},
    {"to the notice", &Fighter::to_the_notice},
    {"notice", &Fighter::notice},
    {"settle", &Fighter::settle},
}};

class RecordedSecondBossFight : public testing::TestWithParam<FightControls> {};

TEST_P(RecordedSecondBossFight, DISABLED_RecordSecondBossFight) {
    const FightControls& controls = GetParam();
    const std::optional<std::string> save =
        test_support::boss_fight_save(seed, "recorded_boss_02_save", give_fight_start);
    ASSERT_TRUE(save);
    test_support::ScopedWorkingDirectory workdir("recorded_boss_02_record");
    const g::InputScript begun = test_support::boss_fight_start(seed, room_before, *save);
    const auto run = test_support::start_recorded_run(begun);
    ASSERT_TRUE(run->started);
    World& w = run->game->world();
    ASSERT_EQ(w.room(), room_before) << "play did not begin in the room before the boss's";
    test_support::InputRecorder rec(w, begun);
    Fighter fighter(w, controls);
    for (; rec.frame < 60000 && !fighter.done(); ++rec.frame) {
        fighter.step();
        run->game->step();
    }
    rec.script.frames = rec.frame;
    const nlohmann::json end = test_support::boss_02_fight_end_state(w);
    ASSERT_TRUE(fighter.done()) << "stuck at " << fighter.stage() << " in " << w.room() << ": " << end.dump();
    ASSERT_EQ(global.cena[5], 1) << end.dump();
    test_support::write_recording(test_support::boss_fight_path(controls), rec.script, end);
}

TEST_P(RecordedSecondBossFight, ReplaysToTheChaptersEndAndItsSave) {
    const auto stored = test_support::read_recording(test_support::boss_fight_path(GetParam()));
    ASSERT_TRUE(stored);
    const nlohmann::json expect = stored->expect();
    // The stored end state itself must show the chapter's end: back in the first camp, the chapter and its
    // story mark set, play handed back.
    ASSERT_EQ(expect.value("room", ""), camp_room);
    ASSERT_EQ(expect.value("chapter_2_over", 0.0), 1);
    ASSERT_EQ(expect.value("chapter_2_story_event", 0.0), 1);
    ASSERT_EQ(expect.value("gate_battle", 1.0), 0);
    ASSERT_EQ(expect.value("cutscene", 1.0), 0);

    const test_support::ReplayedFight replayed =
        test_support::replay_boss_fight(*stored, "recorded_boss_02_replay", test_support::boss_02_fight_end_state);
    test_support::expect_saved_end(replayed, expect, {{"cena_5", 1}, {"story_event1", 1}});
}

INSTANTIATE_TEST_SUITE_P(Controls, RecordedSecondBossFight, testing::Values(keyboard, gamepad),
                         [](const testing::TestParamInfo<FightControls>& i) { return std::string(i.param.name); });

}  // namespace
