// The operating system's input path: SDL's virtual game controllers and pushed keyboard, mouse and window
// events go through pump_sdl_events into the engine's input, and into the game: pads joined and lost (more of
// them than slots), their buttons, triggers and sticks with the dead zone, the keys, and a window losing focus.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/game/game.hpp"
#include "core/globals.hpp"
#include "platform/audio/audio.hpp"
#include "platform/gfx/renderer.hpp"
#include "platform/input/input.hpp"
#include "platform/runtime/clock.hpp"
#include "platform/runtime/world.hpp"
#include "platform/sdl/sdl_events.hpp"
#include "platform/sdl/sdl_system.hpp"
#include "tests/support/test_world.hpp"

namespace {

using namespace platform;
using Notice = SystemNotice::Type;

// A game controller plugged in through SDL's virtual joystick driver, unplugged when it goes.
class VirtualPad {
public:
    // Any step that fails returns early and leaves joy_ null, so a test must check plugged()
    // before it uses the pad. SDL has to be running by then.
    VirtualPad() {
#if SDL_VERSION_ATLEAST(2, 24, 0)
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        // Shifting 1 by the count and taking 1 off sets one bit for each control: with 6 axes, 64
        // - 1 = 63 marks axes 0 to 5 as present.
        desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
        desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
        desc.name = "test pad";
        const int device = SDL_JoystickAttachVirtualEx(&desc);
#else
        const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                     SDL_CONTROLLER_BUTTON_MAX, 0);
#endif
        if (device < 0) return;
        // The attach call returns a device index, which can shift as other pads come and go. The
        // instance id read from the opened joystick stays the same, so that is what is kept.
        joy_ = SDL_JoystickOpen(device);
        if (!joy_) return;
        id_ = SDL_JoystickInstanceID(joy_);
        // A virtual axis starts at its middle, which for a trigger is half pressed.
        tilt(SDL_CONTROLLER_AXIS_TRIGGERLEFT, -1);
        tilt(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -1);
    }
    // A pad already unplugged by the test is passed over here. Pads are locals of the test body,
    // so they go before the fixture shuts SDL down.
    ~VirtualPad() { unplug(); }
    // A copy would hold the same joystick handle and close and detach it a second time.
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    bool plugged() const { return joy_ != nullptr; }
    // This only sets the virtual device's state; SDL takes it over at its next joystick update. A
    // press and a release with no pump between them would leave just the release to be seen.
    void press(SDL_GameControllerButton b) { SDL_JoystickSetVirtualButton(joy_, b, 1); }
    void release(SDL_GameControllerButton b) { SDL_JoystickSetVirtualButton(joy_, b, 0); }
    // A raw axis from -1 to 1 (a trigger's rest is -1).
    void tilt(SDL_GameControllerAxis axis, double v) {
        // The two sides are scaled differently because a Sint16 runs from -32768 to 32767: 1 times
        // 32768 would not fit. So -1 gives -32768, 1 gives 32767, and 0.5 is cut to 16383.
        SDL_JoystickSetVirtualAxis(joy_, axis, static_cast<Sint16>(v < 0 ? v * 32768 : v * 32767));
    }
    void unplug() {
        if (!joy_) return;
        // Detaching needs the current device index, so it is looked up again by instance id. With
        // pads at 0, 1 and 2, detaching the middle one moves the last from 2 to 1.
        int device = -1;
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == id_) device = i;
        SDL_JoystickClose(joy_);
        // The null handle makes a second call return at once, and makes plugged() false.
        joy_ = nullptr;
        if (device >= 0) SDL_JoystickDetachVirtual(device);
    }

private:
    SDL_Joystick* joy_ = nullptr;
    SDL_JoystickID id_ = -1;
};

// The event waits in SDL's queue until the next pump. Only the type, scancode and repeat flag are
// filled in; the key symbol and the state field stay 0.
void push_key(Uint32 type, SDL_Scancode code, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat ? 1 : 0;
    SDL_PushEvent(&e);
}

void push_focus(SDL_WindowEventID event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<Uint8>(event);
    SDL_PushEvent(&e);
}

// The position is in window pixels. The mouse id stays 0, so the event is not marked as one SDL
// made out of a touch.
void push_mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

// Finger positions are fractions of the window from 0 to 1, not pixels: 0.5, 0.5 is its middle.
void push_finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    SDL_PushEvent(&e);
}

