#pragma once
// The press rule the buy and craft buttons share. A click presses at once. With a gamepad or the keyboard the
// confirm input first moves the focus from the shop (layer 1) onto the button (layer 2, with a cursor on it),
// and a second confirm presses; cancel gives the focus back to the shop. A press shows the pressed look and acts
// 4 frames later.
#include "bag/shop_buttons.hpp"

namespace game {

class shop_action_button : public shop_item_button {
public:
    static constexpr int timer_act = 0;
    static constexpr int act_delay = 4;
    static constexpr double cursor_half_width = 108, cursor_half_height = 12;

    void on_create() override;  // frame 0, no animation
    void on_step() override;
    void on_left_pressed() override;
    void on_alarm(int n) override;
    void on_destroy() override;

    bool pending() const { return timer_running(timer_act); }

protected:
    virtual void act() = 0;
    virtual bool click_allowed() const = 0;  // beyond an idle timer 0
    virtual bool confirm_allowed() const = 0;
    // Its picture with the caption (a Portuguese source) centred on it, or right of a priced picture's glyph.
    void draw_with_caption(const char* caption, bool beside_glyph) const;
    // The price with thousands separators left of the picture: white, or red while it cannot be paid.
    void draw_price(bool unaffordable) const;

private:
    void arm();
};

}  // namespace game
