// The game controller: level-ups and derived statistics, volumes, confirm and cancel, gamepads, culling, the
// device clock and what it does at room start.
#include <gtest/gtest.h>

#include <map>

#include "app/game/game.hpp"
#include "bag/hero_menubag.hpp"
#include "play/game_control.hpp"
#include "play/play_control.hpp"
#include "core/globals.hpp"
#include "core/globals_dump.hpp"
#include "core/run_options.hpp"
#include "platform/runtime/world.hpp"
#include "tests/support/test_world.hpp"

namespace {

using namespace platform;
using game::global;

class Prop : public Instance {};
// Registered below with ob_render as its parent kind, the family that culling keeps awake wherever
// it stands; Prop has no such parent and can be put to sleep.
class AlwaysLive : public game::ob_render {};

// Runs the game's own kinds in a world without screen or sound. world is declared last and so
// destroyed first, while the registries and the backends handed to it as raw pointers are still
// alive.
struct ControllerFixture : ::testing::Test {
    KindRegistry reg;
    SpriteRegistry sprites;
    std::unique_ptr<Renderer> renderer = make_null_renderer();
    std::unique_ptr<Audio> audio = make_null_audio();
    VirtualClock clock{DateTime{2026, 12, 27, 10, 30, 5}};
    RecordingDevice device;
    std::unique_ptr<World> world;

    void SetUp() override {
        game::register_all_kinds(reg);
        reg.add<Prop>("test_prop");
        reg.add<AlwaysLive, game::ob_render>("test_always_live");
        reg.finalize();
        world = std::make_unique<World>(reg, sprites, Backends{renderer.get(), audio.get(), &clock, &device});
        // The controller leaves ro_init for the room that follows it in this order, ro_next.
        world->set_room_order({"ro_init", "ro_next", "ro_stage_1_lobby", "ro_stage_2_lobby", "ro_stage_1_3"});
        // Answers any room name with the same 4096 x 1024 room. Just ro_init places the
        // controller; the tests find it in later rooms because it goes along from room to room.
        world->set_room_source([](const std::string& name) -> std::optional<RoomData> {
            RoomData r;
            r.name = name;
            r.width = 4096;
            r.height = 1024;
            LayerData inst{"Instances", LayerType::instances, 0, true, 0, 0, c_black, "", {}};
            if (name == "ro_init") inst.instances.push_back(PlacedInstance{"ob_game_control", 0, 0, 0, 0, {}, {}});
            r.layers.push_back(inst);
            r.layers.push_back(LayerData{"HUD", LayerType::instances, -1000, true, 0, 0, c_black, "", {}});
            return r;
        });
        game::run_options.seed = 7;
        ASSERT_TRUE(world->start("ro_init"));
    }
    // run_options is a global, so the seed set for this fixture must not reach the next test.
    void TearDown() override { game::run_options = {}; }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world->step_frame();
    }
    void enter(const std::string& room) {
        // The controller's own move out of the first room comes first, or it would undo this one.
        while (world->room() == "ro_init") world->step_frame();
        ASSERT_TRUE(world->goto_room(room));
        world->step_frame();
        ASSERT_EQ(world->room(), room);
    }
};

TEST_F(ControllerFixture, MovesToTheNextRoomAfterTenFrames) {
    frames(9);
    EXPECT_EQ(world->room(), "ro_init");
    frames(1);
    EXPECT_EQ(world->room(), "ro_next");
    EXPECT_TRUE(world->exists<game::ob_game_control>());
}

TEST_F(ControllerFixture, LevelThresholdsFollowTheLevelSquared) {
    enter("ro_stage_1_lobby");
    struct Row {
        int level;
        double threshold;
    };
    // The threshold is 17 x level x level: 17 x 2 x 2 = 68, 17 x 10 x 10 = 1700.
    const Row rows[] = {{2, 68}, {3, 153}, {4, 272}, {5, 425}, {10, 1700}};
    EXPECT_EQ(global.hero_xp_max, 17);
    for (const Row& r : rows) {
        // Experience equal to the threshold is enough for a level, and each pass gives one. The
        // guard ends the loop after 20 frames if levels stop coming, and the ASSERT then reports
        // it.
        for (int guard = 0; guard < 20 && global.hero_lv < r.level; ++guard) {
            global.hero_xp = global.hero_xp_max;
            frames(1);
        }
        ASSERT_EQ(global.hero_lv, r.level);
        EXPECT_EQ(global.hero_xp_max, r.threshold) << "level " << r.level;
    }
}

