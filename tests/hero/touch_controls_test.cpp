// The on-screen combat controls: the touch stick's reading, the touch areas under the buttons, the places per
// layout, the buttons' pressed look and visibility, and the item shortcut's use and emptying.
#include <gtest/gtest.h>

#include <cmath>

#include "core/globals.hpp"
#include "core/null_values.hpp"
#include "hero/touch_controls.hpp"
#include "tests/support/effects_world.hpp"

namespace {

using effects_test::EffectsWorld;
using game::global;
using platform::InputEvent;

// Builds one event for Input::push. The position may be left out for touch_up, because the tests
// release a point by its number alone.
InputEvent touch(InputEvent::Type type, int point, double x = 0, double y = 0) {
    InputEvent e;
    e.type = type;
    e.point = point;
    e.x = x;
    e.y = y;
    return e;
}

InputEvent key(InputEvent::Type type, platform::Key k) {
    InputEvent e;
    e.type = type;
    e.key = k;
    return e;
}

// The expected numbers follow from half the distance to the centre, with the distance capped at
// 81, so the reading tops out at 40.5. For (60, 80) the distance is 100: it is cut to 81 along the
// same direction, giving 0.6 * 40.5 = 24.3 and 0.8 * 40.5 = 32.4. The last four rows stand on the
// edges of the touch zone: 278 to the right and 240 upwards still count, 279 and 241 do not.
TEST(TouchStick, ReadingFromOneTouch) {
    struct Case {
        double dx, dy;  // from the stick centre
        double x, y;    // reading
    };
    const Case cases[] = {
        {0, 0, 0, 0},       {100, 0, 40.5, 0},  {30, 0, 15, 0},      {20, 0, 10, 0},
        {-81, 0, -40.5, 0}, {0, 30, 0, 15},     {0, -60, 0, -30},    {60, 80, 24.3, 32.4},
        {279, 0, 0, 0},     {0, -241, 0, 0},    {278, 0, 40.5, 0},   {0, -240, 0, -40.5},
    };
    const double cx = game::stick_centre.x, cy = game::stick_centre.y;
    for (const Case& c : cases) {
        // A new Input per case keeps the touch of the case before from still being down. The empty
        // last reading makes a touch outside the zone come out as 0, 0.
        platform::Input in;
        in.push(touch(InputEvent::Type::touch_down, 0, cx + c.dx, cy + c.dy));
        in.begin_frame();
        const game::StickReading r = game::stick_reading(in, {});
        EXPECT_NEAR(r.x, c.x, 1e-9) << c.dx << ", " << c.dy;
        EXPECT_NEAR(r.y, c.y, 1e-9) << c.dx << ", " << c.dy;
    }
}

// The test walks through one sequence in which each reading is fed back in as the last one, so the
// order of the steps matters. Point 0 stays down at 30 to the right until the end.
TEST(TouchStick, SecondTouchIsReadFirstAndOutsideTheZoneKeepsTheLastReading) {
    const double cx = game::stick_centre.x, cy = game::stick_centre.y;
    platform::Input in;
    in.push(touch(InputEvent::Type::touch_down, 0, cx + 30, cy));
    in.push(touch(InputEvent::Type::touch_down, 1, cx, cy + 100));
    in.begin_frame();
    // The 7, 7 must not survive: a touch inside the zone replaces the last reading. Point 1 lies
    // 100 below the centre, which gives 0, 40.5, while point 0 would have given 15, 0.
    game::StickReading r = game::stick_reading(in, {7, 7});
    EXPECT_NEAR(r.x, 0, 1e-9);
    EXPECT_NEAR(r.y, 40.5, 1e-9);

    in.push(touch(InputEvent::Type::touch_move, 1, 900, 300));  // the buttons' side
    in.begin_frame();
    // Point 1 is still down but has left the zone. The reading stays at 40.5 and does not fall
    // back to point 0, although that one is inside the zone.
    r = game::stick_reading(in, r);
    EXPECT_NEAR(r.y, 40.5, 1e-9);

    in.push(touch(InputEvent::Type::touch_up, 1));
    in.begin_frame();
    r = game::stick_reading(in, r);
    EXPECT_NEAR(r.x, 15, 1e-9);  // back to point 0, read afresh
    EXPECT_NEAR(r.y, 0, 1e-9);

    in.push(touch(InputEvent::Type::touch_up, 0));
    in.begin_frame();
    // With no touch left the reading drops to exactly zero instead of keeping the 15 passed in.
    // Keeping the last reading is for a touch that is still down.
    r = game::stick_reading(in, r);
    EXPECT_EQ(r.x, 0);
    EXPECT_EQ(r.y, 0);
}

TEST(TouchStick, ObjectWritesTheReadingTheHeroUses) {
    EffectsWorld fx;
    fx.hero();
    global.menu_tela = 1;
    global.cutscene = 0;
    platform::Instance* stick = fx.make("ob_botao_comando_analogico");
    fx.w.input().push(touch(InputEvent::Type::touch_down, 0, game::stick_centre.x - 100, game::stick_centre.y));
    fx.frames(1);
    // A touch 100 to the left is past the cap of 81, so the hero gets -40.5.
    EXPECT_NEAR(global.analogico_movx, -40.5, 1e-9);
    EXPECT_TRUE(stick->visible);
    EXPECT_NEAR(stick->image_alpha, 0.6, 1e-9);
    global.cutscene = 1;
    fx.frames(1);
    EXPECT_FALSE(stick->visible);
    // The finger is lifted while the stick is hidden, and the movement global must still go to 0.
    // Otherwise the hero would walk on after the scene with no finger on the stick.
    fx.w.input().push(touch(InputEvent::Type::touch_up, 0));
    fx.frames(1);
    EXPECT_EQ(global.analogico_movx, 0);
    global.cutscene = 0;
    fx.frames(1);
    EXPECT_TRUE(stick->visible);
    EXPECT_NEAR(stick->image_alpha, 0.08, 1e-9);  // fading in again from where the hiding left it
}

// The hero lays its touch keys over the buttons in the Android build only: there a touch on a drawn button
// reports its key; on PC it reports nothing.
TEST(TouchButtons, EachButtonLiesOverTheHerosTouchKeyOfItsInput) {
    struct Case {
        game::Control control;
        platform::Key key;
    };
    const Case cases[] = {{game::Control::attack, platform::Key::c},  {game::Control::jump, platform::Key::x},
                          {game::Control::dash, platform::Key::z},    {game::Control::skill_1, platform::Key::a},
                          {game::Control::skill_2, platform::Key::s}, {game::Control::skill_3, platform::Key::d},
                          {game::Control::ultra, platform::Key::v}};
    // The table is run through once for each build, with the same touches and opposite
    // expectations.
    for (const char* build : {"Android", "PC"}) {
        SCOPED_TRACE(build);
        EffectsWorld fx;
        // The build has to be set before the hero is made, since it decides whether the hero lays
        // its touch keys.
        global.game_versao = build;
        ASSERT_NE(fx.make("ob_hero"), nullptr);
        const bool touch_keys = global.game_versao == "Android";
        platform::Input& in = fx.w.input();
        for (const Case& c : cases) {
            game::ScreenPoint p;
            ASSERT_TRUE(game::control_place(c.control, game::layout_touch, p));
            // The touch goes to the very place control_place gives for the button, so moving a
            // button without moving its touch key fails here. No world frame runs in this loop:
            // the key comes out of begin_frame itself.
            in.push(touch(InputEvent::Type::touch_down, 0, p.x, p.y));
            in.begin_frame();
            EXPECT_EQ(in.key_pressed(c.key), touch_keys) << platform::key_name(c.key);
            // Releasing point 0 ends this case's key and lets the next case put the same point
            // down again.
            in.push(touch(InputEvent::Type::touch_up, 0));
            in.begin_frame();
            EXPECT_FALSE(in.key_held(c.key)) << platform::key_name(c.key);
        }
    }
}

TEST(TouchButtons, ControlsTakeThePlacesOfTheLayout) {
    struct Case {
        const char* kind;
        // One place serves both the gamepad and the keyboard layout.
        game::ScreenPoint touch, other;
    };
    const Case cases[] = {{"ob_botao_comando_skill_1", {772, 490}, {679, 510}},
                          {"ob_botao_comando_skill_2", {714, 412}, {768, 510}},
                          {"ob_botao_comando_skill_3", {674, 506}, {858, 510}},
                          {"ob_botao_comando_skill_ultra", {615, 428}, {947, 510}}};
    EffectsWorld fx;
    // The view is moved off the origin so that screen and room positions differ. pos_x and pos_y
    // hold the screen place, while x adds the view: skill 1 in the touch layout has pos_x 772 and
    // x 1072.
    fx.w.view().x = 300;
    fx.w.view().y = 40;
    std::vector<platform::Instance*> buttons;
    for (const Case& c : cases) buttons.push_back(fx.make(c.kind));
    // The touch layout comes twice, at the start and after the others, to show that the buttons
    // also move back.
    for (double layout : {game::layout_touch, game::layout_gamepad, game::layout_keyboard, game::layout_touch}) {
        global.mostrar_botoes = layout;
        fx.frames(1);
        for (size_t i = 0; i < buttons.size(); ++i) {
            const game::ScreenPoint want = layout == game::layout_touch ? cases[i].touch : cases[i].other;
            EXPECT_EQ(fx.field(*buttons[i], "pos_x"), want.x) << cases[i].kind << " layout " << layout;
            EXPECT_EQ(fx.field(*buttons[i], "pos_y"), want.y) << cases[i].kind << " layout " << layout;
            EXPECT_EQ(buttons[i]->x, 300 + want.x) << cases[i].kind;
        }
    }
    game::ScreenPoint p;
    // The stick has no place outside the touch layout, which control_place reports by returning
    // false. The item shortcut does have one there.
    EXPECT_FALSE(game::control_place(game::Control::stick, game::layout_gamepad, p));
    EXPECT_TRUE(game::control_place(game::Control::item_shortcut, game::layout_keyboard, p));
    EXPECT_EQ(p.x, 948);
    EXPECT_EQ(p.y, 388);
}

TEST(TouchButtons, SkillKeysGiveThePressedLookUntilAKeyIsReleased) {
    EffectsWorld fx;
    global.menu_tela = 1;
    platform::Instance* one = fx.make("ob_botao_comando_skill_1");
    platform::Instance* two = fx.make("ob_botao_comando_skill_2");
    fx.w.input().push(key(InputEvent::Type::key_down, platform::Key::s));
    fx.frames(1);
    EXPECT_EQ(fx.field(*one, "press"), 0);
    EXPECT_EQ(fx.field(*two, "press"), 1);
    // No new event arrives in these three frames. The pressed look has to last because the key is
    // still down, not because of a fresh key_down.
    fx.frames(3);
    EXPECT_EQ(fx.field(*two, "press"), 1);
    fx.w.input().push(key(InputEvent::Type::key_up, platform::Key::s));
    fx.frames(1);
    EXPECT_EQ(fx.field(*two, "press"), 0);
}

TEST(TouchButtons, ButtonsHideDuringScenesAndFadeInToTheirOpacity) {
    EffectsWorld fx;
    global.menu_tela = 1;
    global.cutscene = 0;
    // The skill is set before the button is made, because its icon is checked right after
    // creation, ahead of any frame.
    global.hero_skill_2 = 3;
    global.hero_skill_2_time = 2.4;
    platform::Instance* button = fx.make("ob_botao_comando_skill_2");
    EXPECT_EQ(button->image_index, 3);
    fx.frames(50);
    EXPECT_TRUE(button->visible);
    EXPECT_NEAR(button->image_alpha, 0.8, 1e-9);
    EXPECT_EQ(fx.field(*button, "skill_time"), 2.4);
    global.cutscene = 1;
    fx.frames(1);
    EXPECT_FALSE(button->visible);
    // Hiding drops the opacity to 0.02 at once instead of fading down from 0.8, so the next
    // showing starts nearly transparent.
    EXPECT_NEAR(button->image_alpha, 0.02, 1e-9);
    global.cutscene = 0;
    // The global object outlives this test's world, so the skill and its cooldown are put back by
    // hand.
    global.hero_skill_2 = 0;
    global.hero_skill_2_time = 0;
}

TEST(TouchButtons, CooldownShowsOneDecimalBelowASecond) {
    EXPECT_EQ(game::cooldown_text(0.5), "0.5");
    EXPECT_EQ(game::cooldown_text(0.3), "0.3");
    EXPECT_EQ(game::cooldown_text(2.4), "2");
    EXPECT_EQ(game::cooldown_text(8), "8");
    EXPECT_EQ(game::skill_icon(5), 5);
    EXPECT_EQ(game::skill_icon(0), 0);
    EXPECT_EQ(game::skill_icon(42), 0);  // an id outside the table shows the empty button
}

TEST(UltraButton, PressedWhileVIsHeld) {
    EffectsWorld fx;
    global.menu_tela = 1;
    platform::Instance* ultra = fx.make("ob_botao_comando_skill_ultra");
    fx.w.input().push(key(InputEvent::Type::key_down, platform::Key::v));
    fx.frames(2);
    EXPECT_EQ(fx.field(*ultra, "press"), 1);
    fx.w.input().push(key(InputEvent::Type::key_up, platform::Key::v));
    fx.frames(1);
    EXPECT_EQ(fx.field(*ultra, "press"), 0);
}

// ---- Item shortcut ----

int uses = 0;
platform::KindId used_item = platform::no_kind;
platform::Instance* used_by = nullptr;
// Stands in the shortcut as its use script. The shortcut takes a plain function pointer, which can
// carry no state, so the results go into the variables above. The item is read from the calling
// button while the script runs.
void record_use() {
    ++uses;
    used_by = game::script_caller();
    if (used_by) used_item = static_cast<platform::KindId>(EffectsWorld::field(*used_by, "item_select"));
}

// A world with a loaded shortcut button. fx must stay the first member: item is initialised from
// it, and members are built in the order of their declaration.
struct ShortcutWorld {
    EffectsWorld fx;
    platform::KindId item = fx.kind("test_enemy");  // any kind serves as an item key
    platform::Instance* button = nullptr;
    ShortcutWorld() {
        uses = 0;
        used_by = nullptr;
        used_item = platform::no_kind;
        global.menu_tela = 1;
        global.menu_layer = 0;
        global.mostrar_botoes = game::layout_touch;
        // Two pieces of the item lie in bag entry 3; the last number repeats the entry's index.
        // The shortcut globals below must name the same item, and all of it stands before the
        // button is made.
        global.item[3] = {item, 2, 1, 0, 3};
        global.item_atalho[1] = item;
        global.item_atalho_sp[1] = fx.w.sprites().get("sp_efeito_brilho");
        global.item_atalho_sc[1] = &record_use;
        button = fx.make("ob_botao_item_atalho");
        fx.frames(1);
    }
    // Press and release each get their own frame, so a second call counts as a new press.
    void press_f() {
        fx.w.input().push(key(InputEvent::Type::key_down, platform::Key::f));
        fx.frames(1);
        fx.w.input().push(key(InputEvent::Type::key_up, platform::Key::f));
        fx.frames(1);
    }
};

TEST(ItemShortcut, FRunsTheUseScriptForTheButtonOnlyOnThePlayLayer) {
    ShortcutWorld s;
    ASSERT_TRUE(s.button->visible);
    EXPECT_EQ(s.fx.field(*s.button, "quant"), 2);
    s.press_f();
    EXPECT_EQ(uses, 1);
    EXPECT_EQ(used_by, s.button);
    EXPECT_EQ(used_item, s.item);
    // On another menu layer the same key press must leave the count at 1.
    global.menu_layer = 1;
    s.press_f();
    EXPECT_EQ(uses, 1);
    global.menu_layer = 0;
}

TEST(ItemShortcut, ATapOnTheButtonUsesTheItem) {
    ShortcutWorld s;
    s.fx.w.input().push(touch(InputEvent::Type::touch_down, 0, 968, 310));
    s.fx.frames(1);
    EXPECT_EQ(uses, 1);
}

TEST(ItemShortcut, EmptiesItselfOnceTheLastOneIsGone) {
    ShortcutWorld s;
    // The bag entry is emptied directly, behind the shortcut's back. One frame is enough for the
    // button to notice and to reset key, script and sprite together. An empty bag entry holds
    // no_kind, while the emptied shortcut holds ob_null.
    game::global.item[3] = {platform::no_kind, 0, 1, 0, 3};
    s.fx.frames(1);
    EXPECT_EQ(global.item_atalho[1], s.fx.kind("ob_null"));
    EXPECT_EQ(global.item_atalho_sc[1], &game::sc_null);
    EXPECT_EQ(global.item_atalho_sp[1], platform::no_sprite);
    EXPECT_FALSE(s.button->visible);
    s.press_f();
    EXPECT_EQ(uses, 0);
}

TEST(ItemShortcut, BagQuantityIsTheLastEntryHoldingTheItem) {
    EffectsWorld fx;
    const platform::KindId item = fx.kind("test_enemy");
    // All twenty entries are cleared first, so that nothing but the two copies below can be found.
    for (std::size_t i = 1; i <= 20; ++i) global.item[i] = {platform::no_kind, 0, 1, 0, double(i)};
    global.item[2] = {item, 5, 1, 0, 2};
    global.item[7] = {item, 1, 1, 0, 7};
    EXPECT_EQ(game::bag_quantity(item), 1);
    // Entry 7 now lies beyond the capacity and no longer counts, which leaves the 5 in entry 2.
    global.item_slot_max = 5;
    EXPECT_EQ(game::bag_quantity(item), 5);
    global.item_slot_max = 20;
}

}  // namespace
