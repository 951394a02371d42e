// The shared pieces every menu stands on: the cursor's visibility, creation, sizing and moves; the window life
// cycle with its stored layer; the button press rule; the title-bar close button and the background panel.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/globals.hpp"
#include "core/ui_sound.hpp"
#include "menus/menu_button.hpp"
#include "menus/menu_cursor.hpp"
#include "menus/menu_layers.hpp"
#include "menus/menu_window.hpp"
#include "tests/support/test_world.hpp"

namespace {

using platform::InputEvent;
using platform::Key;
using platform::PadButton;
namespace layer = game::menu_layer;

// A button whose only effect is a counter, so a test can tell one act from none or from two. The
// windows below create it or the title-bar button in their build step, and the fixture makes loose
// ones; the tests then change the global menu layer and count frames to see which presses get
// through.
class test_button : public game::menu_button {
public:
    int acts = 0;
    // Set by a test to turn accepts_press() false while the layer still matches, which separates
    // the two grounds for ignoring a press.
    bool refuses = false;

protected:
    void act() override { ++acts; }
    bool accepts_press() const override { return !refuses; }
};

// A window over another at layer L; its build makes one button at its own place and its cursor around it.
template <int L>
class over_window : public game::menu_window {
public:
    // Each L is a type of its own, so two such windows can lie over each other with different
    // layers and different kind names.
    over_window() : menu_window(Opening{.stack = Stack::over, .layer = L}) {}
    // Kept as an id and not as a pointer, so that a test can still ask about the button after the
    // window has taken it along.
    platform::InstanceId button = platform::noone;

protected:
    // Runs from the window's own timer and not at creation: until the first frame has passed,
    // button is still noone and there is no cursor.
    void build() override {
        auto* b = world().create_depth<test_button>(x, y, depth - 1, [&](platform::Instance& i) {
            auto& tb = static_cast<test_button&>(i);
            // The button listens only at its window's own layer, and janela ties it to this
            // window, which takes it along on closing.
            tb.layer = L;
            tb.janela = id();
        });
        // The picture gives the button an area; the cursor placed 20 px in from its corner then
        // lies over it, which the confirm test relies on.
        b->sprite_index = world().sprites().find("sp_janela_item_desc_botao_1");
        button = b->id();
        game::sc_cursor_create(x + 20, y + 20, depth - 2, 10, 10, id());
    }
};

// A top window such as the storage: layer 1, HUD hidden, world paused; a title-bar close button.
class top_window : public game::menu_window {
public:
    top_window() : menu_window(Opening{.stack = Stack::top, .layer = 1, .pauses = true}) {}

protected:
    void build() override { game::make_title_close_button(*this); }
};

// Moves its own position with the cursor moves.
class cursor_mover : public game::ob_render {
public:
    bool vertical = false;
    double pos = 0, min = 0, max = 0;
    // The move functions read the input of the current frame, so they are called from a step. They
    // change pos in place and keep it within min and max; one axis is tried per step.
    void on_step() override {
        if (vertical)
            game::sc_cursor_mov_y(pos, min, max);
        else
            game::sc_cursor_mov_x(pos, min, max);
    }
};

// Kinds must be registered before make() can create them. over_window<10> and over_window<11> are
// separate types and so need a name each.
void register_test_kinds(platform::KindRegistry& reg) {
    reg.add<test_button, game::ob_render>("test_menu_button");
    reg.add<over_window<10>, game::ob_render>("test_item_window");
    reg.add<over_window<11>, game::ob_render>("test_sub_window");
    reg.add<top_window, game::ob_render>("test_top_window");
    reg.add<cursor_mover, game::ob_render>("test_cursor_mover");
}

// Gives each test a fresh world with an empty room, a connected pad and one stream per interface
// sound. The menu state itself sits in game::global, so tests set the layer they need before they
// create a window or press a button.
class MenuFramework : public testing::Test {
public:
    void SetUp() override {
        tw.memory_rooms["ro_menu_test"] = test_support::TestWorld::empty_room("ro_menu_test");
        ASSERT_TRUE(tw.world->start("ro_menu_test"));
        std::filesystem::create_directories(sound_dir);
        // Each sound gets a file and a stream of its own, so that sounding(n) can tell the tap
        // from the close sound.
        for (int n = 0; n < game::ui_sound_count; ++n) {
            const auto file = sound_dir / ("snd_ui_" + std::to_string(n) + ".ogg");
            std::ofstream(file) << "ogg";
            game::ui_sound_streams()[static_cast<size_t>(n)] = tw.audio->stream_create(file.string());
        }
        push({.type = InputEvent::Type::pad_connect, .pad = 0});
        frame();
        // Set after the frame that takes in the new pad, so the tests start in the gamepad layout
        // whatever that frame did to it.
        game::global.mostrar_botoes = game::layout_gamepad;
    }
    void TearDown() override {
        // The stream table is global while the streams belong to this fixture's audio; left
        // filled, it would hand the next test ids from an audio backend that is gone.
        game::ui_sound_streams() = {};
        std::filesystem::remove_all(sound_dir);
    }

