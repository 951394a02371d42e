// The play controller: bodies and camera placed at creation and room start, discovery flags and save portals,
// the per-frame clamps and cooldowns, the beaten hero in the prologue, the weather roll, music and rain, the
// kill records, a game continued in the second region, the parallax layers and the HUD's numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "core/camera.hpp"
#include "core/enemy_base.hpp"
#include "core/globals.hpp"
#include "play/hud.hpp"
#include "play/play_control.hpp"
#include "platform/runtime/world.hpp"
#include "story/cutscene_kit.hpp"
#include "tests/support/play_test_kinds.hpp"
#include "tests/support/test_world.hpp"

using game::HeroState;

namespace {

using game::global;
using game::ob_partida_control;
using platform::Instance;
using platform::KindId;
using platform::World;
using play_test::TestHero;

// Checked one by one by the touch control test, so a new on-screen button that follows the same
// rules belongs in this list.
const char* const touch_controls[] = {
    "ob_botao_comando_analogico", "ob_botao_item_atalho",     "ob_botao_comando_skill_1",
    "ob_botao_comando_skill_2",   "ob_botao_comando_skill_3", "ob_botao_comando_skill_ultra",
    "ob_menubag_botao",           "ob_botao_premio_ad",
};

// Adds nothing to the enemy base, so a test can put an enemy in the room without the behaviour of
// a particular one.
class TestEnemy : public game::ob_inimigo_parent {};

void register_play_test_kinds(platform::KindRegistry& reg) {
    reg.add<TestHero>("test_hero");
    // Naming the parent here is what lets a count of ob_inimigo_parent include this enemy.
    reg.add<TestEnemy, game::ob_inimigo_parent>("test_enemy");
}

// Lists the camp, the first area, which carries no number, and then areas 2 up to the given count:
// region 1 with 22 areas gives 23 names. The boss room is not among them.
std::vector<std::string> region_rooms(int region, int areas) {
    const std::string stage = "ro_stage_" + std::to_string(region);
    std::vector<std::string> rooms{stage + "_lobby", stage};
    for (int i = 2; i <= areas; ++i) rooms.push_back(stage + "_" + std::to_string(i));
    return rooms;
}

struct PlayControl : ::testing::Test {
    // Has to stay above w, which is bound to the world inside it during construction.
    test_support::TestWorld tw{register_play_test_kinds};
    World& w = *tw.world;

    void SetUp() override {
        for (int region : {1, 2})
            for (const std::string& room : region_rooms(region, region == 1 ? 22 : 24)) add_room(room);
        for (const char* room : {"ro_stage_1_boss", "ro_skill", "ro_load_stage_1", "ro_parallax"}) add_room(room);
        tw.boot();
        // The controller creates whatever kind is named here, so the simple test hero appears
        // wherever the real one would.
        global.hero = platform::kind<TestHero>();
    }
    void add_room(const std::string& name) { tw.memory_rooms[name] = test_support::TestWorld::empty_room(name); }
    // A failed ASSERT in a helper returns from the helper alone; the calling test records the
    // failure and goes on.
    void enter(const std::string& room) { ASSERT_TRUE(tw.enter(room)) << room; }
    int count(const char* kind) { return w.count(w.kinds().find(kind)); }
    ob_partida_control& pc() {
        ob_partida_control* p = game::play_control();
        // ASSERT needs a function returning void, so this can only note a missing controller
        // before the pointer is dereferenced. Call it when play has started.
        EXPECT_NE(p, nullptr);
        return *p;
    }
    // Play started from the title in the prologue's boss room: no camp arrival gets in the way.
    void start_play() {
        enter("ro_stage_1_boss");
        ASSERT_NE(game::play_control(), nullptr);
    }
};

TEST_F(PlayControl, CreationPlacesHeroCompanionAndCameraAndStartsAtFullHealth) {
    global.hero_pos_x = 500;
    global.hero_pos_y = 800;
    // Low health, a pause and a pushed stick are set on purpose: each must be gone after the
    // controller is created.
    global.hero_hp = 3;
    global.pausa = 1;
    global.analogico_movx = 12;
    // An empty shortcut slot must come back holding sc_null, so that it has a function in it.
    global.item_atalho_sc[1] = nullptr;
    start_play();
    tw.frames(1);
    Instance* hero = w.first<TestHero>();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->x, 500);
    EXPECT_EQ(count("ob_riza"), 1);
    ASSERT_NE(w.first<game::ob_camera_hero>(), nullptr);
    EXPECT_EQ(global.hero_hp, global.hero_hp_max);
    EXPECT_EQ(global.pausa, 0);
    EXPECT_EQ(global.analogico_movx, 0);
    EXPECT_EQ(global.item_atalho_sc[1], &game::sc_null);
    // Being persistent carries the controller over into the next room, which is why the room start
    // below has to check for what exists before creating it.
    EXPECT_TRUE(pc().persistent);
    // A second room start creates nothing that already exists.
    enter("ro_stage_1_3");
    EXPECT_EQ(w.count(platform::kind<TestHero>()), 1);
    EXPECT_EQ(count("ob_riza"), 1);
    EXPECT_EQ(w.count(platform::kind<game::ob_camera_hero>()), 1);
    EXPECT_EQ(w.count(platform::kind<ob_partida_control>()), 1);
}

