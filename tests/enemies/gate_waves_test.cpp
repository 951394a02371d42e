// The wave battles: each gate room's waves driven headless to the end marker, kills that are no part of a wave,
// the room start around a gate, the spawn portal's independent timers, the prologue's rounds and the tables.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/game/game.hpp"
#include "core/kind_lookup.hpp"
#include "enemies/gate_battle.hpp"
#include "enemies/gate_battle_table.hpp"
#include "enemies/spawner.hpp"
#include "enemies/wave_battle.hpp"
#include "enemies/wave_table.hpp"
#include "tests/enemies/wave_room.hpp"

namespace {

using game::global;
using game::ob_cristal_base;
using game::ob_cria_ini;
using wave_test::placed;
using wave_test::WaveRoom;

// Portals with sumir set are passed over, so one still on its way out is not taken for part of a
// new wave. The pointers belong to the world and should be used before the next frame, which may
// remove a portal.
std::vector<ob_cria_ini*> portals(platform::World& w) {
    std::vector<ob_cria_ini*> out;
    w.for_each<ob_cria_ini>([&](ob_cria_ini& p) {
        if (p.sumir == 0) out.push_back(&p);
    });
    return out;
}

// A gate room whose battle is already under way: the base placed, its crystal up, the waves allowed to run.
struct RunningBattle {
    // Declared ahead of base, which points into this room's world and is good only as long as the
    // room lives.
    WaveRoom room;
    ob_cristal_base* base = nullptr;
    // Sets by hand what the approach and the rise would have led to: the crystal at its offset
    // from the base (1085, 5940 here), the battle flag and the base's leave to start. The waves
    // can then open on the first frames.
    RunningBattle(const std::string& name, int gate)
        : room(name, 4200, 6200, 6100,
               {placed("ob_cristal_base", 1000, 6000, {{"Cristal_id", double(gate)}})}) {
        base = room.world().first<ob_cristal_base>();
        room.world().create<game::ob_cristal_gate_quicktime>(base->x + 85, base->y - 60, "Instances");
        global.gate_batle = 1;
        base->comecar_batalha = 1;
    }
    // Steps until the wave's portals open, at most `limit` frames.
    int open_wave(int limit = 3) {
        // Looks after each frame and stops at the first one with a portal, so the number returned
        // is that of the portals open together. A wave that never opens gives 0, which fails the
        // caller's check; with the default limit it has 3 frames to come.
        for (int i = 0; i < limit; ++i) {
            room.frame();
            if (!portals(room.world()).empty()) return static_cast<int>(portals(room.world()).size());
        }
        return 0;
    }
    // Steps until the wave's count reaches 0, killing each of its enemies as it comes out; the kills.
    int fight_wave() {
        // The kills are counted apart from global.cristal_gate_ini, so a caller can compare the
        // two. The 90 frames keep a wave whose count sticks above 0 from hanging the test; it
        // returns with whatever kills it had.
        int kills = 0;
        for (int i = 0; i < 90 && global.cristal_gate_ini > 0; ++i) {
            room.frame();
            kills += room.kill_wave_enemies();
        }
        return kills;
    }
};

TEST(GateWaves, EachRoomsWavesRunInOrderToTheirEndMarker) {
    struct Case {
        const char* room;
        int gate;
        std::vector<int> spawns;  // per wave; the end marker follows the last
    };
    // The first row reads: gate 1 in ro_stage_1_3 opens 2 portals, then 3, then 1, and the fourth
    // wave entry is the end marker.
    const Case cases[] = {
        {"ro_stage_1_3", 1, {2, 3, 1}},       {"ro_stage_1_7", 4, {4, 2, 3, 1}},
        {"ro_stage_1_11", 3, {2, 4, 4}},      {"ro_stage_1_13", 7, {4, 2, 4, 4}},
        {"ro_stage_2_14", 8, {4, 4, 4, 4, 4}}, {"ro_stage_2_19", 9, {2, 4, 1}},
        {"ro_stage_2_23", 10, {1, 2, 2}},
    };
    int all_waves = 0, all_spawns = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        RunningBattle b(c.room, c.gate);
        for (std::size_t i = 0; i < c.spawns.size(); ++i) {
            SCOPED_TRACE("wave " + std::to_string(i + 1));
            // An assertion, not an expectation: once a wave opens wrongly, the kills and counts of
            // those after it would mean nothing.
            ASSERT_EQ(b.open_wave(), c.spawns[i]);
            EXPECT_EQ(b.base->ini_wave, static_cast<int>(i + 1));
            EXPECT_EQ(global.cristal_gate_ini, c.spawns[i]);
            EXPECT_EQ(b.fight_wave(), c.spawns[i]);
            EXPECT_EQ(global.cristal_gate_ini, 0);
            // Checked on the frame of the last kill. Even after the final wave the marker is not
            // out yet; it has the 3 frames after the loop to appear.
            EXPECT_FALSE(b.room.world().exists<game::ob_cristal_cena_fim>());
            ++all_waves;
            all_spawns += c.spawns[i];
        }
        // The end marker: the shield drops and the end-of-waves scene starts; nothing more spawns.
        b.room.frames(3);
        EXPECT_TRUE(b.room.world().exists<game::ob_cristal_cena_fim>());
        EXPECT_EQ(b.room.world().first<game::ob_cristal_gate_quicktime>()->escudo, 0);
        EXPECT_EQ(global.cutscene, 1);
        // Leaves time for a wave wrongly started behind the marker to open its portals, which may
        // then be seen here.
        b.room.frames(30);
        EXPECT_FALSE(b.room.world().exists<ob_cria_ini>());
        EXPECT_GE(global.cristal_gate_ini, 0);
    }
    // Totals over the whole table: 3+4+3+4+5+3+3 waves, and 6+10+10+14+20+7+5 spawns. They catch a
    // row or a wave dropped from the cases, which the loop alone would not notice.
    EXPECT_EQ(all_waves, 25);
    EXPECT_EQ(all_spawns, 72);
}

