// The crystal break and the aura: the break's hand-over (save, reward, companion, camera), the aura's drift, its
// timeline by frame and its three endings: a collect crystal, a wave battle and the prologue.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/camera.hpp"
#include "core/globals.hpp"
#include "core/kind_lookup.hpp"
#include "enemies/collect_gate.hpp"
#include "enemies/crystal_aura.hpp"
#include "enemies/crystal_break.hpp"
#include "people/captain.hpp"
#include "save/save_overlay.hpp"
#include "tests/enemies/gate_room.hpp"
#include "tests/support/test_world.hpp"

namespace {

using game::global;
using game::RizaState;
using gate_test::floor_y;
using gate_test::GateRoom;
using gate_test::hand_over_log;

constexpr double crystal_x = 1500, crystal_y = floor_y;

// A crystal to break: any instance with the gate crystal's picture will do.
platform::Instance& crystal(GateRoom& r) {
    platform::Instance* c = r.world().create(platform::kind<game::ob_cristal_base_colect>(), crystal_x, crystal_y,
                                             "Instances");
    c->sprite_index = r.world().sprites().get("sp_gate_cristal_parado");
    return *c;
}

game::ob_effect_cristal_aura* aura_in(GateRoom& r) { return r.world().first<game::ob_effect_cristal_aura>(); }

TEST(CrystalBreak, TheBreakHandsTheCrystalOverToTheAura) {
    struct Case {
        const char* what;
        bool prologue_done;
        bool saves;
    };
    const Case cases[] = {{"after the prologue", true, true}, {"in the prologue", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test_support::ScopedWorkingDirectory dir("crystal_break_test");
        GateRoom r({}, c.prologue_done);
        r.spawn_hero(crystal_x - 300);
        game::ob_riza& riza = r.spawn_companion(crystal_x + 400, floor_y - 90);
        platform::Instance& cr = crystal(r);
        const platform::InstanceId id = cr.id();
        const game::CrystalSquare sq = game::crystal_square(cr);
        game::sc_cutscene_cristal_colect_quebra(cr);
        r.frame();
        EXPECT_FALSE(r.world().exists(id));
        game::ob_effect_cristal_aura* aura = aura_in(r);
        ASSERT_NE(aura, nullptr);
        EXPECT_NEAR(aura->y, sq.centre_y() - 2, 0.1);  // one frame risen at 2 px
        EXPECT_EQ(global.cutscene, 1);
        EXPECT_EQ(riza.state, RizaState::absorvendo);
        EXPECT_LT(riza.image_xscale, 0);  // the aura is left of it
        EXPECT_EQ(game::camera_target(), aura);
        EXPECT_EQ(r.world().exists<game::ob_save>(), c.saves);
        EXPECT_EQ(hand_over_log.rewards_armed, 1);
        EXPECT_EQ(hand_over_log.reward_frames, game::crystal_reward_delay);
    }
}

// The hero left of the crystal sends the aura right at 1 px a frame; right of it or at the same x, left at 2.
TEST(CrystalBreak, TheAuraDriftsAwayFromTheHerosSide) {
    struct Case {
        double hero_dx;
        double xvel;
    };
    const Case cases[] = {{-300, 1}, {300, -2}, {0, -2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hero_dx);
        GateRoom r;
        r.spawn_companion(crystal_x, floor_y - 300);
        platform::Instance& cr = crystal(r);
        r.spawn_hero(game::crystal_square(cr).centre_x() + c.hero_dx);
        test_support::ScopedWorkingDirectory dir("crystal_drift_test");
        game::sc_cutscene_cristal_colect_quebra(cr);
        game::ob_effect_cristal_aura* aura = aura_in(r);
        ASSERT_NE(aura, nullptr);
        EXPECT_EQ(aura->xvel, c.xvel);
        EXPECT_EQ(aura->yvel, -2);
    }
}

TEST(CrystalBreak, TheAurasTimelineByFrame) {
    test_support::ScopedWorkingDirectory dir("crystal_timeline_test");
    GateRoom r;
    r.spawn_hero(crystal_x - 300);
    game::ob_riza& riza = r.spawn_companion(crystal_x - 300, floor_y - 90);
    game::sc_cutscene_cristal_colect_quebra(crystal(r));
    game::ob_effect_cristal_aura* aura = aura_in(r);
    ASSERT_NE(aura, nullptr);
    const auto pieces = [&] { return r.world().count(platform::kind<game::ob_effect_cristal_aura_ped>()); };

    r.frames(169);
    EXPECT_EQ(aura->parar, 0);
    EXPECT_EQ(pieces(), 0);
    EXPECT_TRUE(r.world().exists<game::ob_effect_cristal_aura_rastro>());
    r.frame();  // 170: it stops and splits
    EXPECT_EQ(aura->parar, 1);
    EXPECT_EQ(pieces(), game::ob_effect_cristal_aura::pieces);
    const double stopped_x = aura->x;
    r.frames(99);
    EXPECT_EQ(aura->x, stopped_x);
    EXPECT_EQ(aura->seguir, 0);
    r.frame();  // 270: it flies to the companion, who glows
    EXPECT_EQ(aura->seguir, 1);
    EXPECT_EQ(riza.pisca, 1);
    EXPECT_EQ(game::camera_target(), &riza);
    const auto flung = [&] {
        int n = 0;
        r.world().for_each<game::ob_effect_cristal_aura_ped>([&](game::ob_effect_cristal_aura_ped& p) { n += p.rastro; });
        return n;
    };
    r.frames(79);
    EXPECT_EQ(flung(), 0);
    r.frame();  // 350: the pieces are flung
    EXPECT_EQ(flung(), game::ob_effect_cristal_aura::pieces);
    r.frames(179);
    EXPECT_EQ(riza.state, RizaState::absorvendo);
    r.frame();  // 530: the companion cheers
    EXPECT_EQ(riza.state, RizaState::vitoria);
    r.frames(99);
    EXPECT_NE(aura_in(r), nullptr);
    EXPECT_EQ(global.cutscene, 1);
    r.frame();  // 630: the end
    EXPECT_EQ(aura_in(r), nullptr);
    EXPECT_EQ(riza.state, RizaState::seguir_hero);
    // Every piece has homed or gone by now.
    EXPECT_EQ(pieces(), 0);
}

// Frame 630: a collect crystal ends the scene itself; during a wave battle the battle's end takes over at the
// aura's place and the scene goes on; in the prologue the captain is the next to speak.
TEST(CrystalBreak, TheAurasThreeEndings) {
    struct Case {
        const char* what;
        bool prologue_done;
        bool battle;
        int battle_ends;
        double cutscene_after;
        double captain_falar;
    };
    const Case cases[] = {
        {"a collect crystal", true, false, 0, 0, 0},
        {"a wave battle", true, true, 1, 1, 0},
        {"the prologue's crystal", false, false, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test_support::ScopedWorkingDirectory dir("crystal_endings_test");
        GateRoom r({}, c.prologue_done);
        r.spawn_hero(crystal_x - 300);
        r.spawn_companion(crystal_x - 300, floor_y - 90);
        // Mute, as the prologue places him.
        auto* captain = r.world().create<game::ob_npc_03>(400, floor_y, "Instances",
                                                          [](platform::Instance& npc) { npc.set_field("falar", 0.0); });
        ASSERT_NE(captain, nullptr);
        global.gate_batle = c.battle ? 1 : 0;
        global.npc_select = "";
        global.t_cont = 5;
        game::sc_cutscene_cristal_colect_quebra(crystal(r));
        game::ob_effect_cristal_aura* aura = aura_in(r);
        ASSERT_NE(aura, nullptr);
        r.frames(629);
        const double last_x = aura->x, last_y = aura->y;
        r.frame();
        EXPECT_EQ(aura_in(r), nullptr);
        EXPECT_EQ(hand_over_log.battle_ends, c.battle_ends);
        if (c.battle_ends) {
            EXPECT_NEAR(hand_over_log.end_x, last_x, 8.01);
            EXPECT_NEAR(hand_over_log.end_y, last_y, 8.01);
        }
        EXPECT_EQ(global.cutscene, c.cutscene_after);
        if (!c.battle) {
            EXPECT_EQ(global.camera_alvo.instance, platform::noone);
            EXPECT_EQ(global.camera_alvo.kind, global.hero);
        }
        EXPECT_EQ(captain->falar, c.captain_falar);
        EXPECT_EQ(global.npc_select, c.captain_falar == 1 ? "ob_npc_03" : "");
        EXPECT_EQ(global.t_cont, c.captain_falar == 1 ? 1 : 5);
    }
}

TEST(CrystalBreak, WithNothingLentTheBattleEndingOnlyRemovesTheAura) {
    test_support::ScopedWorkingDirectory dir("crystal_unlent_test");
    GateRoom r;
    game::set_wave_gate_hand_over({});
    r.spawn_hero(crystal_x - 300);
    r.spawn_companion(crystal_x - 300, floor_y - 90);
    global.gate_batle = 1;
    game::sc_cutscene_cristal_colect_quebra(crystal(r));
    r.frames(630);
    EXPECT_EQ(aura_in(r), nullptr);
    EXPECT_EQ(hand_over_log.rewards_armed, 0);
}

TEST(CrystalBreak, AbsorptionLightsFlyIntoTheCompanionAndFade) {
    GateRoom r;
    game::ob_riza& riza = r.spawn_companion(1000, 400);
    riza.image_xscale = 1;
    riza.state = RizaState::cutscene;
    auto* light = r.world().create<game::ob_effect_riza_luzes_absorcao>(1600, 400, "Instances");
    ASSERT_NE(light, nullptr);
    const platform::InstanceId id = light->id();
    double last_gap = 1e9;
    int frames = 0;
    for (; frames < 200 && r.world().exists(id); ++frames) {
        double tx = 0, ty = 0;
        ASSERT_TRUE(game::companion_mouth(tx, ty));
        EXPECT_DOUBLE_EQ(tx, riza.x + 40);
        EXPECT_DOUBLE_EQ(ty, riza.y - 40);
        const double gap = std::hypot(light->x - tx, light->y - ty);
        EXPECT_LE(gap, last_gap);
        last_gap = gap;
        r.frame();
    }
    // From 1, 0.01 or 0.02 a frame: gone between frame 50 and 101.
    EXPECT_GE(frames, 50);
    EXPECT_LE(frames, 101);
}

}  // namespace