// Each test gets a fresh fixture, so slots, held keys and notices do not carry over from one test
// to the next.
class SdlInputPath : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(system.ok()) << system.error();
        // No window of the dummy driver ever has the focus, and SDL holds pad input back without one.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        // Takes in whatever SDL queued while starting, so that the test's own events come in a
        // later frame.
        pump();
    }
    // One frame of input: the queued events are fed in first, then the frame begins and makes them
    // readable. Pressed and released answers hold for that frame, so they must be checked before
    // the next pump.
    void pump() {
        sdl::pump_sdl_events(input, {});
        input.begin_frame();
    }
    // Taking the notices empties the list, so those of the other pads are dropped too. Two calls
    // in a row for different slots would leave the second with nothing.
    std::vector<Notice> notices_of(int pad) {
        std::vector<Notice> of;
        for (const SystemNotice& n : input.take_notices())
            if (n.pad == pad) of.push_back(n.type);
        return of;
    }

    // Declared before input, so SDL is up before the first event is pumped and is shut down last.
    sdl::SdlSystem system{sdl::SdlSystem::Mode::window};
    Input input;
};

TEST_F(SdlInputPath, PadsTakeTheFirstFreeSlotAndAPadBeyondTheFourthWaitsForOne) {
    // Held by pointer because a VirtualPad can be neither copied nor moved, which a growing vector
    // would need.
    std::vector<std::unique_ptr<VirtualPad>> pads;
    for (int i = 0; i < 5; ++i) {
        pads.push_back(std::make_unique<VirtualPad>());
        ASSERT_TRUE(pads.back()->plugged()) << SDL_GetError();
    }
    pump();
    for (int slot = 0; slot < max_pads; ++slot) EXPECT_TRUE(input.pad_connected(slot)) << slot;
    // Five pads are plugged in but only four notices come: the waiting one is not announced until
    // it has a slot.
    EXPECT_EQ(input.take_notices().size(), 4u);

    // Each pad's button lands in its own slot only.
    pads[2]->press(SDL_CONTROLLER_BUTTON_A);
    pump();
    for (int slot = 0; slot < max_pads; ++slot) EXPECT_EQ(input.pad_pressed(slot, PadButton::face1), slot == 2) << slot;

    // The second pad goes: its slot is lost, and the fifth, waiting, takes it.
    pads[1]->unplug();
    pump();
    // One pump brings both notices, in this order: the slot is given up before it is taken again.
    EXPECT_EQ(notices_of(1), (std::vector<Notice>{Notice::gamepad_lost, Notice::gamepad_discovered}));
    ASSERT_TRUE(input.pad_connected(1));
    // From here the place in the vector and the slot differ: pads[4] now plays in slot 1.
    pads[4]->press(SDL_CONTROLLER_BUTTON_B);
    pump();
    EXPECT_TRUE(input.pad_pressed(1, PadButton::face2));
    EXPECT_TRUE(input.pad_held(2, PadButton::face1)) << "the third pad still holds its button";

    pads[0]->unplug();
    pump();
    // No pad is waiting any more, so the slot stays empty; the pads in the later slots do not move
    // down.
    EXPECT_FALSE(input.pad_connected(0));
    EXPECT_EQ(notices_of(0), std::vector<Notice>{Notice::gamepad_lost});
}

TEST_F(SdlInputPath, ButtonsAndTriggersReachTheirSlot) {
    // Declaration order decides the slots: the first is attached first and takes slot 0. It is
    // never touched, so anything held there would have leaked from slot 1.
    VirtualPad other, pad;  // the second pad, in slot 1
    ASSERT_TRUE(pad.plugged()) << SDL_GetError();
    pump();
    ASSERT_TRUE(input.pad_connected(1));
    const std::pair<SDL_GameControllerButton, PadButton> buttons[] = {
        {SDL_CONTROLLER_BUTTON_A, PadButton::face1},         {SDL_CONTROLLER_BUTTON_B, PadButton::face2},
        {SDL_CONTROLLER_BUTTON_X, PadButton::face3},         {SDL_CONTROLLER_BUTTON_Y, PadButton::face4},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::shoulder_l},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::shoulder_r},
        {SDL_CONTROLLER_BUTTON_BACK, PadButton::select},     {SDL_CONTROLLER_BUTTON_START, PadButton::start},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::pad_up},  {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::pad_down},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::pad_left},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::pad_right},
    };
    for (const auto& [sdl_button, button] : buttons) {
        // Each button goes down for one frame and up in the next, so a wrong mapping cannot hide
        // behind another button still held.
        pad.press(sdl_button);
        pump();
        EXPECT_TRUE(input.pad_pressed(1, button)) << pad_button_name(button);
        EXPECT_FALSE(input.pad_held(0, button)) << pad_button_name(button);
        pad.release(sdl_button);
        pump();
        EXPECT_TRUE(input.pad_released(1, button)) << pad_button_name(button);
    }
    // A trigger counts as held past half its travel.
    const std::pair<SDL_GameControllerAxis, PadButton> triggers[] = {
        {SDL_CONTROLLER_AXIS_TRIGGERLEFT, PadButton::trigger_l},
        {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, PadButton::trigger_r},
    };
    for (const auto& [axis, button] : triggers) {
        // The travel runs from -1 to 1, so -0.2 is (-0.2 + 1) / 2 = 40% pressed and 0.2 is 60%,
        // one on each side of the half.
        pad.tilt(axis, -0.2);  // below half
        pump();
        EXPECT_FALSE(input.pad_held(1, button)) << pad_button_name(button);
        pad.tilt(axis, 0.2);
        pump();
        EXPECT_TRUE(input.pad_pressed(1, button)) << pad_button_name(button);
        pad.tilt(axis, -1);
        pump();
        EXPECT_TRUE(input.pad_released(1, button)) << pad_button_name(button);
    }
}

