// The damage rule both ways, the hero's invulnerability after a hit, the guard's block and the hit-stop.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/enemy_base.hpp"
#include "core/globals.hpp"
#include "core/kind_lookup.hpp"
#include "hero/hit_boxes.hpp"
#include "tests/support/hero_test_room.hpp"

using game::EnemyState;

using game::HeroState;

namespace {

using game::global;
using hero_test::enemy_box_at_hero;
using hero_test::floor_y;
using hero_test::HeroRoom;
using hero_test::strike_every_frame;
using hero_test::TestEnemy;

// Checks the arithmetic alone, with no room or hero. A hit passes through two steps: one function
// turns the box's damage into a rounded result, another turns that result into the HP it costs.
TEST(DamageRule, Formulas) {
    struct Row {
        const char* name;
        double value, expected;
    };
    // Defence 10 halves the damage here, so 20 gives 10, and a critical 10 x 1.2 = 12. The two
    // cost functions differ at the low end: an open hit that rounds to 0 still costs 1, while a
    // blocked 1 costs nothing.
    const Row rows[] = {
        {"20 against defence 10", game::hero_hit_damage(20, 10, false), 10},
        {"critical 20 against defence 10: 1.2 times, not double", game::hero_hit_damage(20, 10, true), 12},
        {"20 against defence 0", game::hero_hit_damage(20, 0, false), 20},
        {"critical 20 against defence 0", game::hero_hit_damage(20, 0, true), 24},
        {"1 against hero defence 20 rounds to 0", game::enemy_hit_damage(1, 20, false), 0},
        {"a hit taken costs at least 1", game::hp_cost_of_hit(0), 1},
        {"20 against hero defence 10", game::enemy_hit_damage(20, 10, false), 10},
        {"reduced: halved", game::enemy_hit_damage(20, 10, true), 5},
        {"30 blocked with guard 17", game::blocked_damage(30, 17), 2},
        {"a blocked 2 costs 2", game::hp_cost_of_blocked(2), 2},
        {"20 blocked with guard 17", game::blocked_damage(20, 17), 1},
        {"a blocked 1 costs nothing", game::hp_cost_of_blocked(1), 0},
    };
    // Exact comparison of doubles is fine here because the results are whole numbers.
    for (const Row& row : rows) EXPECT_EQ(row.value, row.expected) << row.name;
}

// The guard value divides a blocked box: skill 7's damage at its level, 5 + 2 x technique + 4 x level for base 5.
// A blocked remainder above 1 is what the hero loses.
TEST(DamageRule, TheGuardSkillsLevelAndTheTechniqueSetWhatABlockCosts) {
    struct Row {
        double level, technique, box_damage, hp_lost;
    };
    const Row rows[] = {
        {1, 4, 30, 2},   // guard 17: 30 / 18 rounds to 2
        {1, 4, 20, 0},   // 20 / 18 rounds to 1, which costs nothing
        {3, 4, 78, 3},   // guard 25: 78 / 26
        {0, 0, 30, 5},   // guard 5: 30 / 6
        {2, 1, 64, 4},   // guard 15: 64 / 16
        {1, 4, 45, 3},   // 45 / 18 is 2.5: the half rounds up
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "level " << row.level << ", technique " << row.technique << ", box "
                                        << row.box_damage);
        // A new room and hero for each row, so no invulnerability or state is carried over from
        // the hit before.
        HeroRoom r;
        auto& h = r.spawn(500);
        // In the first row the guard is 5 + 2 x 4 + 4 x 1 = 17. The divisor is one more than the
        // guard, so it stays at least 1 when the guard is 0.
        global.skill[7].base = 5;
        global.skill[7].lv = row.level;
        global.hero_tec = row.technique;
        global.hero_hp = 100;
        // The state is set directly instead of through input, and the frame after it runs before
        // the striker is installed, so the hero is already blocking when the box arrives.
        h.state = HeroState::bloqueio;
        r.frame();
        // The striker is called on each frame with a count that starts at 0 on the next one; the
        // test on f keeps it to a single box.
        strike_every_frame(r, [&](int f) {
            if (f == 0) enemy_box_at_hero(r, row.box_damage);
        });
        r.frame();
        // The state is checked beside the HP because a block that costs nothing would otherwise
        // look like a box that missed.
        EXPECT_EQ(h.state, HeroState::defesa_hit);
        EXPECT_EQ(100 - global.hero_hp, row.hp_lost);
    }
}

