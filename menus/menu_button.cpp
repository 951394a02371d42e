/*
 * Turns a click or a cursor confirm into one delayed action: both go through press(), which starts
 * the timer whose alarm runs act().
 */
#include "menus/menu_button.hpp"

#include "core/globals.hpp"
#include "core/ui_sound.hpp"
#include "menus/menu_cursor.hpp"

namespace game {

void menu_button::on_create() {
    image_index = 0;
    image_speed = 0;
}

void menu_button::on_step() {
    if (global.b_hud_confirm != 0 && any_cursor_marks(*this, needs_cursor_id)) press();
}

void menu_button::on_left_pressed() { press(); }

void menu_button::on_alarm(int n) {
    if (n != timer_act) return;
    image_index = 0;
    act();
}

bool menu_button::press() {
    if (global.menu_layer != layer || pending() || !accepts_press()) return false;
    image_index = 1;
    set_timer(timer_act, act_delay);
    // Changing the layer now makes buttons on the old one refuse presses during the 4-frame wait.
    if (blocking_layer >= 0) global.menu_layer = blocking_layer;
    if (!silent) play_ui_sound(ui_sound_tap);
    return true;
}

}  // namespace game
