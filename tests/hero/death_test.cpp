// The hero's death: the change into the death body and what it costs, the timeline by frame, the respawn
// request by region, the pit fall that turns into a death, and the game-over buttons' one-press lock.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/globals.hpp"
#include "hero/death.hpp"
#include "hero/death_lights.hpp"
#include "hero/pit_fall.hpp"
#include "menus/game_over.hpp"
#include "menus/menu_cursor.hpp"
#include "play/load_room.hpp"
#include "play/play_control.hpp"
#include "tests/support/hero_test_room.hpp"
#include "tests/support/test_world.hpp"

namespace {

using game::global;
using game::ob_botao_gameover_parent;
using game::ob_gameover_botao_continue;
using game::ob_gameover_botao_quit;
using game::ob_hero;
using game::ob_hero_morte;
using game::ob_hero_morte_control;
using game::ob_hero_morte_levantando;
using game::ob_hero_morte_transition;
using game::ob_menu_gameover;
using hero_test::HeroRoom;
using platform::kind;

// A hero standing in the flat test room after the prologue, with a working folder of its own for the save the
// game-over screen makes.
struct DeathRoom {
    // Declared ahead of the room because members are built in order and torn down in reverse: the
    // working folder is in place before the room exists and outlives it, so save.dat lands in it.
    test_support::ScopedWorkingDirectory workdir{"death_room"};
    HeroRoom room;
    ob_hero& hero;

    // The hero reference is bound from the room's spawn, so room has to stay declared above hero.
    // One frame runs here, and a test starts counting its frames after it.
    DeathRoom() : hero(room.spawn(1000)) {
        global.cena[0] = 1;
        room.frame();
    }
    platform::World& w() { return room.world(); }
    template <class T>
    int count() {
        return w().count(kind<T>());
    }
    void die() { game::sc_cutscene_morte(); }
    // Frames until the game-over buttons are there.
    void to_buttons() {
        // The buttons come on frame 360 of the death, so 400 frames leave a margin of 40 and still
        // end the loop if they fail to appear. Counting by the parent kind takes in both the
        // continue and the quit button.
        for (int i = 0; i < 400 && count<ob_botao_gameover_parent>() == 0; ++i) room.frame();
        ASSERT_EQ(count<ob_botao_gameover_parent>(), 2);
    }
};

TEST(Death, TheHeroBecomesTheDeathBodyAndPaysForIt) {
    struct Row {
        const char* name;
        double xp, xp_after;
    };
    // The loss is 5 % of the XP, rounded to a whole number with halves going away from zero. 1000
    // loses 50; 9 gives 0.45, which rounds to 0; 10 gives 0.5, which rounds to 1 and leaves 9; 30
    // gives 1.5, which rounds to 2 and leaves 28.
    const Row rows[] = {
        {"5 % of 1000", 1000, 950},
        {"nine or less loses nothing", 9, 9},
        {"a half rounds away from zero", 10, 9},
        {"1.5 rounds up", 30, 28},
        {"none", 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DeathRoom d;
        d.hero.x = 1234;
        d.hero.xvel = 6;
        // Taken before the change of kind, since afterwards the instance is looked up as a death
        // body and compared with this id.
        const platform::InstanceId id = d.hero.id();
        global.hero_hp_max = 100;
        // HP start at zero so that the refill to the maximum below is visible. Gold and level also
        // get values of their own, which shows that the death costs neither.
        global.hero_hp = 0;
        global.hero_xp = row.xp;
        global.gold = 70;
        global.hero_lv = 3;
        global.status_negativo = "veneno";
        global.hero_especial = 1;
        d.die();
        ASSERT_EQ(d.count<ob_hero>(), 0);
        auto* body = d.w().first<ob_hero_morte>();
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->id(), id) << "the same instance, changed in kind";
        EXPECT_EQ(global.hero, kind<ob_hero_morte>());
        EXPECT_EQ(game::the_hero(), body);
        EXPECT_EQ(body->x, 1234);
        // The place of death is also kept in the globals, not just in the body.
        EXPECT_EQ(global.hero_pos_x, 1234);
        EXPECT_EQ(body->xvel, 0);
        EXPECT_EQ(global.hero_hp, 100);
        EXPECT_EQ(global.hero_xp, row.xp_after);
        EXPECT_EQ(global.gold, 70);
        EXPECT_EQ(global.hero_lv, 3);
        EXPECT_EQ(global.status_negativo, "nenhum");
        EXPECT_EQ(global.hero_especial, 0);
        EXPECT_EQ(global.cutscene, 1);
        EXPECT_EQ(global.menu_tela, 0);
        EXPECT_EQ(d.count<ob_hero_morte_control>(), 1);
        EXPECT_EQ(d.count<ob_hero_morte_transition>(), 1);
        d.die();  // the play controller calls it again while HP stay low
        EXPECT_EQ(global.hero_xp, row.xp_after) << "one death, one loss";
        EXPECT_EQ(d.count<ob_hero_morte_control>(), 1);
    }
}

TEST(Death, TheTimelineRunsByTheFrame) {
    DeathRoom d;
    // 5 % of 200 is 10, which gives the 190 checked after the timeline.
    global.hero_xp = 200;
    d.die();
    struct Row {
        int frame;
        double veil, fade;
        bool particles, screen;
        int buttons;
    };
    // The veil gains 0.05 a frame and stops at 0.2 on frame 4. The fade gains 0.003 a frame
    // without a stop at 1: 200 frames give 0.6, when the particles start, 300 give 0.9, when the
    // screen opens, and 334 give 1.002, the first value above 1. The buttons follow on frame 360,
    // 60 frames after the screen.
    const Row rows[] = {
        {1, 0.05, 0.003, false, false, 0},  {4, 0.2, 0.012, false, false, 0},  {5, 0.2, 0.015, false, false, 0},
        {199, 0.2, 0.597, false, false, 0}, {200, 0.2, 0.6, true, false, 0},    {299, 0.2, 0.897, true, false, 0},
        {300, 0.2, 0.9, true, true, 0},     {333, 0.2, 0.999, true, true, 0},   {334, 0.2, 1.002, true, true, 0},
        {359, 0.2, 1.077, true, true, 0},   {360, 0.2, 1.08, true, true, 2},
    };
    int frame = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE("frame " + std::to_string(row.frame));
        // The frame counter carries over from row to row, so the rows must stay in ascending
        // order; a row with an earlier frame would be checked against a later state.
        while (frame < row.frame) {
            d.room.frame();
            ++frame;
        }
        // Both values are sums of many small steps that binary floating point can't hold exactly,
        // hence a tolerance in place of equality.
        EXPECT_NEAR(d.w().first<ob_hero_morte_control>()->alpha, row.veil, 1e-9);
        EXPECT_NEAR(d.w().first<ob_hero_morte_transition>()->alpha, row.fade, 1e-9);
        EXPECT_EQ(d.w().first<ob_hero_morte_transition>()->efeito, row.particles ? 1 : 0);
        EXPECT_EQ(d.count<game::ob_effect_gameover>() > 0, row.particles);
        EXPECT_EQ(d.count<ob_menu_gameover>(), row.screen ? 1 : 0);
        // The pause doesn't hold the transition: its fade still climbs from 0.9 to 1.08 after
        // frame 300, and the buttons depend on that part of the timeline going on.
        EXPECT_EQ(global.pausa, row.screen ? 1 : 0) << "the world freezes with the screen";
        EXPECT_EQ(d.count<ob_botao_gameover_parent>(), row.buttons);
        EXPECT_EQ(d.w().audio().emitter_gain(global.bgm), 0.2) << "the music stays ducked";
    }
    // The screen's save holds the death's loss: the save file is there once the screen opened.
    EXPECT_TRUE(std::filesystem::exists(d.workdir.dir / "save.dat"));
    EXPECT_EQ(global.hero_xp, 190);
}