TEST_F(ControllerFixture, StatisticsAtLevelsTwoAndThree) {
    enter("ro_stage_1_lobby");
    frames(1);
    EXPECT_DOUBLE_EQ(global.hero_sp_por, 0.5125);
    // Level 1's threshold is 17, so this pays for level 2 exactly and leaves 0; the 68 below does
    // the same for level 3. Maximum hit points rise by 3 each time, 24 to 27 to 30.
    global.hero_xp = 17;
    frames(1);
    EXPECT_EQ(global.hero_lv, 2);
    EXPECT_EQ(global.hero_hp, 24);  // the old maximum
    EXPECT_EQ(global.hero_hp_max, 27);
    EXPECT_EQ(global.hero_atk, 7);
    EXPECT_EQ(global.hero_def, 3);
    EXPECT_EQ(global.hero_tec, 2);
    global.hero_xp = 68;
    frames(1);
    EXPECT_EQ(global.hero_lv, 3);
    EXPECT_EQ(global.hero_hp_max, 30);
    EXPECT_EQ(global.hero_atk, 8);
    EXPECT_EQ(global.hero_def, 4);
    EXPECT_EQ(global.hero_tec, 3);
    global.hero_von = 9;
    frames(1);
    EXPECT_DOUBLE_EQ(global.hero_sp_por, 0.6125);
}

// A level-up marks the bag's hero figure, which flashes over itself.
TEST_F(ControllerFixture, ALevelUpMarksTheBagsHeroFigure) {
    enter("ro_stage_1_lobby");
    auto* figure = world->create<game::ob_hero_menubag>(0, 0, "HUD");
    frames(1);
    EXPECT_EQ(figure->level_up, 0);
    global.hero_xp = global.hero_xp_max;
    frames(1);
    EXPECT_EQ(global.hero_lv, 2);
    EXPECT_EQ(figure->level_up, 1);
}

TEST_F(ControllerFixture, TwoLevelsOfExperienceGiveOneLevelPerFrame) {
    enter("ro_stage_1_lobby");
    // 90 in all: 90 - 17 = 73 after the first level, 73 - 68 = 5 after the second. 5 is under the
    // next threshold of 153, so the three further frames change nothing. Each level gives one
    // status point.
    global.hero_xp = 17 + 68 + 5;
    frames(1);
    EXPECT_EQ(global.hero_lv, 2);
    EXPECT_EQ(global.hero_xp, 73);
    frames(1);
    EXPECT_EQ(global.hero_lv, 3);
    EXPECT_EQ(global.hero_xp, 5);
    EXPECT_EQ(global.hero_status_point, 2);
    frames(3);
    EXPECT_EQ(global.hero_lv, 3);
}

// Two frames stay inside the ten before the controller leaves ro_init, where there is no play
// controller. The start-up values then stand: 100 experience is far past 17 and gives no level,
// and 50 in hero_for does not move the attack.
TEST_F(ControllerFixture, NoLevelsOrStatisticsWithoutAPlayController) {
    frames(1);
    EXPECT_DOUBLE_EQ(global.hero_sp_por, 0.15);
    global.hero_xp = 100;
    global.hero_for = 50;
    frames(1);
    EXPECT_EQ(global.hero_lv, 1);
    EXPECT_EQ(global.hero_atk, 7);
}

TEST_F(ControllerFixture, PlayControllerStartsOnlyWherePlayBegins) {
    struct Row {
        const char* room;
        int controllers;
    };
    const Row rows[] = {{"ro_next", 0}, {"ro_stage_1_3", 0}, {"ro_stage_2_lobby", 1}};
    for (const Row& r : rows) {
        // Clears the controller a former row may have left, so the count comes from this room
        // alone.
        world->destroy_all(kind<game::ob_partida_control>());
        enter(r.room);
        EXPECT_EQ(world->count(kind<game::ob_partida_control>()), r.controllers) << r.room;
    }
    enter("ro_stage_1_lobby");
    Instance* pc = world->first<game::ob_partida_control>();
    ASSERT_NE(pc, nullptr);
    // Once persistent, the controller goes along to ro_next and back, and the return to the camp
    // must not add a second one.
    pc->persistent = true;
    enter("ro_next");
    enter("ro_stage_1_lobby");
    EXPECT_EQ(world->count(kind<game::ob_partida_control>()), 1);
}

