// The weather: the rain director's ramps and thresholds, its drop batches and thunder, the drops' splash, the
// puddles, the pollen that rain clears, the storm of the rain particle object and the windmill.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "bosses/boss_01.hpp"
#include "core/base_kinds.hpp"
#include "core/globals.hpp"
#include "core/ground.hpp"
#include "platform/runtime/world.hpp"
#include "play/game_control.hpp"
#include "tests/support/play_test_kinds.hpp"
#include "tests/support/test_world.hpp"
#include "world/rain_director.hpp"
#include "world/rain_pollen.hpp"
#include "world/rain_wind.hpp"

namespace {

using game::global;

// An empty room of 4096 by 1024 in which each test places what it needs. The globals are set to
// the PC build and to no loading room, because the Android build makes fewer drops and a loading
// room makes none.
struct RainRoom {
    test_support::TestWorld tw;
    explicit RainRoom(const std::string& name = "ro_rain_test", bool ground = false) {
        platform::RoomData room = test_support::TestWorld::empty_room(name, 4096, 1024);
        // The ground's top is at 800 and it reaches the room's bottom, 800 + 224 = 1024.
        if (ground) room.layers[0].instances.push_back(platform::PlacedInstance{"ob_chao", 0, 800, 4096, 224, {}, {}});
        tw.memory_rooms[name] = room;
        w().start(name);
        global.game_versao = "PC";
        global.load = 0;
    }
    platform::World& w() { return *tw.world; }
    void frames(int n) { tw.frames(n); }
    template <class T>
    int count() {
        return w().count(platform::kind<T>());
    }
    template <class T>
    T* make(double x = 0, double y = 0) {
        return w().create<T>(x, y, "Instances");
    }
    // A sound global that the null audio can play.
    platform::SoundId sound() { return tw.audio->stream_create(GAME_DATA_DIR "/assets/manifest.json"); }
};

TEST(RainDirector, RampsBuildSlowlyAndDieAwayFasterWithinTheirBounds) {
    struct Case {
        const char* what;
        double chuva, force, interval, darkening;
        bool boss;
        int frames;
        double want_force, want_interval, want_darkening;
    };
    // The expected values give the rates. Over 1000 frames of rain the force gains 0.001 a frame,
    // the interval loses 0.01 and the darkening gains 0.00005. When it stops, the force loses 0.02
    // a frame (15 to 13 in 100) and the darkening 0.0005, so both die away at least ten times
    // faster than they build.
    const Case cases[] = {
        {"a rain setting in", 1, 0, 50, 0, false, 1000, 1.0, 40, 0.05},
        {"a long rain holds at its bounds", 1, 15, 1, 0.5, false, 200, 15, 1, 0.5},
        {"a rain stopping", 0, 15, 1, 0.5, false, 100, 13, 50, 0.45},
        {"dry weather rests at its bounds", 0, 0, 50, 0, false, 100, 0, 50, 0},
        {"the first boss forces it on", 0, 0, 50, 0, true, 1000, 9.0, 1, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RainRoom r;
        if (c.boss) r.make<game::ob_bos_01>();
        global.chuva = c.chuva;
        global.chuva_forca = c.force;
        global.gota_time = c.interval;
        global.chuva_escuridao_fundo = c.darkening;
        r.make<game::ob_effect_chuva_control>(0, 0);
        r.frames(c.frames);
        // The ramps test their bound before each step, so they may pass it by less than one step.
        EXPECT_NEAR(global.chuva_forca, c.want_force, 0.021);
        EXPECT_NEAR(global.chuva_escuridao_fundo, c.want_darkening, 0.0006);
        EXPECT_NEAR(global.gota_time, c.want_interval, c.boss ? 0.041 : 0.5);
        if (c.boss) {
            // The row started with `chuva` at 0, so the boss being there must also have switched
            // the rain on, not only raised its force.
            EXPECT_EQ(global.chuva, 1);
        }
    }
}

TEST(RainDirector, TheRainLoopHoldsItsLastStateBetweenTheThresholds) {
    RainRoom r;
    global.sfx_chuva = r.sound();
    auto playing = [&] { return r.tw.audio->is_playing(global.sfx_chuva); };
    r.make<game::ob_effect_polem_control>();
    r.make<game::ob_effect_chuva_control>();
    global.chuva = 1;
    // At 0.001 a frame, 5 frames bring the force to 3.995, still short of 4; the 10 frames after
    // that carry it to about 4.005, just past the threshold.
    global.chuva_forca = 3.99;
    r.frames(5);
    EXPECT_FALSE(playing()) << "not yet above 4";
    EXPECT_EQ(r.count<game::ob_effect_polem_control>(), 1);
    r.frames(10);
    EXPECT_TRUE(playing());
    EXPECT_EQ(r.count<game::ob_effect_polem_control>(), 0) << "the rain loop sends the pollen away";
    global.chuva = 0;
    // Dry, the force falls by 0.02 a frame: 10 frames leave 5.3 and the loop plays on, 20 more
    // leave 4.9 and it stops.
    global.chuva_forca = 5.5;
    r.frames(10);  // dry, but still at 5 or more
    EXPECT_TRUE(playing());
    r.frames(20);
    EXPECT_LT(global.chuva_forca, 5);
    EXPECT_FALSE(playing());
    global.chuva = 1;
    global.chuva_forca = 4.5;  // raining again, between the thresholds: the silence holds until above 4
    r.frames(1);
    EXPECT_TRUE(playing());
}

TEST(RainDirector, DropBatchesFollowTheForceAndTheBuild) {
    struct Case {
        const char* build;
        double force;
        int drops;
    };
    // On PC a batch holds as many drops as the force has whole units, 6 for 6.4. On Android it is
    // a third of that, 15 / 3 = 5, and 4 / 3 = 1.33 gives 1.
    const Case cases[] = {{"PC", 0, 0}, {"PC", 6.4, 6}, {"PC", 15, 15}, {"Android", 15, 5}, {"Android", 4, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.build) + " at force " + std::to_string(c.force));
        RainRoom r;
        global.game_versao = c.build;
        // The rain is off, yet batches are still made: the force alone sets their size, so drops
        // thin out as a stopped rain dies away.
        global.chuva = 0;
        global.chuva_forca = c.force;
        global.gota_time = 50;
        auto* director = r.make<game::ob_effect_chuva_control>(500, 300);
        // The batch as it is made, before a frame moves the drops and takes those past the view's edge.
        director->on_alarm(0);
        EXPECT_EQ(r.count<game::ob_effect_chuva_gota>(), c.drops);
        r.w().for_each<game::ob_effect_chuva_gota>([&](game::ob_effect_chuva_gota& d) {
            // Drops start spread over a little more than the view's width, and at heights 10 to
            // 200 px above the 300 where the director was made.
            EXPECT_GE(d.x, -80);
            EXPECT_LT(d.x, 980);
            EXPECT_LE(d.y, 300 - 10);
            EXPECT_GT(d.y, 300 - 200);
        });
        r.frames(1);
        // This includes the row with no drops. A director that armed its timer only after making
        // some would never start again once the force had reached 0.
        EXPECT_TRUE(director->timer_running(0)) << "the timer is armed again whatever the batch made";
    }
}

TEST(RainDirector, LoadingRoomsGetNoDropsAndNoDarkening) {
    RainRoom r;
    global.load = 1;
    global.chuva_forca = 10;
    // Brings the batch alarm into the very next frame, so a count of 0 means the loading room
    // suppressed the drops and not that the interval was still running.
    r.make<game::ob_effect_chuva_control>()->set_timer(0, 1);
    r.frames(1);
    EXPECT_EQ(r.count<game::ob_effect_chuva_gota>(), 0);
}

TEST(RainDirector, ThunderComesAboveForceFiveExceptInTheOneRoomWithout) {
    struct Case {
        const char* room;
        double force;
        bool thunder;
    };
    // Force 5 itself is not enough, it has to be exceeded. The last row has the strongest rain and
    // still no thunder, so there the room's name decides.
    const Case cases[] = {{"ro_rain_test", 6, true}, {"ro_rain_test", 5, false}, {"ro_stage_1_3", 15, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.room) + " at force " + std::to_string(c.force));
        RainRoom r(c.room);
        global.chuva = 1;
        global.chuva_forca = c.force - 0.2;  // the director adds 0.001 a frame over the 200 frames
        auto* director = r.make<game::ob_effect_chuva_control>();
        r.frames(199);
        // The thunder timer runs for 200 frames: nothing on frame 199, the flash on the next.
        EXPECT_EQ(r.count<game::ob_stage_1_chuva_raio>(), 0);
        r.frames(1);
        EXPECT_EQ(r.count<game::ob_stage_1_chuva_raio>(), c.thunder ? 1 : 0);
        // The timer is armed again in the rows without thunder too, so a rain that grows stronger
        // later can still bring it.
        EXPECT_TRUE(director->timer_running(1));
        if (!c.thunder) continue;
        r.frames(2);  // the flash shows 2 frames, then the bolt 4
        // The two objects follow one another: the flash goes after 2 frames and leaves the bolt in
        // its place, which goes after 4 more.
        EXPECT_EQ(r.count<game::ob_stage_1_chuva_raio>(), 0);
        EXPECT_EQ(r.count<game::ob_effect_chuva_raio>(), 1);
        r.frames(4);
        EXPECT_EQ(r.count<game::ob_effect_chuva_raio>(), 0);
    }
}