TEST_F(SdlInputPath, SticksReadThroughTheirPadsDeadZone) {
    VirtualPad pad;
    ASSERT_TRUE(pad.plugged()) << SDL_GetError();
    pump();
    // raw is what the stick is tilted to, deadzone what the slot is set to, and reads what the
    // engine should then report.
    struct Case {
        SDL_GameControllerAxis sdl_axis;
        PadAxis axis;
        double raw, deadzone, reads;
    };
    // Past the dead zone the value comes through unscaled: 0.75 in a zone of 0.7 reads 0.75, not
    // the small remainder beyond the edge. The same 0.5 reads 0 in a zone of 0.7 and 0.5 in one of
    // 0.15.
    const Case cases[] = {
        {SDL_CONTROLLER_AXIS_LEFTX, PadAxis::left_h, 1, 0.7, 1},
        {SDL_CONTROLLER_AXIS_LEFTX, PadAxis::left_h, -1, 0.7, -1},
        {SDL_CONTROLLER_AXIS_LEFTX, PadAxis::left_h, 0.5, 0.7, 0},
        {SDL_CONTROLLER_AXIS_LEFTX, PadAxis::left_h, -0.69, 0.7, 0},
        {SDL_CONTROLLER_AXIS_LEFTY, PadAxis::left_v, 0.75, 0.7, 0.75},
        {SDL_CONTROLLER_AXIS_LEFTY, PadAxis::left_v, 0.5, 0.15, 0.5},
        {SDL_CONTROLLER_AXIS_RIGHTX, PadAxis::right_h, -0.8, 0.7, -0.8},
        {SDL_CONTROLLER_AXIS_RIGHTY, PadAxis::right_v, 0.1, 0.15, 0},
    };
    for (const Case& c : cases) {
        input.set_pad_deadzone(0, c.deadzone);
        pad.tilt(c.sdl_axis, c.raw);
        pump();
        // The tolerance covers the cut to a whole axis step: 0.75 becomes 24575 of 32767, off by
        // less than 1/32767, about 0.00003.
        EXPECT_NEAR(input.pad_axis(0, c.axis), c.reads, 1e-4) << c.raw << " in a dead zone of " << c.deadzone;
        // Back to the centre, so that the next row starts from rest and a centred stick is seen to
        // read exactly 0.
        pad.tilt(c.sdl_axis, 0);
        pump();
        EXPECT_EQ(input.pad_axis(0, c.axis), 0);
    }
}

TEST_F(SdlInputPath, KeysPressOnceWhateverTheRepeatsAndOtherKeysAreLeftAlone) {
    push_key(SDL_KEYDOWN, SDL_SCANCODE_X);
    pump();
    EXPECT_TRUE(input.key_pressed(Key::x));
    push_key(SDL_KEYDOWN, SDL_SCANCODE_X, true);
    pump();
    EXPECT_TRUE(input.key_held(Key::x));
    EXPECT_FALSE(input.key_pressed(Key::x)) << "a repeat is no new press";
    push_key(SDL_KEYUP, SDL_SCANCODE_X);
    pump();
    EXPECT_TRUE(input.key_released(Key::x));

    // Down and up between two frames: a press in the one, a release in the next.
    push_key(SDL_KEYDOWN, SDL_SCANCODE_C);
    push_key(SDL_KEYUP, SDL_SCANCODE_C);
    pump();
    EXPECT_TRUE(input.key_pressed(Key::c));
    // Nothing new is pushed here: the release was kept back from the frame of the press, so a tap
    // shorter than a frame is not lost.
    pump();
    EXPECT_TRUE(input.key_released(Key::c));

    push_key(SDL_KEYDOWN, SDL_SCANCODE_W);
    pump();
    // W is not among the engine's keys, so its press must not show up as another one. Running up
    // to Key::count takes in keys added later.
    for (int k = 1; k < static_cast<int>(Key::count); ++k)
        EXPECT_FALSE(input.key_held(static_cast<Key>(k))) << key_name(static_cast<Key>(k));
}

