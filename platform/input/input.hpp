#pragma once
// Input as the game reads it: keys, gamepad slots, pointer and touch points 0 to 4, virtual touch keys.
// Backends (SDL events, a replayed script) only feed InputEvents; edges are computed once per frame here.
#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class Key : int {
    none = 0, left, right, up, down, a, c, d, f, s, v, x, z, backspace, enter, escape, space, shift,
    f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, q, e, count
};
const char* key_name(Key key);
std::optional<Key> key_from_name(const std::string& name);

enum class PadButton : int {
    face1 = 0,  // bottom (A, cross)
    face2,      // right (B, circle)
    face3,      // left (X, square)
    face4,      // top (Y, triangle)
    shoulder_l, shoulder_r, trigger_l, trigger_r, select, start, stick_l, stick_r,
    pad_up, pad_down, pad_left, pad_right, count
};
const char* pad_button_name(PadButton button);
std::optional<PadButton> pad_button_from_name(const std::string& name);

enum class PadAxis : int { left_h = 0, left_v, right_h, right_v, count };

constexpr int max_pads = 4;
constexpr int max_touch_points = 5;

struct InputEvent {
    enum class Type { key_down, key_up, pad_connect, pad_disconnect, pad_down, pad_up, pad_axis,
                      touch_down, touch_move, touch_up };
    Type type = Type::key_down;
    Key key = Key::none;
    int pad = 0;
    PadButton button = PadButton::face1;
    PadAxis axis = PadAxis::left_h;
    double value = 0;  // axis value -1..1
    int point = 0;     // touch point; the mouse is point 0
    double x = 0, y = 0;  // screen (view) coordinates of a touch
};

// An asynchronous system notice, delivered to the game's handlers between frames.
struct SystemNotice {
    enum class Type { gamepad_discovered, gamepad_lost };
    Type type;
    int pad;
};

class Input {
public:
    // Events that arrived since the last frame; applied by begin_frame.
    void push(const InputEvent& event);
    // Sees every pushed event (the windowed game records play with it).
    void set_recorder(std::function<void(const InputEvent&)> recorder) { recorder_ = std::move(recorder); }
    // Applies the queued events, computes pressed and released edges and fills the notice list.
    void begin_frame();
    std::vector<SystemNotice> take_notices();

    bool key_held(Key key) const;
    bool key_pressed(Key key) const;
    bool key_released(Key key) const;
    bool any_key_released() const;

    int pad_slot_count() const { return max_pads; }
    bool pad_connected(int pad) const;
    bool pad_held(int pad, PadButton button) const;
    bool pad_pressed(int pad, PadButton button) const;
    bool pad_released(int pad, PadButton button) const;
    // Axis value with the dead zone applied: |v| below the dead zone reads 0.
    double pad_axis(int pad, PadAxis axis) const;
    void set_pad_deadzone(int pad, double deadzone);

    bool touch_held(int point) const;
    bool touch_pressed(int point) const;
    bool touch_released(int point) const;
    double touch_x(int point) const;
    double touch_y(int point) const;

    // Virtual keys: screen rectangles that report `key` held while any touch point lies on them.
    int add_virtual_key(double x1, double y1, double x2, double y2, Key key);
    void remove_virtual_key(int id);
    void clear_virtual_keys();

    void set_cursor_hidden(bool hidden) { cursor_hidden_ = hidden; }
    bool cursor_hidden() const { return cursor_hidden_; }

private:
    struct Pad {
        bool connected = false;
        std::bitset<static_cast<int>(PadButton::count)> held, prev;
        std::array<double, static_cast<int>(PadAxis::count)> axis{};
        double deadzone = 0.15;
    };
    struct Touch {
        bool held = false, prev = false;
        double x = 0, y = 0;
    };
    struct VirtualKey {
        int id;
        double x1, y1, x2, y2;
        Key key;
    };
    std::function<void(const InputEvent&)> recorder_;
    std::vector<InputEvent> queue_;
    std::vector<SystemNotice> notices_;
    std::bitset<static_cast<int>(Key::count)> raw_keys_, keys_, prev_keys_;
    std::array<Pad, max_pads> pads_{};
    std::array<Touch, max_touch_points> touches_{};
    std::vector<VirtualKey> virtual_keys_;
    int next_virtual_key_ = 1;
    bool cursor_hidden_ = false;
};

}  // namespace platform
