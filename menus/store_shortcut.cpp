/*
 * Closes the window a button belongs to and opens the bag on its store. A button keeps its
 * window's id, by which store_shortcut_of finds it again, and cursor_mark_of gives that window the
 * place for its cursor. A press takes one of two paths: a full-screen menu goes through
 * menu_switch with open_bag_on_store as the callback, while a window over play is closed directly
 * before the bag is opened.
 */
#include "menus/store_shortcut.hpp"

#include "core/draw_text_outline.hpp"
#include "core/draw_text_sprites.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/translation.hpp"
#include "menus/menu_layers.hpp"
#include "menus/menu_transition.hpp"
#include "menus/menu_window.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

const platform::SpriteName picture{"sp_janela_item_desc_botao_2"};
constexpr platform::Color caption_outline = platform::make_color_rgb(40, 30, 46);

void open_bag_on_store() {
    global.menubag_shop_open = 1;
    fx::play(global.sfx_menubag_open);
}

}  // namespace

void ob_botao_loja_atalho::on_create() {
    menu_button::on_create();
    sprite_index = picture.find(world().sprites());
    layer = menu_layer::top;
    blocking_layer = menu_layer::hand_over;
}

void ob_botao_loja_atalho::act() {
    if (menu) return menu_switch(*menu, MenuName::menubag, open_bag_on_store);
    // The window's close destroys this button: nothing of it is read after.
    if (auto* window = dynamic_cast<menu_window*>(world().find(janela))) window->close_now();
    // Raises the store flag between the close and the opening, so it is set by the time the bag
    // starts to open.
    open_bag_on_store();
    menu_open(MenuName::menubag);
}

void ob_botao_loja_atalho::on_draw() {
    const double scale = image_index == 1 ? pressed_scale : 1;
    platform::Rect box;
    if (!world().bbox(*this, box)) return;
    const double cx = (box.x1 + box.x2) / 2, cy = (box.y1 + box.y2) / 2;
    // Scaling the half sizes keeps the centre fixed: a box 100 wide has a half width of 49 when
    // pressed, so its left edge moves in by 1 and the caption stays put.
    const double half_w = (box.x2 - box.x1) / 2 * scale, half_h = (box.y2 - box.y1) / 2 * scale;
    draw_sprite_ext(sprite_index, image_index, cx - half_w, cy - half_h, scale, scale, 0, platform::c_white,
                    image_alpha);
    fx::TextStyle style(global.font_medium, platform::HAlign::center, platform::VAlign::middle);
    draw_text_outline(cx, cy, text("LOJA"), platform::c_white, caption_outline, 1);
}

ob_botao_loja_atalho* make_store_shortcut(menu_window& window, double dx, double dy, std::optional<MenuName> menu) {
    return window.world().create_depth<ob_botao_loja_atalho>(
        window.x + dx, window.y + dy, window.depth - 1, [&](platform::Instance& i) {
            auto& b = static_cast<ob_botao_loja_atalho&>(i);
            b.janela = window.id();
            b.menu = menu;
        });
}

ob_botao_loja_atalho* store_shortcut_of(platform::InstanceId window) {
    ob_botao_loja_atalho* found = nullptr;
    platform::World::current().for_each<ob_botao_loja_atalho>([&](ob_botao_loja_atalho& b) {
        // Keeps the first match; the result is null when the window made none, and the skill menu
        // then leaves out the shortcut row.
        if (!found && b.janela == window) found = &b;
    });
    return found;
}

ShortcutMark cursor_mark_of(const ob_botao_loja_atalho& shortcut) {
    platform::Rect box;
    // Without a box the mark shrinks to a point at the button's position.
    if (!shortcut.world().bbox(shortcut, box)) return {shortcut.x, shortcut.y, 0, 0};
    return {(box.x1 + box.x2) / 2, (box.y1 + box.y2) / 2, (box.x2 - box.x1) / 2, (box.y2 - box.y1) / 2};
}

}  // namespace game