    platform::World& w() { return *tw.world; }
    void frame() { tw.frames(1); }
    void push(const InputEvent& e) { w().input().push(e); }
    // Press and release both go into one frame. The call itself uses up that frame, which tests
    // that count frames have to include.
    void key(Key k) {
        push({.type = InputEvent::Type::key_down, .key = k});
        push({.type = InputEvent::Type::key_up, .key = k});
        frame();
    }
    void pad(PadButton b) {
        push({.type = InputEvent::Type::pad_down, .pad = 0, .button = b});
        frame();
        push({.type = InputEvent::Type::pad_up, .pad = 0, .button = b});
        frame();
    }
    bool sounding(int n) { return tw.audio->is_playing(game::ui_sound_streams()[static_cast<size_t>(n)]); }
    template <class T>
    T* make(double x = 300, double y = 100) {
        return w().create<T>(x, y, "MENU");
    }
    bool alive(platform::InstanceId id) { return w().find(id) != nullptr; }
    // Null when the instance is gone and also when the id belongs to something other than a
    // test_button.
    test_button* button_of(platform::InstanceId id) { return dynamic_cast<test_button*>(w().find(id)); }
    // The argument is the one menu layer at which the button will take a press, not a drawing
    // depth.
    test_button* make_button(double layer_of_button) {
        auto* b = make<test_button>();
        b->layer = layer_of_button;
        return b;
    }

