// The shared states of every enemy, seen through a probe that runs only them: the kill records at creation, a
// hurt applied once with its re-hit window, the knock-down, the pause that holds every timer, the skill roll,
// the clamps, pushing apart, dying, and the hit-stop of an enemy's box.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/kind_lookup.hpp"
#include "core/play_controller.hpp"
#include "hero/damage_numbers.hpp"
#include "tests/enemies/enemy_room.hpp"

using game::EnemyState;

using game::HeroState;

namespace {

using enemy_test::EnemyRoom;
using enemy_test::floor_y;
using enemy_test::Probe;
using game::global;

TEST(EnemyBase, KillRecordsRemoveOnlyPlacedEnemiesRecordedDead) {
    struct Case {
        int map_id;
        int recorded;  // placement id written dead before the enemy is made; 0 = none
        bool stays;
    };
    // Only a match between the probe's own placement id and the recorded one removes it. A probe
    // with map_id 0 stays whether nothing or another id is recorded.
    const Case cases[] = {{5, 5, false}, {5, 6, true}, {5, 0, true}, {0, 0, true}, {0, 159, true}};
    for (const Case& c : cases) {
        // The trace packs both ids into one number: map_id 5 with 6 recorded prints 5006.
        SCOPED_TRACE(c.map_id * 1000 + c.recorded);
        EnemyRoom r;
        auto* pc = dynamic_cast<game::PlayController*>(
            r.world().create(game::kind_named("ob_partida_control"), 0, 0, "HUD"));
        ASSERT_NE(pc, nullptr);
        pc->record_kill(0);  // never tracked, so no run-time enemy can be hidden by it
        if (c.recorded) pc->record_kill(c.recorded);
        Probe& p = r.probe(500, floor_y, c.map_id);
        // Taken before the frame, since a probe recorded dead no longer exists after it.
        const platform::InstanceId id = p.id();
        r.frame();
        EXPECT_EQ(r.world().exists(id), c.stays);
    }
}

TEST(EnemyBase, AHitIsAppliedOnceAndTakesAtLeastOnePoint) {
    struct Case {
        double box_damage;
        double lost;
    };
    // With def at 0 the box's damage comes through whole, so 30 leaves 470 of the 500 HP. A box of
    // 0 still takes one point and leaves 499.
    for (const Case c : {Case{0, 1}, Case{30, 30}}) {
        SCOPED_TRACE(c.box_damage);
        EnemyRoom r;
        r.spawn_hero(300);
        Probe& p = r.probe(600);
        p.def = 0;
        r.strike_next_frame(p, c.box_damage, 10);
        r.frames(30);  // the whole hurt: 20 frames
        EXPECT_EQ(p.hp, 500 - c.lost);
        EXPECT_EQ(p.hit_cont, 1);
        EXPECT_EQ(p.state, EnemyState::espera);
        const auto* shown = r.world().first<game::ob_dano_draw_hero>();
        ASSERT_NE(shown, nullptr);
        // The number on screen is the damage really taken: a box of 0 shows 1.
        EXPECT_EQ(shown->dano_tela, c.lost);
        EXPECT_EQ(p.image_xscale, -1);  // it turned to the hero on its left
    }
}

// Hits are recognised by a change in HP, which works because every landed hit costs at least one
// point. The hits land at some frame f, then at f + 17 and f + 33; a fourth would come at f + 49,
// beyond the 48 frames of the loop.
TEST(EnemyBase, FurtherHitsLandOnlyEverySixteenFrames) {
    EnemyRoom r;
    r.spawn_hero(300);
    Probe& p = r.probe(600);
    p.def = 0;
    std::vector<int> landed;
    double last = p.hp;
    for (int f = 0; f < 48; ++f) {
        // The request clears itself after making one box, so it has to be renewed each frame.
        // Renewing it also aims the box at where the probe stands now.
        r.strike_next_frame(p, 5, 40);  // a hurt of 80 frames, struck every frame
        r.frame();
        if (p.hp != last) landed.push_back(f);
        last = p.hp;
    }
    // The window opens with the hurt, on the frame after the first hit lands; while the hurt lasts it opens
    // again every 16 frames.
    ASSERT_EQ(landed.size(), 3u);
    EXPECT_EQ(landed[1] - landed[0], game::enemy_body::rehit_frames + 1);
    EXPECT_EQ(landed[2] - landed[1], game::enemy_body::rehit_frames);
}

TEST(EnemyBase, AStrongPushKnocksDown) {
    struct Case {
        double box_push;
        bool down;
    };
    // The target takes half the box's push: 20 and 26 arrive as 10 and 13 and knock it down, while
    // 18 arrives as 9 and does not. The two nearest cases therefore pin the limit from both sides.
    for (const Case c : {Case{20, true}, Case{26, true}, Case{18, false}}) {
        SCOPED_TRACE(c.box_push);
        EnemyRoom r;
        r.spawn_hero(300);
        Probe& p = r.probe(600);
        r.strike_next_frame(p, 5, 10, c.box_push);
        r.frames(3);
        EXPECT_EQ(p.sprite_index == p.sp_dano_chao, c.down);
        EXPECT_EQ(r.world().count(game::kind_named("ob_efeito_hit_final")) > 0, c.down);
        EXPECT_GT(p.xvel, 0);  // pushed away from the hero on its left
    }
}

TEST(EnemyBase, APauseHoldsEveryTimerAndGivesBackTheState) {
    EnemyRoom r;
    r.spawn_hero(300);
    Probe& p = r.probe(600);
    // The probe's step has no branch for ataque_1, so no state code sets these values anew after
    // the pause. What is read then is what the pause gave back.
    p.state = EnemyState::ataque_1;
    p.image_speed = 0.3;
    p.xvel = 2.5;
    p.yvel = -1;
    // Each timer gets a value of its own, so one restored into another's place would show. Timer 0
    // is left out.
    for (int t = 1; t < platform::timer_count; ++t) p.set_timer(t, 50 + t);
    p.set_timer(2, -1);  // a stopped one stays stopped
    const auto before = p.alarm;
    global.pausa = 1;
    // Shorter than the smallest timer, 51, so none could run out even if the pause failed to hold
    // them; the comparison of all timers is what would show it.
    r.frames(25);
    EXPECT_EQ(p.state, EnemyState::pausa);
    EXPECT_EQ(p.xvel, 0);
    EXPECT_EQ(p.image_speed, 0);
    EXPECT_EQ(p.alarm, before);
    global.pausa = 0;
    r.frame();
    EXPECT_EQ(p.state, EnemyState::ataque_1);
    EXPECT_EQ(p.image_speed, 0.3);
    EXPECT_EQ(p.xvel, 2.5);
    EXPECT_EQ(p.yvel, -1);
    // The re-hit timer had 54 frames left: it fires 54 unpaused frames after the pause.
    p.pode_atacar = 0;
    // Timer 4 was set to 54. One frame has already run at the resume, so these 52 make 53 and the
    // flag is still 0; the next frame is the 54th and sets it.
    r.frames(52);
    EXPECT_EQ(p.pode_atacar, 0);
    r.frame();
    EXPECT_EQ(p.pode_atacar, 1);
}

TEST(EnemyBase, FollowRunsChargesAndGivesUp) {
    struct Case {
        const char* what;
        double hero_dx;  // from the enemy
        bool wall_ahead;
        const char* state_after;  // "attack" for either attack
        double xvel, yvel;
    };
    const Case cases[] = {
        {"runs toward him", -300, false, "seguir", -3, 0},
        {"hops the wall it runs into", 300, true, "seguir", 3, -12},
        {"attacks once the charge is full", 30, false, "attack", 0, 0},
        {"gives up beyond its range", 800, false, "espera", 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<platform::PlacedInstance> wall;
        // The wall covers x from 1022 to 1122 and y from 600 to the floor at 800, between the
        // probe at 1000 and the hero at 1300.
        if (c.wall_ahead) wall.push_back({"ob_chao", 1022, floor_y - 200, 100, 200, {}, {}});  // just past its front
        EnemyRoom r("ro_enemy_test", wall);
        r.spawn_hero(1000 + c.hero_dx);
        Probe& p = r.probe(1000);
        p.state = EnemyState::seguir;
        p.mov = 3;
        p.vel_atk = 60;
        // Each case starts with the same charge, so distance decides the outcome: the hero at 30
        // px is attacked, while at 300 px the enemy keeps running.
        p.atk_time = 950;
        r.frames(2);
        if (std::string(c.state_after) == "attack")
            EXPECT_TRUE(p.state == EnemyState::ataque_1 || p.state == EnemyState::ataque_2) << p.state;
        else
            EXPECT_EQ(platform::text_of(p.state), c.state_after);
        // Giving up changes the state but does not stop the enemy within these two frames: it is
        // in espera with its run of 3 still on.
        EXPECT_EQ(p.xvel, c.xvel);
        EXPECT_EQ(p.yvel, c.yvel);
        // With no speed there is no direction to compare the facing with, so the attack case is
        // left out.
        if (c.xvel != 0) {
            EXPECT_EQ(p.facing(), c.xvel > 0 ? 1 : -1);
        }
    }
}

TEST(EnemyBase, SkillRollEverySixtiethCall) {
    struct Case {
        double percent;
        std::vector<int> successes;
    };
    // A chance above 100 behaves as 100 does: it succeeds on each sixtieth call and not more
    // often.
    const Case cases[] = {{0, {}}, {100, {60, 120, 180}}, {250, {60, 120, 180}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        EnemyRoom r;
        Probe& p = r.probe(600);
        std::vector<int> got;
        for (int call = 1; call <= 180; ++call) {
            // Put back before each call, because a success leaves the probe in skill_furia and
            // later calls would then be counted as successes too. No frame runs in between, so the
            // count is of calls, not of frames.
            p.state = EnemyState::seguir;
            p.sc_ini_skill(EnemyState::skill_furia, c.percent);
            if (p.state == EnemyState::skill_furia) got.push_back(call);
        }
        EXPECT_EQ(got, c.successes);
    }
}

TEST(EnemyBase, ClampToTheRoomOrTheArena) {
    struct Case {
        double battle, x, want;
    };
    // Outside a battle the limits are the room's, 0 to 4096; in a battle they are the arena's, set
    // below to 400 and 1200.
    const Case cases[] = {{0, -40, 0}, {0, 5000, enemy_test::room_w}, {0, 900, 900},
                          {1, 100, 400}, {1, 2000, 1200}, {1, 700, 700}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EnemyRoom r;
        Probe& p = r.probe(c.x);
        global.gate_batle = c.battle;
        global.gate_batle_limitx = 400;
        global.gate_batle_limitx2 = 1200;
        p.xvel = 3;
        p.sc_ini_limit_x_room();
        EXPECT_EQ(p.x, c.want);
        // Speed is lost only when the clamp moved the enemy; inside the limits the 3 stays.
        EXPECT_EQ(p.xvel, c.want == c.x ? 3 : 0);
    }
}

TEST(EnemyBase, TouchingEnemiesMoveApartUnlessHurtOrDown) {
    EnemyRoom r;
    r.spawn_hero(100);
    Probe& a = r.probe(600);
    Probe& b = r.probe(610);
    r.frames(5);
    EXPECT_LT(a.x, 600);
    EXPECT_GT(b.x, 610);
    const double ax = a.x;
    // The hurt is set by hand and not by a box, so no push from a hit can move the probe and only
    // the moving apart could change its x.
    a.state = EnemyState::levando_dano;
    a.hit_time = 100;
    a.levando_dano = 1;
    r.frame();
    EXPECT_EQ(a.x, ax);
}

TEST(EnemyBase, DyingWithAHurtPendingFlingsUpward) {
    for (const bool pending : {true, false}) {
        SCOPED_TRACE(pending);
        EnemyRoom r;
        Probe& p = r.probe(600);
        if (pending) p.set_timer(game::enemy_body::timer_kind, 3);
        p.state = EnemyState::morrendo;
        r.frame();
        EXPECT_EQ(p.morto, 1);
        // The test checks the length of the fling and that it does not go downward, leaving its
        // exact angle open.
        const double speed = std::hypot(p.xvel, p.yvel);
        if (pending) {
            EXPECT_GE(speed, 20);
            EXPECT_LE(speed, 21);
            EXPECT_LE(p.yvel, 0);
        } else {
            EXPECT_EQ(speed, 0);
        }
        // The timer reads 10 in both cases, so dying overwrites the 3 frames of the pending hurt.
        EXPECT_EQ(p.alarm[game::enemy_body::timer_kind], 10);
    }
}

TEST(EnemyBase, EnemyBoxHitStopIsInMilliseconds) {
    EnemyRoom r;
    game::ob_hero& hero = r.spawn_hero(600);
    Probe& p = r.probe(600);
    enemy_test::Striker::request = [&] {
        p.attack_box(hero.sprite_index, HeroState::levando_dano, 26, 10, 0, 150, 10);
        enemy_test::Striker::request = nullptr;
    };
    r.frame();
    const auto* freeze = r.world().first<game::ob_effect_hit_freeze>();
    ASSERT_NE(freeze, nullptr);
    // The 150 given to attack_box arrives in the freeze unscaled; a conversion to frames on the
    // way would change the number.
    EXPECT_EQ(freeze->time, 150);
}

}  // namespace
