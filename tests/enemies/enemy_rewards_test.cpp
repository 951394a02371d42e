// An enemy's death: what each kind of kill pays and counts, the rolls behind the scatter and the drop, the hunt
// step and the experience label.
#include <gtest/gtest.h>

#include <array>
#include <map>

#include "core/kind_lookup.hpp"
#include "core/play_controller.hpp"
#include "enemies/enemy_rewards.hpp"
#include "items/pickups.hpp"
#include "tests/enemies/enemy_room.hpp"
#include "world/placed_kinds.hpp"

namespace {

using enemy_test::EnemyRoom;
using enemy_test::floor_y;
using enemy_test::Probe;
using game::global;

// Each case gets its own room, play controller and crystal gate, then a single kill made by
// calling sc_ini_morrendo_fim on the probe directly, so its dying state never has to run. One
// frame follows before the outcome is read.
TEST(EnemyRewards, EachKindOfKillPaysAndCountsItsOwn) {
    struct Case {
        const char* what;
        const char* room = "ro_enemy_test";
        // The defaults describe an ordinary kill, so a case names only what differs from it. The
        // default y of 760 is above the ground, whose top is at 800; the case inside the ground
        // uses 900.
        double cutscene = 0, pit = 0, battle = 0, wave_made = 0, ini_alvo = 1, y = floor_y - 40;
        int map_id = 7;
        // What it gives
        bool loot, xp;
        // Both are differences from the starting counts. The wave counter starts at 3, so -1
        // expects 2 left.
        double wave_change, collect_change;
    };
    // In a battle the loot and the collect count stop but experience is still paid, and the wave
    // count falls only for an enemy with wave_made set. A scene takes the experience away too, yet
    // a wave's enemy is still counted off.
    const Case cases[] = {
        {.what = "an ordinary kill", .loot = true, .xp = true, .wave_change = 0, .collect_change = 1},
        {.what = "during a scene", .cutscene = 1, .loot = false, .xp = false, .wave_change = 0, .collect_change = 1},
        {.what = "by a pit", .pit = 1, .loot = false, .xp = false, .wave_change = 0, .collect_change = 1},
        {.what = "a wave's enemy in a battle", .battle = 1, .wave_made = 1, .loot = false, .xp = true,
         .wave_change = -1, .collect_change = 0},
        {.what = "a standing enemy in a battle", .battle = 1, .loot = false, .xp = true, .wave_change = 0,
         .collect_change = 0},
        {.what = "a wave's enemy in a battle's scene", .cutscene = 1, .battle = 1, .wave_made = 1, .loot = false,
         .xp = false, .wave_change = -1, .collect_change = 0},
        {.what = "in the skill room", .room = "ro_skill", .loot = false, .xp = true, .wave_change = 0,
         .collect_change = 1},
        {.what = "inside the ground", .y = floor_y + 100, .loot = false, .xp = true, .wave_change = 0,
         .collect_change = 1},
        {.what = "unmarked", .ini_alvo = 0, .loot = true, .xp = true, .wave_change = 0, .collect_change = 0},
        {.what = "made at run time", .map_id = 0, .loot = true, .xp = true, .wave_change = 0, .collect_change = 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EnemyRoom r(c.room);
        r.spawn_hero(200);
        auto* pc = dynamic_cast<game::PlayController*>(
            r.world().create(game::kind_named("ob_partida_control"), 0, 0, "HUD"));
        ASSERT_NE(pc, nullptr);
        auto* gate = dynamic_cast<game::collect_crystal_gate*>(
            r.world().create(game::kind_named("ob_cristal_gate_colect"), 3000, floor_y, "Instances"));
        ASSERT_NE(gate, nullptr);
        // Read from the gate as made, so the check is on the change and holds whatever count the
        // gate starts with.
        const int gate_start = gate->ini_cont;
        Probe& p = r.probe(800, c.y, c.map_id);
        p.xp = 64;
        p.ini_alvo = c.ini_alvo;
        p.morte_abismo = c.pit;
        p.wave_made = c.wave_made;
        // Set last, after the hero, controller and gate exist, so that nothing their creation
        // writes can replace the case's values.
        global.cutscene = c.cutscene;
        global.gate_batle = c.battle;
        global.cristal_gate_ini = 3;
        global.hero_xp = 10;
        // The id is kept because the probe is gone after the frame; from then on p must not be
        // touched, and only the id can be asked about.
        const platform::InstanceId id = p.id();
        game::sc_ini_morrendo_fim(p);
        r.frame();

        EXPECT_FALSE(r.world().exists(id));
        EXPECT_EQ(r.world().exists<game::ob_gold>(), c.loot);
        // Paid experience adds the probe's 64 to the 10 set above, giving 74.
        EXPECT_EQ(global.hero_xp, c.xp ? 74 : 10);
        EXPECT_EQ(r.world().exists<game::ob_ini_exp_draw>(), c.xp);
        EXPECT_EQ(global.cristal_gate_ini, 3 + c.wave_change);
        EXPECT_EQ(gate->ini_cont, gate_start + c.collect_change);
        EXPECT_TRUE(r.world().exists(game::kind_named("ob_explosao_inimigo")));
        EXPECT_EQ(pc->killed(7), c.map_id == 7);
        // Counting the set marks as well as asking for 7 shows that no other placement was marked
        // dead, and that an enemy with map_id 0 marks none at all.
        EXPECT_EQ(std::count(pc->map_ini_id.begin(), pc->map_ini_id.end(), true), c.map_id ? 1 : 0);
    }
}

// Rates over many seeded rolls, in percent of all rolls.
template <class Roll>
std::map<int, double> rates(Roll roll, int n) {
    // The fixed seed makes each run of the test roll the same sequence, so a pass or failure
    // repeats. Each call starts the generator afresh.
    platform::Random random(20261227);
    std::map<int, double> counts;
    for (int i = 0; i < n; ++i) counts[roll(random)] += 1;
    for (auto& [value, c] : counts) c = c * 100 / n;
    return counts;
}

TEST(EnemyRewards, ScatterCountsAndTheDropCascadeFollowTheirOdds) {
    constexpr int n = 400000;
    struct Case {
        const char* what;
        int (*roll)(platform::Random&);
        std::map<int, double> want;
    };
    // The shares add up to a whole: 2 + 2 + 2 + 1 sevenths for the mixed scatter, 2 + 2 + 2 + 1 +
    // 1 eighths for gold. In the drop cascade, slots 6 to 1 take about 23.447 percent together and
    // 0 gets the remaining 76.553.
    const double s7 = 100.0 / 7, s8 = 100.0 / 8;
    const Case cases[] = {
        {"crystal or gold", game::roll_mixed_pickups, {{1, 2 * s7}, {2, 2 * s7}, {3, 2 * s7}, {4, s7}}},
        {"gold", game::roll_gold_pickups, {{1, 2 * s8}, {2, 2 * s8}, {3, 2 * s8}, {4, s8}, {5, s8}}},
        // The cascade tries slot 6 first: each later slot only when every earlier test failed.
        {"drop slot",
         game::roll_drop_slot,
         {{6, 1.8}, {5, 3.384}, {4, 4.71504}, {3, 5.02524}, {2, 4.67347}, {1, 3.84883}, {0, 76.553}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::map<int, double> got = rates(c.roll, n);
        // Equal sizes plus finding each wanted value below means that no unexpected value was
        // rolled either.
        ASSERT_EQ(got.size(), c.want.size());
        for (const auto& [value, percent] : c.want) {
            ASSERT_TRUE(got.count(value)) << value;
            // The widest spread here is at 28.57 percent, where 400000 rolls have a standard
            // deviation of about 0.07 points, so 0.25 leaves roughly three and a half of them.
            EXPECT_NEAR(got.at(value), percent, 0.25) << value;
        }
    }
}

TEST(EnemyRewards, AHuntStepsOnlyWhileCarriedAndUnfinished) {
    struct Case {
        bool carried;
        double kills, needed, after;
    };
    // The last case is a finished hunt: at 5 of 5 another kill must not carry the count to 6.
    const Case cases[] = {{true, 2, 5, 3}, {false, 2, 5, 2}, {true, 5, 5, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kills * 10 + c.carried);
        EnemyRoom r;
        Probe& p = r.probe(800, floor_y - 40);
        // ini_id picks the hunt counter that a kill steps, hence index 4 below; counter 5 is
        // checked to stay untouched.
        p.ini_id = 4;
        p.item_missao = enemy_test::kinds.striker;  // any kind serves as the mission's key
        global.item_missao_hunt.assign(16, 0);
        global.item_missao_hunt_max.assign(16, 10);
        global.item_missao_hunt[4] = c.kills;
        global.item_missao_hunt_max[4] = c.needed;
        // The mission is carried in slot 3 while its counter is 4, so the two indexes cannot be
        // mixed up unnoticed.
        if (c.carried) global.item_missao[3] = enemy_test::kinds.striker;
        game::sc_ini_morrendo_fim(p);
        EXPECT_EQ(global.item_missao_hunt[4], c.after);
        EXPECT_EQ(global.item_missao_hunt[5], 0);
    }
}

TEST(EnemyRewards, TheExperienceLabelDriftsFromTheHeroStopsAndGoes) {
    EnemyRoom r;
    r.spawn_hero(200);
    Probe& p = r.probe(800, floor_y - 40);
    p.xp = 25;
    game::sc_ini_morrendo_fim(p);
    r.frame();
    auto* label = r.world().first<game::ob_ini_exp_draw>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->_xp, 25);
    EXPECT_EQ(label->xvel, 2);  // the hero stands to its left
    const platform::InstanceId id = label->id();
    r.frames(20);
    const double x = label->x, y = label->y;
    r.frames(30);
    EXPECT_EQ(label->x, x);
    EXPECT_EQ(label->y, y);
    // With the first frame after the kill this makes 1 + 20 + 30 + 88 = 139 frames: the label
    // still stands at full scale, and two frames later it is gone.
    r.frames(88);
    EXPECT_EQ(label->scala, 1);
    EXPECT_TRUE(r.world().exists(id));
    r.frames(2);
    EXPECT_FALSE(r.world().exists(id));
}

}  // namespace
