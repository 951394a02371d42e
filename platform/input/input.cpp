/*
 * Turns a stream of input events into state the game can query once per frame. Pushed events wait
 * in a queue and change nothing until begin_frame, which saves the current state as the previous
 * one, applies the queue and rebuilds the keys with the virtual keys added. The pressed and
 * released queries compare the two states, so begin_frame has to run once per frame for an edge to
 * last exactly one frame. Pad and touch indexes are range-checked, and one out of range reads as
 * not held or 0.
 */
#include "platform/input/input.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <utility>

namespace platform {

namespace {
// Indexed by the value of Key, so the order must match the enum; the assertion below catches a
// differing count but not two swapped names.
constexpr const char* key_names[] = {"none", "left", "right", "up", "down", "a", "c", "d", "f", "s", "v", "x",
                                     "z", "backspace", "enter", "escape", "space", "shift", "f1", "f2", "f3",
                                     "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12", "q", "e"};
static_assert(std::size(key_names) == static_cast<size_t>(Key::count));
constexpr const char* pad_names[] = {"face1", "face2", "face3", "face4", "shoulder_l", "shoulder_r",
                                     "trigger_l", "trigger_r", "select", "start", "stick_l", "stick_r",
                                     "pad_up", "pad_down", "pad_left", "pad_right"};
static_assert(std::size(pad_names) == static_cast<size_t>(PadButton::count));

bool valid_pad(int pad) { return pad >= 0 && pad < max_pads; }
bool valid_point(int p) { return p >= 0 && p < max_touch_points; }
}  // namespace

const char* key_name(Key key) {
    // A negative value turns into a huge size_t, so the single bound check covers both ends.
    auto i = static_cast<size_t>(key);
    return i < std::size(key_names) ? key_names[i] : "none";
}

std::optional<Key> key_from_name(const std::string& name) {
    // Starts at 1, so the text "none" gives no key, just like an unknown name.
    for (size_t i = 1; i < std::size(key_names); ++i)
        if (name == key_names[i]) return static_cast<Key>(i);
    return std::nullopt;
}

const char* pad_button_name(PadButton button) {
    auto i = static_cast<size_t>(button);
    return i < std::size(pad_names) ? pad_names[i] : "face1";
}

std::optional<PadButton> pad_button_from_name(const std::string& name) {
    // Starts at 0, unlike the key search, because face1 is a real button with value 0.
    for (size_t i = 0; i < std::size(pad_names); ++i)
        if (name == pad_names[i]) return static_cast<PadButton>(i);
    return std::nullopt;
}

void Input::push(const InputEvent& event) {
    // Recorded here and not in begin_frame, so a release held over to the next frame is still seen
    // only once.
    if (recorder_) recorder_(event);
    queue_.push_back(event);
}

void Input::begin_frame() {
    // Has to come before the queue is applied, or no edge would show. keys_ includes the virtual
    // keys, so they get edges too.
    prev_keys_ = keys_;
    for (auto& p : pads_) p.prev = p.held;
    for (auto& t : touches_) t.prev = t.held;
    // A press and release inside one frame still shows as a press in this frame and a release in the next.
    std::vector<InputEvent> late;
    for (const InputEvent& e : queue_) {
        using T = InputEvent::Type;
        switch (e.type) {
            case T::key_down: raw_keys_.set(static_cast<size_t>(e.key)); break;
            case T::key_up:
                // True for a key that was up last frame and went down earlier in this queue. With
                // both events in frame 5, the key stays set and its key_up is held over; in frame
                // 6 prev_keys_ has the key, so the key_up clears it: pressed in 5, released in 6.
                if (!prev_keys_.test(static_cast<size_t>(e.key)) && raw_keys_.test(static_cast<size_t>(e.key)))
                    late.push_back(e);
                else
                    raw_keys_.reset(static_cast<size_t>(e.key));
                break;
            case T::pad_connect:
                if (valid_pad(e.pad)) {
                    // A fresh Pad drops buttons and axes, so nothing from before the connection
                    // causes an edge; the slot's dead zone is carried over.
                    pads_[static_cast<size_t>(e.pad)] = Pad{true, {}, {}, {}, pads_[static_cast<size_t>(e.pad)].deadzone};
                    notices_.push_back({SystemNotice::Type::gamepad_discovered, e.pad});
                }
                break;
            case T::pad_disconnect:
                if (valid_pad(e.pad)) {
                    double dz = pads_[static_cast<size_t>(e.pad)].deadzone;
                    pads_[static_cast<size_t>(e.pad)] = Pad{};
                    pads_[static_cast<size_t>(e.pad)].deadzone = dz;
                    notices_.push_back({SystemNotice::Type::gamepad_lost, e.pad});
                }
                break;
            case T::pad_down:
                if (valid_pad(e.pad)) pads_[static_cast<size_t>(e.pad)].held.set(static_cast<size_t>(e.button));
                break;
            case T::pad_up:
                if (valid_pad(e.pad)) {
                    Pad& p = pads_[static_cast<size_t>(e.pad)];
                    auto b = static_cast<size_t>(e.button);
                    // The same one-frame hold as for keys, judged on this pad's own buttons.
                    if (!p.prev.test(b) && p.held.test(b)) late.push_back(e);
                    else p.held.reset(b);
                }
                break;
            case T::pad_axis:
                if (valid_pad(e.pad))
                    pads_[static_cast<size_t>(e.pad)].axis[static_cast<size_t>(e.axis)] = std::clamp(e.value, -1.0, 1.0);
                break;
            case T::touch_down:
            case T::touch_move:
                if (valid_point(e.point)) {
                    auto& t = touches_[static_cast<size_t>(e.point)];
                    // A move updates the position only, so a pointer moving without a press never
                    // counts as held.
                    if (e.type == T::touch_down) t.held = true;
                    t.x = e.x;
                    t.y = e.y;
                }
                break;
            case T::touch_up:
                if (valid_point(e.point)) {
                    auto& t = touches_[static_cast<size_t>(e.point)];
                    if (!t.prev && t.held) {
                        late.push_back(e);  // the press shows for this frame where it was made
                    } else {
                        t.held = false;
                        t.x = e.x;
                        t.y = e.y;
                    }
                }
                break;
        }
    }
    // Held-over releases go first in the next frame's queue, ahead of events pushed from now on.
    queue_ = std::move(late);
    // Virtual keys are added to keys_ and never to raw_keys_, so a finger sliding off a rectangle
    // releases the key unless it is also held as a real key.
    keys_ = raw_keys_;
    for (const auto& vk : virtual_keys_) {
        for (const auto& t : touches_)
            if (t.held && t.x >= vk.x1 && t.x <= vk.x2 && t.y >= vk.y1 && t.y <= vk.y2)
                keys_.set(static_cast<size_t>(vk.key));
    }
}

// Notices pile up over frames until taken; taking them leaves the list empty, so each is handed
// out once.
std::vector<SystemNotice> Input::take_notices() { return std::exchange(notices_, {}); }

bool Input::key_held(Key key) const { return keys_.test(static_cast<size_t>(key)); }
bool Input::key_pressed(Key key) const {
    return keys_.test(static_cast<size_t>(key)) && !prev_keys_.test(static_cast<size_t>(key));
}
bool Input::key_released(Key key) const {
    return !keys_.test(static_cast<size_t>(key)) && prev_keys_.test(static_cast<size_t>(key));
}
bool Input::any_key_released() const { return (prev_keys_ & ~keys_).any(); }

bool Input::pad_connected(int pad) const { return valid_pad(pad) && pads_[static_cast<size_t>(pad)].connected; }
bool Input::pad_held(int pad, PadButton b) const {
    return pad_connected(pad) && pads_[static_cast<size_t>(pad)].held.test(static_cast<size_t>(b));
}
bool Input::pad_pressed(int pad, PadButton b) const {
    return pad_held(pad, b) && !pads_[static_cast<size_t>(pad)].prev.test(static_cast<size_t>(b));
}
bool Input::pad_released(int pad, PadButton b) const {
    return pad_connected(pad) && !pads_[static_cast<size_t>(pad)].held.test(static_cast<size_t>(b)) &&
           pads_[static_cast<size_t>(pad)].prev.test(static_cast<size_t>(b));
}
double Input::pad_axis(int pad, PadAxis axis) const {
    if (!pad_connected(pad)) return 0;
    const Pad& p = pads_[static_cast<size_t>(pad)];
    double v = p.axis[static_cast<size_t>(axis)];
    // Values are cut off, not rescaled: with a dead zone of 0.15, 0.1 reads 0 while -0.15 and 0.5
    // come back unchanged.
    return std::fabs(v) < p.deadzone ? 0 : v;
}
void Input::set_pad_deadzone(int pad, double deadzone) {
    if (valid_pad(pad)) pads_[static_cast<size_t>(pad)].deadzone = std::clamp(deadzone, 0.0, 1.0);
}

bool Input::touch_held(int p) const { return valid_point(p) && touches_[static_cast<size_t>(p)].held; }
bool Input::touch_pressed(int p) const {
    return valid_point(p) && touches_[static_cast<size_t>(p)].held && !touches_[static_cast<size_t>(p)].prev;
}
bool Input::touch_released(int p) const {
    return valid_point(p) && !touches_[static_cast<size_t>(p)].held && touches_[static_cast<size_t>(p)].prev;
}
// The last position stays readable after the touch ends.
double Input::touch_x(int p) const { return valid_point(p) ? touches_[static_cast<size_t>(p)].x : 0; }
double Input::touch_y(int p) const { return valid_point(p) ? touches_[static_cast<size_t>(p)].y : 0; }

int Input::add_virtual_key(double x1, double y1, double x2, double y2, Key key) {
    int id = next_virtual_key_++;
    // Corners may come in any order: (100, 50) and (20, 10) are stored as 20, 10, 100, 50, which
    // the hit test in begin_frame relies on.
    virtual_keys_.push_back({id, std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2), key});
    return id;
}
void Input::remove_virtual_key(int id) {
    // An unknown id removes nothing.
    std::erase_if(virtual_keys_, [id](const VirtualKey& v) { return v.id == id; });
}
void Input::clear_virtual_keys() { virtual_keys_.clear(); }

}  // namespace platform