TEST(GateWaves, TheFlyingWaveOpensAboveTheOthers) {
    RunningBattle b("ro_stage_2_14", 8);
    std::vector<double> heights;
    for (int wave = 1; wave <= 5; ++wave) {
        ASSERT_EQ(b.open_wave(), 4);
        // y grows downwards, so 2803 puts the fourth wave 221 px above the 3024 of the other four.
        for (ob_cria_ini* p : portals(b.room.world())) EXPECT_EQ(p->y, wave == 4 ? 2803 : 3024) << "wave " << wave;
        // The next wave waits for this one's count to reach 0, so each must be fought out before
        // the loop goes on.
        b.fight_wave();
    }
}

TEST(GateWaves, AKillOfAnEnemyTheWaveDidNotBringLeavesItsCount) {
    RunningBattle b("ro_stage_1_3", 1);
    ASSERT_EQ(b.open_wave(), 2);
    // Already standing in the arena when the wave began.
    auto* standing = dynamic_cast<game::enemy_body*>(
        b.room.world().create(game::kind_named("ob_ini_00"), 1300, 6000, "Instances"));
    ASSERT_NE(standing, nullptr);
    // Runs the end of a death directly on an enemy made without a portal. The count must stay at
    // 2: had it dropped to 1, the wave's own two kills would no longer match it.
    game::sc_ini_morrendo_fim(*standing);
    EXPECT_EQ(global.cristal_gate_ini, 2);
    // Gives the base two frames in which it could wrongly move on to the second wave.
    b.room.frames(2);
    EXPECT_EQ(b.base->ini_wave, 1) << "the next wave started while this one's portals were open";
    EXPECT_EQ(b.fight_wave(), 2);
    EXPECT_EQ(global.cristal_gate_ini, 0);
    EXPECT_EQ(b.open_wave(), 3);
}