// The steps form one sequence and their order matters: 0.1 is silent when reached from 0 but plays
// when reached from 0.2. A volume of 1.3 gives a gain of 1. The switches hold the words true and
// false as text, and a sound-effect volume of 0.05 is itself written back as 0.
TEST_F(ControllerFixture, VolumeSwitchesHaveHysteresisAtOneTenth) {
    struct Step {
        double volume;
        const char* switch_after;
        double gain;
    };
    // From 0 one step up stays silent; the next plays. Stepping down to 0.1 keeps playing; below it stops.
    const Step steps[] = {{0.0, "false", 0}, {0.1, "false", 0}, {0.2, "true", 0.2}, {0.1, "true", 0.1},
                          {0.0, "false", 0}, {1.3, "true", 1},  {0.05, "false", 0}};
    for (const Step& s : steps) {
        global.bgm_volume = s.volume;
        frames(1);
        EXPECT_EQ(global.bgm_ligado, s.switch_after) << s.volume;
        EXPECT_DOUBLE_EQ(audio->emitter_gain(global.bgm), s.gain) << s.volume;
    }
    global.sfx_volume = 0.05;
    frames(1);
    EXPECT_EQ(global.sfx_volume, 0);
    EXPECT_EQ(global.sfx_ligado, "false");
}

TEST_F(ControllerFixture, ConfirmAndCancelPerBuild) {
    struct Row {
        const char* build;
        InputEvent press;
        double confirm, cancel;
    };
    auto key = [](Key k) { InputEvent e; e.type = InputEvent::Type::key_down; e.key = k; return e; };
    auto pad = [](PadButton b) {
        InputEvent e; e.type = InputEvent::Type::pad_down; e.pad = 0; e.button = b; return e;
    };
    // Keys c and x count on PC and do nothing on Android, while a pad press is heard in either
    // build.
    const Row rows[] = {
        {"PC", key(Key::c), 1, 0},          {"PC", key(Key::x), 0, 1},
        {"Android", key(Key::c), 0, 0},     {"Android", key(Key::x), 0, 0},
        {"PC", pad(PadButton::face1), 1, 0}, {"Android", pad(PadButton::face2), 0, 1},
    };
    InputEvent connect;
    connect.type = InputEvent::Type::pad_connect;
    world->input().push(connect);
    frames(1);
    for (const Row& r : rows) {
        global.game_versao = r.build;
        world->input().push(r.press);
        frames(1);
        EXPECT_EQ(global.b_hud_confirm, r.confirm) << r.build;
        EXPECT_EQ(global.b_hud_cancel, r.cancel) << r.build;
        frames(1);  // held, not pressed again
        EXPECT_EQ(global.b_hud_confirm + global.b_hud_cancel, 0);
        // Releases what was pressed, so the next row starts with nothing held down and its press
        // is a new one.
        InputEvent up = r.press;
        up.type = up.type == InputEvent::Type::key_down ? InputEvent::Type::key_up : InputEvent::Type::pad_up;
        world->input().push(up);
        frames(1);
    }
}

// On PC the first pad switches mostrar_botoes from 2 to 0, and the 2 comes back when the last pad
// goes, not when one of two does. On Android the value stays 1 throughout.
TEST_F(ControllerFixture, GamepadsSwitchTheLayoutOnPcOnly) {
    auto notice = [&](InputEvent::Type t, int pad) {
        InputEvent e;
        e.type = t;
        e.pad = pad;
        world->input().push(e);
        frames(1);
    };
    global.game_versao = "PC";
    global.mostrar_botoes = 2;
    notice(InputEvent::Type::pad_connect, 1);
    EXPECT_EQ(global.mostrar_botoes, 0);
    EXPECT_EQ(global.maxpads, 1);
    notice(InputEvent::Type::pad_connect, 2);
    EXPECT_EQ(global.maxpads, 2);  // the highest connected slot is read
    notice(InputEvent::Type::pad_disconnect, 2);
    EXPECT_EQ(global.maxpads, 1);  // the pad still connected keeps being read
    EXPECT_EQ(global.mostrar_botoes, 0);
    notice(InputEvent::Type::pad_disconnect, 1);
    EXPECT_EQ(global.maxpads, 0);
    EXPECT_EQ(global.mostrar_botoes, 2);

    global.game_versao = "Android";
    global.mostrar_botoes = 1;
    notice(InputEvent::Type::pad_connect, 0);
    EXPECT_EQ(global.mostrar_botoes, 1);
    notice(InputEvent::Type::pad_disconnect, 0);
    EXPECT_EQ(global.mostrar_botoes, 1);
}

