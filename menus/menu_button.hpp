#pragma once
// The press rule of every window button: a click or touch while the layer is the button's and its timer 0 is
// idle (or, in the gamepad and keyboard layouts, the confirm input while a cursor overlaps it) shows the
// pressed look (frame 1) and runs act() 4 frames later, when the look returns to frame 0. A second press while
// the action is pending does nothing.
//
// A button derives from menu_button and overrides act(); one that overrides a handler below calls the base's.
#include "core/base_kinds.hpp"
#include "platform/runtime/instance.hpp"

namespace game {

class menu_button : public ob_render {
public:
    static constexpr int timer_act = 0;
    static constexpr int act_delay = 4;
    static constexpr double no_blocking_layer = -1;

    void on_create() override;       // frame 0, no animation
    void on_step() override;         // the cursor confirm
    void on_left_pressed() override; // the click or touch
    void on_alarm(int n) override;   // timer 0: frame 0, then act()

    // Presses as a click would, when the rule admits it; true when the press counted.
    bool press();
    bool pending() const { return timer_running(timer_act); }

    double layer = 1;                            // the layer at which it takes input
    double blocking_layer = no_blocking_layer;   // set at the press, when not negative
    int needs_cursor_id = 0;                     // 0: any cursor confirms; 2: only a second window's cursor
    bool silent = false;                         // no tap sound at the press
    platform::InstanceId janela = platform::noone;  // the window it belongs to

protected:
    virtual void act() = 0;
    // False when the button takes no press right now beyond the layer rule (e.g. a disabled look).
    virtual bool accepts_press() const { return true; }
};

}  // namespace game