    test_support::TestWorld tw{register_test_kinds};
    std::filesystem::path sound_dir = test_support::unique_temp_dir("menu_framework_test_sounds");
};

// ---- The cursor ------------------------------------------------------------------------------------------------

TEST(CursorVisibility, HiddenInTouchAndWhenItsIdIsTheCountMinusOne) {
    struct Case {
        int cursor_id, alive;
        double layout;
        bool shows;
    };
    // A cursor hides when its id equals the number alive minus one: with 2 alive, id 1 hides (2 -
    // 1 = 1) and id 2 shows. With 1 alive the hidden id would be 0, which no row has, so a single
    // cursor shows whether its id is 1 or 2. The touch layout hides every row's cursor.
    const Case cases[] = {
        {1, 1, game::layout_gamepad, true},  {1, 1, game::layout_keyboard, true},
        {1, 2, game::layout_gamepad, false}, {2, 2, game::layout_gamepad, true},
        {2, 2, game::layout_keyboard, true}, {1, 1, game::layout_touch, false},
        {2, 2, game::layout_touch, false},
        // Three alive: only the middle one hides.
        {1, 3, game::layout_gamepad, true},  {2, 3, game::layout_gamepad, false},
        {3, 3, game::layout_gamepad, true},
        // The window's cursor alone again after a second one made while it was there went.
        {2, 1, game::layout_gamepad, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cursor_id << " of " << c.alive << " layout " << c.layout);
        EXPECT_EQ(game::cursor_shows(c.cursor_id, c.alive, c.layout), c.shows);
    }
}

TEST_F(MenuFramework, ASecondWindowsCursorHidesTheFirstUntilItGoes) {
    game::ob_cursor* bag = game::sc_cursor_create(100, 100, -5, 30, 30, 1);
    ASSERT_NE(bag, nullptr);
    frame();
    EXPECT_TRUE(bag->visible);
    game::ob_cursor* item = game::sc_cursor_create(200, 100, -7, 20, 20, 2);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(bag->cursor_id, 1);
    EXPECT_EQ(item->cursor_id, 2);
    // Visibility is worked out in a frame and not at creation. Two are alive now, so id 1 equals 2
    // - 1 and the bag's cursor hides.
    frame();
    EXPECT_FALSE(bag->visible);
    EXPECT_TRUE(item->visible);
    game::sc_cursor_delete(2);
    // One is alive again: 1 - 1 = 0 is not the bag cursor's id, so it comes back, and at the place
    // it had.
    frame();
    EXPECT_TRUE(bag->visible);
    EXPECT_EQ(bag->x, 100);

    // The touch layout hides even the only cursor, which the count rule alone would show.
    game::global.mostrar_botoes = game::layout_touch;
    frame();
    EXPECT_FALSE(bag->visible);
}

TEST_F(MenuFramework, CreateLooksOnlyAtTheOldestCursor) {
    // Creation returns null when the oldest cursor already belongs to the same owner, so callers
    // must be ready for no new cursor.
    ASSERT_NE(game::sc_cursor_create(10, 20, -5, 70, 10, 1), nullptr);
    EXPECT_EQ(game::sc_cursor_create(30, 40, -5, 70, 10, 1), nullptr);  // twice for the oldest's owner: one
    EXPECT_EQ(w().count(platform::kind<game::ob_cursor>()), 1);

    ASSERT_NE(game::sc_cursor_create(30, 40, -7, 50, 8, 2), nullptr);
    // Owner 2 already has one, but the oldest is owner 1's, so a further one is made.
    game::ob_cursor* again = game::sc_cursor_create(30, 40, -7, 50, 8, 2);
    ASSERT_NE(again, nullptr);
    // The refused attempt used up no number: the three cursors that were made have ids 1, 2 and 3.
    EXPECT_EQ(again->cursor_id, 3);
    EXPECT_EQ(w().count(platform::kind<game::ob_cursor>()), 3);
}

TEST_F(MenuFramework, SizeChangesOnlyTheOwnersCursors) {
    game::ob_cursor* mine = game::sc_cursor_create(10, 20, -5, 70, 10, 1);
    game::ob_cursor* other = game::sc_cursor_create(10, 20, -5, 70, 10, 2);
    // The last argument is the owner given at creation. The other cursor started with the same 70
    // by 10, so any spill-over would show.
    game::sc_cursor_size(25, 12, 1);
    EXPECT_EQ(mine->espaco_x, 25);
    EXPECT_EQ(mine->espaco_y, 12);
    EXPECT_EQ(other->espaco_x, 70);
    EXPECT_EQ(other->espaco_y, 10);
    game::sc_cursor_size(1, 1, 99);  // no cursor of that owner: nothing
    EXPECT_EQ(other->espaco_x, 70);
}

// One mover runs through a table of single presses. Each row fixes the start, the bounds and one
// key or pad button, then expects a step of one or none; the tap sounds only when the position
// really changed.
TEST_F(MenuFramework, CursorMovesStopAtTheBoundsWithoutASound) {
    struct Case {
        bool vertical;
        double start, min, max;
        InputEvent press;
        double expect;
        bool sound;
    };
    const auto k = [](Key key) { return InputEvent{.type = InputEvent::Type::key_down, .key = key}; };
    const auto d = [](PadButton b) { return InputEvent{.type = InputEvent::Type::pad_down, .pad = 0, .button = b}; };
    // Within 0 to 2, a start of 1 goes to 2 on pad right, with a tap. At 3 of 0 to 3, down stays
    // at 3 in silence, and bounds of 0 to 0 leave no room for a move at all.
    const Case cases[] = {
        {false, 0, 0, 1, k(Key::right), 1, true},
        {false, 1, 0, 1, k(Key::right), 1, false},  // at the bound
        {false, 1, 0, 1, k(Key::left), 0, true},
        {false, 0, 0, 1, k(Key::left), 0, false},
        {false, 0, 0, 0, k(Key::right), 0, false},
        {false, 1, 0, 2, d(PadButton::pad_right), 2, true},
        {false, 1, 0, 2, d(PadButton::pad_left), 0, true},
        {true, 2, 0, 3, k(Key::up), 1, true},
        {true, 3, 0, 3, k(Key::down), 3, false},
        {true, 0, 0, 3, d(PadButton::pad_down), 1, true},
        {true, 0, 0, 3, k(Key::right), 0, false},  // the other axis
    };
    auto* mover = make<cursor_mover>();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.vertical ? "y " : "x ") << c.start << " in " << c.min << ".." << c.max
                                        << " key " << static_cast<int>(c.press.key) << " pad "
                                        << static_cast<int>(c.press.button));
        mover->vertical = c.vertical;
        mover->pos = c.start;
        mover->min = c.min;
        mover->max = c.max;
        // Silences a tap left over from the row before, which would otherwise count as this row's
        // sound.
        tw.audio->stop_all();
        push(c.press);
        frame();
        EXPECT_EQ(mover->pos, c.expect);
        EXPECT_EQ(sounding(game::ui_sound_tap), c.sound);
        // The same key or button with the matching release type, so the next row starts with
        // nothing held down.
        InputEvent up = c.press;
        up.type = c.press.type == InputEvent::Type::key_down ? InputEvent::Type::key_up : InputEvent::Type::pad_up;
        push(up);
        frame();
        EXPECT_EQ(mover->pos, c.expect);  // a held key moves once
    }
}

