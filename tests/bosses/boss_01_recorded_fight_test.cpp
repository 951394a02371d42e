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
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "bosses/boss_01.hpp"
#include "bosses/boss_01_arena.hpp"
#include "core/globals.hpp"
#include "core/hero_body.hpp"
#include "core/hero_stats.hpp"
#include "save/save_container.hpp"
#include "save/save_data.hpp"
#include "story/dialogue_balloon.hpp"
#include "tests/bosses/boss_01_fight_end_state.hpp"
#include "tests/support/camp_visits.hpp"
#include "tests/support/recorded_runs.hpp"
#include "tests/support/scripted_player.hpp"

namespace {

using namespace platform;
using game::global;
namespace g = game;

// What the fighter presses: the keyboard's keys, or the gamepad's d-pad and buttons (the bottom face button
// jumps in play and confirms a line, the left one attacks).
struct Controls {
    const char* name;
    const char* recording;  // under tests/data
    std::optional<int> pad;
    Key left, right, jump, attack, read;
    PadButton pad_left, pad_right, pad_jump, pad_attack, pad_read;
};
void PrintTo(const Controls& c, std::ostream* os) { *os << c.name; }

const Controls keyboard{"keyboard", "boss_01_fight.json", std::nullopt, Key::left, Key::right, Key::x, Key::c,
                        Key::c, {}, {}, {}, {}, {}};
const Controls gamepad{"gamepad", "boss_01_fight_pad.json", 0, {}, {}, {}, {}, {}, PadButton::pad_left,
                       PadButton::pad_right, PadButton::face1, PadButton::face3, PadButton::face1};

std::string recording_path(const Controls& c) { return std::string(GAME_TEST_DIR) + "/data/" + c.recording; }
constexpr const char* boss_room = "ro_stage_1_boss";
constexpr const char* camp_room = "ro_stage_1_lobby";
constexpr std::uint64_t seed = 11;

// The continued game: the region's seven crystals broken, the boss not met yet, a hero who outlasts its blows.
void give_fight_start(g::Game& game) {
    test_support::wait_for_camp_play(game);
    global.cristal_gate_cont[1] = 7;
    global.bos_s1_1_complete = 0;
    global.cena[1] = 0;
    global.hero_lv = 20;
    global.hero_for = 400;
    global.hero_vit = 200;
    global.hero_res = 120;
    g::recompute_hero_stats();
    global.hero_hp = global.hero_hp_max;
}

// Starts from the save in the boss's room: the continued game, travelled there as from the room before it.
g::InputScript fight_recording(const std::string& save) {
    g::InputScript s = test_support::recording_from(seed, boss_room, save);
    s.start.continue_saved_game = true;
    return s;
}

// ---- The scripted fighter ----

// Holds the keys or the pad's buttons like a player: one event per change.
class Hands {
public:
    Hands(Input& in, const Controls& c) : in_(in), keys_(in), c_(c) {
        if (!c.pad) return;
        InputEvent e;
        e.type = InputEvent::Type::pad_connect;
        e.pad = *c.pad;
        in_.push(e);
    }
    void hold(bool left, bool right, bool jump, bool attack, bool read) {
        if (!c_.pad) {
            keys_.hold(c_.left, left);
            keys_.hold(c_.right, right);
            keys_.hold(c_.jump, jump);
            keys_.hold(c_.attack, attack || read);
            return;
        }
        std::array<bool, static_cast<std::size_t>(PadButton::count)> want{};
        want[static_cast<std::size_t>(c_.pad_left)] = left;
        want[static_cast<std::size_t>(c_.pad_right)] = right;
        want[static_cast<std::size_t>(c_.pad_jump)] = jump;
        want[static_cast<std::size_t>(c_.pad_attack)] = attack;
        want[static_cast<std::size_t>(c_.pad_read)] |= read;
        for (std::size_t b = 0; b < want.size(); ++b) {
            if (held_[b] == want[b]) continue;
            held_[b] = want[b];
            InputEvent e;
            e.type = want[b] ? InputEvent::Type::pad_down : InputEvent::Type::pad_up;
            e.pad = *c_.pad;
            e.button = static_cast<PadButton>(b);
            in_.push(e);
        }
    }

private:
    Input& in_;
    test_support::ScriptedPlayer keys_;
    const Controls& c_;
    std::array<bool, static_cast<std::size_t>(PadButton::count)> held_{};
};

class Fighter {
public:
    Fighter(World& w, const Controls& c) : w_(w), hands_(w.input(), c) {}
    std::string stage() const { return stage_ < stages.size() ? stages[stage_].name : "done"; }
    bool done() const { return stage_ >= stages.size(); }

