// The second boss's ground hazards: floor spikes and their alerts, the spinning-spike chain and the poison
// plants, each by its timing and by what it does to the hero.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include "bosses/boss_02_hazards.hpp"
#include "core/globals.hpp"
#include "core/rounding.hpp"
#include "hero/hit_boxes.hpp"
#include "hero/special_effects.hpp"
#include "tests/bosses/boss_02_room.hpp"
#include "world/platforms_hazards.hpp"

namespace {

using boss_02_test::Arena;
using game::HeroState;

// The alert runs its five pictures at 0.25 (20 frames); its spike then hurts for 20 frames and fades.
TEST(Boss02FloorSpike, AlertThenTwentyHarmfulFramesThenFade) {
    // The second argument puts the hero on the ledge at y 400, far above the hazards near y 2933,
    // so the timing runs without his being hit.
    Arena a(560, true);
    a.boss();
    a.world().create_depth<game::ob_bos_02_alerta_espinho_chao>(600, 2933, 0);
    // frames_until counts the frame it has just run as 1 and gives -1 at its limit, so a spike
    // that never comes fails the range check on the next line.
    const int spike_at = a.frames_until([&] { return a.count<game::ob_bos_02_espinho_chao>() == 1; }, 60);
    EXPECT_NEAR(spike_at, 20, 1);
    EXPECT_EQ(a.count<game::ob_bos_02_alerta_espinho_chao>(), 0);
    auto* spike = a.world().first<game::ob_bos_02_espinho_chao>();
    EXPECT_EQ(spike->dano, game::ob_bos_02::start_atk);
    // Counted from the frame on which the spike was first seen, not from the alert's creation;
    // volta turning 1 marks the start of the fade.
    const int fading = a.frames_until([&] { return spike->volta == 1; }, 60);
    EXPECT_NEAR(fading, game::ob_bos_02_espinho_chao::harmful_frames, 1);
    const int gone = a.frames_until([&] { return a.count<game::ob_bos_02_espinho_chao>() == 0; }, 60);
    EXPECT_NEAR(gone + 1, 25, 1) << "the fade starts on the frame the timer ends";
}

// Its hit: the boss's attack over the hero's defence, never halved, through a dash too; a block only pushes.
TEST(Boss02FloorSpike, HitByHeroState) {
    struct Case {
        const char* what;
        std::function<void(Arena&)> setup;
        bool hurt;
        HeroState state;
    };
    const Case cases[] = {
        {"open", [](Arena&) {}, true, HeroState::levando_dano},
        {"dashing", [](Arena& a) { a.hero().state = HeroState::dash; }, true, HeroState::levando_dano},
        {"sure of a halving roll", [](Arena&) { game::global.equ_red = 100; }, true, HeroState::levando_dano},
        {"blocking",
         [](Arena& a) { a.world().create<game::ob_hit_mask_hero_defese>(a.hero().x, a.hero().y, "Instances"); },
         false, HeroState::defesa_hit},
    };
    for (const Case& c : cases) {
        Arena a;
        a.boss();
        // The hero gets two frames in the room first; healing after them makes full HP the
        // baseline that hp_lost measures from.
        a.frames(2);
        a.heal();
        // No frame runs between placing the spike and the direct on_end_step call below, so the
        // state or block box that setup gives is still as set when the hit is judged, and the hit
        // is judged once.
        auto* spike = a.world().create_depth<game::ob_bos_02_espinho_chao>(a.hero().x, a.hero().y, 0);
        c.setup(a);
        spike->on_end_step();
        // With a defence of 10 this is 72 / (1 + 1) = 36. A defence of 7190 gives 0.1, which
        // rounds to 0, and the floor of 1 below then applies.
        const double expected = game::round_nearest(72 / (1 + game::global.hero_def / 10));
        EXPECT_EQ(a.hp_lost(), c.hurt ? std::max(1.0, expected) : 0) << c.what;
        EXPECT_EQ(a.hero().state, c.state) << c.what;
        EXPECT_TRUE(spike->alive()) << c.what;
        // equ_red is global and outlives this arena, so the halving case's 100 must not leak into
        // what runs next.
        game::global.equ_red = 0;
    }
}

// The same spike position and direct call as the open case above, with volta as the difference
// that has to stop the damage.
TEST(Boss02FloorSpike, FadingSpikeNoLongerHurts) {
    Arena a;
    a.frames(2);
    a.heal();
    auto* spike = a.world().create_depth<game::ob_bos_02_espinho_chao>(a.hero().x, a.hero().y, 0);
    spike->volta = 1;
    // Still almost opaque, so the missing damage has to come from the fade having begun and not
    // from the spike being invisible.
    spike->image_alpha = 0.9;
    spike->on_end_step();
    EXPECT_EQ(a.hp_lost(), 0);
}

// Alert, a light of six frames, then the spike that hurts for 800 frames and fades for 100.
TEST(Boss02SpinningSpike, ChainTimingAndVeil) {
    Arena a(560, true);
    a.world().create_depth<game::ob_bos_02_alerta_espinho_giro>(700, 2933, 0);
    const int light = a.frames_until([&] { return a.count<game::ob_bos_02_luz_espinho>() == 1; }, 60);
    EXPECT_GT(light, 0);
    const int spike = a.frames_until([&] { return a.count<game::ob_bos_02_espinho_giratorio>() == 1; }, 20);
    EXPECT_NEAR(spike, game::ob_bos_02_luz_espinho::flare_frames, 1);
    // The alert's removal is checked one frame after the spike is first seen; this frame also
    // counts toward the 31 added below.
    a.frame();
    EXPECT_EQ(a.count<game::ob_bos_02_alerta_espinho_giro>(), 0) << "the spike removes its alert";
    auto* s = a.world().first<game::ob_bos_02_espinho_giratorio>();
    // The alert was placed at 700, so the spike stands 10 px to its left.
    EXPECT_NEAR(s->x, 690, 0.01);
    a.frames(30);
    EXPECT_NEAR(s->tela_branca, 0.4, 1e-9);
    const int fading = a.frames_until([&] { return s->volta == 1; }, 900);
    // The 31 are the single frame and the thirty already run since the spike appeared: a wait of
    // 769 more makes 800.
    EXPECT_NEAR(fading + 31, 800, 2);
    const int gone = a.frames_until([&] { return a.count<game::ob_bos_02_espinho_giratorio>() == 0; }, 200);
    EXPECT_NEAR(gone, 100, 2);
    EXPECT_EQ(a.count<game::ob_bos_02_luz_espinho>(), 0);
}

// It pulls him up to 4 px a frame within 400 px, never during his special; farther off it leaves him be.
TEST(Boss02SpinningSpike, PullsTheHeroWithinRange) {
    struct Case {
        double hero_x;
        bool special;
        bool pulled;
    };
    // The spike stands at 1000, so 650 is 350 px away and inside the range, while 100 is 900 px
    // away and outside it. The middle case differs from the first by the special alone.
    for (const Case c : {Case{650, false, true}, Case{650, true, false}, Case{100, false, false}}) {
        Arena a(c.hero_x);
        a.frames(3);
        a.hero().state = HeroState::cutscene;
        a.world().create_depth<game::ob_bos_02_espinho_giratorio>(1000, boss_02_test::floor_y, 0);
        game::global.hero_especial = c.special ? 1 : 0;
        const double before = a.hero().x;
        a.frames(10);
        if (c.pulled) {
            // Ten frames at 4 px make 40. The difference is signed, so a push away from the spike
            // would fail as well.
            EXPECT_NEAR(a.hero().x - before, 40, 1) << c.hero_x;
        } else {
            EXPECT_NEAR(a.hero().x, before, 0.5) << c.hero_x << (c.special ? " special" : "");
        }
        game::global.hero_especial = 0;
    }
}

TEST(Boss02SpinningSpike, HurtsOnTouchAndStopsTheSpecialWave) {
    Arena a(700);
    a.frames(3);
    a.heal();
    auto* s = a.world().create_depth<game::ob_bos_02_espinho_giratorio>(700, boss_02_test::floor_y, 0);
    a.frames(2);
    EXPECT_GT(a.hp_lost(), 0);
    // The wave is laid on the spike with a speed of its own; one frame of contact must bring that
    // to 0.
    auto* wave = a.world().create_depth<game::ob_hero_especial_corte>(s->x, s->y - 50, 0);
    wave->xvel = 5;
    a.frame();
    EXPECT_EQ(wave->xvel, 0);
}

// A plant grows in 45 frames; told to release mist it plays its attack and puts the mist 144 px along its angle,
// unless it is retreating.
TEST(Boss02Plants, GrowAttackAndMistDirection) {
    struct Case {
        double angle, dx, dy;
        bool retreating;
    };
    // Angles turn counter-clockwise from straight up, and y grows downward: 0 puts the mist above
    // the plant, 90 to its left, 180 below and 270 to its right. The last case has no offsets to
    // check, since no mist may appear.
    for (const Case c : {Case{0, 0, -144, false}, Case{90, -144, 0, false}, Case{180, 0, 144, false},
                         Case{270, 144, 0, false}, Case{0, 0, 0, true}}) {
        Arena a(560, true);
        auto* plant = a.world().create_depth<game::ob_bos_02_planta_veneno>(600, 2948, 0, [&](platform::Instance& i) {
            static_cast<game::ob_bos_02_planta_veneno&>(i).angle = c.angle;
        });
        const int grown = a.frames_until([&] { return plant->image_xscale >= 1; }, 100);
        EXPECT_NEAR(grown, 45, 1);
        plant->soltar_nevoa = 1;
        if (c.retreating) plant->voltar = 1;
        // The wait ends when the plant clears its order or is gone, which covers the retreating
        // plant too. A timeout gives -1 and stops the test at the next line.
        const int told = a.frames_until([&] { return plant->soltar_nevoa == 0 || !plant->alive(); }, 100);
        ASSERT_GT(told, 0);
        game::ob_planta_chao_nevoa* mist = a.world().first<game::ob_planta_chao_nevoa>();
        if (c.retreating) {
            EXPECT_EQ(mist, nullptr);
            continue;
        }
        ASSERT_NE(mist, nullptr) << c.angle;
        EXPECT_NEAR(mist->x - 600, c.dx, 0.01) << c.angle;
        EXPECT_NEAR(mist->y - 2948, c.dy, 0.01) << c.angle;
    }
}

// Over the whole attack only plants 1 to 10 are ever told; at 330 they all retreat and she waits again.
TEST(Boss02Plants, AttackOrdersOnlyTheFirstTenAndEndsAt330) {
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        Arena a(560, true);
        // Seeded before the boss is made, so each of the three runs repeats the same random
        // choices every time.
        a.world().random().seed(seed);
        auto& boss = a.boss();
        a.frame();
        Arena::force(boss, game::EnemyState::planta_venenosa);
        a.frame();
        ASSERT_EQ(a.count<game::ob_bos_02_planta_veneno>(), 15);
        std::set<int> told;
        int ended = -1;
        // Starts at 2 because the frame that brought out the plants was the attack's first. If she
        // never goes back to waiting, ended stays -1 and fails the check against 330.
        for (int f = 2; f <= 340 && ended < 0; ++f) {
            // The plants are read before each step, so an order given in one frame is seen before
            // the next can clear it; the set keeps a plant ordered over several frames once.
            a.world().for_each<game::ob_bos_02_planta_veneno>([&](game::ob_bos_02_planta_veneno& p) {
                if (p.soltar_nevoa == 1) told.insert(static_cast<int>(p.planta_id));
            });
            a.frame();
            if (boss.state == game::EnemyState::espera) ended = f;
        }
        EXPECT_NEAR(ended, 330, 1);
        // Without this, a run in which no plant was told would pass the id check below with
        // nothing to compare.
        EXPECT_FALSE(told.empty());
        for (int id : told) EXPECT_LE(id, 10) << seed;
        // Read on the frame she returned to waiting, before another step, so the retreat must
        // already have been ordered by then.
        a.world().for_each<game::ob_bos_02_planta_veneno>(
            [](game::ob_bos_02_planta_veneno& p) { EXPECT_EQ(p.voltar, 1); });
    }
}

}  // namespace
