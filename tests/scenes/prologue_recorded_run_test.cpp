// The prologue recorded from a first start as a regression test: in a fresh folder the keyboard answers the
// download question, starts "Novo Jogo" at the title, watches the opening through its lines and the controls
// lesson, walks into the ambush and fights until the rescue, breaks the area's crystal, talks to the captain
// and, in the first camp, closes the reward window of the captain's last talk. The recording in
// tests/data/prologue.json replays headless to the end state stored beside it: the camp, the prologue done,
// its reward paid and play handed back; the replay also finds the camp's save with the prologue done.
//
// To record it again after an intended change of play, run
//   game_tests --gtest_also_run_disabled_tests --gtest_filter='RecordedPrologue.DISABLED_Record*'
// which drives the game with a small scripted player, stage by stage, and writes the file.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/hero_body.hpp"
#include "core/kind_lookup.hpp"
#include "enemies/collect_gate.hpp"
#include "frontend/title.hpp"
#include "menus/notice_dialog.hpp"
#include "menus/reward_window.hpp"
#include "people/captain.hpp"
#include "people/tutorials.hpp"
#include "platform/io/files.hpp"
#include "save/save_container.hpp"
#include "save/save_data.hpp"
#include "scenes/prologue.hpp"
#include "story/dialogue_balloon.hpp"
#include "tests/support/camp_visits.hpp"
#include "tests/support/recorded_runs.hpp"

namespace {

using namespace platform;
using game::global;
namespace g = game;

const std::string recording_path = std::string(GAME_TEST_DIR) + "/data/prologue.json";
constexpr std::uint64_t seed = 41;
constexpr std::uint64_t frame_limit = 30000;
constexpr double prologue_room_crystal = 6;

nlohmann::json prologue_end_state(World& w) {
    nlohmann::json s;
    s["room"] = w.room();
    s["prologue_done"] = global.cena[0];
    s["hero_xp"] = global.hero_xp;
    s["hero_lv"] = global.hero_lv;
    s["gold"] = global.gold;
    s["crystals"] = global.cristal;
    s["menu_layer"] = global.menu_layer;
    s["cutscene"] = global.cutscene;
    return s;
}

// The prologue's flag in the save the working folder holds, or -1 with no readable save.
double saved_prologue_flag() {
    const std::optional<nlohmann::json> saved = g::read_save_map(working_directory(), g::save_file);
    return saved && saved->contains("cena_0") ? saved->at("cena_0").get<double>() : -1;
}

// ---- The scripted player ----

class ProloguePlayer : public test_support::PressingPlayer {
public:
    explicit ProloguePlayer(World& w) : PressingPlayer(w, answer_frames) {}
    std::string stage() const { return stage_ < stages.size() ? stages[stage_].name : "done"; }
    // Where the hero stands and what the crystal has taken, for a recorder that got stuck.
    std::string where() const {
        std::string s;
        if (const g::HeroBody* hero = g::the_hero())
            s += "hero at " + std::to_string(hero->x) + "," + std::to_string(hero->y) + " state " +
                 std::to_string(static_cast<int>(hero->state));
        if (const auto* c = prologue_crystal())
            s += "; crystal at " + std::to_string(c->x) + "," + std::to_string(c->y) + " strikes " +
                 std::to_string(c->cont) + " open " + std::to_string(c->ini_complete);
        return s + "; t_cont " + std::to_string(global.t_cont) + " cutscene " + std::to_string(global.cutscene);
    }

private:
    static constexpr int answer_frames = 8;
    struct Stage {
        const char* name;
        bool (ProloguePlayer::*run)();
    };
    static const std::array<Stage, 11> stages;

    bool act() override {
        if (stage_ >= stages.size()) return true;
        if ((this->*stages[stage_].run)()) {
            ++stage_;
            walk(std::nullopt);
        }
        return false;
    }