    void step() {
        left_ = right_ = jump_ = attack_ = read_ = false;
        if (!done() && (this->*stages[stage_].run)()) {
            ++stage_;
            frames_in_stage_ = 0;
        } else {
            ++frames_in_stage_;
        }
        hands_.hold(left_, right_, jump_, attack_, read_);
    }

private:
    struct Stage {
        const char* name;
        bool (Fighter::*run)();
    };
    static const std::array<Stage, 5> stages;

    // A line on the balloon is read at once: a tap types it out, the next one goes on.
    void read_lines() { read_ = w_.exists<g::ob_balao_fala>() && frames_in_stage_ % 12 < 2; }

    bool to_portal() {
        if (w_.exists<g::ob_cena_bos_01_load>()) return true;
        right_ = w_.room() == boss_room && test_support::hero_in_play();
        return false;
    }
    bool intro() {
        read_lines();
        return w_.exists<g::ob_bos_01>() && test_support::hero_in_play();
    }
    // Close in on the boss and swing; a drop from above or a charge is simply taken, the hero can afford it.
    bool fight() {
        g::ob_bos_01* boss = w_.first<g::ob_bos_01>();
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
    bool defeat() {
        read_lines();
        return w_.room() == camp_room && test_support::hero_in_play();
    }
    // The camp's arrival saves a little after play is handed back.
    bool settle() { return frames_in_stage_ >= 240; }

    World& w_;
    Hands hands_;
    std::size_t stage_ = 0;
    int frames_in_stage_ = 0;
    bool left_ = false, right_ = false, jump_ = false, attack_ = false, read_ = false;
};

const std::array<Fighter::Stage, 5> Fighter::stages{{
    {"to the portal", &Fighter::to_portal},
    {"intro", &Fighter::intro},
    {"fight", &Fighter::fight},
    {"defeat", &Fighter::defeat},
    {"settle", &Fighter::settle},
}};

std::optional<nlohmann::json> saved_game() {
    return g::read_save_map(platform::working_directory(), g::save_file);
}

class RecordedBossFight : public testing::TestWithParam<Controls> {};

TEST_P(RecordedBossFight, DISABLED_RecordFirstBossFight) {
    const Controls& controls = GetParam();
    const std::optional<std::string> save =
        test_support::camp_visit_save(seed, "recorded_boss_01_save", give_fight_start);
    ASSERT_TRUE(save);
    test_support::ScopedWorkingDirectory workdir("recorded_boss_01_record");
    const g::InputScript begun = fight_recording(*save);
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
    test_support::write_recording(recording_path(controls), rec.script, end);
}

TEST_P(RecordedBossFight, ReplaysToTheVictoryAndItsSave) {
    const auto stored = test_support::read_recording(recording_path(GetParam()));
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

    std::optional<nlohmann::json> saved;
    const nlohmann::json end = test_support::replayed_end_state(*stored, "recorded_boss_01_replay", [&](World& w) {
        saved = saved_game();
        return test_support::boss_01_fight_end_state(w);
    });
    EXPECT_EQ(end, expect);
    ASSERT_TRUE(saved) << "the camp's arrival wrote no save";
    EXPECT_EQ(saved->value("bos_s1_1_complete", 0.0), 1);
    EXPECT_EQ(saved->value("npc_03_cena", 0.0), 7);
    EXPECT_EQ(saved->value("hero_xp", -1.0), expect.value("hero_xp", 0.0));
}

INSTANTIATE_TEST_SUITE_P(Controls, RecordedBossFight, testing::Values(keyboard, gamepad),
                         [](const testing::TestParamInfo<Controls>& i) { return std::string(i.param.name); });

}  // namespace