TEST(DamageRule, WhatAnEnemyBoxTakesFromTheHero) {
    struct Row {
        const char* name;
        double hero_def, reduction, box_damage;
        bool guarding;
        double hp_lost;
        const char* state;
    };
    // Rows three and four meet opposite ends of the rule: 20 against defence 10 is 10, halved to 5
    // by the reduction, and 1 against defence 20 rounds to 0 but still costs 1. The blocked rows
    // divide by 18, giving 2 and 1, and the 1 is forgiven.
    const Row rows[] = {
        {"plain", 0, 0, 10, false, 10, "levando_dano"},
        {"defence", 10, 0, 20, false, 10, "levando_dano"},
        {"reduced", 10, 100, 20, false, 5, "levando_dano"},
        {"at least 1", 20, 0, 1, false, 1, "levando_dano"},
        {"blocked, remainder 2", 0, 0, 30, true, 2, "defesa_hit"},
        {"blocked, remainder 1", 0, 0, 20, true, 0, "defesa_hit"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HeroRoom r;
        auto& h = r.spawn(500);
        // Set for every row, though it matters just for the two that guard.
        global.skill[7].base = 5;
        global.skill[7].lv = 1;
        global.hero_tec = 4;  // guard 17
        global.hero_def = row.hero_def;
        global.equ_red = row.reduction;
        global.hero_hp = 100;
        if (row.guarding) h.state = HeroState::bloqueio;
        r.frame();
        strike_every_frame(r, [&](int f) {
            if (f == 0) enemy_box_at_hero(r, row.box_damage);
        });
        r.frame();
        EXPECT_EQ(100 - global.hero_hp, row.hp_lost);
        // Compared as text, so a failure prints the state's name.
        EXPECT_EQ(platform::text_of(h.state), row.state);
        // Twice a box time of 26. The blocked rows must start the same timer, including the one
        // that costs no HP.
        EXPECT_EQ(h.alarm[game::ob_hero::timer_untouchable], 52);
    }
}

// A box on every frame hurts the hero once per 2 x dano_time frames, blocked or not.
TEST(DamageRule, InvulnerabilityLastsTwiceTheBoxTime) {
    for (bool guarding : {false, true}) {
        SCOPED_TRACE(guarding ? "blocked" : "taken");
        HeroRoom r;
        auto& h = r.spawn(500);
        // Enough HP to outlast the test: three hits of at most 30 each.
        global.hero_hp = 1000;
        if (guarding) h.state = HeroState::bloqueio;
        r.frame();
        std::vector<int> hit_frames;
        strike_every_frame(r, [&](int) { enemy_box_at_hero(r, 30); });
        for (int f = 0; f < 110; ++f) {
            // Both values are taken before the frame, since a hit is recognised by how they change
            // across it.
            const double hp = global.hero_hp;
            const double timer = h.alarm[game::ob_hero::timer_untouchable];
            r.frame();
            // Falling HP alone would miss a block that costs nothing. The timer otherwise counts
            // down, so a rise means a new hit has started it again.
            if (global.hero_hp < hp || h.alarm[game::ob_hero::timer_untouchable] > timer) hit_frames.push_back(f);
            // Without this the hero could drop his guard between hits, and the later boxes would
            // be taken instead of blocked. The block's own hit state is left to run its course.
            if (guarding && h.state != HeroState::bloqueio && h.state != HeroState::defesa_hit) h.state = HeroState::bloqueio;
        }
        // A hit on frame 0 protects through frame 51, so the box of frame 52 lands, then that of
        // 104. The next would be 156, past the 110 frames played.
        EXPECT_EQ(hit_frames, (std::vector<int>{0, 52, 104}));
    }
}

TEST(DamageRule, TwoBoxesInOneFrameHitOnce) {
    HeroRoom r;
    r.spawn(500);
    global.hero_hp = 100;
    global.hero_def = 0;
    r.frame();
    // The first box to land starts the invulnerability, which must already cover the second in the
    // same frame: 100 goes to 90, not 80.
    strike_every_frame(r, [&](int f) {
        if (f == 0) {
            enemy_box_at_hero(r, 10);
            enemy_box_at_hero(r, 10);
        }
    });
    r.frame();
    EXPECT_EQ(global.hero_hp, 90);
}

TEST(DamageRule, AHitTakenEndsTheSpecial) {
    HeroRoom r;
    auto& h = r.spawn(500);
    // The special is put together by hand: its flag up, the menu display off, the matching state,
    // and a skill routine that does nothing and so cannot end it. What changes after the strike
    // therefore comes from the hit.
    global.hero_especial = 1;
    global.menu_tela = 0;
    h.state = HeroState::especial;
    global.skill[4].routine = [] {};  // an ultra that keeps running
    global.hero_skill_ultra = 4;
    r.frame();
    strike_every_frame(r, [&](int f) {
        if (f == 0) enemy_box_at_hero(r, 10);
    });
    r.frame();
    EXPECT_EQ(global.hero_especial, 0);
    EXPECT_EQ(global.menu_tela, 1);
    EXPECT_EQ(h.state, HeroState::levando_dano);
}

// A hero box made at the enemy by the striker.
void hero_box_at(const platform::Instance& enemy, double damage, double crit, double efreeze = 0) {
    // The fixed 12, 6 and 20 are the two pushes and the stun; the enemy test below expects them
    // back as 6, 3 and 40. The box is made at the enemy's own position so that it touches him.
    game::hit_mask_create(enemy.x, enemy.y, platform::kind<game::ob_hit_mask_hero>(), global.hero_sp_parado_arma, 1, 12,
                          6, 20, damage, crit, efreeze);
}

// The box only leaves a message in the enemy's fields, so each row gives his condition before the
// strike and what must be written there.
TEST(DamageRule, WhatAHeroBoxWritesIntoAnEnemy) {
    struct Row {
        const char* name;
        double crit, imune, pode_atacar;
        EnemyState state;
        double dano;
        const char* dano_tipo;
        EnemyState state_after;
    };
    // The critical values are 0 or 100, so chance has no part in the result. The last three rows
    // are enemies that must not be hurt, each for a different reason.
    const Row rows[] = {
        {"normal", 0, 0, 1, EnemyState::seguir, 10, "normal", EnemyState::levando_dano},
        {"critical", 100, 0, 1, EnemyState::seguir, 12, "critico", EnemyState::levando_dano},
        {"not ready", 0, 0, 0, EnemyState::levando_dano, 0, "normal", EnemyState::levando_dano},
        {"dying", 0, 0, 1, EnemyState::morrendo, 0, "normal", EnemyState::morrendo},
        {"immune", 0, 1, 1, EnemyState::seguir, 0, "normal", EnemyState::seguir},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HeroRoom r;
        auto& h = r.spawn(300);
        auto& enemy = static_cast<TestEnemy&>(r.place(hero_test::test_kinds.enemy, 700, floor_y));
        enemy.def = 10;
        enemy.imune = row.imune;
        enemy.pode_atacar = row.pode_atacar;
        enemy.state = row.state;
        enemy.levando_dano = 1;  // the last hit applied
        // Set moving, so that the stop an immune enemy causes shows as a change from 5 to 0.
        h.xvel = 5;
        strike_every_frame(r, [&](int f) {
            if (f == 0) hero_box_at(enemy, 20, row.crit);
        });
        r.frame();
        // The row that is not ready starts in the hurt state already, so its state cannot tell
        // whether the box was ignored; the damage of 0 does.
        EXPECT_EQ(enemy.dano, row.dano);
        EXPECT_EQ(enemy.dano_tipo, row.dano_tipo);
        EXPECT_EQ(enemy.state, row.state_after);
        // These fields are written just when a hit counts. pode_atacar drops to 0 with it, the
        // same value that makes an enemy not ready in the table, so a further box is ignored until
        // it is raised again.
        if (row.dano > 0) {
            EXPECT_EQ(enemy.hit_time, 40) << "twice the stun";
            EXPECT_EQ(enemy.hit_forca_x, 6) << "half the push";
            EXPECT_EQ(enemy.hit_forca_y, 3);
            EXPECT_EQ(enemy.pode_atacar, 0);
            EXPECT_EQ(enemy.levando_dano, 0) << "the new hit is still to be applied";
            EXPECT_EQ(enemy.mostra_barra, 1);
        }
        if (row.imune == 1) {
            EXPECT_EQ(h.xvel, 0) << "an immune enemy stops the hero's advance";
        }
    }
}

// The enemies the rooms place are members of the family the boxes strike, with its fields and defaults.
TEST(DamageRule, AHeroBoxHurtsAPlacedEnemy) {
    HeroRoom r;
    r.spawn(300);
    auto& enemy = static_cast<game::ob_inimigo_parent&>(r.place(game::kind_named("ob_ini_00"), 700, floor_y));
    // Gives the enemy the same picture as the box, which is made at his position, so the two
    // overlap.
    enemy.sprite_index = global.hero_sp_parado_arma;
    enemy.def = 10;
    strike_every_frame(r, [&](int f) {
        if (f == 0) hero_box_at(enemy, 20, 0);
    });
    // Taken before the strike; the box writes dano and the state but must leave hp alone.
    const double hp = enemy.hp;
    r.frame();
    EXPECT_EQ(enemy.dano, 10);
    EXPECT_EQ(enemy.state, EnemyState::levando_dano);
    EXPECT_EQ(enemy.pode_atacar, 0);
    EXPECT_EQ(enemy.hp, hp) << "the hurt state applies the damage, not the box";
}

// A request names the box kind; one that is no box of that side makes nothing rather than a box without values.
TEST(DamageRule, ARequestForAnotherKindMakesNoBox) {
    HeroRoom r;
    auto& h = r.spawn(300);
    strike_every_frame(r, [&](int f) {
        if (f != 0) return;
        // Three wrong requests in one frame: the hero's maker asked for an enemy box, then the
        // enemy's maker asked for a hero box and for no kind at all.
        game::hit_mask_create(h.x, h.y, platform::kind<game::ob_hit_mask_ini>(), global.hero_sp_parado_arma, 1, 12,
                              6, 20, 10, 0, 0);
        game::sc_ini_hit_mask_create(h.x, h.y, platform::kind<game::ob_hit_mask_hero>(), global.hero_sp_parado_arma,
                                     1, 1, HeroState::levando_dano, 26, 6, 0, 0, 10);
        game::sc_ini_hit_mask_create(h.x, h.y, platform::no_kind, global.hero_sp_parado_arma, 1, 1, HeroState::levando_dano,
                                     26, 6, 0, 0, 10);
    });
    // The HP is compared as well as the counts, since a box that struck and vanished within the
    // frame would leave a count of 0.
    const double hp = global.hero_hp;
    r.frame();
    EXPECT_EQ(r.world().count(platform::kind<game::ob_hit_mask_ini>()), 0);
    EXPECT_EQ(r.world().count(platform::kind<game::ob_hit_mask_hero>()), 0);
    EXPECT_EQ(global.hero_hp, hp);
}

TEST(DamageRule, HitStopIsBoundedAndAtMostOnePer240Frames) {
    struct Row {
        const char* name;
        double ms;
        int frames;
        double stalled;
    };
    // Over 500 frames, stops 240 frames apart fit at frames 0, 240 and 480, hence three of 100 ms.
    // The second row runs only 10 frames, so one stop happens, and its 1000 ms is cut to the
    // bound.
    const Row rows[] = {
        {"a request on every frame", 100, 500, 3 * 100},
        {"a long request is cut to the engine's bound", 1000, 10, platform::World::max_stall_ms},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HeroRoom r;
        strike_every_frame(r, [&](int) { game::sc_effect_hit_freeze(row.ms); });
        // The clock keeps a running total, so the stall is measured as a difference.
        const double before = r.tw.clock.stalled_ms();
        r.frames(row.frames);
        EXPECT_EQ(r.tw.clock.stalled_ms() - before, row.stalled);
    }
}

TEST(DamageRule, BoxesRequestTheirHitStop) {
    struct Row {
        const char* name;
        bool enemy_box;
    };
    for (const Row& row : {Row{"enemy box", true}, Row{"hero box, even on an enemy that cannot be hurt", false}}) {
        SCOPED_TRACE(row.name);
        HeroRoom r;
        r.spawn(300);
        auto& enemy = static_cast<TestEnemy&>(r.place(hero_test::test_kinds.enemy, 700, floor_y));
        // A dying enemy takes no damage from a hero box, so a stop in that row shows that the
        // request does not depend on the hit counting.
        enemy.state = EnemyState::morrendo;
        strike_every_frame(r, [&](int f) {
            if (f != 0) return;
            if (row.enemy_box)
                enemy_box_at_hero(r, 10, 6, HeroState::levando_dano, 150);
            else
                hero_box_at(enemy, 10, 0, 150);
        });
        const double before = r.tw.clock.stalled_ms();
        // Five frames are far below the 240 between stops, so the total must be exactly one stop
        // of 150 ms.
        r.frames(5);
        EXPECT_EQ(r.tw.clock.stalled_ms() - before, 150);
    }
}

}  // namespace