TEST(Death, TheBodyStopsOnItsLastAnimatedFrameAndStaysWhereItDied) {
    DeathRoom d;
    d.hero.y = hero_test::floor_y - 300;  // died in the air
    d.die();
    auto* body = d.w().first<ob_hero_morte>();
    ASSERT_NE(body, nullptr);
    // 600 frames go well past the opening of the screen at 300 and the buttons at 360, so the body
    // is checked both after its animation and under the pause.
    d.room.frames(600);
    // The index comes to rest part of the way into the last animated frame, strictly between that
    // number and the next, so a test for equality with the constant would fail.
    EXPECT_GT(body->image_index, ob_hero_morte::last_animated_frame);
    EXPECT_LT(body->image_index, ob_hero_morte::last_animated_frame + 1);
    EXPECT_EQ(body->image_speed, 0);
    // The body doesn't fall: a hero who dies 300 above the floor is still there 600 frames later.
    EXPECT_EQ(body->y, hero_test::floor_y - 300);
}

// The respawn request of each region's row; with no camp for the region nothing happens and the timeline waits.
TEST(Death, TheRespawnRequestGoesToTheCampOfTheRegion) {
    struct Row {
        double map_stage;
        bool made;
        const char* loading_room;
        const char* camp;
        double x, y;
    };
    const Row rows[] = {
        {1, true, "ro_load_stage_1_lobby", "ro_stage_1_lobby", 382, 832},
        {2, true, "ro_load_stage_2_lobby", "ro_stage_2_lobby", 3112, 830},
        {3, false, "", "", 0, 0},
        {0, false, "", "", 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.map_stage);
        // The table is asked directly as well, so a wrong row can be told from a request that went
        // wrong on its way.
        EXPECT_EQ(game::respawn_row(row.map_stage).has_value(), row.made);
        DeathRoom d;
        global.map_stage = row.map_stage;
        // A marker value: where the region has no camp, finding it unchanged below proves that the
        // request wrote nothing.
        global.prox_room = "ro_before";
        d.die();
        d.room.frames(10);
        // The request is armed by hand instead of by a button press. It fires on the fourth frame
        // from here: after three the transition must still exist, and the next one replaces it
        // with the room transition.
        game::arm_respawn_request();
        d.room.frames(3);
        EXPECT_EQ(d.count<ob_hero_morte_transition>(), 1) << "still 1 frame to go";
        d.room.frame();
        EXPECT_EQ(d.count<ob_hero_morte_transition>(), row.made ? 0 : 1);
        EXPECT_EQ(d.count<game::ob_trans_room_in>(), row.made ? 1 : 0);
        if (row.made) {
            EXPECT_EQ(global.prox_room, row.loading_room);
            EXPECT_EQ(global.prox_load_room, row.loading_room);
            EXPECT_EQ(global.load_room_end, row.camp);
            EXPECT_EQ(global.hero_pos_x, row.x);
            EXPECT_EQ(global.hero_pos_y, row.y);
            // The global already names the get-up kind while no such instance exists, so code that
            // asks for the hero between the request and the camp has to cope with null.
            EXPECT_EQ(global.hero, kind<ob_hero_morte_levantando>());
            EXPECT_EQ(game::the_hero(), nullptr) << "no body of that kind until the camp";
        } else {
            EXPECT_EQ(global.prox_room, "ro_before");
            EXPECT_EQ(global.hero, kind<ob_hero_morte>());
        }
    }
}

