// The companion: its flying speed by the gap to the hero, the attack timer that a near enemy starts, its
// strikes, the pause that holds its state and timers, and the special that hides and freezes it.
#include <gtest/gtest.h>

#include <cmath>

#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "hero/companion.hpp"
#include "tests/support/effects_world.hpp"

namespace {

using effects_test::EffectsWorld;
using game::global;
using game::RizaState;

struct CompanionWorld {
    EffectsWorld fx;
    effects_test::TestHero* hero = fx.hero(1000, 600);
    game::ob_riza* riza = fx.make_as<game::ob_riza>("ob_riza", 1000, 510, -1);

    // Puts the companion to the hero's left, level with his body, with that gap between their boxes, facing him
    // as it will on its first frame. Its picture and box hang on the side of its origin away from where it looks
    // (beside the hero, never over his head), so beside him the gap is never below 18 px.
    void place_at_gap(double gap) {
        riza->image_xscale = 1;
        riza->x = hero->x - 300;
        riza->y = hero->y - 20;
        riza->x += game::fx::box_gap(*riza, *hero) - gap;
        ASSERT_NEAR(game::fx::box_gap(*riza, *hero), gap, 1e-9);
        ASSERT_LE(riza->x, hero->x);
    }
    // An enemy to the companion's right with that gap between their boxes.
    effects_test::TestEnemy* enemy_at_gap(double gap) {
        auto* e = fx.make_as<effects_test::TestEnemy>("test_enemy", riza->x + 400, riza->y + 30);
        e->x -= game::fx::box_gap(*riza, *e) - gap;
        return e;
    }
};

TEST(Companion, FlyingSpeedFollowsTheGapToTheHero) {
    struct Case {
        double gap, mov;
    };
    for (const Case c : {Case{18, 0}, Case{30, 0}, Case{31, 7}, Case{169, 7}, Case{170, 15}, Case{400, 15}}) {
        CompanionWorld w;
        w.place_at_gap(c.gap);
        w.fx.frames(1);  // still, as it starts at 0 px a frame
        EXPECT_EQ(w.riza->mov, c.mov) << "gap " << c.gap;
        const double x = w.riza->x, y = w.riza->y;
        w.fx.frames(1);
        EXPECT_NEAR(std::hypot(w.riza->x - x, w.riza->y - y), c.mov, 1e-9) << "gap " << c.gap;
        const bool flying = w.riza->sprite_index == w.fx.w.sprites().get("sp_riza_correndo");
        EXPECT_EQ(flying, c.mov > 0) << "gap " << c.gap;
    }
}

TEST(Companion, AnEnemyCloserThan150PixelsStartsTheAttackTimer) {
    struct Case {
        double gap;
        bool armed;
    };
    for (const Case c : {Case{149, true}, Case{150, false}}) {
        CompanionWorld w;
        w.place_at_gap(18);
        w.enemy_at_gap(c.gap);
        w.fx.frames(1);
        EXPECT_EQ(w.riza->timer_running(0), c.armed) << "gap " << c.gap;
        if (c.armed) {
            EXPECT_EQ(w.riza->alarm[0], 100);
        }
    }
}

TEST(Companion, StrikesCarryHalfTheHerosAttackAndNeverACritical) {
    CompanionWorld w;
    global.hero_atk = 24;
    w.place_at_gap(18);
    w.enemy_at_gap(40);
    w.riza->state = RizaState::atacando;
    w.fx.frames(1);
    platform::Instance* box = w.fx.first("ob_hit_mask_hero");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(EffectsWorld::field(*box, "dano"), 12);
    EXPECT_EQ(EffectsWorld::field(*box, "crit_rate"), 0);
    EXPECT_EQ(EffectsWorld::field(*box, "hit_time"), 30);
    EXPECT_EQ(EffectsWorld::field(*box, "forca_x"), 8);
    EXPECT_EQ(w.riza->sprite_index, w.fx.w.sprites().get("sp_riza_ataque"));
    EXPECT_EQ(w.riza->alarm[0], 100);
    w.fx.frames(99);
    EXPECT_EQ(w.riza->state, RizaState::atacando);
    w.fx.frames(1);
    EXPECT_EQ(w.riza->state, RizaState::seguir_hero);  // a hundred frames of attack
}

TEST(Companion, ReturnsToFollowingOnceNoEnemyIsLeft) {
    CompanionWorld w;
    w.place_at_gap(18);
    effects_test::TestEnemy* e = w.enemy_at_gap(40);
    w.riza->state = RizaState::atacando;
    w.fx.frames(1);
    w.fx.w.destroy(*e);
    w.fx.frames(1);
    EXPECT_EQ(w.riza->state, RizaState::seguir_hero);
}

TEST(Companion, PauseHoldsItsStateTimersAndPlace) {
    CompanionWorld w;
    w.place_at_gap(100);
    w.fx.frames(1);
    w.riza->set_timer(0, 50);
    w.riza->set_timer(5, 1);
    const double x = w.riza->x, y = w.riza->y;
    global.pausa = 1;
    w.fx.frames(30);
    EXPECT_EQ(w.riza->state, RizaState::pausa);
    EXPECT_EQ(w.riza->alarm[0], 50);
    EXPECT_EQ(w.riza->alarm[5], 1);
    EXPECT_EQ(w.riza->x, x);
    EXPECT_EQ(w.riza->y, y);
    EXPECT_EQ(w.riza->image_speed, 0);
    global.pausa = 0;
    w.fx.frames(1);
    EXPECT_EQ(w.riza->state, RizaState::seguir_hero);
    EXPECT_EQ(w.riza->alarm[0], 49);
    EXPECT_EQ(w.riza->image_speed, 0.1);
}

TEST(Companion, VanishesAndFreezesDuringTheSpecialWhileItsTimersRun) {
    CompanionWorld w;
    w.place_at_gap(400);
    w.fx.frames(1);
    w.riza->set_timer(0, 50);
    global.hero_especial = 1;
    const double x = w.riza->x;
    w.fx.frames(10);
    EXPECT_FALSE(w.riza->visible);
    EXPECT_EQ(w.riza->x, x);
    EXPECT_EQ(w.riza->alarm[0], 40);
    global.hero_especial = 0;
    w.fx.frames(1);
    EXPECT_TRUE(w.riza->visible);
    EXPECT_NE(w.riza->x, x);
}

TEST(Companion, VictoryPoseStopsOnItsLastFrame) {
    CompanionWorld w;
    w.riza->state = RizaState::vitoria;
    w.fx.frames(60);
    EXPECT_EQ(w.riza->sprite_index, w.fx.w.sprites().get("sp_riza_vitory"));
    EXPECT_EQ(w.riza->image_speed, 0);
    EXPECT_EQ(w.riza->image_index, w.riza->image_number() - 1);
}

TEST(Companion, ArrivesAboveTheHerosArrivalPoint) {
    CompanionWorld w;
    global.hero_pos_x = 321;
    global.hero_pos_y = 654;
    w.fx.tw.memory_rooms["ro_other"] = test_support::TestWorld::empty_room("ro_other");
    ASSERT_TRUE(w.fx.tw.enter("ro_other"));
    ASSERT_EQ(w.fx.count("ob_riza"), 1);
    EXPECT_EQ(w.riza->x, 321);
    EXPECT_EQ(w.riza->y, 654 - 120);
}

}  // namespace
