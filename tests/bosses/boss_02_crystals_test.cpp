// The second boss's energy balls (their contact rule and life) and the cocoon crystal's phases and reflections.
#include <gtest/gtest.h>

#include <functional>

#include "bosses/boss_02_crystals.hpp"
#include "core/globals.hpp"
#include "core/helpers_math.hpp"
#include "hero/hit_boxes.hpp"
#include "tests/bosses/boss_02_room.hpp"

namespace {

using boss_02_test::Arena;
using game::EnemyState;
using game::HeroState;

// A ball laid on the hero, with the hero as the case sets him up, met at the end of the next frame.
TEST(Boss02Balls, ContactRuleByWhatTheHeroDoes) {
    // Damage and the ball's end are kept as two answers because they do not go together: an
    // untouchable hero loses nothing but still uses the ball up, while a dash or a block leaves it
    // flying.
    struct Case {
        const char* what;
        std::function<void(Arena&)> setup;
        bool hurt;
        bool ball_spent;
        HeroState state;
    };
    const Case cases[] = {
        {"open", [](Arena&) {}, true, true, HeroState::levando_dano},
        {"dashing", [](Arena& a) { a.hero().state = HeroState::dash; }, false, false, HeroState::dash},
        {"blocking",
         [](Arena& a) { a.world().create<game::ob_hit_mask_hero_defese>(a.hero().x, a.hero().y, "Instances"); },
         false, false, HeroState::defesa_hit},
        {"invulnerable", [](Arena& a) { a.hero().set_timer(game::ob_hero::timer_untouchable, 30); }, false, true,
         HeroState::move},
    };
    for (const Case& c : cases) {
        Arena a;
        a.frames(2);
        // The loss is measured from full health, so it is filled up before the contact.
        a.heal();
        game::global.hero_def = 1000;  // the ball ignores his defence
        auto* ball = a.world().create_depth<game::ob_bos_02_bola_energia>(a.hero().x, a.hero().y - 60, 0);
        // Both the instance's speed and the ball's own vel are zeroed, so that the ball stays on
        // the hero and the setup alone decides the outcome.
        ball->set_speed(0);
        ball->vel = 0;
        c.setup(a);
        // Called directly instead of running a frame, so the hero's own step cannot replace the
        // state the case has just given him, such as the dash.
        ball->on_end_step();
        // An open hit costs 5 percent of his greatest HP, unreduced even by the defence of 1000
        // set above.
        EXPECT_EQ(a.hp_lost(), c.hurt ? game::por(game::global.hero_hp_max, 5) : 0) << c.what;
        EXPECT_EQ(!ball->alive(), c.ball_spent) << c.what;
        EXPECT_EQ(a.hero().state, c.state) << c.what;
        if (c.hurt) {
            EXPECT_EQ(a.hero().alarm[game::ob_hero::timer_untouchable], 40) << c.what;
        }
    }
}

// From 2 px a frame, +0.5 per touch: the twelfth touch of the ground ends it.
TEST(Boss02Balls, AcceleratingBallEndsAtItsTwelfthTouch) {
    Arena a(560, true);
    auto* ball = a.world().create_depth<game::ob_bos_02_bola_energia_move>(560, 2700, 0);
    const platform::InstanceId id = ball->id();
    double last_vel = ball->vel;
    int touches = 0;
    // The ball is looked up by its id each time, since it destroys itself during one of these
    // frames and a kept pointer would outlive it. The high limit only ends the loop if that does
    // not happen.
    for (int f = 0; f < 20000 && a.world().find(id); ++f) {
        a.frame();
        if (auto* b = static_cast<game::ob_bos_02_bola_energia_move*>(a.world().find(id))) {
            // A touch shows as a change of vel. The last touch destroys the ball instead of
            // leaving a new speed to read, so the other branch counts it.
            if (b->vel != last_vel) ++touches;
            last_vel = b->vel;
        } else {
            ++touches;
        }
    }
    EXPECT_EQ(touches, 12);
    // The last speed read is the one after eleven touches: 2 + 11 x 0.5 = 7.5.
    EXPECT_EQ(last_vel, 7.5);
}

TEST(Boss02Balls, PausedBallsStandWhileMovingCrystalsGoOn) {
    Arena a(560, true);
    auto* ball = a.world().create_depth<game::ob_bos_02_bola_energia>(560, 2700, 0);
    auto* crystal = a.world().create_depth<game::ob_bos_02_cristal_move_left>(300, 2621, 0);
    game::global.pausa = 1;
    const double bx = ball->x, by = ball->y, cx = crystal->x;
    a.frames(10);
    EXPECT_EQ(ball->x, bx);
    EXPECT_EQ(ball->y, by);
    // 2.5 px a frame over the ten paused frames, to the right.
    EXPECT_NEAR(crystal->x, cx + 25, 0.01);
    // The pause is a global and not part of the arena, so it is put back by hand.
    game::global.pausa = 0;
}

// The moving crystal releases its five balls 60 frames after its creation, and only then.
TEST(Boss02Balls, MovingCrystalReleasesFiveAtSixty) {
    Arena a(560, true);
    a.world().create_depth<game::ob_bos_02_cristal_move_right>(919, 2621, 0);
    // Stops one frame short of the release, so the pair of counts pins it to the 60th frame
    // exactly.
    a.frames(59);
    EXPECT_EQ(a.count<game::ob_bos_02_bola_energia_move>(), 0);
    a.frame();
    EXPECT_EQ(a.count<game::ob_bos_02_bola_energia_move>(), 5);
    a.frames(200);
    // At most five and not exactly five, because some may have ended by now. A second release on
    // top of those still flying would exceed it.
    EXPECT_LE(a.count<game::ob_bos_02_bola_energia_move>(), 5);
}

// Puts the boss into her cocoon state and makes the crystal by hand, so the tests need not wait
// for her to produce it and know its age to the frame. The arena comes first among the members
// because boss is bound to an instance inside it.
struct Cocoon {
    Arena a{560, true};
    game::ob_bos_02& boss = a.boss();
    game::ob_bos_02_cristal* crystal = nullptr;
    Cocoon() {
        a.frame();
        Arena::force(boss, EnemyState::casulo);
        crystal = a.world().create_depth<game::ob_bos_02_cristal>(600, 2600, 0);
    }
};

// Which phases run for the count the crystal has reached: each phase starts the next at its threshold, and the
// last sends the count back to 6.
TEST(Boss02Cocoon, PhasesStartAtTheirThresholdsAndCycleBackToSix) {
    Cocoon c;
    auto running = [&](int t) { return c.crystal->timer_running(t); };
    // The first ball comes exactly as the delay ends and the second one frame later. Three more
    // frames then add none, which shows that two is the phase's limit and not a stage on the way
    // to more.
    c.a.frames(game::ob_bos_02_cristal::first_phase_delay);
    EXPECT_EQ(c.a.count<game::ob_bos_02_bola_energia_menor>(), 1);
    c.a.frame();
    EXPECT_EQ(c.a.count<game::ob_bos_02_bola_energia_menor>(), 2) << "phase 1 keeps two small balls";
    c.a.frames(3);
    EXPECT_EQ(game::energy_balls_alive(), 2);
    EXPECT_FALSE(running(game::ob_bos_02_cristal::timer_phase_2));
    // From here the count is set by hand to each threshold in turn, 2, 6, 8 and 10, instead of
    // waiting for enough balls to be spent. Phase 3 is checked to be still off at 2, so the phases
    // cannot all be starting together.
    c.crystal->contador_bola = 2;
    c.a.frames(2);
    EXPECT_TRUE(running(game::ob_bos_02_cristal::timer_phase_2));
    EXPECT_FALSE(running(game::ob_bos_02_cristal::timer_phase_3));
    c.crystal->contador_bola = 6;
    c.a.frames(2);
    EXPECT_TRUE(running(game::ob_bos_02_cristal::timer_phase_3));
    EXPECT_EQ(c.a.count<game::ob_bos_02_bola_energia_rebate>(), 1) << "phase 3 keeps one reflectable ball";
    c.crystal->contador_bola = 8;
    c.a.frames(2);
    EXPECT_TRUE(running(game::ob_bos_02_cristal::timer_phase_4));
    c.crystal->contador_bola = 10;
    c.a.frames(1);
    // A range and not exactly 6: the test asks that the count has gone back from 10 and stands
    // somewhere in 6 to 9.
    EXPECT_LT(c.crystal->contador_bola, 10);
    EXPECT_GE(c.crystal->contador_bola, 6);
    EXPECT_LE(game::energy_balls_alive(), 11);
}

// Each reflected ball costs her 26 HP (2 % of 1295); the third ends the cocoon.
TEST(Boss02Cocoon, ThreeReflectionsBreakItAndReleaseHer) {
    Cocoon c;
    // 6 is the threshold of phase 3, the phase that makes the reflectable ball, so the earlier
    // phases are skipped.
    c.crystal->contador_bola = 6;
    for (int reflection = 1; reflection <= 3; ++reflection) {
        const int appeared =
            c.a.frames_until([&] { return c.a.world().exists<game::ob_bos_02_bola_energia_rebate>(); }, 100);
        // frames_until gives a negative number when its limit passes first. The ASSERT stops the
        // test there, before the ball's pointer is used.
        ASSERT_GE(appeared, 0) << reflection;
        auto* ball = c.a.world().first<game::ob_bos_02_bola_energia_rebate>();
        c.a.strike_next_frame(*ball, 10);
        c.a.frame();
        EXPECT_EQ(ball->voltar, 1);
        // The struck ball flies back and is gone once it has reached the crystal, and by then her
        // HP must already be lower.
        const int back = c.a.frames_until([&] { return !c.a.world().exists<game::ob_bos_02_bola_energia_rebate>(); }, 60);
        ASSERT_GE(back, 0) << reflection;
        EXPECT_EQ(c.boss.hp, game::ob_bos_02::start_hp - 26 * reflection);
        // After the third reflection the crystal is on its way out, so its count is no longer read
        // and no further ball is asked for.
        if (reflection < 3) {
            EXPECT_EQ(c.crystal->contador_dano, reflection);
            // Returned to the phase 3 threshold, so that another reflectable ball appears within
            // the next wait.
            c.crystal->contador_bola = 6;
        }
    }
    c.a.frame();
    EXPECT_FALSE(c.a.world().exists<game::ob_bos_02_cristal>());
    EXPECT_EQ(c.boss.state, EnemyState::casulo_saindo);
    EXPECT_EQ(game::energy_balls_alive(), 0);
}

TEST(Boss02Cocoon, CocoonStartEmptiesGaugeAndClearsBalls) {
    Arena a(560, true);
    auto& boss = a.boss();
    a.frame();
    // A ball in flight and a full gauge, so that both zeros below are changes made by the cocoon's
    // start.
    a.world().create_depth<game::ob_bos_02_bola_energia_move>(600, 2700, 0);
    boss.sp = 100;
    Arena::force(boss, EnemyState::casulo);
    a.frame();
    EXPECT_EQ(boss.sp, 0);
    EXPECT_EQ(game::energy_balls_alive(), 0);
    const int made = a.frames_until([&] { return a.world().exists<game::ob_bos_02_cristal>(); }, 60);
    // The crystal appears at picture 16 of an animation that advances half a picture a frame, so
    // after about 32 frames.
    EXPECT_NEAR(made, 16 / 0.5, 2);
    EXPECT_NEAR(a.world().first<game::ob_bos_02_cristal>()->y, boss.y - game::boss_02::crystal_rise, 1);
}

}  // namespace