TEST(GateWaves, AStandingGateClearsItsSurroundingsAtRoomStartABrokenOneDoesNot) {
    struct Case {
        const char* what;
        double broken;
        bool near_stays, far_stays;
        const char* picture;
    };
    // The base stands at 1000, so the enemies are 1900 and 2100 px away. The standing gate removes
    // the first and leaves the second, which places the edge of its clearing between those
    // distances; the broken gate leaves both.
    const Case cases[] = {
        {"standing", 0, false, true, "sp_cristal_base"},
        {"broken", 1, true, true, "sp_cristal_base_quebrado"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The flag is set through the callback because no frame is stepped afterwards: the
        // clearing and the base's picture are already decided when the constructor returns, and a
        // later assignment would not change them.
        WaveRoom room("ro_stage_1_3", 4200, 1024, 800,
                      {placed("ob_cristal_base", 1000, 700, {{"Cristal_id", 1.0}}), placed("ob_ini_00", 2900, 760),
                       placed("ob_ini_00", 3100, 760)},
                      [&] { global.cristal_gate[1] = c.broken; });
        int near = 0, far = 0;
        room.world().for_each(platform::kind<game::ob_inimigo_parent>(), [&](platform::Instance& e) {
            (e.x < 3000 ? near : far) += 1;
        });
        const auto* base = room.world().first<ob_cristal_base>();
        ASSERT_NE(base, nullptr);
        EXPECT_EQ(near, c.near_stays ? 1 : 0);
        EXPECT_EQ(far, c.far_stays ? 1 : 0);
        EXPECT_EQ(base->sprite_index, room.world().sprites().find(c.picture));
    }
}

TEST(GateWaves, APortalsTimersRunApart) {
    struct Case {
        const char* what;
        int light, enemy;
        bool light_shows;
    };
    // In the first case the light starts at 20 while the portal still waits for its enemy at 80.
    // In the second the enemy comes at 20 and the portal goes, so the light due at 60 must never
    // show.
    const Case cases[] = {
        {"light first", 20, 80, true},
        {"gone before its light", 60, 20, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WaveRoom room("ro_wave_test", 2048, 1024, 800);
        global.gate_batle = 1;
        ob_cria_ini* p = game::sc_cria_ini(500, 700, game::kind_named("ob_ini_00"));
        ASSERT_NE(p, nullptr);
        // Replaces whatever the portal set for itself at creation, so that the order of the two
        // events is fixed by the case.
        p->set_timer(ob_cria_ini::timer_light, c.light);
        p->set_timer(ob_cria_ini::timer_enemy, c.enemy);
        const platform::InstanceId portal = p->id();
        bool light_seen = false;
        int light_frames = 0;
        game::enemy_body* enemy = nullptr;
        // 200 frames outlast both cases: a light begun at 20 is out by about 101, and the later
        // enemy is due at 80.
        for (int f = 1; f <= 200; ++f) {
            room.frame();
            const bool lit = room.world().exists<game::ob_cria_ini_luz>();
            light_seen = light_seen || lit;
            light_frames += lit ? 1 : 0;
            // Looked up afresh every frame, so that no pointer to an enemy since removed is left
            // for the checks after the loop.
            enemy = nullptr;
            room.world().for_each(platform::kind<game::ob_inimigo_parent>(),
                                  [&](platform::Instance& e) { enemy = dynamic_cast<game::enemy_body*>(&e); });
            // One frame before the timer is due, 79 or 19, nothing may have come out yet. The
            // assertion after the loop then shows that the enemy did come.
            if (f == c.enemy - 1) {
                EXPECT_EQ(enemy, nullptr);
            }
        }
        ASSERT_NE(enemy, nullptr);
        EXPECT_EQ(enemy->wave_made, 1);
        EXPECT_FALSE(room.world().exists(portal));
        EXPECT_EQ(light_seen, c.light_shows);
        // The light brightens for 40 frames, then fades for about 41.
        if (c.light_shows) {
            EXPECT_NEAR(light_frames, 81, 2);
        }
    }
}

TEST(GateWaves, ThePrologueRoundsWaitForTheirKillsThenHandOverAndEnd) {
    WaveRoom room("ro_prologue_test", 4400, 1024, 800);
    global.gate_batle = 1;
    global.gate_batle_limitx = 2261;
    global.gate_batle_limitx2 = 4207;
    // The ambush scene's three Vudadur; the view culling has put one to sleep, which the round counts all the same.
    for (double x : {2328.0, 2485.0, 2563.0}) room.world().create(game::kind_named("ob_ini_00"), x, 760, "Instances");
    // A suspended enemy is skipped by for_each, so a round that counted only the waking ones would
    // come out at 3 instead of 4.
    room.world().suspend(*room.world().nearest(2563, 760, platform::kind<game::ob_inimigo_parent>()));
    // Stands for a kill still owed, which must hold the director at round 0 until the count is
    // cleared below.
    global.cristal_gate_ini = 1;
    auto* director = room.world().create<game::ob_ini_batle>(0, 0, "Instances");
    director->batle_id = 1;
    const platform::InstanceId id = director->id();
    room.frames(3);
    EXPECT_EQ(director->batle_round, 0) << "it waits while the count is above 0";
    global.cristal_gate_ini = 0;

    struct Round {
        int kills;
        std::vector<double> new_x;
    };
    // The first round owes 4 kills, the three already standing and the one it adds at 3344; the
    // second owes only its own two.
    const Round rounds[] = {{4, {3344}}, {2, {3506, 3309}}};
    for (const Round& r : rounds) {
        std::vector<double> before;
        // The sleeper has to be in this list. It is woken before the search for new enemies, and
        // without its x here it would pass for one, making 2 fresh in the first round instead of
        // 1.
        room.world().for_each_including_suspended(platform::kind<game::ob_inimigo_parent>(),
                                                  [&](platform::Instance& e) { before.push_back(e.x); });
        room.frame();
        EXPECT_EQ(global.cristal_gate_ini, r.kills);
        // Comes after the count was checked, so the 4 was reached with one enemy still asleep, and
        // before the kills, which need it awake.
        room.world().wake_family(platform::kind<game::ob_inimigo_parent>());  // the hero walks up to the sleeper
        int fresh = 0;
        room.world().for_each(platform::kind<game::ob_inimigo_parent>(), [&](platform::Instance& e) {
            // An enemy is known as old by its exact x. This holds only while those already there
            // do not move during the round's single frame.
            if (std::find(before.begin(), before.end(), e.x) != before.end()) return;
            ++fresh;
            EXPECT_NE(std::find(r.new_x.begin(), r.new_x.end(), e.x), r.new_x.end()) << e.x;
            EXPECT_EQ(e.y, 703);
        });
        EXPECT_EQ(fresh, static_cast<int>(r.new_x.size()));
        EXPECT_EQ(room.kill_wave_enemies(), r.kills);
        EXPECT_EQ(global.cristal_gate_ini, 0);
    }
    // The last kills alone do not start the scene; the director does so on its next frame and is
    // gone by the end of it.
    EXPECT_EQ(global.cutscene, 0);
    room.frame();
    EXPECT_EQ(global.cutscene, 1);
    EXPECT_FALSE(room.world().exists(id)) << "the director stays after its last round";
    room.frames(5);
    EXPECT_EQ(global.cristal_gate_ini, 0);
}

TEST(GateTables, TheShippedTablesReadAndNameEnemiesAndTheRoomsPlacedValues) {
    std::string error;
    ASSERT_TRUE(game::load_gate_tables(GAME_DATA_DIR, error)) << error;
    WaveRoom room("ro_wave_test", 2048, 1024, 800);
    const platform::KindRegistry& kinds = room.world().kinds();
    for (const game::WaveRow& w : game::wave_table().rows)
        for (const game::WaveSpawn& s : w.spawns) {
            // Names are resolved against the registry of a running room, so a misspelt kind fails,
            // and so does a real kind that is no enemy.
            const platform::KindId k = s.kind.resolve(kinds);
            EXPECT_TRUE(k != platform::no_kind && kinds.is_a(k, platform::kind<game::ob_inimigo_parent>()))
                << w.room << " wave " << w.wave << ": " << s.kind.name;
        }
    // Each gate room's base carries the id and arena of its row.
    ASSERT_EQ(game::gate_table().rows.size(), 7u);
    for (const game::GateRow& g : game::gate_table().rows) {
        SCOPED_TRACE(g.room);
        auto data = game::load_room(GAME_DATA_DIR, g.room);
        ASSERT_TRUE(data);
        int bases = 0;
        for (const platform::LayerData& layer : data->layers)
            for (const platform::PlacedInstance& p : layer.instances) {
                if (p.kind != "ob_cristal_base") continue;
                ++bases;
                // A field the room does not place reads as -1, which no arena edge can equal,
                // since the parser refuses edges below 0. A value of another type makes std::get
                // throw, failing the test.
                auto value = [&](const char* field) {
                    for (const auto& [name, v] : p.values)
                        if (name == field) return std::get<double>(v);
                    return -1.0;
                };
                EXPECT_EQ(value("Cristal_id"), g.gate);
                EXPECT_EQ(value("batle_limit_x"), g.arena_left);
                EXPECT_EQ(value("batle_limit_x2"), g.arena_right);
            }
        // Without this a room with no base would pass, as none of the comparisons inside the loop
        // would have run.
        EXPECT_EQ(bases, 1);
        EXPECT_NE(game::wave_table().find(g.room, 1), nullptr);
    }
}

TEST(GateTables, ADamagedTableNamesItsRow) {
    struct Case {
        const char* what;
        const char* json;
        const char* says;
    };
    // Rows are numbered from 1 in the messages. Where the exact wording is left open, only the row
    // is asked for; the missing end marker is reported by room, as no single row is at fault.
    const Case cases[] = {
        {"a count that is not the spawns",
         R"({"waves": [{"room": "r", "wave": 1, "count": 2, "spawns": [{"kind": "ob_ini_00", "x": 1, "y": 2}]},
                       {"room": "r", "wave": 2, "end": true}]})",
         "waves row 1: count is not the number of spawns"},
        {"a wave out of order",
         R"({"waves": [{"room": "r", "wave": 2, "count": 1, "spawns": [{"kind": "ob_ini_00", "x": 1, "y": 2}]}]})",
         "waves row 1: wave is not 1"},
        {"a wave after the end marker",
         R"({"waves": [{"room": "r", "wave": 1, "end": true},
                       {"room": "r", "wave": 2, "count": 1, "spawns": [{"kind": "ob_ini_00", "x": 1, "y": 2}]}]})",
         "waves row 2: room r has a wave after its end marker"},
        {"no end marker",
         R"({"waves": [{"room": "r", "wave": 1, "count": 1, "spawns": [{"kind": "ob_ini_00", "x": 1, "y": 2}]}]})",
         "room r has no end marker"},
        {"a misspelt key",
         R"({"waves": [{"room": "r", "wave": 1, "count": 1, "spawn": []}]})", "waves row 1:"},
        {"a spawn without a place",
         R"({"waves": [{"room": "r", "wave": 1, "count": 1, "spawns": [{"kind": "ob_ini_00", "x": 1}]}]})",
         "waves row 1:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_FALSE(game::parse_wave_table(c.json, "waves.json", error));
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        // rfind with position 0 can match only at the very start, so the message must open with
        // the file name passed in.
        EXPECT_EQ(error.rfind("waves.json: ", 0), 0u) << error;
    }
    // 1e308 is still a finite double, so it is the upper bound that refuses it, not the reading of
    // the number. The repeated gate is reported at its second row, even though that row names
    // another room.
    const Case gates[] = {
        {"an arena left of the room",
         R"({"gates": [{"room": "r", "gate": 1, "arena_left": -5, "arena_right": 100, "music_after": "a.ogg"}]})",
         "gates row 1: arena_left is not a number from 0 to 1000000"},
        {"an arena past any room",
         R"({"gates": [{"room": "r", "gate": 1, "arena_left": 5, "arena_right": 1e308, "music_after": "a.ogg"}]})",
         "gates row 1: arena_right is not a number from 0 to 1000000"},
        {"an arena the wrong way round",
         R"({"gates": [{"room": "r", "gate": 1, "arena_left": 900, "arena_right": 100, "music_after": "a.ogg"}]})",
         "gates row 1: arena_left is not left of arena_right"},
        {"a gate past the last",
         R"({"gates": [{"room": "r", "gate": 14, "arena_left": 1, "arena_right": 2, "music_after": "a.ogg"}]})",
         "gates row 1: gate is above 13"},
        {"music outside the folder",
         R"({"gates": [{"room": "r", "gate": 1, "arena_left": 1, "arena_right": 2, "music_after": "../a.ogg"}]})",
         "gates row 1:"},
        {"a gate twice",
         R"({"gates": [{"room": "r", "gate": 1, "arena_left": 1, "arena_right": 2, "music_after": "a.ogg"},
                       {"room": "s", "gate": 1, "arena_left": 1, "arena_right": 2, "music_after": "a.ogg"}]})",
         "gates row 2: gate 1 has a row already"},
    };
    for (const Case& c : gates) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_FALSE(game::parse_gate_table(c.json, "gates.json", error));
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

}  // namespace