TEST_F(PlayControl, CompanionComesBackOnlyWhereTheStoryAllows) {
    struct Row {
        const char* room;
        double chapter_2_ended;
        int companions;
    };
    // The first and last rows use the same room, so the chapter flag alone accounts for the
    // different result.
    const Row rows[] = {{"ro_stage_1_4", 0, 1}, {"ro_skill", 0, 0}, {"ro_stage_1_4", 1, 0}};
    start_play();
    for (const Row& r : rows) {
        // The companion could otherwise be the one left from the row before, and the count would
        // say nothing about this room.
        w.destroy_all(w.kinds().find("ob_riza"));
        global.story_event[1] = r.chapter_2_ended;
        enter(r.room);
        EXPECT_EQ(count("ob_riza"), r.companions) << r.room << " " << r.chapter_2_ended;
    }
}

TEST_F(PlayControl, NothingIsSpawnedWhileALoadingRoomRuns) {
    start_play();
    // Hero and camera are removed first, so a count of 0 in the loading room means that none was
    // created there.
    w.destroy_all(platform::kind<TestHero>());
    w.destroy_all(platform::kind<game::ob_camera_hero>());
    // The loading room is empty in this world and has no ob_load to raise the flag, so the test
    // does it.
    global.load = 1;
    enter("ro_load_stage_1");
    EXPECT_EQ(w.count(platform::kind<TestHero>()), 0);
    EXPECT_EQ(w.count(platform::kind<game::ob_camera_hero>()), 0);
    global.load = 0;
    // The controller itself has lived through the loading room, and with the flag down its next
    // room start creates both again.
    enter("ro_stage_1_2");
    EXPECT_EQ(w.count(platform::kind<TestHero>()), 1);
    EXPECT_EQ(w.count(platform::kind<game::ob_camera_hero>()), 1);
}

TEST_F(PlayControl, TouchControlsAppearAfterThePrologueExceptInTheSkillRoom) {
    struct Row {
        const char* room;
        double prologue_done;
        int each;
    };
    // The first and last rows differ only in cena[0], the last two only in the room, so each
    // condition is seen to withhold the controls by itself.
    const Row rows[] = {{"ro_stage_1_6", 0, 0}, {"ro_skill", 1, 0}, {"ro_stage_1_6", 1, 1}};
    start_play();
    game::sc_cutscene_end();  // the mode the prologue's opening took would hold the controls back everywhere
    for (const Row& r : rows) {
        // Clears the buttons left by the row before, so what is counted was created in this room.
        for (const char* control : touch_controls) w.destroy_all(w.kinds().find(control));
        global.cena[0] = r.prologue_done;
        enter(r.room);
        tw.frames(2);
        for (const char* control : touch_controls) EXPECT_EQ(count(control), r.each) << r.room << " " << control;
    }
}