TEST(WeatherDirectors, StayAliveThroughTheViewCullingFromTheTopOfATallRoom) {
    RainRoom r;
    global.chuva = 1;
    global.chuva_forca = 15;
    global.gota_time = 1;
    platform::World& w = r.w();
    const platform::Instance* rain = r.make<game::ob_effect_chuva_control>(500, 64);
    const platform::Instance* pollen = r.make<game::ob_effect_polem_control>(128, 64);
    w.view().y = 600;  // the hero's view, far below both
    const platform::View& v = w.view();
    // The game's culling: everything out of the view sleeps, then the always-live family wakes.
    w.suspend_region(platform::Rect{v.x - 2, v.y - 2, v.x - 2 + v.w, v.y - 2 + v.h}, true, nullptr);
    // Must come after the suspension, which puts both directors to sleep at y 64 with the view
    // starting at 600. They wake only because they belong to the `ob_render` family; a director
    // outside it would stay asleep and its weather would stop.
    w.wake_family(platform::kind<game::ob_render>());
    EXPECT_TRUE(rain->active());
    EXPECT_TRUE(pollen->active());
    r.frames(60);
    EXPECT_GT(r.count<game::ob_effect_chuva_gota>(), 0) << "the rain still falls into the view";
}

// Drops start above the view, where the culling would put them to sleep for good: over a long rain none may
// be left asleep, or they pile up for as long as it rains.
TEST(RainDrops, NoneIsLeftAsleepAboveTheViewByTheCulling) {
    RainRoom r("ro_rain_test", true);
    global.chuva = 1;
    global.chuva_forca = 15;
    global.gota_time = 1;
    platform::World& w = r.w();
    w.view().y = 300;  // the ground at 800 is in view
    r.make<game::ob_effect_chuva_control>(500, 64);
    // Taken before the first drop exists, so it counts just the director and the ground, and
    // whatever is added later has to be drops.
    const size_t director_and_ground = w.instance_count_all();
    int most = 0;
    // 40 cullings, 30 frames apart, cover 1200 frames of the heaviest rain.
    for (int cull = 0; cull < 40; ++cull) {
        r.frames(30);
        game::sc_render();
        most = std::max(most, r.count<game::ob_effect_chuva_gota>());
        // The total on the left includes sleeping instances and the drop count does not, so a
        // single drop left asleep makes the two sides differ.
        ASSERT_EQ(w.instance_count_all(), director_and_ground + r.count<game::ob_effect_chuva_gota>())
            << "after culling " << cull;
    }
    EXPECT_GT(most, 0);
    // With 15 drops a batch and the interval at its lowest, many thousands are made during the
    // run, so a leak would go far past this limit.
    EXPECT_LT(most, 1000) << "each drop splashes or leaves the view within a few frames";
}

