// The captain: his picture and portrait before and after the first boss, the strike cycle beside an enemy, the
// cutscene's hold on a new countdown, the special's held blade, the slash wave, and where his talks lead.
#include <gtest/gtest.h>

#include <vector>

#include "core/globals.hpp"
#include "people/captain.hpp"
#include "platform/runtime/world.hpp"
#include "story/cutscene_kit.hpp"
#include "story/dialogue_balloon.hpp"
#include "tests/enemies/enemy_room.hpp"

namespace {

using enemy_test::floor_y;
using game::CaptainState;
using game::global;
using game::ob_npc_03;

constexpr double captain_x = 1000;

struct Captain : ::testing::Test {
    enemy_test::EnemyRoom r;
    platform::World& w = r.world();

    ob_npc_03& captain() { return *w.create<ob_npc_03>(captain_x, floor_y, "Instances"); }
    platform::SpriteId picture(const char* name) { return w.sprites().find(name); }
    // The frames, counted from 1, in which he starts a strike.
    std::vector<int> strike_starts(ob_npc_03& c, int frames, const std::function<void(int)>& each = {}) {
        std::vector<int> out;
        CaptainState before = c.state;
        for (int f = 1; f <= frames; ++f) {
            if (each) each(f);
            r.frame();
            if (c.state == CaptainState::ataque && before != CaptainState::ataque) out.push_back(f);
            before = c.state;
        }
        return out;
    }
};

TEST_F(Captain, HisPicturesFollowTheFirstBoss) {
    struct Case {
        double boss_beaten;
        const char* standing;
        const char* portrait;
    };
    for (const Case& c : {Case{0, "sp_npc_03_parado", "sp_npc_03_foto"},
                          Case{1, "sp_npc_03_parado_sem_cap", "sp_npc_03_foto_2"}}) {
        SCOPED_TRACE(c.standing);
        global.bos_s1_1_complete = c.boss_beaten;
        ob_npc_03& cap = captain();
        EXPECT_EQ(cap.sprite_index, picture(c.standing));
        EXPECT_EQ(cap.foto, picture(c.portrait));
        EXPECT_EQ(cap.state, CaptainState::parado);
        w.destroy(cap);
    }
}

// With an enemy staying in reach he strikes 45 frames after it came, and again 45 frames after each strike's
// 36 frames; the enemy is hurt again each time its re-hit guard clears, and he keeps his stance when it is gone.
TEST_F(Captain, StrikesInACycleOf45And36Frames) {
    global.cutscene = 0;
    ob_npc_03& cap = captain();
    enemy_test::Probe& enemy = r.probe(captain_x + 20);
    const double hp_before = enemy.hp;
    int hurt_in_first_strike = 0;
    double last_hp = enemy.hp;
    const std::vector<int> starts = strike_starts(cap, 250, [&](int f) {
        enemy.x = captain_x + 20;  // it stays inside his box
        enemy.y = floor_y;
        if (f > 46 && f <= 46 + 36 && enemy.hp < last_hp) ++hurt_in_first_strike;
        last_hp = enemy.hp;
    });
    ASSERT_GE(starts.size(), 3u);
    EXPECT_EQ(starts[0], 46) << "the first frame counts the enemy in reach";
    EXPECT_EQ(starts[1] - starts[0], 45 + 36);
    EXPECT_EQ(starts[2] - starts[1], 45 + 36);
    EXPECT_LT(enemy.hp, hp_before);
    EXPECT_GE(hurt_in_first_strike, 2) << "one strike hurts again once the guard clears";
    EXPECT_EQ(cap.image_xscale, 1) << "he faces the enemy";

    w.destroy(enemy);
    r.frames(45 + 36 + 1);  // a countdown still running ends in one more strike
    EXPECT_EQ(cap.state, CaptainState::parado);
    EXPECT_EQ(cap.sprite_index, picture("sp_npc_03_parado_ataque"));
}

TEST_F(Captain, ACutsceneStopsANewCountdownButNotOneRunning) {
    struct Case {
        const char* what;
        int cutscene_from;  // the frame from which the scene runs
        size_t strikes;
    };
    const Case cases[] = {
        {"a scene from the start", 1, 0},
        {"a scene once the countdown runs", 10, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        global.cutscene = 0;
        ob_npc_03& cap = captain();
        enemy_test::Probe& enemy = r.probe(captain_x + 20);
        const auto starts = strike_starts(cap, 200, [&](int f) {
            if (f == c.cutscene_from) global.cutscene = 1;
            enemy.x = captain_x + 20;
        });
        EXPECT_EQ(starts.size(), c.strikes);
        w.destroy(cap);
        w.destroy(enemy);
        global.cutscene = 0;
    }
}

TEST_F(Captain, TheSpecialHoldsHisBladeAtItsSeventhFrame) {
    ob_npc_03& cap = captain();
    cap.begin_special();
    r.frames(120);
    EXPECT_EQ(cap.state, CaptainState::especial);
    EXPECT_EQ(cap.sprite_index, picture("sp_npc_03_ataque"));
    EXPECT_EQ(cap.image_index, ob_npc_03::special_hold_frame);
    EXPECT_EQ(cap.image_speed, 0);
}

// The wave runs right for 152 frames (about 760 px), its blow kills what it meets and it carries the enemy
// nearest to it along.
TEST_F(Captain, TheSlashWaveLivesRunsAndStrikes) {
    ob_npc_03& cap = captain();
    platform::Instance* wave = cap.unleash_slash();
    ASSERT_NE(wave, nullptr);
    const platform::InstanceId id = wave->id();
    const double start_x = wave->x;
    EXPECT_EQ(wave->x, captain_x + 50);
    EXPECT_EQ(wave->y, floor_y + 50);
    const platform::InstanceId enemy = r.probe(captain_x + 300).id();
    double last_x = start_x;
    int frames = 0;
    while (w.exists(id) && frames < 400) {
        last_x = w.find(id)->x;
        r.frame();
        ++frames;
    }
    EXPECT_EQ(frames, 151) << "152 with the frame it was made in";
    EXPECT_NEAR(last_x - start_x, 760, 10);
    auto* e = static_cast<enemy_test::Probe*>(w.find(enemy));
    ASSERT_NE(e, nullptr);
    EXPECT_LE(e->hp, 0) << "999 is more than it has";
    EXPECT_GT(e->x, captain_x + 600) << "carried along";
}

TEST_F(Captain, TheCampTalkHandsOverToTheMissionBoard) {
    ob_npc_03& cap = captain();
    global.npc_03_cena = game::captain_at_camp;
    global.t_cont = 2;
    cap.on_alarm(game::timer_dialogue_step);
    EXPECT_EQ(cap.alarm[game::ob_npc_parent::timer_mission_board], 1);
}

// Where a talk state ends in a scene, the scene is made on the HUD at the view's corner (the briefing's
// teleport with its 60-frame timer); a counter past any talk starts nothing.
TEST_F(Captain, HisStoryTalksEndInTheirScenes) {
    struct Case {
        double cena, end_step;
        platform::KindId game::CaptainFollowUps::*scene;
        int timer;
    };
    const Case cases[] = {
        {game::captain_after_crystal, 4, &game::CaptainFollowUps::prologue_end, -1},
        {game::captain_briefing, 12, &game::CaptainFollowUps::teleport_to_region_2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cena);
        // Until the scenes' own kinds register, a plain scene object stands at the end of the talk.
        platform::KindId& slot = game::captain_follow_ups().*c.scene;
        const platform::KindId registered = slot;
        if (slot == platform::no_kind) slot = platform::kind<game::ob_cenas_parent>();
        const platform::KindId scene = slot;
        ob_npc_03& cap = captain();
        global.npc_03_cena = c.cena;
        global.t_cont = c.end_step + 1;
        cap.set_timer(game::timer_dialogue_step, 1);
        r.frame();
        EXPECT_FALSE(w.exists(scene)) << "past the end";
        global.t_cont = c.end_step;
        cap.set_timer(game::timer_dialogue_step, 1);
        r.frame();
        platform::Instance* s = w.first(scene);
        ASSERT_NE(s, nullptr);
        if (c.timer >= 0) {
            EXPECT_EQ(s->alarm[size_t(c.timer)], 60);
        }
        w.destroy_all(scene);
        w.destroy(cap);
        slot = registered;
    }
}

}  // namespace