TEST_F(PlayControl, EveryRoomOfARegionCountsOnceOnItsFirstVisit) {
    start_play();  // the boss room is the first region's first discovery
    EXPECT_EQ(global.map_s1_boss, 1);
    EXPECT_EQ(global.map_s1_on, 1);
    // 23 rooms and the boss room already counted make 24. Region 2 has 24 areas and a camp, which
    // makes 25.
    for (const std::string& room : region_rooms(1, 22)) enter(room);
    EXPECT_EQ(global.map_s1_on, 24);  // any two rooms sharing a flag would count once
    for (const std::string& room : region_rooms(2, 24)) enter(room);
    EXPECT_EQ(global.map_s2_on, 25);
    // The second round enters known rooms and a loading room, and neither total may move.
    for (const std::string& room : region_rooms(1, 22)) enter(room);
    enter("ro_stage_1_boss");
    enter("ro_load_stage_1");
    EXPECT_EQ(global.map_s1_on, 24);
    EXPECT_EQ(global.map_s2_on, 25);

    struct Row {
        const char* room;
        double* flag;
    };
    const Row rows[] = {{"ro_stage_1", &global.map_s1_a1},       {"ro_stage_1_22", &global.map_s1_a22},
                        {"ro_stage_1_lobby", &global.map_s1_lobby}, {"ro_stage_2", &global.map_s2_a1},
                        {"ro_stage_2_24", &global.map_s2_a24},   {"ro_stage_2_lobby", &global.map_s2_lobby}};
    // Compares addresses, not just values: all flags are 1 by now, so a name mapped to the wrong
    // room's flag would otherwise go unnoticed.
    for (const Row& r : rows) {
        EXPECT_EQ(game::discovery_of(r.room).flag, r.flag) << r.room;
        EXPECT_EQ(*r.flag, 1) << r.room;
    }
    // One past the last area of region 1, and a loading room: neither has a flag.
    EXPECT_EQ(game::discovery_of("ro_stage_1_23").flag, nullptr);
    EXPECT_EQ(game::discovery_of("ro_load_stage_1").flag, nullptr);
}

TEST_F(PlayControl, SavePortalsUnlockOnTheFirstVisitOnly) {
    struct Row {
        const char* room;
        int portal;
    };
    const Row rows[] = {{"ro_stage_1_lobby", 1}, {"ro_stage_1_16", 2}, {"ro_stage_1_20", 3},
                        {"ro_stage_1_19", 4},    {"ro_stage_1_22", 5}, {"ro_stage_2_lobby", 6},
                        {"ro_stage_2_7", 7},     {"ro_stage_2_12", 8}, {"ro_stage_2_20", 9}};
    // Checks the state before play starts, since the boss room and the rooms that follow change
    // what has been discovered.
    for (int portal = 2; portal <= 9; ++portal) {
        const double expected = portal == 6 ? 1 : 0;  // the second camp's portal is open from the start
        EXPECT_EQ(global.map_portalsave[static_cast<std::size_t>(portal)], expected) << portal;
    }
    start_play();
    for (const Row& r : rows) {
        // Cleared first so that the 1 must come from this visit; portal 6 would be 1 without one.
        global.map_portalsave[static_cast<std::size_t>(r.portal)] = 0;
        enter(r.room);
        EXPECT_EQ(global.map_portalsave[static_cast<std::size_t>(r.portal)], 1) << r.room;
    }
    enter("ro_stage_1_15");
    // The second round clears the portals but not the discovery flags. They stay at 0, so
    // unlocking hangs on the first discovery and not on entering the room.
    for (const Row& r : rows) {
        global.map_portalsave[static_cast<std::size_t>(r.portal)] = 0;
        enter(r.room);  // already discovered
        EXPECT_EQ(global.map_portalsave[static_cast<std::size_t>(r.portal)], 0) << r.room;
    }
    EXPECT_EQ(global.map_portalsave[10], 1);
}

TEST_F(PlayControl, CurrenciesAndGaugesAreClampedAtTheEndOfTheFrame) {
    struct Row {
        const char* what;
        double* value;
        double before, after;
    };
    // The limits are uneven: gold is held at both ends, crystals, hit points and sp only at the
    // top, experience only at the bottom. The 16.5 stays below the first level's threshold of 17,
    // so no level-up interferes.
    const Row rows[] = {
        {"gold above the cap", &global.gold, 1234567, 999999},
        {"negative gold", &global.gold, -5, 0},
        {"crystals above the cap", &global.cristal, 1000000, 999999},
        {"negative crystals stay", &global.cristal, -5, -5},
        {"hp above the maximum", &global.hero_hp, 500, 24},
        {"hp has no floor", &global.hero_hp, -30, -30},
        {"sp above 100", &global.hero_sp, 140, 100},
        {"sp has no floor", &global.hero_sp, -2, -2},
        {"negative xp", &global.hero_xp, -9, 0},
        {"xp above the threshold waits for the level-up", &global.hero_xp, 16.5, 16.5},
    };
    enter("ro_stage_1_lobby");  // in the camp low hit points lead to nothing
    ASSERT_NE(game::play_control(), nullptr);
    // Lets the controller's first frame pass, so that its starting values do not mix with the
    // first row.
    tw.frames(1);
    // The rows share one world and leave their values behind: hit points stay at -30 for the rows
    // that follow, which the camp tolerates.
    for (const Row& r : rows) {
        *r.value = r.before;
        tw.frames(1);
        EXPECT_EQ(*r.value, r.after) << r.what;
    }
}