TEST(RainDrops, SplashOnTheGroundAndLeaveTheViewToTheRightOrBelow) {
    RainRoom r("ro_rain_test", true);
    r.w().view().y = 300;  // the ground at 800 is in view
    auto* falling = r.make<game::ob_effect_chuva_gota>(300, 600);
    auto* gone = r.make<game::ob_effect_chuva_gota>(960, 100);
    // Both ids are taken while the drops live, since either pointer may dangle after the next
    // frames.
    const platform::InstanceId falling_id = falling->id(), gone_id = gone->id();
    r.frames(3);
    EXPECT_FALSE(r.w().exists(gone_id)) << "past view left + 965";
    int frames = 0;
    // Existence is tested before `falling` is read, because a removed drop must not be touched.
    // The limit of 100 frames ends the loop if it never lands.
    while (r.w().exists(falling_id) && !falling->splashed() && frames < 100) {
        r.frames(1);
        ++frames;
    }
    ASSERT_TRUE(r.w().exists(falling_id));
    EXPECT_TRUE(falling->splashed());
    const double x = falling->x, y = falling->y;
    r.frames(5);
    EXPECT_EQ(falling->x, x) << "a splash stands still";
    EXPECT_EQ(falling->y, y);
    // More than the splash needs to play out, after which the drop removes itself.
    r.frames(60);
    EXPECT_FALSE(r.w().exists(falling_id)) << "removed at the end of its splash";
}

