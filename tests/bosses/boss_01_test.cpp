// The first boss: its damage rule and lock, the hero's special's strong hit, the attack chooser, the pause and
// the arena it keeps to.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "bosses/boss_01.hpp"
#include "bosses/boss_01_defeat.hpp"
#include "bosses/boss_01_intro.hpp"
#include "bosses/boss_01_states.hpp"
#include "bosses/boss_body.hpp"
#include "bosses/boss_bars.hpp"
#include "core/globals.hpp"
#include "platform/runtime/enum_texts.hpp"
#include "platform/runtime/world.hpp"
#include "tests/bosses/boss_room.hpp"

namespace {

using game::EnemyState;
using game::global;
using S = EnemyState;
using boss_test::floor_y;

TEST(Boss01Damage, TheBoxDamageTakesSixTenthsOverItsDefenceAndNeverLessThanOne) {
    struct Case {
        double box, want;
    };
    // The box is multiplied by 0.6 and divided by 1 + 33 / 10 = 4.3. So 50 gives 30 / 4.3 = 6.98,
    // taken as 7, and 1000 gives 139.5, taken as 140. A box of 3 gives 0.42 and a box of 0 gives
    // nothing, and both are lifted to the least damage of 1.
    for (const Case c : {Case{50, 7}, Case{100, 14}, Case{3, 1}, Case{0, 1}, Case{1000, 140}}) {
        SCOPED_TRACE(c.box);
        EXPECT_EQ(game::boss_hit_damage(c.box, 33), c.want);
    }
}

// Three strikes tell the rules apart: the first counts, the second falls inside the lock, the
// third comes after it. The whole run is repeated with and without an ultra, as that changes what
// the hero gains but not what the boss loses.
TEST(Boss01Damage, OneHitCountsInTwentyFramesWithItsGaugeAndTheUltraOnes) {
    for (const double ultra : {0.0, 4.0}) {
        SCOPED_TRACE(ultra);
        boss_test::BossRoom r;
        global.hero_skill_ultra = ultra;
        global.hero_sp = 0;
        game::ob_bos_01& b = *r.boss();
        r.strike(100);
        EXPECT_EQ(b.hp, 697 - 14);
        EXPECT_EQ(b.sp, 2.5);
        EXPECT_EQ(b.pisca, 1);
        EXPECT_EQ(b.dano, 14);
        r.frames(10);
        // This refused strike must not renew the lock either: nine frames later the lock is over,
        // which a fresh 20 would not allow.
        r.strike(100);
        EXPECT_EQ(b.hp, 697 - 14) << "the lock holds for 20 frames";
        r.frames(9);
        EXPECT_EQ(b.levando_dano, 0) << "and ends after them, flash and all";
        EXPECT_EQ(b.pisca, 0);
        r.strike(50);
        EXPECT_EQ(b.hp, 697 - 14 - 7);
        // Two counted hits at 2.5 each. The gain does not follow the damage, as the box of 100 and
        // the box of 50 add the same, and the refused strike added nothing.
        EXPECT_EQ(b.sp, 5);
        EXPECT_EQ(global.hero_sp, ultra == 0 ? 0 : 1) << "half a point per counted hit while an ultra is worn";
        EXPECT_EQ(b.state, S::parado) << "an ordinary hit neither pushes nor stops it";
    }
}

TEST(Boss01Damage, AHitDuringTheHerosSpecialHoldsItUntilTheSpecialEndsThenItTires) {
    struct Case {
        const char* what;
        int special_frames;
        int tired_from, tired_to;
    };
    // The tired picture already shows when the hold ends, so the tired state's entry is skipped: a timer still
    // running from the idle state it was struck in ends it early; once that has run out it lasts its 240.
    const Case cases[] = {{"a short special", 20, 25, 35}, {"a long special", 100, 240, 241}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boss_test::BossRoom r;
        game::ob_bos_01& b = *r.boss();
        // The idle state arms its 80 frames on its first frame, so about 50 are left when the blow
        // lands. A special of 20 frames leaves roughly 30 of them to the tired state, hence the
        // range of 25 to 35. A special of 100 outlasts them, and the tired state then gets its own
        // 240.
        r.frames(30);
        // Set before the strike, because the same box gives an ordinary hit, with no change of
        // state, when no special is running.
        global.hero_especial = 1;
        r.strike(10);
        EXPECT_EQ(b.state, S::levando_dano_forte);
        r.frames(c.special_frames);
        EXPECT_EQ(b.state, S::levando_dano_forte) << "held as long as the special runs";
        global.hero_especial = 0;
        r.frame();
        EXPECT_EQ(b.state, S::cancado);
        // Counts the frames until the state changes, so the last check of the loop already sees
        // the state that follows the tired one.
        const int tired = r.frames_in_state();
        EXPECT_GE(tired, c.tired_from);
        EXPECT_LE(tired, c.tired_to);
        EXPECT_EQ(b.state, S::carregando_ataque_pulo);
    }
}

TEST(Boss01Damage, AtZeroHpItsDefeatTakesItsPlace) {
    boss_test::BossRoom r;
    // A box of 100 costs 14, so 5 HP lets a single strike take the boss past zero.
    r.boss()->hp = 5;
    r.strike(100);
    r.frames(3);
    EXPECT_FALSE(r.world().exists<game::ob_bos_01>()) << "the defeat puts its actor in the boss's place";
    EXPECT_TRUE(r.world().exists<game::ob_cena_bos_final>());
    EXPECT_TRUE(r.world().exists<game::ob_bos_01_cena>());
}

// Calls choose_next directly, with no frames in between, so neither a state's entry nor a running
// timer can interfere with the choice.
TEST(Boss01Chooser, TimerZeroPicksTheNextStateByTheStateAndTheGauge) {
    struct Case {
        S state;
        double sp;
        std::set<S> next;
    };
    // A gauge of 97.5 is one hit short of full and must still leave the special out. Only walking
    // looks at the gauge here: a tired boss with 100 goes on to the jump all the same. A state
    // whose set holds just itself is not left through this choice.
    const Case cases[] = {
        {S::parado, 0, {S::andando}},
        {S::andando, 0, {S::carregando_ataque_pulo, S::carregando_corrida, S::jogando_pedra}},
        {S::andando, 97.5, {S::carregando_ataque_pulo, S::carregando_corrida, S::jogando_pedra}},
        {S::andando, 100, {S::carregando_ataque_pulo, S::carregando_corrida, S::jogando_pedra, S::especial}},
        {S::correndo, 0, {S::parado, S::ataque_pulo}},
        {S::ataque_pulo, 0, {S::ataque_pulo_caindo}},
        {S::cancado, 100, {S::carregando_ataque_pulo}},
        {S::jogando_pedra, 100, {S::jogando_pedra}},
        {S::especial, 0, {S::especial}},
        {S::levando_dano_forte, 0, {S::levando_dano_forte}},
    };
    boss_test::BossRoom r;
    game::ob_bos_01& b = *r.boss();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(platform::text_of(c.state)) + " sp " + std::to_string(c.sp));
        std::set<S> seen;
        // State, gauge and speed are set again for every draw, as the choice overwrites the state.
        // With 200 draws the whole set of outcomes can be compared, which fails both on a
        // forbidden state and on one that does not come up.
        for (int i = 0; i < 200; ++i) {
            b.state = c.state;
            b.sp = c.sp;
            // A speed other than zero, so that the stop at the end of a run can be seen.
            b.xvel = 8;
            game::boss_01::choose_next(b);
            seen.insert(b.state);
            if (c.state == S::correndo) {
                EXPECT_EQ(b.xvel, 0) << "a run ends standing";
            }
        }
        EXPECT_EQ(seen, c.next);
    }
}

