// The second boss fought and beaten as a regression test: from a continued game with a strong hero who steps from
// the room before into the boss's room's top right, climbs down its three floors to the arena (its loading starts at the
// trigger), through the intro's talk, fights her until she falls, through the defeat, the wall's break and the
// teleport into the portal's room, the chapter's ending and the credits, to the notice's OK, which ends the
// chapter and takes him to the first camp, whose arrival saves. The recording (tests/data/boss_02_fight.json)
// replays headless to the end state stored beside it, and the save the camp wrote holds the chapter's end.
//
// To record it again after an intended change of play, run
//   game_tests --gtest_also_run_disabled_tests --gtest_filter='RecordedSecondBossFight.DISABLED_Record*'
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
#include "core/hero_stats.hpp"
#include "menus/notice_dialog.hpp"
#include "save/save_container.hpp"
#include "save/save_data.hpp"
#include "story/dialogue_balloon.hpp"
#include "tests/bosses/boss_02_fight_end_state.hpp"
#include "tests/support/camp_visits.hpp"
#include "tests/support/recorded_runs.hpp"
#include "tests/support/scripted_player.hpp"

namespace {

using namespace platform;
using game::global;
namespace g = game;

const std::string recording_path = std::string(GAME_TEST_DIR) + "/data/boss_02_fight.json";
constexpr const char* boss_room = "ro_stage_2_15";
// A trip into the boss's room lands left of the arena's trigger, which fires before play is handed over; the
// room before it sets the hero down by its exit into the boss's room's top right.
constexpr const char* room_before = "ro_stage_2_8";
constexpr const char* camp_room = "ro_stage_1_lobby";
constexpr std::uint64_t seed = 23;

// The continued game: the first boss beaten, the chapter not over, a hero who outlasts her blows.
void give_fight_start(g::Game& game) {
    test_support::wait_for_camp_play(game);
    global.bos_s1_1_complete = 1;
    global.cena[1] = 1;
    global.cena[5] = 0;
    global.hero_lv = 30;
    global.hero_for = 400;
    global.hero_vit = 400;
    global.hero_res = 200;
    g::recompute_hero_stats();
    global.hero_hp = global.hero_hp_max;
}

g::InputScript fight_recording(const std::string& save) {
    g::InputScript s = test_support::recording_from(seed, room_before, save);
    s.start.continue_saved_game = true;
    return s;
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
    explicit Fighter(World& w) : w_(w), keys_(w.input()) {}
    std::string stage() const { return stage_ < stages.size() ? stages[stage_].name : "done"; }
    bool done() const { return stage_ >= stages.size(); }

    void step() {
        left_ = right_ = jump_ = attack_ = read_ = down_ = false;
        if (!done() && (this->*stages[stage_].run)()) {
            ++stage_;
            frames_in_stage_ = 0;
        } else {
            ++frames_in_stage_;
        }
        keys_.hold(Key::left, left_);
        keys_.hold(Key::right, right_);
        keys_.hold(Key::down, down_);
        keys_.hold(Key::x, jump_);
        keys_.hold(Key::c, attack_ || read_);
    }

private:
    struct Stage {
        const char* name;
        bool (Fighter::*run)();
    };
    static const std::array<Stage, 7> stages;

    void read_lines() { read_ = w_.exists<g::ob_balao_fala>() && frames_in_stage_ % 12 < 2; }

    // Walks toward x; a log in the way is struck and hopped.
    void walk_to(const g::HeroBody& hero, double x) {
        const double dir = x < hero.x ? -1 : 1;
        left_ = dir < 0;
        right_ = dir > 0;
        const bool wall = test_support::wall_ahead(w_, hero, dir);
        attack_ = wall && frames_in_stage_ % 10 < 2;
        jump_ = hops_.jump(wall);
    }

    bool into_the_room() {
        left_ = true;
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
            down_ = true;
            jump_ = frames_in_stage_ % 8 == 4;
        }
        return false;
    }
    bool intro() {
        read_lines();
        return w_.exists<g::ob_bos_02>() && test_support::hero_in_play();
    }
    // Close in on her and swing; her spikes and plants are simply taken, the hero can afford them.
    bool fight() {
        const g::ob_bos_02* boss = w_.first<g::ob_bos_02>();
        if (!boss || boss->hp <= 0) return true;
        const g::HeroBody* hero = g::the_hero();
        if (!hero || !test_support::hero_in_play()) return false;
        const bool ahead = boss->x > hero->x;
        const double gap = std::abs(boss->x - hero->x);
        const bool facing = (hero->image_xscale > 0) == ahead;
        right_ = ahead && (gap > 90 || !facing);
        left_ = !ahead && (gap > 90 || !facing);
        attack_ = gap < 200 && frames_in_stage_ % 16 < 3;
        return false;
    }
    // The defeat, the teleport, the ending's talks and the credits, to the notice.
    bool to_the_notice() {
        read_lines();
        return w_.exists<g::ob_janela_aviso>();
    }
    bool notice() {
        read_ = frames_in_stage_ % 12 < 2;
        return w_.room() == camp_room && test_support::hero_in_play();
    }
    // The camp's arrival saves a little after play is handed back.
    bool settle() { return frames_in_stage_ >= 240; }