TEST_F(PlayControl, CooldownsRunOnlyWhileThePlayScreenIsUp) {
    start_play();
    global.menu_tela = 1;
    // Each frame takes 0.02 off a positive cooldown, so 0.01 first drops to -0.01 and is set to 0
    // on the following frame. The -3 below starts out negative and becomes 0 at once.
    global.hero_skill_1_time = 0.01;
    global.hero_skill_2_time = 8;
    global.hero_skill_3_time = -3;
    tw.frames(1);
    EXPECT_NEAR(global.hero_skill_1_time, -0.01, 1e-12);
    EXPECT_EQ(global.hero_skill_3_time, 0);
    tw.frames(1);
    EXPECT_EQ(global.hero_skill_1_time, 0);  // a skill starts only at exactly 0
    // Frame 399 in total: 8 - 399 * 0.02 leaves 0.02.
    tw.frames(397);
    EXPECT_GT(global.hero_skill_2_time, 0);
    // Frame 400 lands on 0 give or take rounding; the two extra frames let a tiny remainder go
    // below zero and be set to exactly 0.
    tw.frames(3);
    EXPECT_EQ(global.hero_skill_2_time, 0);

    global.menu_tela = 0;
    global.hero_skill_4_time = 5;
    // Thirty counted frames would have taken 0.6 off.
    tw.frames(30);
    EXPECT_EQ(global.hero_skill_4_time, 5);
}

TEST_F(PlayControl, ABeatenHeroInThePrologueRestartsTheFightOnce) {
    start_play();
    // The enemy is there to show that a restart clears the fight as well as healing the hero.
    w.create(w.kinds().find("test_enemy"), 900, 800, "Instances");
    global.hero_hp = 0;
    tw.frames(1);
    EXPECT_EQ(global.hero_hp, global.hero_hp_max);
    EXPECT_EQ(count("ob_inimigo_parent"), 0);
    EXPECT_EQ(count("ob_cena_intro_tela_preta"), 1);
    EXPECT_EQ(global.cutscene, 1);
    EXPECT_EQ(w.first<TestHero>()->state, HeroState::cutscene);

    // This one is the witness: a second restart would remove it and refill the health set to 0
    // below.
    w.create(w.kinds().find("test_enemy"), 900, 800, "Instances");
    global.hero_hp = 0;  // while the black screen runs nothing more happens
    tw.frames(1);
    EXPECT_EQ(global.hero_hp, 0);
    EXPECT_EQ(count("ob_inimigo_parent"), 1);
    EXPECT_EQ(count("ob_cena_intro_tela_preta"), 1);
}

TEST_F(PlayControl, TheWeatherIsRolledAfterThePrologueOnly) {
    start_play();
    tw.frames(1);
    // cena[0] is still 0, so the weather timer must not have been started.
    EXPECT_FALSE(pc().timer_running(ob_partida_control::timer_weather));
    global.cena[0] = 1;
    tw.frames(1);
    // The first wait is the long one; the rolls after it choose between 7000 and 12000.
    EXPECT_EQ(pc().alarm[ob_partida_control::timer_weather], 12000);

    int rainy = 0, short_waits = 0;
    const int rolls = 800;
    for (int i = 0; i < rolls; ++i) {
        // Cuts the wait short so that the next frame performs a roll. The roll sets the timer
        // again, and that is the value read below.
        pc().set_timer(ob_partida_control::timer_weather, 1);
        tw.frames(1);
        rainy += global.chuva == 1;
        const int next = pc().alarm[ob_partida_control::timer_weather];
        ASSERT_TRUE(next == 7000 || next == 12000) << next;
        short_waits += next == 7000;
    }
    // One roll in four brings rain, about 200 of 800, and half the waits are short, about 400. The
    // tolerance of 80 is more than five times the usual spread of independent rolls, about 12 and
    // 14, so chance hardly ever fails the test.
    EXPECT_NEAR(rainy, rolls / 4, rolls / 10);
    EXPECT_NEAR(short_waits, rolls / 2, rolls / 10);
}

