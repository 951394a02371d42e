// The second region's story: where the teleport screen takes the party, the boss's appearance without its body,
// the briefing's and the trainer scene's flags and saves, and the barrier with five, six and more gates broken.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/globals.hpp"
#include "core/hero_body.hpp"
#include "core/kind_lookup.hpp"
#include "core/kinds_above.hpp"
#include "hero/companion.hpp"
#include "hero/hero.hpp"
#include "people/camp_people.hpp"
#include "people/captain.hpp"
#include "people/tutorials.hpp"
#include "platform/runtime/world.hpp"
#include "play/load_room.hpp"
#include "save/save_data.hpp"
#include "save/save_overlay.hpp"
#include "scenes/region_2_scenes.hpp"
#include "story/dialogue_balloon.hpp"
#include "tests/support/test_world.hpp"
#include "world/platforms_hazards.hpp"

namespace {

using game::global;
using platform::Instance;
using platform::PlacedInstance;

// The ground's top edge: it is laid from here 512 px down to 2560, the height of the room. Heroes,
// scenes and thorns are placed relative to it.
constexpr double floor_y = 2048;

// A flat room with the hero and the companion; `placed` stands in it from its start.
class SceneRoom {
public:
    static constexpr const char* name = "ro_region_2_test";
    // The order of the steps matters. The first scene's flag gets its default before
    // `before_start` runs, so a test can override it, and both come before the room starts,
    // because objects standing in the room read their story flags as it does. An empty
    // `before_start` is skipped.
    explicit SceneRoom(std::vector<PlacedInstance> placed = {}, const std::function<void()>& before_start = {})
        : workdir("region_2_scenes") {
        global.cena[0] = 1;
        if (before_start) before_start();
        platform::RoomData room = test_support::TestWorld::empty_room(name, 4096, 2560);
        room.layers[0].instances.push_back(PlacedInstance{"ob_chao", 0, floor_y, 4096, 512, {}, {}});
        for (auto& p : placed) room.layers[0].instances.push_back(std::move(p));
        // The room has to be registered under its name before start() asks for it by that name.
        tw.memory_rooms[name] = room;
        world().start(name);
        global.menu_tela = 1;
    }
    platform::World& world() { return *tw.world; }
    // The start position goes into the globals as well as to the new instance, so the two agree
    // from the first frame.
    game::ob_hero& hero(double x) {
        global.hero_pos_x = x;
        global.hero_pos_y = floor_y;
        return *world().create<game::ob_hero>(x, floor_y, "Instances");
    }
    game::ob_riza& companion(double x) { return *world().create<game::ob_riza>(x, floor_y - 90, "Instances"); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world().step_frame();
    }
    // Plays a talk as a player who reads every line: whenever the scene waits on nothing, the balloon's arrow
    // moves the counter on and fires its dialogue step, as the balloon does. Stops once `done` holds.
    bool talk_until(const Instance& scene, const std::function<bool()>& done, int limit = 6000) {
        // Each pass checks `done`, looks for a running timer, presses the arrow if there is none,
        // then runs one frame. A step that arms a timer therefore holds the counter until that
        // timer has run out, while a step that arms none is followed by the next press one frame
        // later.
        for (int f = 0; f < limit; ++f) {
            if (done()) return true;
            // A scene that has removed itself can't reach `done` any more, so the talk has failed.
            // As `done` is tested first, a scene that goes away in the very frame that fulfils it
            // still counts as a success.
            if (!world().exists(scene.id())) return false;
            bool waiting = false;
            for (int t = 0; t < 12; ++t) waiting = waiting || scene.timer_running(t);
            if (!waiting) {
                global.t_cont += 1;
                // `scene` is const here, so the instance to change is looked up by its id. A timer
                // set to 1 fires in the step_frame() just below, with the counter already moved
                // on.
                world().find(scene.id())->set_timer(game::timer_dialogue_step, 1);
            }
            world().step_frame();
        }
        // The last frame of the limit may itself have fulfilled `done`, so it is asked once more.
        return done();
    }
    // What the save file holds, read back over fresh globals.
    void reload_save() {
        // Wiping every global first means that a value found afterwards can't be left over from
        // the scene that was just played; it comes from the file or is a default.
        global = game::Globals{};
        // Loading needs an instance to act as its caller; the screen is made for that purpose
        // alone, and none of its timers is set here.
        Instance* caller = world().create<game::ob_cena_stage2_tela_preta_teleport>(0, 0, "HUD");
        ASSERT_EQ(game::sc_load_data(*caller), game::LoadOutcome::loaded);
    }