// ---- The window life cycle -------------------------------------------------------------------------------------

TEST_F(MenuFramework, AWindowGrowsThenBuildsOnItsTimer) {
    // Set before the window is created, because a window stores the layer it finds at that moment
    // and puts it back on closing.
    game::global.menu_layer = layer::top;
    auto* win = make<over_window<10>>();
    // Checked before any frame has run: the window already holds the menu layer and takes input,
    // but it is at a tenth of its size and has not built its contents.
    EXPECT_DOUBLE_EQ(win->opening_scale(), 0.1);
    EXPECT_EQ(win->texto, 0);
    EXPECT_EQ(game::global.menu_layer, layer::item_window);
    EXPECT_TRUE(win->takes_input());
    frame();
    EXPECT_EQ(win->texto, 1);
    EXPECT_NE(button_of(win->button), nullptr);
    EXPECT_NE(game::cursor_of(win->id()), nullptr);
    // Frame 1 ran above, so this ends at frame 12; the scale has to be exactly 1 by then and must
    // not grow past it.
    for (int f = 2; f <= 12; ++f) frame();
    EXPECT_DOUBLE_EQ(win->opening_scale(), 1);  // held there
}

TEST_F(MenuFramework, AClosingWindowIsGoneOnItsSixthFrameWithItsButtonAndCursor) {
    game::global.menu_layer = layer::top;
    auto* win = make<over_window<10>>();
    tw.frames(12);
    // Both ids are copied while the window exists, since win must not be read once the window has
    // been destroyed.
    const platform::InstanceId id = win->id(), button = win->button;
    win->request_close();
    frame();  // the close, then the first fall
    EXPECT_EQ(win->fechar, 1);
    // Input, layer, button and cursor all go in the first closing frame; only the fading picture
    // of the window lives on.
    EXPECT_EQ(win->texto, 0);
    EXPECT_FALSE(win->takes_input());
    EXPECT_EQ(game::global.menu_layer, layer::top);
    EXPECT_FALSE(alive(button));
    EXPECT_EQ(game::cursor_of(id), nullptr);
    // The first fall takes 0.2. At that rate five falls bring the alpha from 1 to 0, and the
    // window is still there after the fifth frame and gone after the sixth.
    EXPECT_NEAR(win->image_alpha, 0.8, 1e-9);
    tw.frames(4);
    EXPECT_TRUE(alive(id));
    frame();  // the sixth
    EXPECT_FALSE(alive(id));
}

TEST_F(MenuFramework, WindowsOverWindowsPutBackTheLayerTheyFound) {
    game::global.menu_layer = layer::top;
    auto* item = make<over_window<10>>();
    auto* sub = make<over_window<11>>();
    // The stored layers form a chain: the first window keeps top, the second keeps the first one's
    // item_window. Closing them in reverse order walks back along it.
    EXPECT_EQ(item->menu_layer, layer::top);
    EXPECT_EQ(sub->menu_layer, layer::item_window);
    EXPECT_EQ(game::global.menu_layer, layer::item_sub_window);
    frame();
    // The lower window is still open but no longer holds the current layer, so it takes no input
    // until the upper one closes.
    EXPECT_FALSE(item->takes_input());
    EXPECT_TRUE(sub->takes_input());

    sub->request_close();
    frame();
    EXPECT_EQ(game::global.menu_layer, layer::item_window);
    item->request_close();
    frame();
    EXPECT_EQ(game::global.menu_layer, layer::top);
    // A second close of the fading window must not bring back the layer of a window that is gone.
    sub->request_close();
    // This is the third frame of sub's fade, so the pointer is still good. Its stored layer is
    // item_window; putting that back again would leave the menu at the layer of the item window,
    // which is already closing.
    frame();
    EXPECT_EQ(game::global.menu_layer, layer::top);
}

