// The hero's fights driven by key presses: combo chaining on the ground and in the air, the down attacks, the
// finisher bonus, how far the slash reaches, the guard and the hurt states, and the start of the special.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/globals.hpp"
#include "core/hero_stats.hpp"
#include "core/null_values.hpp"
#include "hero/hit_boxes.hpp"
#include "tests/support/hero_test_room.hpp"

using game::EnemyState;

using game::HeroState;

namespace {

using game::global;
using hero_test::floor_y;
using hero_test::HeroRoom;
using hero_test::TestEnemy;
using platform::Key;

// The states the hero passes through while `frames` frames run, each listed once per stay.
std::vector<std::string> states_over(HeroRoom& r, int frames) {
    // The state at the time of the call is the first entry, so a caller that has already started
    // an attack sees that attack in the list.
    std::vector<std::string> seen{std::string(platform::text_of(r.hero().state))};
    for (int i = 0; i < frames; ++i) {
        r.frame();
        // Compared with the last entry alone, so a state that comes back later is listed again, as
        // ataque_1 is after move in the held combo.
        if (platform::text_of(r.hero().state) != seen.back()) seen.emplace_back(platform::text_of(r.hero().state));
    }
    return seen;
}

TEST(HeroCombat, HeldAttackChainsTheGroundComboAndATapIsOneAttack) {
    struct Row {
        const char* name;
        bool held;
        std::vector<std::string> states;
    };
    const Row rows[] = {
        {"held", true, {"ataque_1", "ataque_2", "ataque_3", "move", "ataque_1", "ataque_2"}},
        {"tap", false, {"ataque_1", "move"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HeroRoom r;
        r.spawn(500);
        r.frame();
        r.hold(Key::c);
        r.frame();
        // The key has been down for exactly one frame here, which makes the tap.
        if (!row.held) r.let_go(Key::c);
        std::vector<std::string> seen = states_over(r, 130);
        // A run may go on past the listed states, so the list is cut to the expected length.
        // Taking the smaller size keeps a run that is too short from being padded with empty
        // strings; it then fails the comparison.
        seen.resize(std::min(seen.size(), row.states.size()));
        EXPECT_EQ(seen, row.states);
    }
}

TEST(HeroCombat, AFirstAttackLastsThirtyFiveFrames) {
    HeroRoom r;
    auto& h = r.spawn(500);
    r.frame();
    r.tap(Key::c);
    EXPECT_EQ(r.frames_while_state(HeroState::ataque_1), 35);
    EXPECT_EQ(h.xvel, 0);
}

TEST(HeroCombat, ThreeAirAttacksUntilLandingOrAnAirDash) {
    HeroRoom r;
    auto& h = r.spawn(500, 100);
    r.frame();
    r.hold(Key::c);
    r.frames(90);
    // The attack key is still held, yet the hero is back in move while airborne: the count of
    // three is what blocks a fourth attack.
    EXPECT_EQ(h.hit_aerio, 3);
    EXPECT_EQ(h.state, HeroState::move);
    ASSERT_EQ(global.hero_noar, 1) << "still falling";
    r.tap(Key::z);
    r.frames_while_state(HeroState::dash);
    // The dash clears the count. The attack key was not let go, so the next three attacks start
    // without a new press.
    EXPECT_EQ(h.hit_aerio, 0);
    r.frames(70);
    EXPECT_EQ(h.hit_aerio, 3) << "an air dash allows three more";
}

TEST(HeroCombat, DownAndAttackInTheChainWindows) {
    struct Row {
        const char* name;
        double start_y;
        HeroState attack;  // where down is added
        HeroState next;
    };
    // Down turns the first air attack into the dive but is ignored in the second, which goes on to
    // the third attack. On the ground both attacks lead to the same down attack.
    const Row rows[] = {
        {"first air attack", 100, HeroState::ataque_1, HeroState::ataque_down_aerio},
        {"second air attack", 100, HeroState::ataque_2, HeroState::ataque_3},
        {"first ground attack", floor_y, HeroState::ataque_1, HeroState::ataque_down},
        {"second ground attack", floor_y, HeroState::ataque_2, HeroState::ataque_down},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HeroRoom r;
        auto& h = r.spawn(500, row.start_y);
        r.frame();
        r.hold(Key::c);
        for (int i = 0; i < 60 && h.state != row.attack; ++i) r.frame();
        ASSERT_EQ(h.state, row.attack);
        // Down joins the attack key, which stays held; the chain needs both during this state.
        r.hold(Key::down);
        r.frames_while_state(row.attack);
        EXPECT_EQ(h.state, row.next);
    }
}

TEST(HeroCombat, FinisherBonusIsAShareOfTheAttackWithoutIt) {
    struct Row {
        const char* where;
        double start_y;
        double bonus;
    };
    // The bonus is 40 % of the attack on the ground and 20 % in the air: 20 gives 8 and 4. Fed
    // back into itself, the ground bonus would grow to 40 % of 28, or 11.2, on the next frame.
    for (const Row& row : {Row{"ground", floor_y, 8}, Row{"air", 60, 4}}) {
        SCOPED_TRACE(row.where);
        HeroRoom r;
        auto& h = r.spawn(500, row.start_y);
        global.equ_atk = 13;  // attack 20 at level 1
        std::vector<double> finisher_boxes;
        int finisher_frames = 0;
        r.hold(Key::c);
        for (int i = 0; i < 200 && finisher_boxes.size() < 8; ++i) {
            game::recompute_hero_stats();  // what the game controller does before the hero's step
            // Read before the frame and checked again after it, so the frames that enter or leave
            // the finisher are left out and the bonus is compared on full finisher frames.
            const bool in_finisher = h.state == HeroState::ataque_3;
            r.frame();
            if (!in_finisher || h.state != HeroState::ataque_3) continue;
            ++finisher_frames;
            EXPECT_EQ(global.skill_dano, row.bonus);
            // The first frame's boxes still carry the attack of the frame before the bonus.
            if (finisher_frames > 1)
                r.world().for_each<game::ob_hit_mask_hero>(
                    [&](game::ob_hit_mask_hero& b) { finisher_boxes.push_back(b.dano); });
        }
        // Without this the loop below would pass on an empty list.
        ASSERT_FALSE(finisher_boxes.empty());
        for (double d : finisher_boxes) EXPECT_EQ(d, 20 + row.bonus) << "not fed back into itself";
    }
}

TEST(HeroCombat, TheSlashReachesWhatItIsDrawnOver) {
    struct Row {
        const char* name;
        double gap;  // between the bodies; negative: behind the hero
        bool hit;
    };
    const Row rows[] = {
        {"close", 10, true},
        {"at sword's length", 60, true},
        {"beyond the blade and the step of the attack", 100, false},
        {"behind", -10, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HeroRoom r;
        auto& h = r.spawn(500);
        // The enemy is placed anywhere at first, because its width has to be measured before the
        // gap can be turned into a position.
        auto& enemy = static_cast<TestEnemy&>(r.place(hero_test::test_kinds.enemy, 0, floor_y));
        platform::Rect hb, eb;
        r.world().bbox(h, hb);
        r.world().bbox(enemy, eb);
        const double half = (eb.x2 - eb.x1) / 2;
        // The gap runs from edge to edge, so half the enemy's width is added to reach its x. With
        // 60 its left edge lies 60 to the right of the hero's box; with -10 its right edge lies 10
        // to the left of it.
        enemy.x = row.gap >= 0 ? hb.x2 + row.gap + half : hb.x1 + row.gap - half;
        r.frame();
        r.tap(Key::c);
        // A first attack lasts 35 frames, so 40 cover the whole slash.
        r.frames(40);
        EXPECT_EQ(enemy.state == EnemyState::levando_dano, row.hit);
    }
}

TEST(HeroCombat, DashCutsAnAttackShort) {
    HeroRoom r;
    auto& h = r.spawn(500);
    r.frame();
    r.tap(Key::c);
    r.frames(5);
    ASSERT_EQ(h.state, HeroState::ataque_1);
    r.tap(Key::z);
    EXPECT_EQ(h.state, HeroState::dash);
}

TEST(HeroCombat, GroundDownAttackInTheAirGivesUpAndSkipsTheFrame) {
    HeroRoom r;
    auto& h = r.spawn(500, 300);
    r.frames(3);
    // Set by hand, as key presses in the air lead to the dive and not to this ground attack.
    h.state = HeroState::ataque_down;
    const double y = h.y;
    r.frame();
    EXPECT_EQ(h.state, HeroState::move);
    EXPECT_EQ(h.y, y) << "no move on that frame";
    EXPECT_EQ(r.world().count(platform::kind<game::ob_hit_mask_hero>()), 0);
}

TEST(HeroCombat, TheDivePlungesAndEndsOnTheGround) {
    HeroRoom r;
    auto& h = r.spawn(500, 100);
    r.frame();
    r.hold(Key::c);
    r.hold(Key::down);
    // Runs until the held key starts the attack; the next call then runs until down turns that
    // attack into the dive.
    r.frames_while_state(HeroState::move);
    r.frames_while_state(HeroState::ataque_1);
    ASSERT_EQ(h.state, HeroState::ataque_down_aerio);
    // Both keys are released so that the landing ends in move instead of a new attack.
    r.let_go(Key::c);
    r.let_go(Key::down);
    bool plunged = false;
    for (int i = 0; i < 100 && h.state == HeroState::ataque_down_aerio; ++i) {
        r.frame();
        // Remembered over the whole dive, because the speed need not be 30 any more once he has
        // landed.
        plunged = plunged || h.yvel == 30;
    }
    EXPECT_TRUE(plunged);
    EXPECT_EQ(h.state, HeroState::move);
    EXPECT_NEAR(h.y, floor_y, 1);
}

// One enemy box at the hero, on the next frame.
void strike_once(HeroRoom& r, double push, HeroState hurt = HeroState::levando_dano) {
    // The callback runs on later frames, after this function has returned, so push and hurt are
    // captured by value. The room is captured by reference and has to outlive those frames.
    hero_test::strike_every_frame(r, [&r, push, hurt](int frame) {
        if (frame == 0) hero_test::enemy_box_at_hero(r, 10, push, hurt);
    });
}

TEST(HeroCombat, ABlockedPushIsSpentWithoutCreepingForward) {
    for (double force : {5.0, 15.0, 35.0}) {
        SCOPED_TRACE(force);
        HeroRoom r;
        auto& h = r.spawn(500);
        h.state = HeroState::bloqueio;
        // The guard's box is created by the hero's step, so one frame must pass before the strike
        // or there would be nothing to block it.
        r.frame();
        ASSERT_EQ(r.world().count(platform::kind<game::ob_hit_mask_hero_defese>()), 1);
        strike_once(r, force);
        r.frame();
        ASSERT_EQ(h.state, HeroState::defesa_hit);
        // A block halves the push: 35 leaves 17.5.
        EXPECT_EQ(h.hit_forca_x, force / 2);
        const double facing = h.facing();
        for (int i = 0; i < 100 && h.state == HeroState::defesa_hit; ++i) {
            r.frame();
            // Speed times facing is negative when he slides backwards, whichever way he looks.
            // Zero is allowed for the frames on which the push is used up.
            ASSERT_LE(h.xvel * facing, 0) << "frame " << i;
        }
        EXPECT_EQ(h.state, HeroState::bloqueio);
        EXPECT_EQ(h.hit_forca_x, 0);
    }
}

TEST(HeroCombat, TheGuardLastsAHundredFramesThenItsBoxesGo) {
    HeroRoom r;
    auto& h = r.spawn(500);
    h.state = HeroState::bloqueio;
    EXPECT_EQ(r.frames_while_state(HeroState::bloqueio), 100);
    EXPECT_EQ(h.state, HeroState::move);
    // The boxes are checked one frame after the state ends, not on the very frame he leaves the
    // guard.
    r.frame();
    EXPECT_EQ(r.world().count(platform::kind<game::ob_hit_mask_hero_defese>()), 0);
}

TEST(HeroCombat, AHurtFacesTheEnemyPushesBackAndEnds) {
    HeroRoom r;
    auto& h = r.spawn(500);
    r.place(hero_test::test_kinds.enemy, 300, floor_y);  // on the left
    r.frame();
    strike_once(r, 10);
    r.frame();
    ASSERT_EQ(h.state, HeroState::levando_dano);
    r.frame();
    // The enemy stands at 300 and the hero at 500, so the hurt turns him to the left while the
    // push carries him to the right.
    EXPECT_EQ(h.facing(), -1);
    EXPECT_GT(h.xvel, 0) << "pushed away from the enemy";
    const int frames = r.frames_while_state(HeroState::levando_dano);
    EXPECT_GE(frames, 34);
    EXPECT_LE(frames, 37);
    EXPECT_EQ(h.state, HeroState::move);
}

TEST(HeroCombat, AKnockDownLiesUntilThePushIsSpent) {
    HeroRoom r;
    auto& h = r.spawn(500);
    r.frame();
    strike_once(r, 35, HeroState::levando_dano_forte);
    r.frame();
    ASSERT_EQ(h.state, HeroState::levando_dano_forte);
    int lying = 0;  // frames on which the animation stood still
    for (int i = 0; i < 200 && h.state == HeroState::levando_dano_forte; ++i) {
        const double before = h.image_index;
        r.frame();
        // An unchanged image index means the animation was held during that frame, which is how
        // lying on the ground shows.
        if (h.image_index == before) ++lying;
    }
    EXPECT_GT(lying, 0);
    EXPECT_EQ(h.state, HeroState::move);
    EXPECT_EQ(h.hit_forca_x, 0);
}

TEST(HeroCombat, TheSpecialStartsOnlyWithAFullGaugeAndAnUltra) {
    struct Row {
        double gauge, ultra;
        bool starts;
    };
    // The gauge counts as full from 99.9, so a value just short of 100 is enough, while 99.8 is
    // refused and stays unspent. With no ultra chosen, even 100 starts nothing.
    for (const Row& row : {Row{99.8, 4, false}, Row{99.9, 4, true}, Row{100, 0, false}}) {
        SCOPED_TRACE(row.gauge);
        HeroRoom r;
        auto& h = r.spawn(500);
        global.hero_sp = row.gauge;
        global.hero_skill_ultra = row.ultra;
        r.frame();
        r.tap(Key::v);
        EXPECT_EQ(h.state == HeroState::especial, row.starts);
        EXPECT_EQ(global.hero_especial, row.starts ? 1 : 0);
        EXPECT_EQ(global.hero_sp, row.starts ? 0 : row.gauge);
        EXPECT_EQ(global.menu_tela, row.starts ? 0 : 1);
    }
}

TEST(HeroCombat, ASpecialWithoutItsRoutineHandsTheControlsBack) {
    HeroRoom r;
    auto& h = r.spawn(500);
    global.hero_sp = 100;
    global.hero_skill_ultra = 6;
    // The index matches the ultra chosen above, so the special starts as usual and then finds no
    // routine to run.
    global.skill[6].routine = game::sc_null;
    r.frame();
    r.tap(Key::v);
    ASSERT_EQ(h.state, HeroState::especial);
    // The start took the controls and hid the HUD; a single frame without a routine is enough to
    // give both back.
    r.frame();
    EXPECT_EQ(h.state, HeroState::move);
    EXPECT_EQ(global.hero_especial, 0);
    EXPECT_EQ(global.menu_tela, 1);
}

}  // namespace