    World& w_;
    test_support::ScriptedPlayer keys_;
    test_support::Hops hops_;
    std::size_t stage_ = 0, leg_ = 0;
    int frames_in_stage_ = 0;
    bool left_ = false, right_ = false, jump_ = false, attack_ = false, read_ = false, down_ = false;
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

std::optional<nlohmann::json> saved_game() {
    return g::read_save_map(platform::working_directory(), g::save_file);
}

TEST(RecordedSecondBossFight, DISABLED_RecordSecondBossFight) {
    const std::optional<std::string> save =
        test_support::camp_visit_save(seed, "recorded_boss_02_save", give_fight_start);
    ASSERT_TRUE(save);
    test_support::ScopedWorkingDirectory workdir("recorded_boss_02_record");
    const g::InputScript begun = fight_recording(*save);
    const auto run = test_support::start_recorded_run(begun);
    ASSERT_TRUE(run->started);
    World& w = run->game->world();
    ASSERT_EQ(w.room(), room_before) << "play did not begin in the room before the boss's";
    test_support::InputRecorder rec(w, begun);
    Fighter fighter(w);
    for (; rec.frame < 60000 && !fighter.done(); ++rec.frame) {
        fighter.step();
        run->game->step();
    }
    rec.script.frames = rec.frame;
    const nlohmann::json end = test_support::boss_02_fight_end_state(w);
    ASSERT_TRUE(fighter.done()) << "stuck at " << fighter.stage() << " in " << w.room() << ": " << end.dump();
    ASSERT_EQ(global.cena[5], 1) << end.dump();
    test_support::write_recording(recording_path, rec.script, end);
}

TEST(RecordedSecondBossFight, ReplaysToTheChaptersEndAndItsSave) {
    const auto stored = test_support::read_recording(recording_path);
    ASSERT_TRUE(stored);
    const nlohmann::json expect = stored->expect();
    // The stored end state itself must show the chapter's end: back in the first camp, the chapter and its
    // story mark set, play handed back.
    ASSERT_EQ(expect.value("room", ""), camp_room);
    ASSERT_EQ(expect.value("chapter_2_over", 0.0), 1);
    ASSERT_EQ(expect.value("chapter_2_story_event", 0.0), 1);
    ASSERT_EQ(expect.value("gate_battle", 1.0), 0);
    ASSERT_EQ(expect.value("cutscene", 1.0), 0);

    std::optional<nlohmann::json> saved;
    const nlohmann::json end = test_support::replayed_end_state(*stored, "recorded_boss_02_replay", [&](World& w) {
        saved = saved_game();
        return test_support::boss_02_fight_end_state(w);
    });
    EXPECT_EQ(end, expect);
    ASSERT_TRUE(saved) << "the camp's arrival wrote no save";
    EXPECT_EQ(saved->value("cena_5", 0.0), 1);
    EXPECT_EQ(saved->value("story_event1", 0.0), 1);
    EXPECT_EQ(saved->value("hero_xp", -1.0), expect.value("hero_xp", 0.0));
}

}  // namespace