TEST(RainPuddles, GrowOnlyWhereDropsLand) {
    RainRoom r;
    auto* wet = r.make<game::ob_effect_chuva_poca>(500, 500);
    auto* dry = r.make<game::ob_effect_chuva_poca>(1500, 500);
    // Both puddles get the same mask, so they have boxes to be hit and differ only in where they
    // stand.
    for (auto* puddle : {wet, dry}) puddle->mask_index = r.w().sprites().get("sp_mask_chao");
    r.frames(1);
    ASSERT_DOUBLE_EQ(wet->image_xscale, 0.1);
    // Drops whose boxes cover the wet puddle's.
    for (int i = 0; i < 3; ++i) {
        auto* d = r.make<game::ob_effect_chuva_gota>(500, 500);
        d->mask_index = r.w().sprites().get("sp_mask_chao");
        d->image_angle = 0;
        d->image_xscale = d->image_yscale = 1;
    }
    r.frames(1);
    // Each of the three drops adds 0.0001, to the scale and to the alpha alike, and all count
    // within the same frame: the scale goes from 0.1 to 0.1003 and the alpha from 0 to 0.0003.
    EXPECT_NEAR(wet->scala, 0.1 + 3 * 0.0001, 1e-12);
    EXPECT_NEAR(wet->image_alpha, 3 * 0.0001, 1e-12);
    EXPECT_DOUBLE_EQ(dry->scala, 0.1);
    EXPECT_DOUBLE_EQ(dry->image_alpha, 0);
}

TEST(RainPollen, TheParticleSystemShowsNothingWhileItRainsAndFollowsTheView) {
    RainRoom r;
    global.chuva = 0;
    auto* pollen = r.make<game::ob_particle_stage_1>();
    r.frames(10);
    EXPECT_GT(pollen->particles().size(), 0u);
    EXPECT_TRUE(pollen->persistent);
    r.w().view().x = 300;
    global.chuva = 1;
    // With the force at 0 it must be the rain flag alone that clears the particles, and within one
    // frame instead of letting them live out.
    global.chuva_forca = 0;
    r.frames(1);
    EXPECT_EQ(pollen->particles().size(), 0u);
    // The system keeps 10 px right of the view's left edge: 300 + 10.
    EXPECT_DOUBLE_EQ(pollen->x, 310);
}

