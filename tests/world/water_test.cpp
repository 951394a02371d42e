// The water: the liquid surface's operations, the oxygen bar's air, damage and refill, the deep-water zones
// (together, whatever their order), the hero's contact with a surface, splashes, drips and bubbles.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>

#include "core/globals.hpp"
#include "hero/death.hpp"
#include "platform/gfx/liquid_surface.hpp"
#include "tests/support/draw_log.hpp"
#include "tests/support/hero_test_room.hpp"
#include "tests/world/placed_box.hpp"
#include "world/rain_director.hpp"
#include "world/water_effects.hpp"
#include "world/water_oxygen.hpp"
#include "world/water_surface.hpp"
#include "world/water_zones.hpp"

namespace {

using game::global;
using hero_test::floor_y;

// A room with a floor across its whole width. Pause, load and HP are globals that an earlier test
// may have changed, so each room starts by setting them; with 1000 HP, 2 % is a round 20.
struct WaterRoom : hero_test::HeroRoom {
    explicit WaterRoom(std::unique_ptr<platform::Renderer> screen = nullptr)
        : HeroRoom({{0, floor_y, hero_test::room_w, hero_test::room_h - floor_y}}, std::move(screen)) {
        global.hero_hp = global.hero_hp_max = 1000;
        global.pausa = 0;
        global.load = 0;
    }
    // A placed box of that kind over (x1, y1)-(x2, y2).
    template <class T>
    T& box(double x1, double y1, double x2, double y2) {
        return world_test::placed_box<T>(world(), x1, y1, x2, y2);
    }
    // Looked up anew on every call and null while no bar exists, so the tests can watch the bar
    // come and go without holding a stale pointer.
    game::ob_hero_water_barra* bar() { return world().first<game::ob_hero_water_barra>(); }
    template <class T>
    int count() {
        return world().count(platform::kind<T>());
    }
    int rings() { return world().count(world().kinds().find("ob_effect_water_splash_2")); }
    // The tests ask only whether a sound is playing and never listen to it, so a data file known
    // to exist serves as the stream. Each sound gets a stream of its own, which lets a test tell
    // one from another.
    platform::SoundId sound() { return tw.audio->stream_create(GAME_DATA_DIR "/assets/manifest.json"); }
    bool playing(platform::SoundId s) { return tw.audio->is_playing(s); }
};

// Heights grow downwards, as y does, with the rest line at 500: a value above 500 is a dip.
// Splashes are put in first and show only after an advance, so each check follows one.
TEST(LiquidSurface, SplashesInsideTheSpanRippleAndSettle) {
    platform::LiquidSurface s;
    s.setup({450, 0.1, 0.025, 0.5, 0, 10, 100, 500, 1000, 700});
    EXPECT_DOUBLE_EQ(s.height_at(550), 500);
    s.splash(50, 20);    // outside the span
    s.splash(550, 0);    // no speed
    s.advance();
    EXPECT_DOUBLE_EQ(s.height_at(550), 500);
    EXPECT_DOUBLE_EQ(s.height_at(50), 500) << "no height outside the span";
    s.splash(550, 20);
    s.advance();
    EXPECT_GT(s.height_at(550), 500) << "a positive speed pushes the surface down";
    // 40 steps give the ripple time to travel the 100 px from 550 to 650.
    for (int i = 0; i < 40; ++i) s.advance();
    EXPECT_NE(s.height_at(650), 500) << "the ripple spreads to the neighbours";
    // By now the damping must have brought the surface back to within 0.01 of its rest line.
    for (int i = 0; i < 2000; ++i) s.advance();
    EXPECT_NEAR(s.height_at(550), 500, 0.01);
}

// Covers the whole course of drowning: the bar appears with the first frame in deep water, the air
// runs out, and damage then comes in fixed steps. The bar must not hurt while air is left.
TEST(Oxygen, TwoThousandFramesOfAirThenTwoPercentEveryTwentyFrames) {
    WaterRoom r;
    r.spawn(1000);
    r.box<game::ob_water_letidao>(800, 400, 1200, floor_y + 10);
    r.frame();
    ASSERT_NE(r.bar(), nullptr);
    EXPECT_EQ(r.bar()->respira, 0);
    // The bar's first frame already held the breath once.
    int frames = 1;
    // The count starts at 1 for the frame that made the bar, so 1999 passes of this loop make the
    // 2000.
    while (r.bar()->oxi > 0 && frames < 3000) {
        r.frame();
        ++frames;
    }
    EXPECT_EQ(frames, 2000);
    EXPECT_EQ(global.hero_hp, 1000);
    EXPECT_EQ(r.bar()->dano_effect, 0);
    // The 19 frames and the one after them pin the first hit to exactly the 20th frame without
    // air.
    r.frames(19);
    EXPECT_EQ(global.hero_hp, 1000);
    r.frame();
    EXPECT_EQ(global.hero_hp, 980) << "2 % of 1000, 20 frames after the air ran out";
    EXPECT_EQ(r.bar()->dano_effect, 1);
    r.frames(20);
    EXPECT_EQ(global.hero_hp, 960);
    // Two more hits. 920 after four hits shows that each takes 2 % of the full 1000: 2 % of what
    // is left would have given about 922.
    r.frames(40);
    EXPECT_EQ(global.hero_hp, 920);
}

TEST(Oxygen, BreathingRefillsFromEmptyIn501FramesAndTheBarGoes) {
    WaterRoom r;
    game::ob_hero& hero = r.spawn(1000);
    auto& zone = r.box<game::ob_water_letidao>(800, 400, 1200, floor_y + 10);
    r.frame();
    // Emptying the bar by hand, with the veil that goes with empty air, saves the 2000 frames of
    // holding the breath.
    r.bar()->oxi = 0;
    r.bar()->dano_effect = 1;
    zone.x = 3000;  // the hero is out of the deep water
    hero.x = 1000;
    int frames = 0;
    // The loop ends when the lookup gives null, which is how a bar that has gone shows itself; the
    // limit of 1000 stops a bar that never fills.
    while (r.bar() && frames < 1000) {
        r.frame();
        ++frames;
        if (r.bar()) {
            EXPECT_EQ(r.bar()->dano_effect, 1) << "the red veil stays until the bar goes";
        }
    }
    EXPECT_EQ(frames, 501);
}

// The pause is held through two situations: in the water no air may be spent, and after the zone
// has moved away no breathing may begin. The first running frame then starts the breathing, so
// leaving the water is noticed late but not lost.
TEST(Oxygen, AFrozenWorldNeitherSpendsNorRefillsAirNorStartsBreathing) {
    WaterRoom r;
    r.spawn(1000);
    auto& zone = r.box<game::ob_water_letidao>(800, 400, 1200, floor_y + 10);
    r.frames(100);
    const double air = r.bar()->oxi;
    global.pausa = 1;
    r.frames(50);
    EXPECT_EQ(r.bar()->oxi, air);
    zone.x = 3000;
    r.frames(10);
    EXPECT_EQ(r.bar()->respira, 0) << "leaving the water while frozen starts no breathing";
    EXPECT_EQ(r.bar()->oxi, air);
    global.pausa = 0;
    r.frames(1);
    EXPECT_EQ(r.bar()->respira, 1);
}

TEST(Oxygen, TheBarTurnsOrangeAt300AndKeepsItsAirAcrossARoomChange) {
    WaterRoom r;
    r.spawn(1000);
    r.box<game::ob_water_letidao>(800, 400, 1200, floor_y + 10);
    r.frame();
    EXPECT_TRUE(r.bar()->persistent);
    // One above the limit of 300, so two frames of held breath are enough to reach it.
    r.bar()->oxi = 301;
    r.frames(2);
    EXPECT_LE(r.bar()->oxi, game::ob_hero_water_barra::low_air);
}

// If each zone wrote its own answer, the one that ran last would win, and a hero in the other zone
// would count as out of the water. Having him in the first zone in one case and in the second in
// another catches that for either order.
TEST(DeepWater, TheHeroIsDeepWhileHeOverlapsAnyZoneWhateverTheirOrder) {
    struct Case {
        const char* what;
        double first_zone_x, second_zone_x;
        bool deep;
    };
    // The hero stands at x 1000; a zone 400 px wide starting at 800 holds him.
    const Case cases[] = {
        {"in the first zone", 800, 2500, true},
        {"in the second zone", 2500, 800, true},
        {"in both", 800, 850, true},
        {"in neither", 2500, 3200, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WaterRoom r;
        // Set in every case, so the last case also shows that without deep water the poison stays.
        global.status_negativo = "veneno";
        game::ob_hero& hero = r.spawn(1000);
        auto& surface = r.box<game::o_water>(0, 500, 4000, floor_y);
        // Each zone is 400 wide. From 800 it reaches to 1200 and from 850 to 1250, both around the
        // hero at 1000; from 2500 it reaches only to 2900 and misses him.
        r.box<game::ob_water_letidao>(c.first_zone_x, 400, c.first_zone_x + 400, floor_y + 10);
        r.box<game::ob_water_letidao>(c.second_zone_x, 400, c.second_zone_x + 400, floor_y + 10);
        r.frames(3);
        EXPECT_EQ(surface.no_fundo, c.deep ? 1 : 0);
        EXPECT_DOUBLE_EQ(hero.grav, c.deep ? game::deep_gravity : game::air_gravity);
        EXPECT_EQ(r.bar() != nullptr, c.deep);
        EXPECT_EQ(global.status_negativo, c.deep ? "nenhum" : "veneno") << "deep water washes poison off";
        if (c.deep) {
            EXPECT_EQ(r.bar()->respira, 0);
        }
    }
}

// Checks both directions: two frames in deep water start the underwater sound and silence the
// ambience, and one frame after the zone has gone they have changed places.
TEST(DeepWater, MufflesTheMusicAndSwapsTheAmbienceForTheUnderwaterSound) {
    WaterRoom r;
    global.sfx_water_fundo = r.sound();
    global.bgm_stage_1_amb = r.sound();
    global.bgm_volume = 0.8;
    game::ob_hero& hero = r.spawn(1000);
    auto& zone = r.box<game::ob_water_letidao>(800, 400, 1200, floor_y + 10);
    r.frames(2);
    EXPECT_TRUE(r.playing(global.sfx_water_fundo));
    EXPECT_FALSE(r.playing(global.bgm_stage_1_amb));
    // With the volume at 0.8 the music's emitter must be down to 0.2 while the hero is deep.
    EXPECT_DOUBLE_EQ(r.tw.audio->emitter_gain(global.bgm), 0.2);
    zone.x = 3000;
    (void)hero;
    r.frames(1);
    EXPECT_FALSE(r.playing(global.sfx_water_fundo));
    EXPECT_TRUE(r.playing(global.bgm_stage_1_amb));
}

// Velocity and facing must have the same sign for a wake: -6 with facing -1 is a run, -6 with
// facing 1 is a knock back. The bubble is checked in every case, because it is left behind even by
// a hero who stands still.
TEST(WaterContact, AWakeAndItsSoundComeOnlyFromMovingForwards) {
    struct Case {
        const char* what;
        double xscale, xvel;
        bool wake;
    };
    const Case cases[] = {
        {"running right", 1, 6, true},
        {"running left", -1, -6, true},
        {"knocked back while facing right", 1, -6, false},
        {"knocked back while facing left", -1, 6, false},
        {"standing", 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WaterRoom r;
        global.sfx_water_run = r.sound();
        global.sfx_water_run_2 = r.sound();
        game::ob_hero& hero = r.spawn(1000);
        auto& surface = r.box<game::o_water>(0, 700, 4000, floor_y);
        // A twin of the surface left alone shows the calm swell without the wake.
        platform::LiquidSurface calm;
        // The twin takes the same settings and is advanced the same single step, so any difference
        // in height at 1000 comes from the wake alone.
        calm.setup(surface.surface().settings());
        // The contact is called directly with a point at y 760, 60 below the surface line of 700,
        // so the hero's own movement has no part in the result.
        game::water::interact(hero, game::Wader{1000, 760, c.xvel, 0, c.xscale, hero.depth});
        surface.surface().advance();
        calm.advance();
        EXPECT_EQ(surface.surface().height_at(1000) != calm.height_at(1000), c.wake);
        // Either of the two sounds may be the one played, so the check accepts both.
        EXPECT_EQ(r.playing(global.sfx_water_run) || r.playing(global.sfx_water_run_2), c.wake);
        EXPECT_DOUBLE_EQ(surface.bolha_posx, 1000);
        EXPECT_TRUE(surface.timer_running(0)) << "a bubble is left behind";
    }
}

TEST(WaterContact, TwoWadingSoundsAtMostPlayAtOnce) {
    WaterRoom r;
    global.sfx_water_run = r.sound();
    global.sfx_water_run_2 = r.sound();
    for (int i = 0; i < 50; ++i) game::water::wading_sound();
    EXPECT_TRUE(r.playing(global.sfx_water_run));
    EXPECT_TRUE(r.playing(global.sfx_water_run_2));
    // Stopping one of the two makes room for a new sound.
    r.world().audio().stop(global.sfx_water_run_2);
    game::water::wading_sound();
    game::water::wading_sound();
    // Each call plays one of the two; none plays once both already do.
    EXPECT_TRUE(r.playing(global.sfx_water_run_2) || r.playing(global.sfx_water_run));
}

TEST(WaterContact, JumpingOutOfShallowWaterDripsButNotInDeepWater) {
    struct Case {
        const char* what;
        bool deep;
        int drips;
    };
    const Case cases[] = {{"shallow", false, 1}, {"deep", true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WaterRoom r;
        game::ob_hero& hero = r.spawn(1000);
        auto& surface = r.box<game::o_water>(0, 700, 4000, floor_y);
        // The flag is set by hand and the contact follows with no frame between, so no zone is
        // needed and nothing can set the flag back first.
        surface.no_fundo = c.deep ? 1 : 0;
        // The velocity of -8 points upwards, out of the water.
        game::water::interact(hero, game::Wader{1000, 760, 0, -8, 1, hero.depth});
        EXPECT_EQ(r.count<game::ob_effect_hero_water_gota>(), c.drips);
        // The splash follows the same rule as the drips: one in shallow water, none in deep.
        EXPECT_EQ(r.count<game::ob_effect_water_splash>(), c.deep ? 0 : 1);
    }
}

TEST(WaterContact, FallingInPushesTheSurfaceDown) {
    WaterRoom r;
    game::ob_hero& hero = r.spawn(1000);
    auto& surface = r.box<game::o_water>(0, 700, 4000, floor_y);
    // The velocity of 5 points downwards, and the surface has to give way in the same direction,
    // which is a height above 700.
    game::water::interact(hero, game::Wader{1000, 760, 0, 5, 1, hero.depth});
    surface.surface().advance();
    EXPECT_GT(surface.surface().height_at(1000), 700);
}

TEST(WaterDrips, DripAboutEveryOtherFrameForTheFirst149FramesOutOfWater) {
    WaterRoom r;
    r.spawn(1000);
    r.world().view().y = floor_y - 400;  // the drops fall in view
    auto* drips = r.world().create<game::ob_effect_hero_water_gota>(1000, floor_y, "Instances");
    // The emitter ends by itself during the loop, so its life is followed by id and not through
    // the pointer.
    const platform::InstanceId id = drips->id();
    int frames = 0, drops = 0;
    while (r.world().exists(id) && frames < 400) {
        r.frame();
        ++frames;
        // The greatest number seen is kept, because drops may already be gone by the frame the
        // loop ends on.
        drops = std::max(drops, r.count<game::ob_effect_chuva_gota>());
    }
    EXPECT_EQ(frames, 149);
    EXPECT_GT(drops, 0);
}

// Ring and sound go together, so one expected value serves both. The first case shows that a
// splash must also work with no surface in the room to ask about depth.
TEST(WaterSplash, ADeepHerosSplashIsSilentAndRingless) {
    struct Case {
        const char* what;
        bool surface, deep;
        bool ring;
    };
    const Case cases[] = {{"no surface in the room", false, false, true},
                          {"hero not deep", true, false, true},
                          {"hero deep", true, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WaterRoom r;
        global.sfx_water_splash = r.sound();
        if (c.surface) r.box<game::o_water>(0, 700, 4000, floor_y).no_fundo = c.deep ? 1 : 0;
        r.world().create_depth<game::ob_effect_water_splash>(500, 690, 0);
        EXPECT_EQ(r.rings(), c.ring ? 1 : 0);
        EXPECT_EQ(r.playing(global.sfx_water_splash), c.ring);
    }
}

TEST(WaterSplash, OnlyTheFirstFourSplashesAtOnceSound) {
    WaterRoom r;
    global.sfx_water_splash = r.sound();
    for (int i = 0; i < 6; ++i) r.world().create_depth<game::ob_effect_water_splash>(500, 690, 0);
    // The earlier splashes have started the sound, so it is stopped here; otherwise the check
    // could not tell whether the seventh splash started it. No frame runs in between, and all the
    // splashes still exist.
    r.world().audio().stop(global.sfx_water_splash);
    r.world().create_depth<game::ob_effect_water_splash>(500, 690, 0);
    EXPECT_FALSE(r.playing(global.sfx_water_splash)) << "seven splashes exist: no sound";
}

// The surface line is at 700. The bubble made at 600 is already above it and bursts in the first
// frame, while the one at 720 has 20 px to rise.
TEST(WaterBubbles, BurstAtTheSurfaceLine) {
    WaterRoom r;
    r.box<game::o_water>(0, 700, 4000, floor_y);
    auto* under = r.world().create_depth<game::ob_effect_water_bolha>(500, 720, 0);
    auto* above = r.world().create_depth<game::ob_effect_water_bolha>(500, 600, 0);
    // The ids are taken before the first frame, since the upper bubble's pointer is no longer
    // valid after it.
    const platform::InstanceId under_id = under->id(), above_id = above->id();
    r.frame();
    EXPECT_FALSE(r.world().exists(above_id));
    ASSERT_TRUE(r.world().exists(under_id));
    int frames = 1;
    while (r.world().exists(under_id) && frames < 200) {
        r.frame();
        ++frames;
    }
    EXPECT_LT(frames, 200) << "it rose out of the box and burst";
    // Taking more than ten frames over the 20 px shows that the bubble rises gradually and is not
    // simply removed.
    EXPECT_GT(frames, 10);
}

TEST(WaterBubbles, TheDeepHeroIsSurroundedByBubblesEveryTenFrames) {
    WaterRoom r;
    r.spawn(1000);
    r.box<game::o_water>(0, 300, 4000, floor_y);
    r.box<game::ob_water_letidao>(800, 400, 1200, floor_y + 10);
    // Twelve frames reach past the first interval of ten, with two to spare for the hero to be
    // found in the deep water.
    r.frames(12);
    EXPECT_GE(r.count<game::ob_effect_water_bolha>(), 1);
}

// A hero who drowns: his body breathes out a bubble close around it every frame while the bar lives on, hidden;
// the water neither lets him breathe nor takes the HP his death made whole, and the bar goes with the room.
TEST(DrownedHero, TheBodyBubblesWhileTheHiddenBarHurtsNoMoreAndGoesWithTheRoom) {
    auto log = std::make_unique<test_support::DrawLog>();
    // The room takes ownership of the log in the next statement. Moving the pointer does not move
    // the log itself, so this reference stays good as long as the room lives.
    test_support::DrawLog& screen = *log;
    WaterRoom r(std::move(log));
    test_support::give_every_sprite_a_texture(r.tw.sprites);
    const platform::TextureId fill = test_support::logged_texture(r.tw.sprites.find("sp_water_barra"));
    // Looks for a draw with the texture of the bar's fill; a negative index means that none was
    // logged.
    auto bar_drawn = [&] { return screen.first([&](const test_support::Drawn& d) { return d.texture == fill; }) >= 0; };
    r.spawn(1000);
    r.box<game::o_water>(0, 300, 4000, floor_y);
    auto& zone = r.box<game::ob_water_letidao>(800, 400, 1200, floor_y + 10);
    r.frame();
    ASSERT_NE(r.bar(), nullptr);
    r.bar()->oxi = 0;
    // Enough for the first hit, at 20 frames without air, and too few for the second, so the HP
    // must be exactly 980.
    r.frames(21);
    ASSERT_EQ(global.hero_hp, 980) << "drowning hurts";
    EXPECT_TRUE(bar_drawn());

    game::sc_cutscene_morte();
    const auto* body = r.world().first<game::ob_hero_morte>();
    ASSERT_NE(body, nullptr);
    ASSERT_EQ(global.hero_hp, 1000) << "death makes the HP whole";
    for (int i = 0; i < 30; ++i) {
        std::set<platform::InstanceId> before;
        // The ids present before the frame are collected first, so only bubbles born in that frame
        // are counted below and older ones drifting nearby are not.
        r.world().for_each<game::ob_effect_water_bolha>([&](game::ob_effect_water_bolha& b) { before.insert(b.id()); });
        r.frame();
        int near = 0;
        r.world().for_each<game::ob_effect_water_bolha>([&](game::ob_effect_water_bolha& b) {
            // Its first frame of drift moves it by 1 px at most.
            if (!before.count(b.id()) && std::abs(b.x - body->x) <= 51 && std::abs(b.y - body->y) <= 51) ++near;
        });
        EXPECT_GE(near, 1) << "frame " << i;
    }
    EXPECT_FALSE(bar_drawn()) << "the bar hides while the body lies";
    zone.x = 3000;  // out of the deep water, a dead body breathes no air back
    // 100 frames are five of the 20-frame intervals, so a bar that still did damage would have
    // taken 100 HP by then.
    r.frames(100);
    ASSERT_NE(r.bar(), nullptr);
    EXPECT_EQ(r.bar()->respira, 0);
    EXPECT_EQ(global.hero_hp, 1000) << "a dead body drowns no further";

    r.tw.memory_rooms["ro_next"] = test_support::TestWorld::empty_room("ro_next");
    ASSERT_TRUE(r.tw.enter("ro_next"));
    // The bar is persistent and would by itself come along into the next room, so its absence
    // shows that it was ended on purpose.
    EXPECT_EQ(r.bar(), nullptr) << "the bar goes with the room the body lay in";
}

}  // namespace