TEST_F(SdlInputPath, LosingTheFocusLetsGoOfEverythingHeld) {
    VirtualPad pad;
    ASSERT_TRUE(pad.plugged()) << SDL_GetError();
    pump();
    // Clears the notice of the pad joining, so that the empty list checked after the focus loss
    // speaks for that loss alone.
    input.take_notices();
    input.set_pad_deadzone(0, 0.15);
    push_key(SDL_KEYDOWN, SDL_SCANCODE_RIGHT);
    push_key(SDL_KEYDOWN, SDL_SCANCODE_Z);
    pad.press(SDL_CONTROLLER_BUTTON_A);
    pad.tilt(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1);
    pad.tilt(SDL_CONTROLLER_AXIS_LEFTX, -1);
    push_mouse(SDL_MOUSEBUTTONDOWN, 300, 200);
    push_finger(SDL_FINGERDOWN, 4, 0.5f, 0.5f);
    pump();
    ASSERT_TRUE(input.key_held(Key::right) && input.key_held(Key::z));
    ASSERT_TRUE(input.pad_held(0, PadButton::face1) && input.pad_held(0, PadButton::trigger_r));
    ASSERT_EQ(input.pad_axis(0, PadAxis::left_h), -1);
    // The left mouse button is touch 0 and the finger is touch 1.
    ASSERT_TRUE(input.touch_held(0) && input.touch_held(1));

    push_focus(SDL_WINDOWEVENT_FOCUS_LOST);
    pump();
    EXPECT_TRUE(input.key_released(Key::right));
    EXPECT_TRUE(input.key_released(Key::z));
    EXPECT_TRUE(input.pad_released(0, PadButton::face1));
    EXPECT_TRUE(input.pad_released(0, PadButton::trigger_r));
    // The virtual stick itself is still tilted fully left; the engine lets go of it without any
    // axis event from the pad.
    EXPECT_EQ(input.pad_axis(0, PadAxis::left_h), 0);
    EXPECT_TRUE(input.touch_released(0));
    EXPECT_EQ(input.touch_x(0), 300) << "let go where it was";
    EXPECT_TRUE(input.touch_released(1));
    EXPECT_TRUE(input.pad_connected(0));
    EXPECT_TRUE(input.take_notices().empty()) << "the pad was not lost";

    // The releases that come late change nothing; input after the focus is back reads as ever.
    push_key(SDL_KEYUP, SDL_SCANCODE_RIGHT);
    pad.release(SDL_CONTROLLER_BUTTON_A);
    pad.tilt(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -1);
    push_mouse(SDL_MOUSEBUTTONUP, 300, 200);
    push_focus(SDL_WINDOWEVENT_FOCUS_GAINED);
    pump();
    EXPECT_FALSE(input.any_key_released());
    EXPECT_FALSE(input.pad_released(0, PadButton::face1));
    EXPECT_FALSE(input.touch_released(0));
    push_key(SDL_KEYDOWN, SDL_SCANCODE_RIGHT);
    pad.press(SDL_CONTROLLER_BUTTON_A);
    pad.tilt(SDL_CONTROLLER_AXIS_LEFTX, 1);
    pump();
    EXPECT_TRUE(input.key_pressed(Key::right));
    EXPECT_TRUE(input.pad_pressed(0, PadButton::face1));
    EXPECT_EQ(input.pad_axis(0, PadAxis::left_h), 1);

    // With nothing held, losing the focus releases nothing.
    push_key(SDL_KEYUP, SDL_SCANCODE_RIGHT);
    pad.release(SDL_CONTROLLER_BUTTON_A);
    pad.tilt(SDL_CONTROLLER_AXIS_LEFTX, 0);
    pump();
    // The first pump carries the releases; this one is an idle frame, so nothing is held or just
    // released when the focus goes.
    pump();
    push_focus(SDL_WINDOWEVENT_FOCUS_LOST);
    pump();
    EXPECT_FALSE(input.any_key_released());
    EXPECT_FALSE(input.pad_released(0, PadButton::face1));
}

