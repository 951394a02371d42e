/*
 * Drains SDL's event queue and passes on what the engine understands as InputEvents. Tables map
 * SDL's codes to the engine's, and one shared EventState remembers which controller or finger
 * holds which slot, and what is held down. That memory gives each device a steady number while it
 * lasts, and lets a lost focus send the releases that might never come. Handlers update the state
 * along with each event they push, so the two must be changed together.
 */
#include "platform/sdl/sdl_events.hpp"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <bitset>
#include <optional>
#include <utility>

namespace platform::sdl {
namespace {

using Type = InputEvent::Type;

// Scancodes name places on the keyboard, not letters, so the keys stay put on any layout. Two of
// them may map to one Key, as both shifts do, and then share a single bit in keys_down. A key
// missing here is ignored.
constexpr std::pair<SDL_Scancode, Key> key_table[] = {
    {SDL_SCANCODE_LEFT, Key::left},
    {SDL_SCANCODE_RIGHT, Key::right},
    {SDL_SCANCODE_UP, Key::up},
    {SDL_SCANCODE_DOWN, Key::down},
    {SDL_SCANCODE_A, Key::a},
    {SDL_SCANCODE_C, Key::c},
    {SDL_SCANCODE_D, Key::d},
    {SDL_SCANCODE_F, Key::f},
    {SDL_SCANCODE_S, Key::s},
    {SDL_SCANCODE_V, Key::v},
    {SDL_SCANCODE_X, Key::x},
    {SDL_SCANCODE_Z, Key::z},
    {SDL_SCANCODE_BACKSPACE, Key::backspace},
    {SDL_SCANCODE_RETURN, Key::enter},
    {SDL_SCANCODE_KP_ENTER, Key::enter},
    {SDL_SCANCODE_ESCAPE, Key::escape},
    {SDL_SCANCODE_SPACE, Key::space},
    {SDL_SCANCODE_LSHIFT, Key::shift},
    {SDL_SCANCODE_RSHIFT, Key::shift},
    {SDL_SCANCODE_F1, Key::f1},
    {SDL_SCANCODE_F2, Key::f2},
    {SDL_SCANCODE_F3, Key::f3},
    {SDL_SCANCODE_F4, Key::f4},
    {SDL_SCANCODE_F5, Key::f5},
    {SDL_SCANCODE_F6, Key::f6},
    {SDL_SCANCODE_F7, Key::f7},
    {SDL_SCANCODE_F8, Key::f8},
    {SDL_SCANCODE_F9, Key::f9},
    {SDL_SCANCODE_F10, Key::f10},
    {SDL_SCANCODE_F11, Key::f11},
    {SDL_SCANCODE_F12, Key::f12},
    {SDL_SCANCODE_Q, Key::q},
    {SDL_SCANCODE_E, Key::e},
};

constexpr std::pair<SDL_GameControllerButton, PadButton> button_table[] = {
    {SDL_CONTROLLER_BUTTON_A, PadButton::face1},
    {SDL_CONTROLLER_BUTTON_B, PadButton::face2},
    {SDL_CONTROLLER_BUTTON_X, PadButton::face3},
    {SDL_CONTROLLER_BUTTON_Y, PadButton::face4},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::shoulder_l},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::shoulder_r},
    {SDL_CONTROLLER_BUTTON_BACK, PadButton::select},
    {SDL_CONTROLLER_BUTTON_START, PadButton::start},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, PadButton::stick_l},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, PadButton::stick_r},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::pad_up},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::pad_down},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::pad_left},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::pad_right},
};

constexpr std::pair<SDL_GameControllerAxis, PadAxis> stick_table[] = {
    {SDL_CONTROLLER_AXIS_LEFTX, PadAxis::left_h},
    {SDL_CONTROLLER_AXIS_LEFTY, PadAxis::left_v},
    {SDL_CONTROLLER_AXIS_RIGHTX, PadAxis::right_h},
    {SDL_CONTROLLER_AXIS_RIGHTY, PadAxis::right_v},
};