TEST_F(ControllerFixture, CullingSuspendsOutsideAndWakesWhatTheViewReaches) {
    enter("ro_next");
    Instance* far = world->create(kind<Prop>(), 2000, 100, "Instances");
    far->sprite_index = sprites.declare("sp_test_prop", 1, 16, 16, 0, 0);
    Instance* live = world->create(kind<AlwaysLive>(), 3000, 100, "Instances");
    live->sprite_index = far->sprite_index;
    // The id is kept because find() does not return a sleeping instance. Null below could mean
    // asleep or gone; finding the same id again at the end shows that the prop was asleep.
    InstanceId far_id = far->id();
    frames(31);
    EXPECT_EQ(world->find(far_id), nullptr);
    EXPECT_NE(world->find(live->id()), nullptr);  // the always-live family is woken every time
    world->view().x = 1500;  // the view reaches the sleeping prop
    frames(31);

    EXPECT_NE(world->find(far_id), nullptr);
}

// An effect made out of view ends on its own, as one in view does, instead of sleeping there for good.
TEST_F(ControllerFixture, ShortLivedEffectsMadeOutOfViewEnd) {
    enter("ro_next");
    const char* const effects[] = {"ob_fumaca_1", "ob_fumaca_2", "ob_efeito_hit_dano", "ob_stage_1_ped_chao",
                                   "ob_efeito_fogo"};
    // Ids and not pointers are kept, since the effects are meant to end while the test runs.
    std::map<std::string, InstanceId> made;
    for (const char* name : effects) made[name] = world->create(reg.find(name), 3000, 100, "Instances")->id();
    frames(31);
    for (const auto& [name, id] : made) EXPECT_NE(world->find(id), nullptr) << name << " is asleep";
    frames(420);
    // Looks among the suspended too: with plain find() an effect asleep out of view would pass for
    // one that has ended.
    for (const auto& [name, id] : made) EXPECT_EQ(world->find_including_suspended(id), nullptr) << name;
}

TEST_F(ControllerFixture, RoomStartKeepsTheChosenWindow) {
    global.game_versao = "PC";
    global.resolucao = 2;
    enter("ro_next");
    EXPECT_EQ(device.window_mode().width, 1280);
    global.resolucao = 1;
    enter("ro_stage_1_3");
    EXPECT_EQ(device.window_mode().width, 1024);
    EXPECT_EQ(device.window_mode().height, 576);
    // The counter tells whether the window was touched; setting 1024 x 576 a second time would not
    // show in the size.
    int changes = device.window_changes;
    enter("ro_next");
    EXPECT_EQ(device.window_changes, changes);  // same choice, window left alone
}

// Window modes belong to the PC build: on Android the room start leaves the window as it is.
TEST_F(ControllerFixture, AndroidHasNoWindowModes) {
    global.game_versao = "Android";
    const int changes = device.window_changes;
    const std::pair<double, const char*> visits[] = {{2, "ro_next"}, {4, "ro_stage_1_3"}};
    for (const auto& [mode, room] : visits) {
        global.resolucao = mode;
        enter(room);
    }
    EXPECT_EQ(device.window_changes, changes);
}

TEST_F(ControllerFixture, CurrentTimeFollowsTheDeviceClockInUtc) {
    // Until the first frame the text is the start-up value. 1800 frames at 60 a second are 30
    // seconds, so 10:30:05 becomes 10:30:35; the one frame before them adds less than a second and
    // does not show.
    EXPECT_EQ(global.serve_time, "1989-05-01 00:00:00");
    frames(1);
    EXPECT_EQ(global.serve_time, "2026-12-27T10:30:05");
    frames(1800);
    EXPECT_EQ(global.serve_time, "2026-12-27T10:30:35");
}

TEST(GameRun, AContinuedRunWithNoSaveReachesTheCampWithStartupValues) {
    // Made before the run and so destroyed after it, this covers the game's whole life. The test
    // puts no save in the directory, so the run ends with level 1 and 24 maximum hit points.
    test_support::ScopedWorkingDirectory workdir("game_run_test");
    test_support::HeadlessGame run(test_support::HeadlessGame::continued(3));
    ASSERT_TRUE(run.started);
    // Through the logo, the pack rooms and the camp's loading room.
    for (int i = 0; i < 900; ++i) run.game->step();
    EXPECT_EQ(run.game->world().room(), "ro_stage_1_lobby");
    EXPECT_EQ(*game::global_to_json("hero_lv"), 1);
    EXPECT_EQ(*game::global_to_json("hero_hp_max"), 24);
}

}  // namespace