TEST(Boss01Chooser, ItStandsEightyFramesThenWalksAtTheHeroForOneOfThreeSpans) {
    std::set<int> walks;
    // The walk's length is drawn at random, so a fixed list of seeds keeps the test repeatable.
    // These eight must between them give all three spans; a change in how many numbers are drawn
    // before the walk could leave one out although the spans themselves are right.
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        boss_test::BossRoom r(700, 1600);
        r.world().random().seed(seed);
        game::ob_bos_01& b = *r.boss();
        // 1 frame of entry plus the 80 it arms.
        EXPECT_EQ(r.frames_in_state(), 81) << "its first frame arms the 80 it stands";
        ASSERT_EQ(b.state, S::andando);
        const double x = b.x;
        walks.insert(r.frames_in_state());
        EXPECT_LT(b.x, x) << "toward the hero on its left";
    }
    EXPECT_EQ(walks, (std::set<int>{80, 140, 180}));
}

TEST(Boss01Pause, APausedRunResumesWithItsSpeedCounterAndTimer) {
    boss_test::BossRoom r(700, 1600);
    game::ob_bos_01& b = *r.boss();
    b.state = S::correndo;
    r.frames(30);
    // Copied before the pause, to be compared both during it and after it.
    const double xvel = b.xvel, state_time = b.state_time, x = b.x;
    const int timer = b.alarm[0];
    ASSERT_EQ(xvel, -8);
    global.pausa = 1;
    r.frames(50);
    EXPECT_EQ(b.state, S::pausa);
    EXPECT_NEAR(b.x, x, 1e-9) << "frozen in place";
    EXPECT_EQ(b.alarm[0], timer);
    global.pausa = 0;
    r.frame();
    EXPECT_EQ(b.state, S::correndo);
    EXPECT_EQ(b.xvel, xvel);
    EXPECT_EQ(b.state_time, state_time);
    // The frame that resumes the run already takes one off the timer, while the state's counter
    // still shows its old value.
    EXPECT_EQ(b.alarm[0], timer - 1);
}