// Triggers are axes to SDL but buttons to the engine, so controller_axis looks here once
// stick_table has no match.
constexpr std::pair<SDL_GameControllerAxis, PadButton> trigger_table[] = {
    {SDL_CONTROLLER_AXIS_TRIGGERLEFT, PadButton::trigger_l},
    {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, PadButton::trigger_r},
};
// 32767 / 2 = 16383: a trigger counts as down from 16384 on.
constexpr int trigger_threshold = SDL_JOYSTICK_AXIS_MAX / 2;

template <class From, class To, std::size_t N>
std::optional<To> lookup(const std::pair<From, To> (&table)[N], From from) {
    // A linear search is enough for tables this short; the first match wins.
    for (const auto& [f, t] : table)
        if (f == from) return t;
    return std::nullopt;
}

// One connected controller; a null controller marks the slot as free. The handle is a plain
// pointer, so it must be closed before the slot is overwritten.
struct PadSlot {
    SDL_GameController* controller = nullptr;
    // SDL's instance id, which stays the same while the controller is connected, unlike its device
    // index.
    SDL_JoystickID id = -1;
    // Left, then right. Remembered because SDL reports every small movement of a trigger, while
    // only crossing the threshold is an event.
    std::array<bool, 2> trigger_down{};
    // What this slot has reported held, so that a lost focus can let go of it.
    std::bitset<static_cast<std::size_t>(PadButton::count)> held;
    // Stick axes last reported off centre.
    std::array<bool, static_cast<std::size_t>(PadAxis::count)> deflected{};
};

// A finger on the screen, from touch to release; its place in the array fixes its touch point.
struct FingerSlot {
    bool used = false;
    SDL_TouchID touch = 0;
    SDL_FingerID finger = 0;
};

// SDL itself is one per process, and so is what it has opened for us.
struct EventState {
    std::array<PadSlot, max_pads> pads{};
    // One fewer than the touch points, as the mouse is point 0.
    std::array<FingerSlot, max_touch_points - 1> fingers{};  // touch points 1..4
    std::bitset<static_cast<std::size_t>(Key::count)> keys_down;
    bool mouse_down = false;
    // Needed because a lost focus brings no position for the releases it causes.
    std::array<std::pair<double, double>, max_touch_points> touch_at{};  // where each point was last reported

    // Gives -1 for a controller without a slot. Free slots are passed over by their null
    // controller, so their id of -1 is never matched.
    int pad_of(SDL_JoystickID id) const {
        for (int i = 0; i < max_pads; ++i)
            if (pads[i].controller && pads[i].id == id) return i;
        return -1;
    }
    // Both ids are compared, as finger ids are only distinct within one touch device. Slot 2
    // answers as point 3.
    int finger_point(const SDL_TouchFingerEvent& f) const {
        for (int i = 0; i < static_cast<int>(fingers.size()); ++i)
            if (fingers[i].used && fingers[i].touch == f.touchId && fingers[i].finger == f.fingerId) return i + 1;
        return -1;
    }
};
// Shared by all the functions here without a lock, so they must be called from one thread.
EventState state;

// The index is valid only for the moment; the controller is opened first to learn the instance id
// that later events carry.
void controller_added(Input& input, int device_index) {
    SDL_GameController* c = SDL_GameControllerOpen(device_index);
    if (!c) return;
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
    auto free_slot = std::find_if(state.pads.begin(), state.pads.end(), [](const PadSlot& s) { return !s.controller; });
    // Already known (SDL repeats devices present at start-up), or no slot left: let go of the extra handle.
    if (state.pad_of(id) >= 0 || free_slot == state.pads.end()) {
        // SDL counts how often a controller is opened, so for a known one this takes back only the
        // extra open and the slot's handle stays good.
        SDL_GameControllerClose(c);
        return;
    }
    *free_slot = PadSlot{};
    free_slot->controller = c;
    free_slot->id = id;
    input.push({.type = Type::pad_connect, .pad = static_cast<int>(free_slot - state.pads.begin())});
}