TEST(RainPollen, ItsRoomEnteredAgainLeavesOneSystem) {
    RainRoom r;
    r.tw.memory_rooms["ro_meadow"] = test_support::TestWorld::empty_room("ro_meadow");
    r.tw.memory_rooms["ro_meadow"].layers[0].instances.push_back(
        platform::PlacedInstance{"ob_particle_stage_1", 64, 32, 0, 0, {}, {}});
    // The system is persistent, so it outlives the meadow and is still there in the second room.
    // Going back places another one, and one of the two has to give way or each visit would add a
    // system.
    for (const char* room : {"ro_meadow", "ro_rain_test", "ro_meadow"}) {
        SCOPED_TRACE(room);
        ASSERT_TRUE(r.tw.enter(room));
        EXPECT_EQ(r.count<game::ob_particle_stage_1>(), 1);
    }
}

TEST(RainPollen, MotesRiseFadeAndGo) {
    RainRoom r;
    auto* director = r.make<game::ob_effect_polem_control>();
    r.frames(31);
    EXPECT_EQ(r.count<game::ob_effect_polem>(), 1);
    EXPECT_TRUE(director->timer_running(0));
    game::ob_effect_polem* mote = r.w().first<game::ob_effect_polem>();
    EXPECT_GE(mote->y, 240);
    EXPECT_LT(mote->vspeed, 0);
    // Puts the alpha at half of `life`, which brings the mote to its end on the next frame without
    // waiting through its slow fade.
    mote->image_alpha = mote->life / 2;
    const platform::InstanceId id = mote->id();
    r.frames(1);
    EXPECT_FALSE(r.w().exists(id));
}

TEST(RainStorm, APlacedStormStartsRainAndEndsItWithTheRoom) {
    RainRoom r;
    r.tw.memory_rooms["ro_other"] = test_support::TestWorld::empty_room("ro_other");
    global.chuva = 0;
    global.vento = 0.3;
    auto* storm = r.make<game::ob_particle_stage_1_chuva>();
    EXPECT_EQ(global.chuva, 1);
    // The storm sets the wind when it is created, before any frame has run, and discards the 0.3
    // that was there.
    EXPECT_DOUBLE_EQ(global.vento, 0.05);
    r.frames(100);
    EXPECT_NEAR(storm->chuva_forca, 2, 1e-9);
    // The wind gains 0.0005 a frame, so 100 frames take it from 0.05 to 0.1.
    EXPECT_NEAR(global.vento, 0.05 + 100 * 0.0005, 1e-9);
    // Nothing placed these two darkening layers; the storm makes one of each itself.
    EXPECT_EQ(r.count<game::ob_raio_fundo_escuro>(), 1);
    EXPECT_EQ(r.count<game::ob_raio_fundo_escuro_frente>(), 1);
    EXPECT_GT(storm->particles().size(), 0u);
    ASSERT_TRUE(r.tw.enter("ro_other"));
    EXPECT_EQ(r.count<game::ob_particle_stage_1_chuva>(), 0);
    EXPECT_EQ(global.chuva, 0);
    // Leaving the room sets a fixed calm wind. It is neither the 0.3 from before the storm nor the
    // 0.05 it began with.
    EXPECT_DOUBLE_EQ(global.vento, 0.15);
}