TEST_F(MenuFramework, ATopWindowHidesTheHudPausesAndGivesPlayBackOnClosing) {
    game::global.menu_layer = layer::play;
    // Starts at 1 so that the window's change to 0, and the return to 1 on closing, can both be
    // seen.
    game::global.menu_tela = 1;
    auto* win = make<top_window>();
    EXPECT_EQ(game::global.menu_layer, layer::top);
    EXPECT_EQ(game::global.menu_tela, 0);
    EXPECT_EQ(game::global.pausa, 1);
    frame();
    // Layer, HUD and pause must all come back in the very frame of the close, while the window is
    // still fading.
    win->request_close();
    frame();
    EXPECT_EQ(game::global.menu_layer, layer::play);
    EXPECT_EQ(game::global.menu_tela, 1);
    EXPECT_EQ(game::global.pausa, 0);
}

// ---- The button press rule -------------------------------------------------------------------------------------

TEST_F(MenuFramework, AButtonActsOnceFourFramesAfterItsPress) {
    game::global.menu_layer = layer::top;
    test_button* b = make_button(layer::top);
    EXPECT_TRUE(b->press());
    // Picture 1 is the pressed look. It holds for the whole delay and goes back to 0 in the frame
    // in which the button acts.
    EXPECT_EQ(b->image_index, 1);
    EXPECT_TRUE(sounding(game::ui_sound_tap));
    tw.frames(2);
    EXPECT_FALSE(b->press());  // pending
    // A click while the press is pending is dropped too. If it restarted the delay, the act would
    // miss the fourth frame; if it were queued, the eight extra frames at the end would show a
    // second act.
    b->on_left_pressed();
    frame();
    EXPECT_EQ(b->acts, 0);
    EXPECT_EQ(b->image_index, 1);
    frame();
    EXPECT_EQ(b->acts, 1);
    EXPECT_EQ(b->image_index, 0);
    tw.frames(8);
    EXPECT_EQ(b->acts, 1);
}

TEST_F(MenuFramework, PressesAtAnotherLayerOrARefusingButtonAreIgnored) {
    test_button* b = make_button(layer::top);
    // The layer has to match exactly: being under another window and being out in play are refused
    // alike, and the picture stays unpressed.
    for (double other : {layer::play, layer::second, layer::running, layer::hand_over, layer::animation,
                         layer::item_window, layer::box_opening, layer::reward, layer::blocking, layer::transition}) {
        SCOPED_TRACE(other);
        game::global.menu_layer = other;
        EXPECT_FALSE(b->press());
        EXPECT_EQ(b->image_index, 0);
    }
    game::global.menu_layer = layer::top;
    b->refuses = true;
    EXPECT_FALSE(b->press());
    // Six frames outlast the four-frame delay, so an act started by the refused press would have
    // come by now.
    tw.frames(6);
    EXPECT_EQ(b->acts, 0);
}

TEST_F(MenuFramework, ABlockingLayerHoldsEveryOtherButtonDuringTheDelay) {
    game::global.menu_layer = layer::top;
    test_button* options = make_button(layer::top);
    test_button* other = make_button(layer::top);
    // Pressing this button moves the global layer to second at once, so buttons that belong to the
    // top layer stop matching before the act has even run.
    options->blocking_layer = layer::second;
    ASSERT_TRUE(options->press());
    EXPECT_EQ(game::global.menu_layer, layer::second);
    EXPECT_FALSE(other->press());
    // The button's own act still comes although the layer is no longer its own: the layer counts
    // at the press, not when the delay ends.
    tw.frames(4);
    EXPECT_EQ(options->acts, 1);
    EXPECT_EQ(other->acts, 0);
}

TEST_F(MenuFramework, TheConfirmInputPressesTheButtonUnderACursorEvenInTheTouchLayout) {
    game::global.menu_layer = layer::top;
    auto* win = make<over_window<10>>();
    // The button and the cursor over it exist only after this frame, when the window has built.
    frame();
    test_button* b = button_of(win->button);
    ASSERT_NE(b, nullptr);
    game::global.menu_layer = layer::item_window;
    // In this layout the cursor is hidden, yet its position must still pick the button.
    game::global.mostrar_botoes = game::layout_touch;
    game::global.b_hud_confirm = 1;
    frame();
    // Cleared after one frame so that the confirm input stands for a single press.
    game::global.b_hud_confirm = 0;
    EXPECT_TRUE(b->pending());
    tw.frames(4);
    EXPECT_EQ(b->acts, 1);
}