// Takes an instance id, where controller_added takes a device index. Controllers that never had a
// slot are ignored.
void controller_removed(Input& input, SDL_JoystickID id) {
    const int pad = state.pad_of(id);
    if (pad < 0) return;
    SDL_GameControllerClose(state.pads[pad].controller);
    state.pads[pad] = PadSlot{};
    input.push({.type = Type::pad_disconnect, .pad = pad});
    // A controller that came while every slot was taken was let go; it takes the freed slot now.
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_IsGameController(i) && state.pad_of(SDL_JoystickGetDeviceInstanceID(i)) < 0) {
            // Only one slot was freed, so the first waiting controller ends the search.
            controller_added(input, i);
            return;
        }
}

// Both real buttons and triggers come through here, so `held` covers the two alike when the focus
// is lost.
void pad_button(Input& input, int pad, PadButton button, bool down) {
    state.pads[pad].held.set(static_cast<std::size_t>(button), down);
    input.push({.type = down ? Type::pad_down : Type::pad_up, .pad = pad, .button = button});
}

void controller_axis(Input& input, const SDL_ControllerAxisEvent& e) {
    const int pad = state.pad_of(e.which);
    if (pad < 0) return;
    const auto axis = static_cast<SDL_GameControllerAxis>(e.axis);
    if (auto stick = lookup(stick_table, axis)) {
        // SDL's range runs from -32768 to 32767; dividing the lowest by 32767 gives slightly less
        // than -1, hence the clamp.
        const double v = std::clamp(e.value / static_cast<double>(SDL_JOYSTICK_AXIS_MAX), -1.0, 1.0);
        // There is no dead zone here: the slightest drift counts as deflected and is passed on.
        state.pads[pad].deflected[static_cast<std::size_t>(*stick)] = v != 0;
        input.push({.type = Type::pad_axis, .pad = pad, .axis = *stick, .value = v});
    } else if (auto trigger = lookup(trigger_table, axis)) {
        // A reference into the slot, so that setting it below is remembered for the next event.
        bool& down = state.pads[pad].trigger_down[*trigger == PadButton::trigger_l ? 0 : 1];
        const bool now = e.value > trigger_threshold;
        if (now == down) return;
        down = now;
        pad_button(input, pad, *trigger, now);
    }
}

// Follows one finger from touch to release under a fixed point number. With every slot taken a new
// finger is ignored, and so are its later moves and release, since finger_point does not find it.
void finger(Input& input, const SDL_TouchFingerEvent& f, const SdlView& view) {
    if (f.touchId == SDL_MOUSE_TOUCHID) return;  // the mouse already counts as point 0
    int point = state.finger_point(f);
    if (f.type == SDL_FINGERDOWN && point < 0) {
        auto slot =
            std::find_if(state.fingers.begin(), state.fingers.end(), [](const FingerSlot& s) { return !s.used; });
        if (slot == state.fingers.end()) return;
        *slot = FingerSlot{true, f.touchId, f.fingerId};
        // Slots count from 0, points for fingers from 1.
        point = static_cast<int>(slot - state.fingers.begin()) + 1;
    }
    if (point < 0) return;
    const Type type = f.type == SDL_FINGERDOWN ? Type::touch_down
                      : f.type == SDL_FINGERUP ? Type::touch_up
                                               : Type::touch_move;
    // Freed at once so that the next finger can have the point; `point` keeps the number for the
    // event below.
    if (type == Type::touch_up) state.fingers[point - 1] = FingerSlot{};
    // SDL's renderer has already made the coordinates fractions of the logical view.
    const double x = f.x * view.logical_w, y = f.y * view.logical_h;
    state.touch_at[point] = {x, y};
    input.push({.type = type, .point = point, .x = x, .y = y});
}

void mouse(Input& input, Type type, int x, int y) {
    // A move leaves the button as it was. Moves are sent whether or not the button is held.
    if (type != Type::touch_move) state.mouse_down = type == Type::touch_down;
    state.touch_at[0] = {x, y};
    input.push({.type = type, .point = 0, .x = static_cast<double>(x), .y = static_cast<double>(y)});
}