// Presses on the game-over buttons in one frame or one after the other: only the first accepted one acts.
TEST(GameOver, OnlyTheFirstAcceptedPressActs) {
    enum class Via { click, confirm };
    struct Press {
        int frame;  // from the buttons' appearance
        bool quit;
        Via via = Via::click;
    };
    struct Row {
        const char* name;
        std::vector<Press> presses;
        double layout;
        bool to_title;
    };
    // Frames count from the buttons' appearance, and presses with the same frame come with no step
    // between them. In the row where quit comes two frames after continue, continue has already
    // locked both buttons, so the room stays and the respawn request wins.
    const Row rows[] = {
        {"continue", {{0, false}}, game::layout_touch, false},
        {"quit", {{0, true}}, game::layout_touch, true},
        {"both in one frame, continue first", {{0, false}, {0, true}}, game::layout_touch, false},
        {"both in one frame, quit first", {{0, true}, {0, false}}, game::layout_touch, true},
        {"quit while continue waits", {{0, false}, {2, true}}, game::layout_touch, false},
        {"continue after quit acted", {{0, true}, {6, false}}, game::layout_touch, true},
        {"the cursor's confirm on the first row", {{0, false, Via::confirm}}, game::layout_keyboard, false},
        {"a confirm then a click", {{0, false, Via::confirm}, {1, true}}, game::layout_keyboard, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DeathRoom d;
        // The layout is chosen before the death, so the screen and its buttons are created under
        // it.
        global.mostrar_botoes = row.layout;
        global.map_stage = 1;
        d.die();
        d.to_buttons();
        // Ids are kept instead of pointers because quit changes the room and takes the buttons
        // with it. The lookup then gives null, which the presses and the lock check both skip.
        const platform::InstanceId cont = d.w().first<ob_gameover_botao_continue>()->id();
        const platform::InstanceId quit = d.w().first<ob_gameover_botao_quit>()->id();
        auto button = [&d](platform::InstanceId id) { return dynamic_cast<ob_botao_gameover_parent*>(d.w().find(id)); };
        int frame = 0;
        for (const Press& p : row.presses) {
            for (; frame < p.frame; ++frame) d.room.frame();
            if (p.via == Via::click) {
                // A button that went with its room takes no press.
                if (auto* b = button(p.quit ? quit : cont)) b->on_left_pressed();
            } else {
                // A confirm names no button, so the press's quit field plays no part here: both
                // buttons step with the flag up and the cursor's row decides. The flag is dropped
                // afterwards so that the following frames don't see a second confirm.
                global.b_hud_confirm = 1;
                for (platform::InstanceId id : {cont, quit})
                    if (auto* b = button(id)) b->on_step();
                global.b_hud_confirm = 0;
            }
            for (platform::InstanceId id : {cont, quit})
                if (auto* b = button(id)) {
                    EXPECT_EQ(b->press, 1) << "every button locks";
                }
        }
        // An accepted press acts after a short wait, not at once. Ten frames are enough for either
        // outcome to show.
        d.room.frames(10);
        if (row.to_title) {
            // Quit changes the room itself and hands back what the death had taken: pause, input
            // layer, cutscene and HUD flags are at their play values again.
            EXPECT_EQ(d.w().room(), "ro_load_title");
            EXPECT_EQ(global.load_room_end, "ro_title");
            EXPECT_EQ(global.pausa, 0);
            EXPECT_EQ(global.menu_layer, 0);
            EXPECT_EQ(global.cutscene, 0);
            EXPECT_EQ(global.menu_tela, 1);
            EXPECT_EQ(d.count<ob_hero_morte_transition>(), 0);
            EXPECT_EQ(d.count<ob_hero_morte>(), 0) << "the death body stays behind";
        } else {
            // Continue has merely started the room transition by now, so the test room is still
            // current and the target is read from the globals. Region 1 was set above, hence the
            // first camp's loading room.
            EXPECT_EQ(d.w().room(), "ro_hero_test");
            EXPECT_EQ(global.prox_room, "ro_load_stage_1_lobby");
            EXPECT_EQ(d.count<game::ob_trans_room_in>(), 1);
        }
    }
}

// The cursor answers the arrows between the two rows only and marks the row's button.
TEST(GameOver, TheCursorMovesBetweenTheTwoRows) {
    DeathRoom d;
    global.mostrar_botoes = game::layout_keyboard;
    d.die();
    d.to_buttons();
    auto* screen = d.w().first<ob_menu_gameover>();
    const struct {
        platform::Key key;
        double row;
    } steps[] = {{platform::Key::up, 0}, {platform::Key::down, 1}, {platform::Key::down, 1}, {platform::Key::up, 0}};
    // The second down and the closing up share one run: down on the last row stays at 1 instead of
    // wrapping to 0, just as the first up stays at 0.
    for (const auto& s : steps) {
        d.room.tap(s.key);
        d.room.frame();
        EXPECT_EQ(screen->cursor_posy, s.row);
        const game::ob_cursor* cursor = game::cursor_of(screen->id());
        ASSERT_NE(cursor, nullptr);
        // The cast gives both branches one common pointer type; the two button classes have no
        // implicit conversion to each other.
        const platform::Instance* marked = s.row == 0 ? static_cast<platform::Instance*>(
                                                            d.w().first<ob_gameover_botao_continue>())
                                                      : d.w().first<ob_gameover_botao_quit>();
        EXPECT_TRUE(game::cursor_marks(*cursor, *marked));
    }
}

// A pit with the hero at 30 % of his maximum HP or less ends in a death in the same frame, and the room is not
// restarted; with more he only falls.
TEST(Death, AFatalPitFallBecomesADeathInTheSameFrame) {
    struct Row {
        double hp;
        bool fatal;
    };
    // The fall costs 30 % of the maximum, here 30 HP. 31 leaves 1 and the hero lives; 30 leaves
    // nothing and 5 is below the cost, so both turn into a death, which refills HP to 100 and
    // takes 5 of the 100 XP.
    for (const Row& row : {Row{31, false}, Row{30, true}, Row{5, true}}) {
        SCOPED_TRACE(row.hp);
        DeathRoom d;
        d.w().create<game::ob_partida_control>(0, 0, "HUD");
        d.room.frame();
        global.hero_hp_max = 100;
        global.hero_hp = row.hp;
        global.hero_xp = 100;
        d.w().create<game::ob_hero_morte_absmo_control>(d.hero.x, d.hero.y, "HUD");
        EXPECT_EQ(global.menu_layer, 1);
        d.room.frame();
        // In the fatal case the death takes over from the fall object, which is gone within the
        // same frame; after a survivable fall it is still at work at this point.
        EXPECT_EQ(d.count<game::ob_hero_morte_absmo_control>(), row.fatal ? 0 : 1);
        EXPECT_EQ(d.count<ob_hero_morte>(), row.fatal ? 1 : 0);
        EXPECT_EQ(global.hero_hp, row.fatal ? 100 : 1);
        EXPECT_EQ(global.hero_xp, row.fatal ? 95 : 100);
        d.room.frames(130);
        EXPECT_EQ(d.count<ob_hero_morte>(), row.fatal ? 1 : 0) << "a restart would have dropped the body";
        EXPECT_EQ(d.count<ob_hero>(), row.fatal ? 0 : 1);
        EXPECT_EQ(global.menu_tela, row.fatal ? 0 : 1);
    }
}

}  // namespace
