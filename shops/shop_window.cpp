/*
 * Gives the camp's shops their common window: a grid of item icons, a cursor, a docked item window
 * and the money line. stock() supplies the slots and look() the title and labels, while
 * menu_window underneath handles opening and closing. build() creates the icons, buttons and
 * cursor, and clear_contents() takes them away again. In between, the steps move cursor_posx and
 * cursor_posy, and place_cursor() turns that position into a place on screen, either an icon or
 * the store shortcut below the grid.
 */
#include "shops/shop_window.hpp"

#include <algorithm>

#include "bag/bag_drawing.hpp"
#include "bag/shop_buttons.hpp"
#include "core/draw_text.hpp"
#include "core/draw_text_sprites.hpp"
#include "core/draw_text_state.hpp"
#include "core/globals.hpp"
#include "core/input_hints.hpp"
#include "core/text_format.hpp"
#include "core/translation.hpp"
#include "items/icon_creators.hpp"
#include "menus/menu_cursor.hpp"
#include "menus/menu_kinds_above.hpp"
#include "menus/menu_layers.hpp"
#include "menus/reward_window.hpp"
#include "menus/store_shortcut.hpp"
#include "platform/runtime/world.hpp"
#include "story/dialogue_balloon.hpp"

namespace game {
namespace {

// Kept at namespace scope because row_y_ is a span: it doesn't own the rows, so they must outlive
// the shop.
constexpr std::array<double, 1> one_row{165};
constexpr double label_dy = -62;  // a row's label above its icons
constexpr double title_x = 70, title_y = 30;
constexpr double money_right = 1004, money_y = 30, money_gap = 150, money_icon_dx = 40;
constexpr double hint_y = 548, hint_confirm_x = 800, hint_cancel_x = 910, hint_label_dx = 36;

const platform::SpriteName gold_icon{"sp_menu_gold_icon"}, crystal_icon{"sp_menu_cristal_icon"};
const platform::SpriteName key_buttons{"sp_keybord_botao_icon"};

bool keys_or_gamepad() { return global.mostrar_botoes == layout_gamepad || global.mostrar_botoes == layout_keyboard; }

// The picture comes from the gamepad's own sprite or the shared keyboard sheet; the label goes
// through the translation table either way.
void draw_hint(bool pad, HintAction action, double x, double y, const std::string& label, double alpha) {
    if (pad) {
        const PadHint hint = pad_hint(action);
        bag_draw_picture(platform::SpriteName{hint.sprite}, hint.frame, x, y, 1, 1, alpha);
    } else {
        bag_draw_picture(key_buttons, keyboard_hint_frame(action), x, y, 1, 1, alpha);
    }
    bag_draw_text(x + hint_label_dx, y + 6, text(label),
                  BagText{.font = global.font_small, .colour = platform::c_white, .alpha = alpha});
}

// Right-aligned amount with its icon before it; returns where the next amount ends.
double draw_amount(const platform::SpriteName& icon, double amount, double right, double y, double alpha) {
    const BagText look{.font = global.font_large, .halign = platform::HAlign::right,
                       .valign = platform::VAlign::middle, .outline_size = 1, .alpha = alpha};
    const std::string shown = string_thousands(amount);
    bag_draw_text(right, y, shown, look);
    // string_width measures in the current font, so the amount's font is set before the widths
    // below are taken.
    draw_set_font(global.font_large);
    bag_draw_picture(icon, 0, right - string_width(shown) - money_icon_dx, y - 16, 1, 1, alpha);
    // For a text 60 wide ending at 1004, the icon goes at 904 and the next amount ends at 794.
    return right - money_gap - string_width(shown);
}

}  // namespace

ob_menu_loja_parent::ob_menu_loja_parent() : ob_menu_loja_parent(1, one_row) {}

// built_by_stock_step is a marker, not a delay: the base gets 1 in its place, and waits_for_stock_
// remembers it for on_create.
ob_menu_loja_parent::ob_menu_loja_parent(int build_delay, std::span<const double> row_y)
    : menu_window(Opening{.stack = Stack::top,
                          .layer = menu_layer::top,
                          .pauses = false,
                          .build_delay = build_delay == built_by_stock_step ? 1 : build_delay}),
      row_y_(row_y),
      waits_for_stock_(build_delay == built_by_stock_step) {}

void ob_menu_loja_parent::on_create() {
    menu_window::on_create();
    // Must follow the base's on_create, so that the placeholder delay doesn't build the shop
    // before its stock is there.
    if (waits_for_stock_) set_timer(timer_build, -1);
    cursor_posx = cursor_posy = 0;
}

void ob_menu_loja_parent::build() {
    make_title_close_button(*this, close_dx, close_dy);
    make_store_shortcut(*this, shortcut_dx, shortcut_dy);
    const std::vector<Slot> slots = stock();
    // One entry per slot, noone where no icon gets made, so an index always means the same place
    // in the grid.
    icons_.assign(slots.size(), platform::noone);
    // Stock beyond the grid gets no icon, which also keeps the row index within row_y_.
    for (std::size_t i = 0; i < slots.size() && static_cast<int>(i) < columns * rows(); ++i) {
        const Slot& s = slots[i];
        // Slots fill row by row: the remainder picks the column and the quotient the row, so the
        // slot after a full row starts the next one.
        const double dx = column_x[i % column_x.size()], dy = row_y_[i / column_x.size()];
        ob_item_icon_parent* icon = item_create_icon(dx, dy, s.key, 1, s.lv, 0, *this, 0);
        if (!icon) continue;
        if (s.bought) icon->comprado = 1;
        icons_[i] = icon->id();
    }
    cursor_posx = cursor_posy = 0;
    sc_cursor_create(x + column_x[0], y + row_y_[0], depth - 2, cursor_half, cursor_half, id());
    // Selects the first icon through its own timer, if the first slot got one.
    if (ob_item_icon_parent* first = icon_at(0, 0)) first->set_timer(ob_item_icon_parent::timer_select, 1);
}

// Removes what build() made. The icons are looked up by id, as some may be gone already; buttons
// and shortcuts are matched by owner, so another window's stay.
void ob_menu_loja_parent::clear_contents() {
    platform::World& w = world();
    for (platform::InstanceId icon : icons_)
        if (platform::Instance* i = w.find(icon)) w.destroy(*i);
    icons_.clear();
    w.for_each<ob_aba_title_botao_fechar>([&](ob_aba_title_botao_fechar& b) {
        if (b.menu == id()) w.destroy(b);
    });
    w.for_each<ob_botao_loja_atalho>([&](ob_botao_loja_atalho& b) {
        if (b.janela == id()) w.destroy(b);
    });
    sc_cursor_delete(id());
    close_item_window();
}

// Also used by grid_input when the cursor reaches the shortcut, so it leaves the shop itself
// standing.
void ob_menu_loja_parent::close_item_window() {
    world().destroy_all(menu_kinds_above().item_window);
    // The item window's buttons stand apart from it: they go with it.
    destroy_shop_buttons(platform::noone);
    destroy_sold_markers();
}

void ob_menu_loja_parent::unbuild() {
    clear_contents();
    // The shop was the end of a talk.
    npc_conversa_end();
}

// Null outside the grid, for a slot without an icon and for an icon since destroyed. A negative
// column or row may wrap the index, but the test rejects it before icons_ is read.
ob_item_icon_parent* ob_menu_loja_parent::icon_at(int column, int row) const {
    const std::size_t i = static_cast<std::size_t>(row * columns + column);
    if (column < 0 || column >= columns || row < 0 || i >= icons_.size()) return nullptr;
    return dynamic_cast<ob_item_icon_parent*>(world().find(icons_[i]));
}

void ob_menu_loja_parent::on_step() {
    menu_window::on_step();
    // The grid takes input only on the top layer, so a window that takes another layer silences
    // the shop.
    if (texto == 1 && fechar == 0 && global.menu_layer == menu_layer::top) grid_input();
}

bool ob_menu_loja_parent::reward_window_open() const { return world().exists<ob_janela_recompensa_parent>(); }

// Rows count from 0: in a one-row shop, 0 is the icons and 1 the shortcut.
bool ob_menu_loja_parent::on_shortcut() const { return cursor_posy >= rows(); }

// Below the last row the cursor stands on the store shortcut, whose own confirm then takes it; no item window
// stays open there for the buy button to take the same confirm.
void ob_menu_loja_parent::grid_input() {
    // Taken before the cursor moves, so the item window is closed on arrival at the shortcut and
    // not in every step spent there.
    const bool was_on_shortcut = on_shortcut();
    // Sideways moves are ignored on the shortcut, so the column is kept for the way back up.
    if (!was_on_shortcut) sc_cursor_mov_x(cursor_posx, 0, columns - 1);
    // The range gains one extra row only while the shortcut exists: 0 to 1 for a one-row shop,
    // otherwise 0 to 0.
    sc_cursor_mov_y(cursor_posy, 0, rows() - (store_shortcut_of(id()) ? 0 : 1));
    if (on_shortcut() && !was_on_shortcut) close_item_window();
    place_cursor();
    // With a reward window open, cancel does not close the shop under it.
    if (global.b_hud_cancel == 1 && !reward_window_open()) close_shop_soon(*this);
}

void ob_menu_loja_parent::place_cursor() {
    ob_cursor* c = cursor_of(id());
    if (!c) return;
    if (const ob_botao_loja_atalho* shortcut = on_shortcut() ? store_shortcut_of(id()) : nullptr) {
        const ShortcutMark m = cursor_mark_of(*shortcut);
        c->x = m.x;
        c->y = m.y;
        c->espaco_x = m.half_w;
        c->espaco_y = m.half_h;
        return;
    }
    c->x = x + column_x[static_cast<std::size_t>(cursor_posx)];
    // If the shortcut is gone while the cursor is still on its row, the row is held to the last
    // one: position 1 in a one-row shop reads row 0.
    c->y = y + row_y_[static_cast<std::size_t>(std::min(cursor_posy, double(rows() - 1)))];
    c->espaco_x = c->espaco_y = cursor_half;
}

void ob_menu_loja_parent::on_draw_begin() {
    // Set again at each draw, so the item window follows the shop wherever it stands.
    world().for_each(menu_kinds_above().item_window, [this](platform::Instance& d) {
        d.x = x + dock_x;
        d.y = y + dock_y;
    });
}

void ob_menu_loja_parent::on_draw() {
    draw_sprite_ext(sprite_index, 0, x, y, 1, opening_scale(), 0, platform::c_white, image_alpha);
    if (texto == 1) draw_texts();
}

void ob_menu_loja_parent::draw_texts() {
    const Look l = look();
    // Dark ink on the panel's light plates.
    const BagText title{.font = global.font_large, .valign = platform::VAlign::middle,
                        .colour = window_text_colour, .alpha = image_alpha};
    bag_draw_text(x + title_x, y + title_y, l.title, title);
    const BagText label{.font = global.font_medium, .valign = platform::VAlign::middle,
                        .colour = window_text_colour, .alpha = image_alpha};
    // Bounded by both lists, so surplus labels are dropped and a row may go without one.
    for (std::size_t r = 0; r < l.row_labels.size() && r < row_y_.size(); ++r)
        bag_draw_text(x + column_x[0] - 38, y + row_y_[r] + label_dy, l.row_labels[r], label);
    const double next = draw_amount(gold_icon, global.gold, x + money_right, y + money_y, image_alpha);
    if (l.crystals) draw_amount(crystal_icon, global.cristal, next, y + money_y, image_alpha);
    if (!keys_or_gamepad()) return;
    const bool pad = global.mostrar_botoes == layout_gamepad;
    draw_hint(pad, HintAction::confirm, x + hint_confirm_x, y + hint_y, "Selecionar", image_alpha);
    draw_hint(pad, HintAction::cancel, x + hint_cancel_x, y + hint_y, "Cancelar", image_alpha);
}

// Does nothing while the close timer runs; otherwise repeated cancels would keep restarting the
// delay.
void close_shop_soon(ob_menu_loja_parent& shop) {
    if (!shop.timer_running(menu_window::timer_close)) shop.set_timer(menu_window::timer_close, shop.cancel_delay);
}

}  // namespace game