TEST(Boss01Arena, ItKeepsToTheArenaAndSwitchesItOffWhenTheRoomEnds) {
    // The boss starts at 2300, 200 px beyond the arena's right limit of 2100, so one frame is
    // enough to show that it is pulled back.
    boss_test::BossRoom r(1900, 2300);
    game::ob_bos_01& b = *r.boss();
    EXPECT_EQ(global.gate_batle, 1);
    EXPECT_EQ(global.gate_batle_limitx, 590);
    EXPECT_EQ(global.gate_batle_limitx2, 2100);
    EXPECT_EQ(r.world().count(platform::kind<game::ob_bos_01_barra>()), 1) << "its bar comes with it";
    r.frame();
    EXPECT_EQ(b.x, 2100);
    // Stands in for a floor broken during the fight. As the boss has not been beaten, leaving the
    // room must undo it.
    global.map_event[7] = 1;
    r.tw.memory_rooms["ro_after"] = test_support::TestWorld::empty_room("ro_after");
    r.world().goto_room("ro_after");
    // From here on only globals are read, since the boss belonged to the room just left.
    r.frame();
    EXPECT_EQ(global.gate_batle, 0);
    EXPECT_EQ(global.map_event[7], 0) << "a floor broken in a fight not won is whole next time";
}

TEST(Boss01Arena, WithNoHeroBodyItOnlyFalls) {
    boss_test::BossRoom r(700, 1600);
    game::ob_bos_01& b = *r.boss();
    r.world().destroy(r.hero());
    b.y = floor_y - 300;
    r.frames(200);
    EXPECT_EQ(b.state, S::parado);
    EXPECT_EQ(b.x, 1600);
    EXPECT_EQ(b.y, floor_y - 300) << "it neither moves nor acts";
    // Each frame still adds 0.35 to the falling speed, 70 after 200 frames, yet the height above
    // stays as it was set: the speed builds up without being applied.
    EXPECT_NEAR(b.yvel, 0.35 * 200, 1e-9);
}

}  // namespace