TEST(RainStorm, StrengthAndWindRiseToTheirCapsAndGustsComeOnlyAtFullWind) {
    RainRoom r;
    auto* storm = r.make<game::ob_particle_stage_1_chuva>();
    // One step short of the cap: 0.9993 + 0.0005 = 0.9998 starts no gusts. The next step would
    // give 1.0003, is held at 1, and only then does the gust timer 6 start.
    global.vento = 0.9993;
    r.frames(1);
    EXPECT_NEAR(global.vento, 0.9998, 1e-12);
    EXPECT_FALSE(storm->timer_running(6));
    r.frames(1);
    EXPECT_EQ(global.vento, 1) << "held at exactly 1";
    EXPECT_TRUE(storm->timer_running(6));
    storm->set_timer(6, 1);
    r.frames(1);
    const int leaves = r.count<game::ob_stage_1_folhas_ventania>();
    // A gust brings one of four fixed numbers of leaves, so the test accepts each of them and
    // nothing in between.
    EXPECT_TRUE(leaves == 2 || leaves == 5 || leaves == 8 || leaves == 12) << leaves;
    // Both values are set just below their caps, 30 and 2, so two frames would carry them past if
    // they were not held.
    storm->chuva_forca = 29.99;
    storm->chuva_vel = 1.9995;
    r.frames(2);
    EXPECT_DOUBLE_EQ(storm->chuva_forca, 30);
    EXPECT_DOUBLE_EQ(storm->chuva_vel, 2);
    // Dry: the wind falls to its floor, the strength to 0, and then the emitter goes for good.
    global.chuva = 0;
    global.vento = 0.2502;
    r.frames(1);
    EXPECT_DOUBLE_EQ(global.vento, 0.25);
    storm->chuva_forca = 0.01;
    r.frames(2);
    EXPECT_FALSE(storm->emitting());
    // Once the strength has run out the emitter is gone, and rain starting again does not bring it
    // back to this storm.
    global.chuva = 1;
    r.frames(5);
    EXPECT_FALSE(storm->emitting());
}

TEST(RainStorm, DarkeningLayersRiseToTheirOwnMaximumAndGoWithALoadingRoom) {
    RainRoom r;
    global.chuva = 1;
    auto* back = r.make<game::ob_raio_fundo_escuro>();
    auto* front = r.make<game::ob_raio_fundo_escuro_frente>();
    // Enough frames for both layers to reach their maximum and rest there, the back one at 0.5 and
    // the front one at 0.3.
    r.frames(2000);
    EXPECT_DOUBLE_EQ(back->image_alpha, 0.5);
    EXPECT_DOUBLE_EQ(front->image_alpha, 0.3);
    global.chuva = 0;
    r.frames(10);
    // In dry weather each layer fades at its own rate: 10 frames take the back from 0.5 to 0.497
    // and the front from 0.3 to 0.299.
    EXPECT_NEAR(back->image_alpha, 0.5 - 10 * 0.0003, 1e-9);
    EXPECT_NEAR(front->image_alpha, 0.3 - 10 * 0.0001, 1e-9);
    // A loading room removes both layers on the next frame, although they are still far from faded
    // out.
    global.load = 1;
    r.frames(1);
    EXPECT_EQ(r.count<game::ob_raio_fundo_escuro>() + r.count<game::ob_raio_fundo_escuro_frente>(), 0);
}

TEST(RainWindmill, FollowsItsNamedLayerAndTurnsWithTheWind) {
    struct Case {
        const char* parallax;
        double want_x;
    };
    // The wheel stands at its own x of 1000 plus the named layer's offset, 60 or 80. A name that
    // matches no layer leaves it at 1000.
    const Case cases[] = {{"sp_parallax_fundo", 1060}, {"sp_parallax_fundo_2", 1080}, {"0", 1000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parallax);
        RainRoom r;
        platform::RoomData room = test_support::TestWorld::empty_room("ro_mill");
        for (const char* name : {"sp_parallax_fundo", "sp_parallax_fundo_2"})
            room.layers.push_back(platform::LayerData{name, platform::LayerType::background, 100, true, 0, 0,
                                                      platform::c_black, "", {}});
        r.tw.memory_rooms["ro_mill"] = room;
        r.w().start("ro_mill");
        auto* wheel = r.make<game::ob_stage_1_moinho_roda>(1000, 200);
        // Set after the wheel is created, so the layer's name has to be looked up while it steps
        // and not once at creation.
        wheel->Parallax = c.parallax;
        r.w().layer("sp_parallax_fundo")->x = 60;
        r.w().layer("sp_parallax_fundo_2")->x = 80;
        global.vento = 0.3;
        r.frames(10);
        // After 10 frames the offset has still been added only once: the position is worked out
        // from the starting x each time, not accumulated.
        EXPECT_DOUBLE_EQ(wheel->x, c.want_x);
        // The angle does accumulate, by the wind's value each frame: 10 * 0.3 = 3 degrees.
        EXPECT_NEAR(wheel->image_angle, 3, 1e-9);
    }
}

}  // namespace