void key(Input& input, const SDL_KeyboardEvent& e) {
    // The system's auto-repeat is dropped, so holding a key gives one key_down.
    if (e.repeat) return;
    const auto k = lookup(key_table, e.keysym.scancode);
    if (!k) return;
    const bool down = e.type == SDL_KEYDOWN;
    state.keys_down.set(static_cast<std::size_t>(*k), down);
    input.push({.type = down ? Type::key_down : Type::key_up, .key = *k});
}

// The window's releases may never come once it has lost the focus (SDL drops pad input then, and a mouse
// button let go over another window goes to that window): let go of everything held, so that nothing runs on.
void focus_lost(Input& input) {
    // Only what was reported as held gets a release, so the engine sees no stray ones.
    for (std::size_t k = 0; k < state.keys_down.size(); ++k)
        if (state.keys_down.test(k)) input.push({.type = Type::key_up, .key = static_cast<Key>(k)});
    state.keys_down.reset();
    for (int pad = 0; pad < max_pads; ++pad) {
        PadSlot& slot = state.pads[pad];
        for (std::size_t b = 0; b < slot.held.size(); ++b)
            if (slot.held.test(b)) input.push({.type = Type::pad_up, .pad = pad, .button = static_cast<PadButton>(b)});
        // Sticks already at rest need no event.
        for (std::size_t a = 0; a < slot.deflected.size(); ++a)
            if (slot.deflected[a]) input.push({.type = Type::pad_axis, .pad = pad, .axis = static_cast<PadAxis>(a)});
        slot.held.reset();
        slot.deflected = {};
        // The triggers' releases went out with `held` above. Cleared so that one still pulled
        // counts as a new press at its next movement.
        slot.trigger_down = {};
    }
    // Lifts a point where it was last seen.
    const auto lift = [&input](int point) {
        const auto [x, y] = state.touch_at[point];
        input.push({.type = Type::touch_up, .point = point, .x = x, .y = y});
    };
    if (state.mouse_down) lift(0);
    state.mouse_down = false;
    // Empties the slot and tests what it held in one step. A finger still on the screen then has
    // no point, and its moves are ignored until it touches anew.
    for (std::size_t i = 0; i < state.fingers.size(); ++i)
        if (std::exchange(state.fingers[i], FingerSlot{}).used) lift(static_cast<int>(i) + 1);
}

}  // namespace

// Runs until the queue is empty, handing each event to its handler in the order SDL gives them.
bool pump_sdl_events(Input& input, const SdlView& view) {
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            // Only noted: events queued behind it are still handled before the call returns.
            case SDL_QUIT: open = false; break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: key(input, e.key); break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) focus_lost(input);
                break;
            // Here `which` is a device index; in the removal, button and axis events it is an
            // instance id.
            case SDL_CONTROLLERDEVICEADDED: controller_added(input, e.cdevice.which); break;
            case SDL_CONTROLLERDEVICEREMOVED: controller_removed(input, e.cdevice.which); break;
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP: {
                const int pad = state.pad_of(e.cbutton.which);
                auto button = lookup(button_table, static_cast<SDL_GameControllerButton>(e.cbutton.button));
                // Skips controllers that wait for a slot and buttons the table does not list.
                if (pad >= 0 && button) pad_button(input, pad, *button, e.type == SDL_CONTROLLERBUTTONDOWN);
                break;
            }
            case SDL_CONTROLLERAXISMOTION: controller_axis(input, e.caxis); break;
            // Mouse coordinates arrive already mapped to the logical view by SDL's renderer.
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // SDL also turns touches into mouse events; those are skipped, or one finger would
                // count as both a finger and the mouse.
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    mouse(input, e.type == SDL_MOUSEBUTTONDOWN ? Type::touch_down : Type::touch_up, e.button.x,
                          e.button.y);
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID) mouse(input, Type::touch_move, e.motion.x, e.motion.y);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: finger(input, e.tfinger, view); break;
            default: break;
        }
    }
    return open;
}

void forget_sdl_devices() {
    for (PadSlot& slot : state.pads)
        if (slot.controller) SDL_GameControllerClose(slot.controller);
    // Forgets keys, mouse and fingers as well, without sending releases. The handles had to be
    // closed first, as this overwrites the only pointers to them.
    state = EventState{};
}

}  // namespace platform::sdl