// Sound streams need a file to exist; their contents do not matter to the null device.
struct PlayMusic : PlayControl {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "play_control_test_sounds";
    platform::SoundId open(const char* name) {
        std::filesystem::create_directories(dir);
        const auto path = dir / (std::string(name) + ".ogg");
        std::ofstream(path) << "ogg";
        return w.audio().stream_create(path.string());
    }
    void SetUp() override {
        // The base goes first, because it boots the world; the ids have to be in the globals
        // before a test starts play, since the controller plays what it finds in them.
        PlayControl::SetUp();
        global.bgm_stage_1_lobby = open("bgm_stage_1_lobby");
        global.bgm_stage_1 = open("bgm_stage_1");
        global.bgm_stage_1_amb = open("bgm_stage_1_amb");
        global.sfx_chuva = open("sfx_chuva");
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    bool playing(platform::SoundId s) { return w.audio().is_playing(s); }
};

TEST_F(PlayMusic, ThePrologueStartsMusicOnlyInTheCamps) {
    start_play();
    EXPECT_FALSE(playing(global.bgm_stage_1));
    EXPECT_TRUE(playing(global.bgm_stage_1_amb)) << "the prologue's opening plays the ambience itself";
    enter("ro_stage_1_lobby");
    EXPECT_TRUE(playing(global.bgm_stage_1_lobby));
    EXPECT_TRUE(playing(global.bgm_stage_1_amb));
}

TEST_F(PlayMusic, HeavyRainKeepsItsSoundAndLighterRainGivesWayToTheAmbience) {
    global.cena[0] = 1;
    start_play();
    EXPECT_TRUE(playing(global.bgm_stage_1));
    // Silences what the start of play began, so what is heard in the next rooms was started there,
    // except for the rain started on the next line.
    w.audio().stop_all();
    w.audio().play(global.sfx, global.sfx_chuva, true);
    global.chuva_forca = 10;
    auto& rooms = tw.memory_rooms;
    // The rain controller is placed before either room is entered, so it is already there when the
    // room's sounds are chosen.
    for (const char* room : {"ro_stage_1_7", "ro_stage_1_8"})
        rooms[room].layers[0].instances.push_back(
            platform::PlacedInstance{"ob_effect_chuva_control", 0, 0, 0, 0, {}, {}});
    enter("ro_stage_1_7");
    EXPECT_TRUE(playing(global.sfx_chuva));
    EXPECT_FALSE(playing(global.bgm_stage_1_amb));
    EXPECT_TRUE(playing(global.bgm_stage_1));
    // Falling from 10 to 3 turns the choice round: the rain sound stops and the ambience plays in
    // its place.
    global.chuva_forca = 3;
    enter("ro_stage_1_8");
    EXPECT_FALSE(playing(global.sfx_chuva));
    EXPECT_TRUE(playing(global.bgm_stage_1_amb));
}

TEST_F(PlayControl, KillRecordsTrackPlacedEnemiesUntilANewStart) {
    start_play();
    struct Row {
        double map_id;
        bool tracked;
    };
    // Whole numbers from 1 to 159 have a record. The rest, down to fractions and NaN, are ignored
    // when recorded and read as not killed, so an enemy without a proper number cannot mark
    // another one as dead.
    const Row rows[] = {{1, true},     {159, true},     {0, false}, {160, false},
                        {-1, false},   {2.5, false},    {std::numeric_limits<double>::quiet_NaN(), false}};
    for (const Row& r : rows) {
        pc().record_kill(r.map_id);
        EXPECT_EQ(pc().killed(r.map_id), r.tracked) << r.map_id;
    }
    enter("ro_stage_2_lobby");  // the second camp keeps them
    tw.frames(100);
    EXPECT_TRUE(pc().killed(1));
    EXPECT_TRUE(pc().killed(159));

    // The records live in the controller, so a new one starts with none. Changing rooms, as above,
    // keeps them.
    w.destroy(pc());  // back to the title, then play again
    enter("ro_stage_1_3");
    enter("ro_stage_1_boss");
    EXPECT_FALSE(pc().killed(1));
    EXPECT_FALSE(pc().killed(159));
}

TEST_F(PlayControl, AGameContinuedInTheSecondRegionKeepsItsLevel) {
    // The save keeps the level and the experience, not the threshold, which starts at level 1's.
    for (double xp : {0.0, 500.0, 1699.0}) {
        if (ob_partida_control* old = game::play_control()) w.destroy(*old);  // back to the title
        enter("ro_stage_1_3");
        global.hero_lv = 10;
        global.hero_xp = xp;
        // Level 1's threshold, as it would stand after loading. If it were kept, 500 or 1699
        // experience would count as level-ups at once; the controller has to work out 1700 for
        // level 10 before its first frame can compare.
        global.hero_xp_max = 17;
        global.hero_status_point = 4;
        global.map_stage = 2;
        global.cena[0] = 1;
        global.hero_pos_x = 640;
        enter("ro_stage_2_lobby");
        ASSERT_NE(game::play_control(), nullptr);
        EXPECT_EQ(global.hero_xp_max, 1700) << xp;
        // Several frames give an unwanted level-up time to show in the level or the status points.
        tw.frames(10);
        EXPECT_EQ(global.hero_lv, 10) << xp;
        EXPECT_EQ(global.hero_status_point, 4) << xp;
    }
    ASSERT_NE(w.first<TestHero>(), nullptr);
    EXPECT_EQ(w.first<TestHero>()->x, 640);
    EXPECT_EQ(global.map_s2_lobby, 1);
    // Reaching the threshold is enough; it need not be exceeded.
    global.hero_xp = 1700;  // and still levels up when the experience is there
    tw.frames(1);
    EXPECT_EQ(global.hero_lv, 11);
}

TEST_F(PlayControl, ParallaxLayersFollowTheViewAtTheirOwnRates) {
    platform::RoomData& room = tw.memory_rooms["ro_parallax"];
    // The controller finds these layers by name, and they must be in the room's data before the
    // room is entered.
    for (const char* name : {"sp_parallax_frente", "sp_parallax_fundo", "sp_parallax_fundo_2"})
        room.layers.push_back(platform::LayerData{name, platform::LayerType::background, 100, true, 0, 0,
                                                  platform::c_black, "", {}});
    start_play();
    enter("ro_parallax");
    global.camera_alvo = {};  // the camera holds still, the test moves the view
    w.view().x = 1000;
    tw.frames(1);
    // With the view at 1000 the rates can be read off directly: -0.03 for the front layer, 0.06
    // and 0.08 for the two behind. The front one moves against the view, the others along with it.
    EXPECT_DOUBLE_EQ(w.layer("sp_parallax_frente")->x, -30);
    EXPECT_DOUBLE_EQ(w.layer("sp_parallax_fundo")->x, 60);
    EXPECT_DOUBLE_EQ(w.layer("sp_parallax_fundo_2")->x, 80);
    EXPECT_TRUE(w.layer("sp_parallax_frente")->visible);

    global.hero_especial = 1;  // the front layer hides during the special
    tw.frames(1);
    EXPECT_FALSE(w.layer("sp_parallax_frente")->visible);
    // Raised in the same step in which the special ends, so the loading flag alone must keep the
    // layer hidden.
    global.load = 1;
    global.hero_especial = 0;
    tw.frames(1);
    EXPECT_FALSE(w.layer("sp_parallax_frente")->visible);
    global.load = 0;
    tw.frames(1);
    EXPECT_TRUE(w.layer("sp_parallax_frente")->visible);
}

TEST_F(PlayControl, HudBarsEaseByATenthEachFrame) {
    start_play();
    global.menu_tela = 1;
    tw.frames(1);
    const double shown = pc().draw_hp;
    tw.frames(1);
    // The shown value covers a tenth of the remaining distance: from 14 towards 24 it goes to 15,
    // then to 15.9, so it slows as it gets near.
    EXPECT_NEAR(pc().draw_hp, shown + (global.hero_hp - shown) / 10, 1e-9);
    global.menu_tela = 0;  // the bars stand still while the play screen is off
    const double held = pc().draw_hp;
    tw.frames(3);
    EXPECT_EQ(pc().draw_hp, held);
}

TEST(PlayHud, SpShowsMaxOnceFull) {
    // The number is rounded to a whole percent, and Max appears where that would give 100: 99.5 is
    // already Max while 99.4 shows 99%.
    const std::pair<double, const char*> rows[] = {
        {100, "Max"}, {99.5, "Max"}, {99.4, "99%"}, {0, "0%"}, {42.6, "43%"}};
    for (const auto& [sp, label] : rows) EXPECT_EQ(game::sp_label(sp), label) << sp;
}

TEST(PlayHud, HealthBandsAtAHalfAndAThird) {
    // With a maximum of 90 both borders belong to the middle band: 45 has just left the top one
    // and 30 is not yet in the lowest. Negative health, which the controller does not raise to 0,
    // stays in the lowest.
    const std::pair<double, int> rows[] = {{90, 0}, {46, 0}, {45, 1}, {30, 1}, {29.9, 2}, {0, 2}, {-5, 2}};
    for (const auto& [hp, band] : rows) EXPECT_EQ(game::health_band(hp, 90), band) << hp;
}

}  // namespace