TEST_F(MenuFramework, AButtonForTheSecondCursorIgnoresTheFirst) {
    game::global.menu_layer = layer::top;
    test_button* b = make_button(layer::top);
    // Without a picture the button would have no area for a cursor to be over, and the first check
    // would pass for the wrong reason.
    b->sprite_index = w().sprites().find("sp_janela_item_desc_botao_1");
    b->needs_cursor_id = 2;
    game::sc_cursor_create(b->x + 20, b->y + 20, -5, 10, 10, 1);
    // Stays at 1 over both frames, so the second cursor is the only thing that changes between the
    // refused and the accepted press.
    game::global.b_hud_confirm = 1;
    frame();
    EXPECT_FALSE(b->pending());
    // A different owner is needed here: with owner 1, that of the oldest cursor, creation would
    // return null.
    game::ob_cursor* second = game::sc_cursor_create(b->x + 20, b->y + 20, -5, 10, 10, 2);
    ASSERT_EQ(second->cursor_id, 2);
    frame();
    game::global.b_hud_confirm = 0;
    EXPECT_TRUE(b->pending());
}

// ---- The title-bar close button and the panel ------------------------------------------------------------------

TEST_F(MenuFramework, TheTitleBarCloseButtonClosesItsWindowFourFramesAfterAPressAtLayerOne) {
    auto* win = make<top_window>();
    // The close button is made in the window's build step, so it cannot be looked up before this
    // frame.
    frame();
    auto* close = w().first<game::ob_aba_title_botao_fechar>();
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->menu, win->id());
    EXPECT_EQ(close->depth, win->depth - 1);
    EXPECT_EQ(close->x, win->x + 10);
    EXPECT_EQ(close->y, win->y + 8);
    // The first 26 characters are the name without its .png ending; the sprite is spelled botrao
    // while the class says botao.
    EXPECT_EQ(close->sprite_index, w().sprites().find(std::string("ob_aba_title_botrao_fechar.png").substr(0, 26)));

    game::global.menu_layer = layer::second;  // an options screen over it
    // Both ways of pressing, the click and the back key, are tried at the wrong layer; six more
    // frames are enough for a delayed close to show.
    close->on_left_pressed();
    key(Key::backspace);
    tw.frames(6);
    EXPECT_EQ(win->fechar, 0);

    game::global.menu_layer = layer::top;
    close->on_left_pressed();
    tw.frames(3);
    close->on_left_pressed();  // pending: no second close
    // In the fourth frame the button goes and its sound plays, while the window's own fechar turns
    // 1 only in the frame after.
    frame();
    EXPECT_FALSE(w().exists<game::ob_aba_title_botao_fechar>());
    EXPECT_TRUE(sounding(game::ui_sound_close));
    EXPECT_EQ(win->fechar, 0);
    frame();
    EXPECT_EQ(win->fechar, 1);
    EXPECT_EQ(game::global.menu_layer, layer::play);
}

TEST_F(MenuFramework, TheBackKeyPressesTheTitleBarCloseButtonAndTheWindowsCloseTakesItAlong) {
    auto* win = make<top_window>();
    frame();
    key(Key::backspace);  // seen in that frame's step: the window's close comes in the fifth frame after it
    // The frame inside key() saw the press; four more leave the window open and the fifth closes
    // it.
    tw.frames(4);
    EXPECT_EQ(win->fechar, 0);
    frame();
    EXPECT_EQ(win->fechar, 1);

    auto* second = make<top_window>();
    frame();
    ASSERT_TRUE(w().exists<game::ob_aba_title_botao_fechar>());
    // Closed directly and not through its button, which must go all the same.
    second->request_close();
    frame();
    EXPECT_FALSE(w().exists<game::ob_aba_title_botao_fechar>());
}

TEST_F(MenuFramework, ThePanelGrowsLikeAWindowAndFadesOutOnceClosing) {
    auto* panel = make<game::ob_loja_fundo>();
    EXPECT_DOUBLE_EQ(panel->image_yscale, 0.1);
    // From 0.1, four frames at 0.1 each give 0.5. Ten more would pass 1 by far, so the later check
    // shows that the scale stops there.
    tw.frames(4);
    EXPECT_NEAR(panel->image_yscale, 0.5, 1e-9);
    tw.frames(10);
    EXPECT_DOUBLE_EQ(panel->image_yscale, 1);
    const platform::InstanceId id = panel->id();
    // Setting fechar by hand is enough to start the fade, which then lasts as long as a window's:
    // there after five frames, gone after the sixth.
    panel->fechar = 1;
    tw.frames(5);
    EXPECT_TRUE(alive(id));
    frame();
    EXPECT_FALSE(alive(id));
}

}  // namespace