// The real game in play, fed by the SDL pump as the windowed game is: the hero follows the stick past the
// dead zone of the pad the game reads, a second pad takes over, losing it gives the first back, and losing
// the last brings the keyboard back.
class SdlInputPathInPlay : public SdlInputPath {
protected:
    void SetUp() override {
        SdlInputPath::SetUp();
        game::GameOptions o;
        o.first_room = "ro_skill";
        o.seed = 3;
        // The game is handed plain pointers to the renderer, audio and clock, which the fixture
        // owns and must keep alive as long as the game.
        game = std::make_unique<game::Game>(Backends{renderer.get(), audio.get(), &clock, nullptr}, o);
        ASSERT_TRUE(game->start()) << game->start_error();
        // Steps until the room is reached and the hero exists, giving up after 900 frames; the
        // check below then fails the test instead of letting it hang.
        for (int i = 0; i < 900 && !(game->world().room() == "ro_skill" && hero()); ++i) frame();
        ASSERT_NE(hero(), nullptr);
        frames(60);
        ASSERT_EQ(game::global.menu_tela, 1);
    }
    // Looked up anew on each call, as there may be no hero yet; the result is null until one
    // exists.
    Instance* hero() { return game->world().first(game::global.hero); }
    void frame() {
        // The events go into the game's own input, not the fixture's, and before the step, so that
        // the step can act on them.
        sdl::pump_sdl_events(game->world().input(), {});
        game->step();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // How far the hero goes in `n` frames, once what he was doing has settled.
    double walks(int n) {
        // A stick or key left held stays held through these 30 frames, so the measured stretch
        // starts at a walk already under way. The result is signed: a walk to the left comes out
        // negative.
        frames(30);
        const double from = hero()->x;
        frames(n);
        return hero()->x - from;
    }

    test_support::ScopedWorkingDirectory work{"sdl_input_in_play"};
    std::unique_ptr<Renderer> renderer = make_null_renderer();
    std::unique_ptr<Audio> audio = make_null_audio();
    VirtualClock clock;
    // Declared last, so it is destroyed first, while the backends it points to and the working
    // directory are still there.
    std::unique_ptr<game::Game> game;
};

TEST_F(SdlInputPathInPlay, PadsJoinedAndLostDriveTheHero) {
    ASSERT_EQ(game::global.mostrar_botoes, game::layout_keyboard);
    VirtualPad first;
    ASSERT_TRUE(first.plugged()) << SDL_GetError();
    frames(2);
    EXPECT_EQ(game::global.mostrar_botoes, game::layout_gamepad);
    // This is a slot number, not a count: 0 with one pad, 1 with two.
    EXPECT_EQ(game::global.maxpads, 0);

    first.tilt(SDL_CONTROLLER_AXIS_LEFTX, 0.6);
    EXPECT_EQ(walks(20), 0) << "within the dead zone";
    first.tilt(SDL_CONTROLLER_AXIS_LEFTX, 0.8);
    // More than 50 in 20 frames means over 2.5 a frame on average, enough to tell a real walk from
    // a small drift.
    EXPECT_GT(walks(20), 50);

    VirtualPad second;
    ASSERT_TRUE(second.plugged()) << SDL_GetError();
    frames(2);
    EXPECT_EQ(game::global.maxpads, 1) << "the highest connected slot is read";
    // The first stick is still at 0.8 and the second rests at its centre, so any movement here
    // would come from the wrong pad.
    EXPECT_EQ(walks(20), 0) << "the first pad's stick no longer counts";
    second.tilt(SDL_CONTROLLER_AXIS_LEFTX, -1);
    EXPECT_LT(walks(20), -50);

    second.unplug();
    frames(2);
    EXPECT_EQ(game::global.maxpads, 0);
    EXPECT_EQ(game::global.mostrar_botoes, game::layout_gamepad) << "a pad is still there";
    // Nobody has moved the first stick since it was set to 0.8, so the walk to the right resumes
    // without a new tilt.
    EXPECT_GT(walks(20), 50) << "the first pad's stick is read again";

    // The window loses the focus while the stick is held: the hero stops.
    push_focus(SDL_WINDOWEVENT_FOCUS_LOST);
    // The first stick is still tilted, but it has not moved since the focus went, so no new axis
    // event brings the walk back.
    EXPECT_EQ(walks(20), 0);

    first.unplug();
    frames(2);
    EXPECT_EQ(game::global.mostrar_botoes, game::layout_keyboard);
    // One key-down is enough: with no key-up the key stays held through all 50 frames that walks()
    // runs.
    push_key(SDL_KEYDOWN, SDL_SCANCODE_RIGHT);
    EXPECT_GT(walks(20), 50);
    push_key(SDL_KEYUP, SDL_SCANCODE_RIGHT);
    frames(2);
}

}  // namespace
