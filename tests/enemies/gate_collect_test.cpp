// The collect gates: the count they start from, counting marked kills to the opening scene, the three strikes
// at least 20 frames apart, the break with its flag and region count, and a broken gate at later room starts.
#include <gtest/gtest.h>

#include <vector>

#include "core/globals.hpp"
#include "core/kind_lookup.hpp"
#include "core/play_controller.hpp"
#include "enemies/collect_gate.hpp"
#include "enemies/crystal_aura.hpp"
#include "enemies/enemy_rewards.hpp"
#include "enemies/training_dummies.hpp"
#include "save/save_overlay.hpp"
#include "tests/enemies/gate_room.hpp"

namespace {

using game::global;
using gate_test::floor_y;
using gate_test::GateRoom;
using gate_test::placed;

constexpr double gate_x = 1500;

game::ob_cristal_gate_colect* gate_in(GateRoom& r) { return r.world().first<game::ob_cristal_gate_colect>(); }

game::ob_cristal_gate_colect* make_gate(GateRoom& r, int id, int needed) {
    return static_cast<game::ob_cristal_gate_colect*>(
        r.world().create(platform::kind<game::ob_cristal_gate_colect>(), gate_x, floor_y, "Instances",
                         [=](platform::Instance& i) {
                             auto& g = static_cast<game::ob_cristal_gate_colect&>(i);
                             g.cristal_id = id;
                             g.ini_cont_max = needed;
                         }));
}

// Only the enemies whose kills reach the gate say how many are still to come: unmarked ones (a hive's bees),
// dummies and extra marked ones beyond the need do not make the gate believe kills happened.
TEST(CollectGate, TheStartingCountIsTheMarkedKillsAlreadyMissing) {
    struct Case {
        const char* what;
        int needed, marked, unmarked, dummies;
        bool in_scene;
        int expected;
    };
    const Case cases[] = {
        {"first visit, every marked enemy here", 5, 5, 0, 0, false, 0},
        {"two of five defeated before", 5, 3, 0, 0, false, 2},
        {"all defeated before", 5, 0, 0, 0, false, 5},
        {"bees about do not count as kills", 5, 3, 5, 0, false, 2},
        {"dummies do not count as kills", 5, 5, 0, 3, false, 0},
        {"more marked than needed is no kill", 5, 7, 0, 0, false, 0},
        {"made during a scene", 5, 2, 0, 0, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GateRoom r;
        for (int i = 0; i < c.marked; ++i) r.marked_enemy(300 + 40 * i);
        for (int i = 0; i < c.unmarked; ++i) r.world().create(enemy_test::kinds.probe, 700 + 40 * i, floor_y, "Instances");
        for (int i = 0; i < c.dummies; ++i)
            r.world().create(platform::kind<game::ob_boneco_treino_cristal>(), 2500 + 60 * i, floor_y, "Instances");
        global.cutscene = c.in_scene ? 1 : 0;
        game::ob_cristal_gate_colect* gate = make_gate(r, 5, c.needed);
        ASSERT_NE(gate, nullptr);
        EXPECT_EQ(gate->ini_cont, c.expected);
    }
}

// Leaving with three of five defeated and coming back: the kill records keep those three away, and the gate
// shows 3 of 5 again.
TEST(CollectGate, ComingBackRestoresTheCountFromTheKillRecords) {
    std::vector<platform::PlacedInstance> room;
    for (int id = 1; id <= 5; ++id)
        room.push_back(placed("test_probe_enemy", 300 + 60 * id, floor_y, {{"map_id", double(id)}, {"ini_alvo", 1.0}}));
    room.push_back(placed("ob_cristal_gate_colect", gate_x, floor_y, {{"cristal_id", 5.0}, {"ini_cont_max", 5.0}}));
    GateRoom r(room);
    auto* pc = dynamic_cast<game::PlayController*>(
        r.world().create(game::kind_named("ob_partida_control"), 0, 0, "HUD"));
    ASSERT_NE(pc, nullptr);
    ASSERT_NE(gate_in(r), nullptr);
    EXPECT_EQ(gate_in(r)->ini_cont, 0);
    for (int id = 1; id <= 3; ++id) pc->record_kill(id);
    r.world().restart_room();
    r.frame();
    ASSERT_NE(gate_in(r), nullptr);
    EXPECT_EQ(gate_in(r)->ini_cont, 3);
    EXPECT_EQ(gate_in(r)->ini_complete, 0);
}

TEST(CollectGate, MarkedKillsOutsideABattleOpenItThroughOneOpeningScene) {
    GateRoom r({placed("ob_cristal_base_colect", gate_x - 74, floor_y - 34)});
    r.spawn_hero(400);
    enemy_test::Probe* first = &r.marked_enemy(600);
    enemy_test::Probe* second = &r.marked_enemy(700);
    game::ob_cristal_gate_colect* gate = make_gate(r, 2, 2);
    ASSERT_NE(gate, nullptr);
    r.frame();
    auto* shield = r.world().first<game::ob_cristal_gate_shild_colect>();
    ASSERT_NE(shield, nullptr);
    EXPECT_EQ(gate->ini_cont, 0);

    game::sc_ini_morrendo_fim(*first);
    r.frame();
    EXPECT_EQ(gate->ini_cont, 1);
    EXPECT_EQ(gate->ini_complete, 0);
    EXPECT_FALSE(r.world().exists<game::ob_cristal_gate_coletc_cena>());

    game::sc_ini_morrendo_fim(*second);
    r.frame();
    EXPECT_EQ(gate->ini_complete, 1);
    EXPECT_EQ(r.world().count(platform::kind<game::ob_cristal_gate_coletc_cena>()), 1);
    EXPECT_EQ(global.cutscene, 1);
    EXPECT_EQ(shield->sumir, 1);
    auto* base = r.world().first<game::ob_cristal_base_colect>();
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->sprite_index, r.world().sprites().get("sp_cristal_base_quebrado"));

    r.frames(game::ob_cristal_gate_coletc_cena::scene_frames);
    EXPECT_EQ(global.cutscene, 0);
    // The scene stays for the visit, so the opening does not play again.
    EXPECT_EQ(r.world().count(platform::kind<game::ob_cristal_gate_coletc_cena>()), 1);
}

TEST(CollectGate, AKillDuringABattleOrOfAnUnmarkedEnemyCountsNothing) {
    GateRoom r;
    enemy_test::Probe& marked = r.marked_enemy(600);
    auto& unmarked = static_cast<enemy_test::Probe&>(
        *r.world().create(enemy_test::kinds.probe, 700, floor_y, "Instances"));
    game::ob_cristal_gate_colect* gate = make_gate(r, 2, 3);
    ASSERT_NE(gate, nullptr);
    const int start = gate->ini_cont;
    global.gate_batle = 1;
    game::sc_ini_morrendo_fim(marked);
    global.gate_batle = 0;
    game::sc_ini_morrendo_fim(unmarked);
    r.frame();
    EXPECT_EQ(gate->ini_cont, start);
}

// The culling puts to sleep what lies outside the view and wakes the always-live family: a gate far from the
// view still hears of the kills.
TEST(CollectGate, AKillFarFromTheGateStillCounts) {
    GateRoom r;
    enemy_test::Probe& marked = r.marked_enemy(300);
    game::ob_cristal_gate_colect* gate = make_gate(r, 2, 3);
    ASSERT_NE(gate, nullptr);
    const int start = gate->ini_cont;
    platform::World& w = r.world();
    w.view().x = 0;
    const platform::Rect view{0, 0, 600, 1024};
    w.suspend_region(view, true, nullptr);
    w.wake_family(platform::kind<game::ob_render>());
    ASSERT_NE(w.find(gate->id()), nullptr);
    game::sc_ini_morrendo_fim(marked);
    EXPECT_EQ(gate->ini_cont, start + 1);
}

// Strikes arriving every k frames count at most once per 20 frames; the crystal breaks on the frame after the
// third counted one.
TEST(CollectGate, StrikesCountAtLeastTwentyFramesApartAndTheThirdBreaksIt) {
    struct Case {
        int every;
        int gap;
    };
    const Case cases[] = {{1, 20}, {7, 21}, {20, 20}, {25, 25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.every);
        GateRoom r({}, false);  // the prologue's crystal: open at once
        r.spawn_hero(gate_x - 200);
        r.spawn_companion(gate_x - 200, floor_y - 90);
        global.map_stage = 1;
        game::ob_cristal_gate_colect* gate = make_gate(r, 6, 1);
        ASSERT_NE(gate, nullptr);
        ASSERT_EQ(gate->ini_complete, 1);
        const platform::InstanceId id = gate->id();
        std::vector<int> counted;
        int broke_at = -1;
        for (int f = 0; f < 200 && broke_at < 0; ++f) {
            if (f % c.every == 0) r.strike_next_frame(*gate);
            const int before = gate->cont;
            r.frame();
            if (!r.world().exists(id)) {
                broke_at = f;
                break;
            }
            if (gate->cont != before) counted.push_back(f);
        }
        ASSERT_EQ(counted.size(), 3u);
        for (std::size_t i = 1; i < counted.size(); ++i) EXPECT_EQ(counted[i] - counted[i - 1], c.gap);
        EXPECT_EQ(broke_at, counted.back() + 1);
        EXPECT_EQ(global.cristal_gate[6], 1);
        EXPECT_EQ(global.cristal_gate_cont[1], 1);
        EXPECT_TRUE(r.world().exists<game::ob_effect_cristal_aura>());
        EXPECT_FALSE(r.world().exists<game::ob_save>());  // the prologue's break saves nothing
    }
}

TEST(CollectGate, AGateWaitingForKillsTakesNoStrike) {
    GateRoom r;
    r.marked_enemy(600);
    game::ob_cristal_gate_colect* gate = make_gate(r, 11, 10);
    ASSERT_NE(gate, nullptr);
    for (int f = 0; f < 60; ++f) {
        r.strike_next_frame(*gate);
        r.frame();
    }
    EXPECT_EQ(gate->cont, 0);
    EXPECT_EQ(global.cristal_gate[11], 0);
}

// After the prologue a broken gate is gone at every room start and leaves its base broken; in the prologue the
// room start leaves it alone.
TEST(CollectGate, ABrokenGateIsGoneAtRoomStartAfterThePrologue) {
    struct Case {
        const char* what;
        bool prologue_done;
        double flag;
        bool stands;
    };
    const Case cases[] = {
        {"standing", true, 0, true},
        {"broken", true, 1, false},
        {"broken, in the prologue", false, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<platform::PlacedInstance> room{
            placed("ob_cristal_base_colect", gate_x - 74, floor_y - 34),
            placed("ob_cristal_gate_colect", gate_x, floor_y, {{"cristal_id", 12.0}, {"ini_cont_max", 7.0}})};
        // The test world starts from the start-up values: the flag is set, then the room entered again.
        GateRoom r(room, c.prologue_done);
        global.cristal_gate[12] = c.flag;
        r.world().restart_room();
        r.frame();
        EXPECT_EQ(gate_in(r) != nullptr, c.stands);
        EXPECT_EQ(r.world().exists<game::ob_cristal_gate_shild_colect>(), c.stands && c.prologue_done);
        auto* base = r.world().first<game::ob_cristal_base_colect>();
        ASSERT_NE(base, nullptr);
        EXPECT_EQ(base->sprite_index == r.world().sprites().get("sp_cristal_base_quebrado"), !c.stands);
    }
}

}  // namespace
