/*
 * Turns a click or a confirm input into one delayed call of the subclass's act(). Both routes end
 * in arm(), whose timer runs out in on_alarm, where act() is called. Keyboard and gamepad focus is
 * held in global.menu_layer together with a cursor tied to this button's id, so on_step and
 * on_destroy change the two together. The draw helpers place their text from the button's bounding
 * box and draw no text when there is none.
 */
#include "shops/buy_button_base.hpp"

#include "core/draw_text_outline.hpp"
#include "core/draw_text_sprites.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/text_format.hpp"
#include "core/translation.hpp"
#include "core/ui_sound.hpp"
#include "menus/menu_cursor.hpp"
#include "menus/menu_layers.hpp"
#include "menus/reward_window.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

constexpr platform::Color price_white = platform::c_white;
constexpr platform::Color price_outline = platform::make_color_rgb(40, 30, 46);
constexpr platform::Color price_red = platform::make_color_rgb(253, 83, 58);
constexpr platform::Color price_red_outline = platform::make_color_rgb(98, 43, 43);
constexpr double price_gap = 10;  // between the price's right edge and the picture
constexpr double caption_beside_glyph = 0.72;  // right of a priced picture's coin, in its last third

bool keys_or_gamepad() { return global.mostrar_botoes == layout_gamepad || global.mostrar_botoes == layout_keyboard; }

// A click counts only on the shop's own layers: never under a reward window or the craft animation.
bool shop_has_focus() { return global.menu_layer == menu_layer::top || global.menu_layer == menu_layer::second; }

}  // namespace

void shop_action_button::on_create() {
    image_index = 0;
    image_speed = 0;
}

// The running timer is also the latch: pending() reads it, so a second press within the four
// frames does not restart the wait or act twice.
void shop_action_button::arm() {
    image_index = 1;
    set_timer(timer_act, act_delay);
}

void shop_action_button::on_left_pressed() {
    if (shop_has_focus() && !pending() && click_allowed()) arm();
}

void shop_action_button::on_step() {
    if (!keys_or_gamepad()) return;
    // The else-if keeps one confirm from both taking the focus and pressing. The return after it
    // means a cancel in the same frame is ignored once a confirm was accepted.
    if (global.b_hud_confirm == 1 && confirm_allowed()) {
        if (global.menu_layer == menu_layer::top) {
            global.menu_layer = menu_layer::second;
            play_ui_sound(ui_sound_confirm);
            platform::Rect box;
            if (world().bbox(*this, box))
                sc_cursor_create((box.x1 + box.x2) / 2, (box.y1 + box.y2) / 2, depth - 1, cursor_half_width,
                                 cursor_half_height, id());
        } else if (global.menu_layer == menu_layer::second && !pending()) {
            arm();
        }
        return;
    }
    if (global.b_hud_cancel == 1 && global.menu_layer == menu_layer::second &&
        !world().exists<ob_janela_recompensa_parent>()) {
        play_ui_sound(ui_sound_close);
        sc_cursor_delete(id());
        global.menu_layer = menu_layer::top;
    }
}

// Neither click_allowed() nor confirm_allowed() is asked again here, so act() has to recheck
// whatever may have changed since the press.
void shop_action_button::on_alarm(int n) {
    if (n != timer_act) return;
    image_index = 0;
    act();
}

// A button that goes while it holds the focus gives it back to the shop.
void shop_action_button::on_destroy() {
    if (!cursor_of(id())) return;
    sc_cursor_delete(id());
    // The layer is lowered only from the second one; if something else has set another layer
    // meanwhile, that value stays.
    if (global.menu_layer == menu_layer::second) global.menu_layer = menu_layer::top;
}

void shop_action_button::draw_with_caption(const char* caption, bool beside_glyph) const {
    draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, 0, platform::c_white, image_alpha);
    platform::Rect box;
    if (!world().bbox(*this, box)) return;
    fx::TextStyle style(global.font_medium, platform::HAlign::center, platform::VAlign::middle);
    // For a box from x 100 to 300 the caption is centred at 200, or at 244 beside a glyph.
    draw_text_outline(box.x1 + (box.x2 - box.x1) * (beside_glyph ? caption_beside_glyph : 0.5), (box.y1 + box.y2) / 2, text(caption), platform::c_white,
                      price_outline, 1);
}

void shop_action_button::draw_price(bool unaffordable) const {
    platform::Rect box;
    if (!world().bbox(*this, box)) return;
    fx::TextStyle style(global.font_medium, platform::HAlign::right, platform::VAlign::middle);
    draw_text_outline(box.x1 - price_gap, (box.y1 + box.y2) / 2, string_thousands(preco),
                      unaffordable ? price_red : price_white, unaffordable ? price_red_outline : price_outline, 1);
}

}  // namespace game