    void walk(std::optional<Key> way) {
        if (walking_ != way) {
            if (walking_) keys_.hold(*walking_, false);
            walking_ = way;
            if (way) keys_.hold(*way, true);
        }
        g::HeroBody* hero = g::the_hero();
        const double dir = way == Key::left ? -1 : 1;
        keys_.hold(Key::x, way && hero &&
                               hops_.jump(test_support::floor_ends_ahead(w_, *hero, dir) ||
                                          test_support::wall_ahead(w_, *hero, dir)));
    }
    // Walks until beside the instance; true once standing there.
    bool walk_to(const Instance& target, double reach) {
        g::HeroBody* hero = g::the_hero();
        if (!hero || !test_support::hero_in_play()) return walk(std::nullopt), false;
        if (std::abs(target.x - hero->x) < reach) {
            walk(std::nullopt);
            return hero->xvel == 0;
        }
        walk(target.x < hero->x ? Key::left : Key::right);
        return false;
    }
    // Whatever stands in the way of play in a scene: a line, a lesson's window or chart, a reward window.
    bool answered_a_scene() {
        if (w_.exists<g::ob_balao_fala>()) return press(Key::c), true;
        if (w_.exists<g::ob_janela_tutorial_botao>()) return press(Key::c), true;
        if (auto* chart = w_.first<g::ob_tutorial_gamepad>(); chart && chart->pode_fechar == 1 && chart->fechando == 0)
            return press(Key::c), true;
        if (w_.exists<g::ob_janela_recompensa_parent>()) return press(Key::c, 20), true;
        return false;
    }

    // ---- From the first start to the prologue ----
    bool answer_the_download_question() {
        auto* question = w_.first<g::ob_janela_aviso>();
        if (question && w_.exists(g::kind_named("ob_botao_aviso_download")) && g::cursor_of(question->id()))
            return press(Key::c), true;
        return false;
    }
    bool start_a_new_game() {
        if (w_.room() == "ro_stage_1_boss") return true;
        if (w_.count(kind<g::ob_title_botao_parent>()) == 4 && w_.exists<g::ob_title>()) press(Key::c, 60);
        return false;
    }
    // Through the opening's lines and the controls lesson, until the hero walks.
    bool watch_the_opening() {
        if (answered_a_scene()) return false;
        return global.t_cont >= 16 && test_support::hero_in_play() && !w_.exists<g::ob_tutorial_gamepad>();
    }
    bool walk_into_the_ambush() {
        if (w_.exists<g::ob_cena_intro_2>()) return true;
        if (test_support::hero_in_play()) walk(Key::right);
        return false;
    }
    bool hear_the_alarm() {
        if (answered_a_scene()) return false;
        return global.gate_batle == 1 && test_support::hero_in_play();
    }
    // Strikes at the nearest Vudadur until the battle ends in the rescue, whichever way it comes.
    bool fight_until_the_rescue() {
        if (w_.exists<g::ob_cena_intro_tela_preta>()) return true;
        g::HeroBody* hero = g::the_hero();
        Instance* enemy = hero ? w_.nearest(hero->x, hero->y, kind<g::ob_inimigo_parent>()) : nullptr;
        if (!enemy || !test_support::hero_in_play()) return walk(std::nullopt), false;
        if (std::abs(enemy->x - hero->x) > 60) return walk(enemy->x < hero->x ? Key::left : Key::right), false;
        walk(std::nullopt);
        if ((enemy->x < hero->x) != (hero->image_xscale < 0)) return press(enemy->x < hero->x ? Key::left : Key::right, 2), false;
        press(Key::c, 10);
        return false;
    }
    bool hear_the_captain_out() {
        if (answered_a_scene()) return false;
        return global.t_cont >= 21 && global.gate_batle == 0 && test_support::hero_in_play();
    }
    // The crystal takes three strikes at least 20 frames apart; its absorption lets the captain talk.
    bool break_the_crystal() {
        g::ob_npc_03* captain = w_.first<g::ob_npc_03>();
        if (captain && captain->falar == 1) return true;
        if (answered_a_scene()) return false;
        g::ob_cristal_gate_colect* crystal = prologue_crystal();
        if (!crystal) return walk(std::nullopt), false;
        // It floats above the floor: a strike from the top of a jump reaches it.
        if (jump_frames_ > 0) {
            const bool rising = ++jump_frames_ <= jump_hold;
            keys_.hold(Key::x, rising);
            if (!rising) {
                jump_frames_ = 0;
                press(Key::c, 60);
            }
            return false;
        }
        if (walk_to(*crystal, 40)) jump_frames_ = 1;
        return false;
    }
    g::ob_cristal_gate_colect* prologue_crystal() const {
        g::ob_cristal_gate_colect* crystal = nullptr;
        w_.for_each<g::ob_cristal_gate_colect>([&](g::ob_cristal_gate_colect& c) {
            if (c.cristal_id == prologue_room_crystal) crystal = &c;
        });
        return crystal;
    }
    bool talk_to_the_captain() {
        if (w_.exists<g::ob_balao_fala>() || w_.exists<g::ob_cena_intro_fim>()) return true;
        g::ob_npc_03* captain = w_.first<g::ob_npc_03>();
        if (captain && walk_to(*captain, global.npc_distancia / 2)) press(Key::c, 30);
        return false;
    }
    // The captain's lines, the trip to the camp, its talk and the reward window, until the camp has saved.
    bool reach_the_camp() {
        if (answered_a_scene()) return false;
        return w_.room() == "ro_stage_1_lobby" && global.cena[0] == 1 && test_support::hero_in_play();
    }
    bool settle() { return ++settled_ > 120; }

