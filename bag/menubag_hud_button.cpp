/*
 * Keeps the bag button at a fixed place in the view and turns a press, a key or the pad's start
 * button into opening the bag. open claims the menu layer and starts a timer, whose alarm clears
 * the item icons and calls menu_open. takes_open_input guards both ways in, so an opening under
 * way can't start again.
 */
#include "bag/menubag_hud_button.hpp"

#include "core/draw_text_sprites.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "items/bag.hpp"
#include "items/item_icon.hpp"
#include "menus/collect_toast.hpp"
#include "menus/menu_layers.hpp"
#include "menus/menu_transition.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

const platform::SpriteName button_picture{"sp_menubag_botao"}, hidden_picture{"sp_null"},
    bag_full_mark{"sp_notification_bag"};

}  // namespace

void ob_menubag_botao::on_create() {
    sprite_index = button_picture.find(world().sprites());
    image_speed = 0;
}

bool ob_menubag_botao::takes_open_input() const {
    return global.menu_layer == menu_layer::play && global.menu_tela == 1 && !timer_running(timer_open);
}

void ob_menubag_botao::open() {
    global.menu_layer = menu_layer::top;  // the HUD stops reacting at once
    set_timer(timer_open, open_delay);
}

void ob_menubag_botao::on_step() {
    const bool shown = global.menu_tela == 1;
    // Off the play screen the button only swaps its picture; it stays alive, keeps stepping and
    // comes back by itself.
    sprite_index = (shown ? button_picture : hidden_picture).find(world().sprites());
    // Animates only while a collect toast exists, then returns to frame 0 instead of stopping
    // midway.
    if (world().exists<ob_janela_item_colect_draw>()) {
        image_speed = toast_animation_speed;
    } else {
        image_speed = 0;
        image_index = 0;
    }
    if (!takes_open_input()) return;
    const platform::Input& in = world().input();
    const int pad = static_cast<int>(global.maxpads);
    if (in.pad_pressed(pad, platform::PadButton::start) || in.key_pressed(platform::Key::backspace) ||
        in.key_pressed(platform::Key::enter))
        open();
}

void ob_menubag_botao::on_left_pressed() {
    if (takes_open_input()) open();
}

void ob_menubag_botao::on_alarm(int n) {
    if (n != timer_open) return;
    world().destroy_all(platform::kind<ob_item_icon_parent>());
    menu_open(MenuName::menubag);
    fx::play(global.sfx_menubag_open);
}

void ob_menubag_botao::on_draw_begin() {
    // Taken from the view before each draw, so the button follows a moving view.
    x = world().view().x + view_offset_x;
    y = world().view().y + view_offset_y;
}

void ob_menubag_botao::on_draw() {
    if (global.menu_tela != 1) return;
    draw_self();
    // Unspent status points win: with both conditions true the dot is drawn and the bag-full mark
    // isn't.
    if (global.hero_status_point > 0) {
        draw_notification_icon(x + mark_offset, y + mark_offset);
    } else if (global.item_slot >= double(bag_capacity())) {
        draw_sprite_ext(bag_full_mark.find(world().sprites()), 0, x + mark_offset, y + mark_offset, 1, 1, 0,
                        platform::c_white, 1);
    }
}

}  // namespace game