    // Declared before the world, so it is built first and destroyed last: the test's own folder is
    // in place for as long as the world lives.
    test_support::ScopedWorkingDirectory workdir;
    test_support::TestWorld tw;
};

PlacedInstance placed(const std::string& kind, double x, double y) { return PlacedInstance{kind, x, y, 0, 0, {}, {}}; }

TEST(Region2Teleport, EachTimerTakesThePartyWhereItLeads) {
    struct Case {
        const char* what;
        int timer;
        double map_stage;
        const char* prox_room;  // null: a change that sets no fade's globals
        const char* prox_load_room;
        const char* load_room_end;
        double hero_x, hero_y;
        bool fades;
        // Empty where the room isn't checked, as the fade is still running then. The change out of
        // the arena has no fade and is in its new room by the end of the same frame.
        std::string room_after;
    };
    const Case cases[] = {
        {"into the region", 0, 2, "ro_load_stage_2", "ro_load_stage_2", "ro_stage_2_3", 300, 1372, true, ""},
        {"on to the camp site", 1, 1, "ro_stage_2_2", "", "ro_stage_2_2", 2222, 2040, true, ""},
        {"out of the arena", 2, 1, nullptr, nullptr, nullptr, 1410, 2885, false, "ro_stage_2_16"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneRoom r;
        // Any value but 1 would do: it makes the counter's reset visible in the two cases that
        // fade.
        global.t_cont = 9;
        // With a delay of 3 the timer is still counting after two frames and fires in the third,
        // which is why the checks stand on both sides of that frame.
        game::open_teleport_screen(c.timer, 3);
        r.frames(2);
        EXPECT_FALSE(r.world().exists<game::ob_trans_room_in>());
        r.frames(1);
        EXPECT_EQ(global.map_stage, c.map_stage);
        if (c.prox_room) {
            EXPECT_EQ(global.prox_room, c.prox_room);
            EXPECT_EQ(global.prox_load_room, c.prox_load_room);
            EXPECT_EQ(global.load_room_end, c.load_room_end);
        }
        EXPECT_EQ(global.hero_pos_x, c.hero_x);
        EXPECT_EQ(global.hero_pos_y, c.hero_y);
        EXPECT_EQ(r.world().exists<game::ob_trans_room_in>(), c.fades);
        if (!c.room_after.empty()) {
            EXPECT_EQ(r.world().room(), c.room_after);
        }
        if (c.fades) {
            EXPECT_EQ(global.t_cont, 1);
        }
    }
}

TEST(Region2Teleport, TheVeilIsBlackFromItsFiftiethFrame) {
    SceneRoom r;
    // The delay of 200 frames keeps the timer from leading the party away during the 50 frames in
    // which the veil is watched.
    game::open_teleport_screen(game::ob_cena_stage2_tela_preta_teleport::timer_to_region_2, 200);
    auto* screen = r.world().first<game::ob_cena_stage2_tela_preta_teleport>();
    ASSERT_NE(screen, nullptr);
    r.frames(49);
    EXPECT_LT(screen->alpha, 1);
    r.frames(1);
    EXPECT_NEAR(screen->alpha, 1, 1e-9);
}

// The scenes of the trip play only until the briefing is done; after it the rooms keep their enemies.
TEST(Region2Scenes, TheTripsScenesRemoveThemselvesOnceTheBriefingIsDone) {
    for (const char* scene : {"ob_cena_stage_2_intro", "ob_cena_stage_2_intro2"}) {
        for (const double done : {0.0, 1.0}) {
            SCOPED_TRACE(std::string(scene) + (done == 1 ? ", briefing done" : ", first visit"));
            // The flag is set before the room starts, so the scene and the enemy placed beside it
            // both meet it at their first chance to react.
            SceneRoom r({placed("ob_ini_00", 3000, floor_y), placed(scene, 2000, 1400)},
                        [done] { global.cena[2] = done; });
            r.frames(1);
            EXPECT_EQ(game::exists_named(scene), done == 0);
            bool placed_enemy_stays = false;
            // The enemy is recognised by its starting x of 3000 rather than by a count, because
            // the boss's appearance creates two ob_ini_00 of its own, and those would hide that
            // the placed one is gone.
            r.world().for_each(game::kind_named("ob_ini_00"), [&](Instance& e) { placed_enemy_stays |= e.xstart == 3000; });
            EXPECT_EQ(placed_enemy_stays, done == 1);
        }
    }
}

// Until the first boss's scene actor comes, the appearance still plays its fight, its five lines and the
// teleport to the camp site.
TEST(Region2Scenes, TheBossAppearanceRunsToTheTeleportWithoutTheBossActor) {
    SceneRoom r;
    r.hero(1215);
    auto* scene = r.world().create<game::ob_cena_stage_2_intro>(1344, 596, "Instances");
    ASSERT_NE(scene, nullptr);
    r.frames(1);
    EXPECT_EQ(r.world().count(game::kind_named("ob_ini_00")), 2);
    r.frames(700);
    // After 701 frames in all the scene has sunk 700 px, from 596 to 1296.
    EXPECT_EQ(scene->y, 596 + 700);
    r.frames(200);
    EXPECT_TRUE(r.world().exists(game::kind_named("ob_ini_06")));
    // 1 + 700 + 200 = 901 frames have run so far; the remaining 479 bring the total to 1380, when
    // the first line is due and the counter stands at 1.
    r.frames(1380 - 901);
    EXPECT_EQ(global.t_cont, 1);
    EXPECT_TRUE(r.talk_until(*scene, [&] { return r.world().exists<game::ob_cena_stage2_tela_preta_teleport>(); }));
    // Five presses, one for each line, take the counter from 1 to 6, the step that opens the
    // teleport screen.
    EXPECT_EQ(global.t_cont, 6);
    auto* screen = r.world().first<game::ob_cena_stage2_tela_preta_teleport>();
    ASSERT_NE(screen, nullptr);
    // talk_until() returns before another frame runs, so the alarm still shows the full 120 frames
    // it was given.
    EXPECT_EQ(screen->alarm[game::ob_cena_stage2_tela_preta_teleport::timer_to_camp_site], 120);
}

TEST(Region2Scenes, TheBriefingEndsTheTripWithItsFlagsAndSavesThem) {
    SceneRoom r;
    r.hero(2222);
    game::ob_riza& riza = r.companion(2200);
    global.cutscene = 1;  // the captain's talk started the trip's scene mode
    // These values differ from those the briefing should leave, so each change is visible: the
    // captain's state goes from 7 to 2, the gate battle from 1 to 0, map_s2_a3 from 1 to 0, and
    // the count map_s2_on from 3 to 2.
    global.npc_03_cena = 7;
    global.gate_batle = 1;
    global.map_stage = 2;
    global.map_s2_a3 = 1;
    global.map_s2_a2 = 1;
    global.map_s2_on = 3;
    auto* scene = r.world().create<game::ob_cena_stage_2_intro2>(2952, 1920, "Instances");
    ASSERT_NE(scene, nullptr);
    const platform::KindId people[] = {platform::kind<game::ob_npc_00>(), platform::kind<game::ob_npc_01>(),
                                       platform::kind<game::ob_npc_02>(), platform::kind<game::ob_npc_03>()};
    // No frame has run yet, so the scene must place its four people while it is being created.
    for (const platform::KindId k : people) EXPECT_EQ(r.world().count(k), 1) << r.world().kinds().name(k);
    r.frames(game::ob_cena_stage_2_intro2::pan_frames);
    const double stopped_at = scene->x;
    // The pan goes left by more than 590 px, to below 2362. The ten frames after it show that it
    // has really stopped, not just slowed.
    EXPECT_LT(stopped_at, 2952 - 590);
    r.frames(10);
    EXPECT_EQ(scene->x, stopped_at);
    EXPECT_EQ(global.cena[2], 0);

    // Before the last step nothing of the ending shows yet.
    ASSERT_TRUE(r.talk_until(*scene, [] { return global.t_cont == 17; }));
    EXPECT_EQ(global.cutscene, 1);
    EXPECT_EQ(global.npc_03_cena, 7);
    // By step 17 the scene has moved the hero from 2222 to 2352 and the companion from 2200 to
    // 2272, and has removed the people it brought, while the flags and the scene mode are still
    // untouched.
    EXPECT_EQ(r.world().first<game::ob_hero>()->x, 2352);
    EXPECT_EQ(riza.x, 2272);
    EXPECT_EQ(riza.y, 1963);
    for (const platform::KindId k : people) EXPECT_EQ(r.world().count(k), 0) << r.world().kinds().name(k);

    // Tells whether a sprite's picture data has been let go. A name that isn't found fails the
    // test and gives false, so info() is not asked about a sprite that doesn't exist.
    auto released = [&](const char* sprite) {
        const platform::SpriteId id = r.world().sprites().find(sprite);
        EXPECT_NE(id, platform::no_sprite) << sprite;
        return id != platform::no_sprite && r.world().sprites().info(id).released;
    };
    // The trip's load brought the people, the first enemy and the first boss for its scenes alone; the balloon and
    // the companion's portrait serve the region's later talks.
    const char* arrival_only[] = {"sp_npc_00_foto", "sp_npc_03_parado_sem_cap", "sp_ini_00_parado",
                                  "sp_bos_01_andando"};
    const char* kept[] = {"sp_balao_fala", "sp_riza_foto", "sp_hero_parado_arma"};
    // Checked before the last step as well as after it, so the release is tied to the briefing's
    // end and not to something earlier in the talk.
    for (const char* sprite : arrival_only) EXPECT_FALSE(released(sprite)) << sprite;
    ASSERT_TRUE(r.talk_until(*scene, [] { return global.cena[2] == 1; }));
    for (const char* sprite : arrival_only) EXPECT_TRUE(released(sprite)) << sprite;
    for (const char* sprite : kept) EXPECT_FALSE(released(sprite)) << sprite;
    EXPECT_EQ(global.npc_03_cena, 2);
    EXPECT_EQ(global.map_s2_a3, 0);
    EXPECT_EQ(global.map_s2_on, 2);
    EXPECT_EQ(global.gate_batle, 0);
    EXPECT_EQ(global.cutscene, 0);
    EXPECT_EQ(riza.state, game::RizaState::seguir_hero);
    auto* save = r.world().first<game::ob_save>();
    ASSERT_NE(save, nullptr);
    // The file must already be written in the frame that sets the flag, since talk_until() stopped
    // there.
    EXPECT_TRUE(save->saved());

    // More presses of the arrow past the last line read nothing and change nothing.
    const double count = global.map_s2_on;
    // `done` stays false, so the talk is pushed on for up to 30 frames and its result is of no
    // interest. An ending that ran twice would lower the count from 2 to 1 or add a second save
    // overlay.
    r.talk_until(*scene, [] { return false; }, 30);
    EXPECT_EQ(global.map_s2_on, count);
    EXPECT_EQ(r.world().count(platform::kind<game::ob_save>()), 1);

    r.reload_save();
    EXPECT_EQ(global.cena[2], 1);
    EXPECT_EQ(global.npc_03_cena, 2);
    EXPECT_EQ(global.map_s2_a3, 0);
    EXPECT_EQ(global.map_s2_on, 2);
    EXPECT_EQ(global.map_stage, 2);
}

// The orb lets the hero go 300 frames after it appears; taken earlier, the scene mode stays on from the touch
// until the last step, which ends it once.
TEST(Region2Scenes, TheTrainerSceneTeachesTheWallJumpAndSavesIt) {
    struct Case {
        const char* what;
        // Set against the orb's 300 frames: 320 lets the release happen before the touch, 100 puts
        // the touch first.
        int wait_before_touch;
        bool free_before_touch;
    };
    const Case cases[] = {
        {"taken once the orb lets him go", 320, true},
        {"taken before", 100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneRoom r;
        game::ob_hero& hero = r.hero(1200);
        r.companion(1150);
        auto* scene = r.world().create<game::ob_cena_stage_2_1>(800, floor_y, "Instances");
        ASSERT_NE(scene, nullptr);
        r.frames(5);
        EXPECT_EQ(global.cutscene, 0);  // the hero is still right of the scene

        // Just left of the scene's x of 800. Moving him across is enough to start the scene in the
        // next frame; at 1200 it had left him alone.
        hero.x = 790;
        r.frames(1);
        EXPECT_EQ(global.cutscene, 1);
        EXPECT_EQ(hero.state, game::HeroState::cutscene);
        r.frames(99);
        EXPECT_EQ(scene->iniciando, 0);
        // The talk begins in the 101st frame after the crossing, and by then the hero has to be
        // standing still.
        r.frames(1);
        EXPECT_EQ(scene->iniciando, 1);
        EXPECT_EQ(global.t_cont, 1);
        EXPECT_EQ(hero.xvel, 0);

        ASSERT_TRUE(r.talk_until(*scene, [&] { return r.world().exists<game::ob_cutscene_orb>(); }));
        auto* orb = r.world().first<game::ob_cutscene_orb>();
        r.frames(c.wait_before_touch);
        EXPECT_EQ(global.cutscene == 0, c.free_before_touch);
        hero.x = orb->x;
        hero.y = orb->y + 40;
        r.frames(2);
        EXPECT_FALSE(r.world().exists<game::ob_cutscene_orb>());
        // In both cases the mode is on after the touch: switched on again if the orb had let him
        // go, simply kept if it had not.
        EXPECT_EQ(global.cutscene, 1);
        EXPECT_TRUE(scene->timer_running(game::ob_cena_stage_2_1::timer_tutorial));
        // Two frames have passed since he was put on the orb, so this stops at one frame short of
        // the delay. The two frames that follow reach one past it, which leaves room for the touch
        // being noticed in either of the first two.
        r.frames(game::ob_cutscene_orb::tutorial_delay - 3);
        EXPECT_FALSE(r.world().exists<game::ob_janela_tutorial_vidio>());
        r.frames(2);
        auto* lesson = r.world().first<game::ob_janela_tutorial_vidio>();
        ASSERT_NE(lesson, nullptr);
        EXPECT_EQ(lesson->tutorial_id, game::tutorial_wall_jump);
        // The lesson has no time limit here: 500 frames go by without the scene moving on, because
        // it waits for the window to close.
        r.frames(500);
        EXPECT_EQ(global.cutscene, 1);  // held under the lesson
        EXPECT_EQ(global.cena[3], 0);

        // The wall-jump lesson's closing moves the talk on.
        lesson->close();
        for (int f = 0; f < 200 && r.world().exists<game::ob_janela_tutorial_vidio>(); ++f) r.frames(1);
        ASSERT_FALSE(r.world().exists<game::ob_janela_tutorial_vidio>());
        EXPECT_EQ(global.cena[3], 0);
        // The flag, the wall jump and the save come this many frames after the window has gone,
        // not with its closing; just above, the flag is still 0.
        r.frames(game::ob_cena_stage_2_1::after_tutorial_frames);
        EXPECT_EQ(global.cena[3], 1);
        EXPECT_EQ(global.hero_move[1], 1);
        EXPECT_EQ(global.cutscene, 0);
        ASSERT_NE(r.world().first<game::ob_save>(), nullptr);
        EXPECT_TRUE(r.world().first<game::ob_save>()->saved());
        r.reload_save();
        EXPECT_EQ(global.cena[3], 1);
        EXPECT_EQ(global.hero_move[1], 1);
    }
}

// Arriving from the boss's side, left of the thorns, the hero is not walked on into the room's left exit.
TEST(Region2Scenes, TheTrainerWaitsForAHeroComingFromTheRightOfTheThorns) {
    SceneRoom r;
    game::ob_hero& hero = r.hero(100);
    auto* scene = r.world().create<game::ob_cena_stage_2_1>(800, floor_y, "Instances");
    // Longer than the 101 frames from the crossing to the start of the talk, so a scene that had
    // wrongly begun would show in `iniciando` by now.
    r.frames(120);
    EXPECT_EQ(global.cutscene, 0);
    EXPECT_EQ(scene->iniciando, 0);
    // Still left of the scene at 800, yet far enough in: the start depends on a stretch of the
    // room, which takes in 600 but not 100, and not merely on being left of the trainer.
    hero.x = 600;
    r.frames(1);
    EXPECT_EQ(global.cutscene, 1);
}

TEST(Region2Scenes, TheTrainerSceneIsGoneOnceSeen) {
    SceneRoom r({placed("ob_cena_stage_2_1", 800, floor_y)}, [] { global.cena[3] = 1; });
    // At 700 he stands between 600 and 790, two places where the scene does start, so the quiet
    // here comes from the scene having removed itself.
    r.hero(700);
    r.frames(3);
    EXPECT_FALSE(r.world().exists<game::ob_cena_stage_2_1>());
    EXPECT_EQ(global.cutscene, 0);
}

// The barrier stands by its thorns on the room's left; the hero comes from the right.
struct BarrierRoom : SceneRoom {
    // `broken` is the region's count of broken crystals and `seen` the flag of the barrier's own
    // scene. Both are copied into the callback, which SceneRoom runs before the room starts, so
    // the barrier and the thorns find them set.
    explicit BarrierRoom(double broken, double seen = 0)
        : SceneRoom({placed("ob_stage_2_espinhos", 192, floor_y - 128), placed("ob_stage_2_barreira_boss", 320, floor_y - 235)},
                    [=] {
                        global.map_stage = 2;
                        global.cristal_gate_cont[2] = broken;
                        global.cena[4] = seen;
                    }) {}
};

TEST(Region2Barrier, OnlyEveryCrystalOfTheRegionLetsItsSceneStart) {
    struct Case {
        const char* what;
        double broken;
        bool starts;
    };
    // Seven is there to show that the count is compared as "at least six", so a count above the
    // total still opens the way.
    const Case cases[] = {{"five of six", 5, false}, {"all six", 6, true}, {"more than six", 7, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BarrierRoom r(c.broken);
        game::ob_hero& hero = r.hero(600);
        r.frames(3);
        EXPECT_FALSE(r.world().exists<game::ob_cena_stage_2_2>());
        // The line lies at about 350, 30 px right of the barrier's 320: at 351 nothing happens
        // even with every crystal broken, at 349 the scene starts.
        hero.x = 351;
        r.frames(1);
        EXPECT_FALSE(r.world().exists<game::ob_cena_stage_2_2>());
        hero.x = 349;
        // Without speed he stays where he was put for the frame that is checked.
        hero.xvel = 0;
        r.frames(1);
        EXPECT_EQ(r.world().exists<game::ob_cena_stage_2_2>(), c.starts);
        EXPECT_EQ(global.cutscene == 1, c.starts);
        EXPECT_TRUE(r.world().exists<game::ob_stage_2_espinhos>());
    }
}

TEST(Region2Barrier, TheSceneShattersTheThornsAndMarksTheWayOpenWithoutSaving) {
    BarrierRoom r(6);
    game::ob_hero& hero = r.hero(340);
    game::ob_riza& riza = r.companion(400);
    global.t_cont = 20;  // what the trainer's scene leaves behind
    r.frames(1);
    auto* scene = r.world().first<game::ob_cena_stage_2_2>();
    ASSERT_NE(scene, nullptr);
    // The scene has to set the counter back itself; with the 20 left standing its talk would begin
    // far past its own first line.
    EXPECT_EQ(global.t_cont, 1);
    EXPECT_EQ(r.world().count(platform::kind<game::ob_cena_stage_2_2>()), 1);
    r.frames(60);
    ASSERT_TRUE(r.talk_until(*scene, [&] { return scene->absorvendo == 1; }));
    // Six presses take the counter from 1 to 7, the step that begins the absorbing. Hero and
    // companion are both held by the scene at that point.
    EXPECT_EQ(global.t_cont, 7);
    EXPECT_EQ(riza.state, game::RizaState::cutscene);
    EXPECT_EQ(hero.state, game::HeroState::cutscene);
    // Stops one frame short of the end to pin the moment: the barrier still stands here, and it
    // and the thorns go together in the next frame.
    r.frames(game::ob_cena_stage_2_2::absorb_frames - 1);
    EXPECT_TRUE(r.world().exists<game::ob_stage_2_barreira_boss>());
    r.frames(1);
    EXPECT_FALSE(r.world().exists<game::ob_stage_2_barreira_boss>());
    EXPECT_FALSE(r.world().exists<game::ob_stage_2_espinhos>());
    EXPECT_EQ(global.cena[4], 0);
    // The way is marked open within 60 frames of the shattering, not along with it. The same
    // ending sets the counter back to 1 for the next talk and lets the companion follow the hero
    // again.
    r.frames(60);
    EXPECT_EQ(global.cena[4], 1);
    EXPECT_EQ(global.t_cont, 1);
    EXPECT_EQ(global.cutscene, 0);
    EXPECT_EQ(riza.state, game::RizaState::seguir_hero);
    EXPECT_FALSE(r.world().exists<game::ob_save>());
}

TEST(Region2Barrier, AtRoomStartItIsGoneOnlyOnceOpenedWithEveryCrystalBroken) {
    struct Case {
        const char* what;
        double broken, seen;
        bool stands;
    };
    const Case cases[] = {
        {"opened", 6, 1, false},
        {"opened, count above the total", 8, 1, false},
        {"not yet opened", 6, 0, true},
        {"seen but a crystal stands again", 5, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // No hero is created, so the scene can't be set off and what stands after one frame is
        // decided by the two globals alone.
        BarrierRoom r(c.broken, c.seen);
        r.frames(1);
        EXPECT_EQ(r.world().exists<game::ob_stage_2_barreira_boss>(), c.stands);
        EXPECT_EQ(r.world().exists<game::ob_stage_2_espinhos>(), c.stands);
    }
}

}  // namespace