    std::size_t stage_ = 0;
    std::optional<Key> walking_;
    test_support::Hops hops_;
    int settled_ = 0;
    static constexpr int jump_hold = 12;
    int jump_frames_ = 0;
};

const std::array<ProloguePlayer::Stage, 11> ProloguePlayer::stages{{
    {"answer the download question", &ProloguePlayer::answer_the_download_question},
    {"start a new game", &ProloguePlayer::start_a_new_game},
    {"watch the opening", &ProloguePlayer::watch_the_opening},
    {"walk into the ambush", &ProloguePlayer::walk_into_the_ambush},
    {"hear the alarm", &ProloguePlayer::hear_the_alarm},
    {"fight until the rescue", &ProloguePlayer::fight_until_the_rescue},
    {"hear the captain out", &ProloguePlayer::hear_the_captain_out},
    {"break the crystal", &ProloguePlayer::break_the_crystal},
    {"talk to the captain", &ProloguePlayer::talk_to_the_captain},
    {"reach the camp", &ProloguePlayer::reach_the_camp},
    {"settle", &ProloguePlayer::settle},
}};

TEST(RecordedPrologue, DISABLED_RecordFromAFirstStart) {
    test_support::ScopedWorkingDirectory workdir("recorded_prologue_record");
    game::InputScript begun;  // no room, no continue, no save: a first start, counted from its first frame
    begun.seed = seed;
    const auto run = test_support::start_recorded_run(begun);
    ASSERT_TRUE(run->started);
    World& w = run->game->world();
    test_support::InputRecorder rec(w, begun);
    ProloguePlayer player(w);
    for (; rec.frame < frame_limit && !player.step(); ++rec.frame) run->game->step();
    rec.script.frames = rec.frame;
    ASSERT_EQ(player.stage(), "done") << "stuck in the room " << w.room() << " at frame " << rec.frame << ": " << player.where();
    EXPECT_EQ(saved_prologue_flag(), 1);
    test_support::write_recording(recording_path, rec.script, prologue_end_state(w));
}

TEST(RecordedPrologue, ReplaysFromAFirstStartToTheCampAndItsSave) {
    const auto stored = test_support::read_recording(recording_path);
    ASSERT_TRUE(stored);
    const nlohmann::json expect = stored->expect();
    ASSERT_EQ(expect.value("prologue_done", 0.0), 1) << "the recording does not reach the prologue's end";
    double saved = -1;
    const nlohmann::json end =
        test_support::replayed_end_state(*stored, "recorded_prologue_replay", [&](World& w) {
            saved = saved_prologue_flag();
            return prologue_end_state(w);
        });
    EXPECT_EQ(end, expect);
    EXPECT_EQ(saved, 1) << "the camp's arrival saves the prologue done";
}

}  // namespace
