// The first boss's arrival on a first and a later visit, and its defeat with the return to camp.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "bosses/boss_01_defeat.hpp"
#include "core/effects_objects.hpp"
#include "core/ground.hpp"
#include "enemies/gate_battle.hpp"
#include "hero/companion.hpp"
#include "tests/bosses/boss_01_room.hpp"

namespace {

using boss_1_test::BossRoom;
using boss_1_test::floor_y;
using boss_1_test::Visit;
using game::global;
using game::ob_cena_bos_intro;
using P = game::BossIntroPlaces;

// The room as the loading scene leaves it: the hero before the portal in a scene, the companion beside him.
struct IntroStart {
    // Declared before hero because members are built in this order and the hero is spawned in this
    // room. Swapping the two would call spawn_hero on a room not yet built.
    BossRoom room;
    game::ob_hero& hero;
    explicit IntroStart(bool intro_seen) : room(Visit{7, false, intro_seen}), hero(room.spawn_hero(1600)) {
        global.bos_s1_1_complete = 1;  // keeps the portal from loading: the test starts the intro itself
        room.world().create<game::ob_riza>(hero.x - 20, hero.y - 130, "Instances");
        room.frame();
        game::sc_cutscene_start();
        // Created last, once the hero, the companion and the running scene are in place. Both
        // visit tests read the director's first effects straight after this, with no frame
        // between, so it has to do that work as it is created.
        room.world().create_depth<ob_cena_bos_intro>(0, 0, 0);
    }
};

TEST(BossIntro, ALaterVisitPutsTheBossInTheArenaAtOnceWithNoCaptainOrCompanion) {
    IntroStart s(true);
    platform::World& w = s.room.world();
    EXPECT_FALSE(w.exists<game::ob_warp>()) << "the exits go for the whole visit";
    EXPECT_FALSE(w.exists<game::ob_riza>());
    // The boss arrives with this frame, while the exits and the companion were already gone before
    // it. The two groups of checks therefore stand on either side of the step.
    s.room.frame();
    const game::ob_bos_01* boss = w.first<game::ob_bos_01>();
    ASSERT_NE(boss, nullptr);
    EXPECT_DOUBLE_EQ(boss->x, P::boss_x);
    EXPECT_LT(boss->image_xscale, 0);
    EXPECT_EQ(global.cutscene, 0);
    EXPECT_FALSE(w.exists<game::ob_npc_03>());
    EXPECT_FALSE(w.exists<game::ob_riza_cena>());
    // A long wait, so that a companion who came back some time after the scene's end would be
    // caught too.
    s.room.frames(200);
    EXPECT_FALSE(w.exists<game::ob_riza>()) << "the companion stays away for the visit";
}

// Plays the story in three legs, each ending when the next actor exists: the portal's opener, the
// boss's actor, then the fighting boss. play_talk_until answers the lines along the way, and each
// leg has its own frame limit, so a stuck story fails the test rather than hanging it.
TEST(BossIntro, AFirstVisitPlaysTheStoryAndTheFightStartsWhereTheHeadbuttLeftTheBoss) {
    IntroStart s(false);
    platform::World& w = s.room.world();
    const game::ob_npc_03* captain = w.first<game::ob_npc_03>();
    ASSERT_NE(captain, nullptr);
    EXPECT_DOUBLE_EQ(captain->x, P::captain_x);
    const game::ob_riza_cena* companion = w.first<game::ob_riza_cena>();
    ASSERT_NE(companion, nullptr);
    EXPECT_DOUBLE_EQ(companion->x, P::companion_x);
    EXPECT_FALSE(w.exists<game::ob_warp>());

    // The companion flies to the portal and opens it; the boss leaps out.
    s.room.play_talk_until([&] { return w.exists<game::ob_cena_riza_abreportal>(); }, 2000);
    EXPECT_EQ(global.t_cont, 6);
    // Holds the lowest game speed seen so far. The condition below runs before each frame and so
    // samples the speed once a frame: 60, 20, 60 would leave 20. Without this running minimum a
    // slow motion that starts and ends between two actors would go unseen.
    double slowest = 60;
    s.room.play_talk_until(
        [&] {
            slowest = std::min(slowest, w.game_speed());
            return w.exists<game::ob_bos_01_cena>();
        },
        2000);
    EXPECT_EQ(slowest, 20) << "the companion is thrown back in slow motion";
    EXPECT_FALSE(w.exists<game::ob_cena_riza_abreportal>());
    EXPECT_EQ(global.cena[1], 0) << "seen only once the fight starts";

    // Measured anew, so that the 20 of the first slow motion is not carried into this leg, whose
    // own lowest speed is 10.
    slowest = 60;
    const int frames = s.room.play_talk_until(
        [&] {
            slowest = std::min(slowest, w.game_speed());
            return w.exists<game::ob_bos_01>();
        },
        3000);
    // play_talk_until returns its limit when the condition has not held, so a result below 3000
    // means the boss exists. It has to be an ASSERT, as the boss's pointer is read further down.
    ASSERT_LT(frames, 3000);
    EXPECT_EQ(slowest, 10) << "the headbutt comes in slow motion";
    EXPECT_EQ(global.t_cont, 17) << "the talk rests at the defeat's first line";
    EXPECT_EQ(global.cena[1], 1);
    EXPECT_EQ(global.cutscene, 0);
    EXPECT_FALSE(w.exists<game::ob_bos_01_cena>());
    const game::ob_bos_01* boss = w.first<game::ob_bos_01>();
    EXPECT_GT(boss->x, P::captain_x - 200) << "the boss stands by the captain it knocked out";
    EXPECT_LT(boss->x, P::boss_fall_x);
    // The fight begins while the slow motion may still be running, so the normal speed is looked
    // for a little later.
    s.room.frames(20);
    EXPECT_EQ(w.game_speed(), global.frame_rate);
}

// Stops the story between the boss's leap and the fight, the stretch in which cena[1] is still 0,
// then restarts the room.
TEST(BossIntro, AFirstVisitLeftBeforeTheFightPlaysTheStoryAgain) {
    IntroStart s(false);
    s.room.play_talk_until([&] { return s.room.world().exists<game::ob_bos_01_cena>(); }, 4000);
    // Without this the check for 1 at the end would prove nothing, since the talk also begins at
    // 1. BossRoom sets that 1 in its constructor, which a restart does not run again, so the later
    // 1 comes from the game's own code.
    ASSERT_GT(global.t_cont, 1);
    s.room.world().restart_room();
    s.room.frame();
    EXPECT_EQ(global.cena[1], 0);
    EXPECT_EQ(global.t_cont, 1) << "leaving the room starts the talk over";
}

// The defeat of a boss standing at (x, 820) beside the intro's director, the floor whole or broken.
struct Defeat {
    BossRoom room;
    game::ob_hero& hero;
    explicit Defeat(bool floor_broken) : room(Visit{7, false, true}), hero(room.spawn_hero(1200)) {
        global.bos_s1_1_complete = 1;
        // The room was built with the intro seen, so this director brings the boss without the
        // story. The two frames below give him time to arrive before his HP is set.
        room.world().create_depth<ob_cena_bos_intro>(0, 0, 0);
        // This mask stands for the whole floor: with it the defeat leaves map_event[7] at 0,
        // without it the defeat writes 1.
        if (!floor_broken) room.world().create<game::ob_mask_chao_quebra>(1650, floor_y, "Instances");
        room.frames(2);
        // Cleared once the boss is there, so that the 1 the victory test expects can come from the
        // defeat alone. The values below are chosen likewise: each differs from what the defeat
        // should leave, such as 10 XP to which the reward is added.
        global.bos_s1_1_complete = 0;
        global.gate_batle = 1;
        global.hero_xp = 10;
        global.map_event[7] = 0;
        // The boss at 0 HP goes down on its next idle frame and starts its defeat.
        if (game::ob_bos_01* boss = room.world().first<game::ob_bos_01>()) boss->hp = 0;
        // Ends with the frame in which the defeat's scene appears, and that frame is the zero from
        // which the flash test counts. The limit of 300 lets the tests fail on their own checks if
        // the scene does not come.
        for (int f = 0; f < 300 && !room.world().exists<game::ob_cena_bos_final>(); ++f) room.frame();
    }
};

TEST(BossDefeat, RecordsTheVictoryAtOnceAndTheFloorOnlyWhenItBroke) {
    for (bool broken : {false, true}) {
        SCOPED_TRACE(broken ? "floor broken" : "floor whole");
        Defeat d(broken);
        platform::World& w = d.room.world();
        EXPECT_EQ(global.bos_s1_1_complete, 1);
        EXPECT_EQ(global.hero_xp, 10 + game::boss_01_victory_xp);
        EXPECT_EQ(global.map_event[7], broken ? 1 : 0);
        EXPECT_EQ(global.gate_batle, 0);
        EXPECT_EQ(global.t_cont, 17);
        EXPECT_EQ(global.cutscene, 1);
        EXPECT_TRUE(w.achievements().is_set(game::boss_01_achievement));
        EXPECT_FALSE(w.exists<game::ob_bos_01>()) << "the actor takes the boss's place";
        EXPECT_TRUE(w.exists<game::ob_bos_01_cena>());
        EXPECT_EQ(w.count(platform::kind<game::ob_cena_bos_final>()), 1);
    }
}

TEST(BossDefeat, FlashesEveryEightFramesUntilFrameSixty) {
    Defeat d(false);
    platform::World& w = d.room.world();
    std::vector<int> flashes;
    for (int f = 1; f <= 80; ++f) {
        // A flash may outlast one frame, so its mere presence says little. A rise in the count
        // across a single frame marks a new one.
        const int before = w.count(platform::kind<game::ob_effect_hit_tela_branca>());
        d.room.frame();
        if (w.count(platform::kind<game::ob_effect_hit_tela_branca>()) > before) flashes.push_back(f);
    }
    // The first comes at 4 and the rest 8 apart, up to 4 + 6 x 8 = 52. The next would fall on 60,
    // where they have ended; the loop runs on to 80 so that a late one would show.
    EXPECT_EQ(flashes, (std::vector<int>{4, 12, 20, 28, 36, 44, 52}));
}

TEST(BossDefeat, TheTalksAndThePortalsClosingLeadToTheCampWithTheCaptainsNextTalk) {
    Defeat d(false);
    platform::World& w = d.room.world();
    // Any value other than 7 would do: it makes the 7 below a change made by the defeat.
    global.npc_03_cena = 2;
    // The run stops as soon as a next room has been asked for, so the arrival values and the hero
    // can still be checked.
    const int frames = d.room.play_talk_until([&] { return !global.prox_room.empty(); }, 4000);
    ASSERT_LT(frames, 4000);
    // The talk entered at 17, so nine steps have passed, moved on either by the helper after a
    // shown line or by the director itself.
    EXPECT_EQ(global.t_cont, 26);
    EXPECT_FALSE(w.exists<game::ob_bos_01_cena>()) << "the boss leapt away";
    EXPECT_EQ(global.npc_03_cena, 7);
    EXPECT_EQ(global.prox_room, "ro_load_stage_1_lobby");
    EXPECT_EQ(global.prox_load_room, "ro_load_stage_1_lobby");
    EXPECT_EQ(global.load_room_end, "ro_stage_1_lobby");
    EXPECT_EQ(global.hero_pos_x, 382);
    EXPECT_EQ(global.hero_pos_y, 832);
    EXPECT_LT(d.hero.x, 1200) << "the hero walked off to the left";
    EXPECT_EQ(global.cutscene, 1) << "the camp's arrival ends the scene and saves";
}

}  // namespace
