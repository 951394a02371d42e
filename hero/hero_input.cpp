// The hero's controls: keyboard, the gamepad in slot global.maxpads, the touch keys of the Android build and
// the on-screen stick.
#include <array>

#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "hero/hero.hpp"
#include "platform/runtime/world.hpp"

namespace game {

class ob_botao_comando_analogico;  // the touch stick, whose own header brings the touch layout

namespace {

using platform::Key;
using platform::PadButton;

enum class Edge { held, pressed, released };

// Ties one hero field to a keyboard key and a pad button; either of them is enough to set the
// field to 1.
struct Control {
    double ob_hero::*field;
    Key key;
    PadButton button;
    Edge edge;
};

// The c key has two rows on purpose: move_attack_or_talk attacks while b_ataque is held but starts
// a talk only on b_ataque_pressed. The x key likewise gives the jump and its release.
constexpr std::array<Control, 12> controls{{
    {&ob_hero::b_left, Key::left, PadButton::pad_left, Edge::held},
    {&ob_hero::b_right, Key::right, PadButton::pad_right, Edge::held},
    {&ob_hero::b_down, Key::down, PadButton::pad_down, Edge::held},
    {&ob_hero::b_pulo, Key::x, PadButton::face1, Edge::pressed},
    {&ob_hero::b_pulo_released, Key::x, PadButton::face1, Edge::released},
    {&ob_hero::b_dash, Key::z, PadButton::face2, Edge::pressed},
    {&ob_hero::b_ataque, Key::c, PadButton::face3, Edge::held},
    {&ob_hero::b_ataque_pressed, Key::c, PadButton::face3, Edge::pressed},
    {&ob_hero::b_especial, Key::v, PadButton::face4, Edge::pressed},
    {&ob_hero::b_skill_1, Key::a, PadButton::shoulder_l, Edge::pressed},
    {&ob_hero::b_skill_2, Key::s, PadButton::trigger_l, Edge::pressed},
    {&ob_hero::b_skill_3, Key::d, PadButton::trigger_r, Edge::pressed},
}};

bool control_on(const platform::Input& in, int pad, const Control& c) {
    switch (c.edge) {
        case Edge::held:
            return in.key_held(c.key) || in.pad_held(pad, c.button);
        case Edge::pressed:
            return in.key_pressed(c.key) || in.pad_pressed(pad, c.button);
        case Edge::released:
            return in.key_released(c.key) || in.pad_released(pad, c.button);
    }
    return false;
}

// Handed to the input before the axes are read; read_input then looks only at their sign.
constexpr double stick_deadzone = 0.7;
// The touch stick reads -40.5 .. 40.5 per axis, y down.
constexpr double touch_stick_side = 10;
// Twice the sideways threshold, so a slanted push does not duck by accident: a stick at x 12, y 15
// gives right without down.
constexpr double touch_stick_down = 20;

// x and y are the top left corner, and register_touch_keys turns the size into the far corner: the
// first row covers 881..963 by 456..538. A handle of 0 means no key is registered.
struct TouchKey {
    int ob_hero::*handle;
    double x, y, w, h;  // screen pixels of the 1024 x 576 screen
    Key key;
};

constexpr std::array<TouchKey, 7> touch_keys{{
    {&ob_hero::vb_pulo, 881, 456, 82, 82, Key::x},
    {&ob_hero::vb_dash, 931, 373, 76, 76, Key::z},
    {&ob_hero::vb_ataque, 800, 363, 103, 90, Key::c},
    {&ob_hero::vb_especial, 578, 392, 72, 72, Key::v},
    {&ob_hero::vb_skill_1, 736, 455, 72, 72, Key::a},
    {&ob_hero::vb_skill_2, 679, 375, 72, 72, Key::s},
    {&ob_hero::vb_skill_3, 637, 469, 72, 72, Key::d},
}};

bool android_build() { return global.game_versao == "Android"; }

}  // namespace

void ob_hero::read_input() {
    // Clearing comes before the menu test, so while menu_tela is not 1, as during the special, the
    // controls read 0 instead of keeping their last values.
    for (const Control& c : controls) this->*c.field = 0;
    if (global.menu_tela != 1) return;
    platform::Input& in = world().input();
    const int pad = static_cast<int>(global.maxpads);
    in.set_pad_deadzone(pad, stick_deadzone);
    for (const Control& c : controls)
        if (control_on(in, pad, c)) this->*c.field = 1;
    // The stick only adds to what keys and pad buttons gave, so left and right can both be 1;
    // move_run tests left last and lets it win.
    const double sx = in.pad_axis(pad, platform::PadAxis::left_h);
    const double sy = in.pad_axis(pad, platform::PadAxis::left_v);
    if (sx < 0) b_left = 1;
    if (sx > 0) b_right = 1;
    if (sy > 0) b_down = 1;
}

// Only switches a direction on, and only while the stick is on the screen.
void ob_hero::read_touch_stick() {
    // Has to run after read_input, which would clear these fields again, and before the state's
    // handler, which uses them.
    if (global.menu_tela != 1 || !world().exists<ob_botao_comando_analogico>()) return;
    if (global.analogico_movx < -touch_stick_side) b_left = 1;
    if (global.analogico_movx > touch_stick_side) b_right = 1;
    if (global.analogico_movy > touch_stick_down) b_down = 1;
}

void ob_hero::register_touch_keys() {
    if (!android_build()) return;
    // Both on_create and on_room_start register, so the old keys go first; otherwise their handles
    // would be overwritten and the keys could no longer be removed.
    remove_touch_keys();
    platform::Input& in = world().input();
    for (const TouchKey& k : touch_keys) this->*k.handle = in.add_virtual_key(k.x, k.y, k.x + k.w, k.y + k.h, k.key);
}

// Zeroing each handle makes a second call do nothing, as when on_destroy follows on_room_end.
// Builds that register no touch keys pass through with handles of 0.
void ob_hero::remove_touch_keys() {
    platform::Input& in = world().input();
    for (const TouchKey& k : touch_keys) {
        if (this->*k.handle != 0) in.remove_virtual_key(this->*k.handle);
        this->*k.handle = 0;
    }
}

}  // namespace game
