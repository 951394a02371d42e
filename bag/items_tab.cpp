/*
 * Runs the bag's items tab: it fills the window with icons, moves the cursor over them and
 * switches between items and missions. build creates the parts that do not exist yet and runs
 * again after each switch, started by the timer a sub-tab button sets. The tab's aba_item and
 * aba_missoes flags decide what make_icons puts in the grid and which button accepts a press.
 * Input is taken only while the global menu layer is the bag's own, and on_destroy removes the
 * icons, buttons, figure and cursors.
 */
#include "bag/items_tab.hpp"

#include "bag/hero_menubag.hpp"
#include "bag/tab_cursor.hpp"
#include "core/globals.hpp"
#include "core/ui_sound.hpp"
#include "items/bag.hpp"
#include "items/bag_icons.hpp"
#include "items/icon_creators.hpp"
#include "items/material_box.hpp"
#include "menus/menu_cursor.hpp"
#include "menus/menu_layers.hpp"
#include "menus/reward_window.hpp"
#include "platform/runtime/world.hpp"

namespace game {

using platform::World;

namespace {

constexpr double subtab_y = 376, itens_button_x = 407, missoes_button_x = 520;
constexpr int build_delay_frames = 10;

bool reward_window_open() { return platform::World::current().first<ob_janela_recompensa_parent>() != nullptr; }

bool keys_or_gamepad() { return global.mostrar_botoes == layout_gamepad || global.mostrar_botoes == layout_keyboard; }

// Tests the equipped flag and slot as well as the kind, because an unequipped piece of the same
// kind may have its own icon in the grid.
bool equipment_icon_shown(platform::KindId key, int slot_number) {
    bool shown = false;
    for_each_item_icon(key, [&](ob_item_icon_parent& icon) {
        shown = shown || (icon.equipado == 1 && icon.slot == slot_number);
    });
    return shown;
}

void destroy_icons_of(platform::KindId key) {
    if (is_empty_item_key(key)) return;
    for_each_item_icon(key, [](ob_item_icon_parent& icon) { World::current().destroy(icon); });
}

}  // namespace

ob_menubag_aba_itens::ob_menubag_aba_itens()
    : menu_window(Opening{.stack = Stack::over, .layer = menu_layer::top, .build_delay = build_delay_frames}) {}

void ob_menubag_aba_itens::on_create() {
    menu_window::on_create();
    static const platform::SpriteName picture{"sp_menubag_aba_itens_fundo"};
    sprite_index = picture.find(world().sprites());
    set_cell(items_tab_first_cell);
}

TabCell ob_menubag_aba_itens::cell() const { return {static_cast<int>(cursor_posx), static_cast<int>(cursor_posy)}; }

void ob_menubag_aba_itens::set_cell(TabCell c) {
    cursor_posx = c.x;
    cursor_posy = c.y;
}

void ob_menubag_aba_itens::build() {
    World& w = world();
    // build runs again on each sub-tab switch, so this check keeps a second figure from being
    // stacked on the first.
    if (!w.exists<ob_hero_menubag>()) w.create_depth<ob_hero_menubag>(x + figure_x, y + figure_y, depth - 1);
    if (keys_or_gamepad()) {
        const TabPoint first = items_tab_grid_position(1);
        sc_cursor_create(x + first.x, y + first.y, depth - 2, 25, 25, id());
    }
    // While such an animation exists the layer is left as it is, so the tab does not start taking
    // input underneath it.
    if (!w.exists<ob_item_sortido_animacao_parent>()) global.menu_layer = menu_layer::top;
    make_icons();
    if (!w.exists<ob_menubag_itens>())
        w.create_depth<ob_menubag_itens>(x + itens_button_x, y + subtab_y, depth - 1,
                                         [&](platform::Instance& b) { static_cast<menu_button&>(b).janela = id(); });
    if (!w.exists<ob_menubag_missoes>())
        w.create_depth<ob_menubag_missoes>(x + missoes_button_x, y + subtab_y, depth - 1,
                                           [&](platform::Instance& b) { static_cast<menu_button&>(b).janela = id(); });
    // Whatever layer they were made at, every icon reacts while the bag's layer is up.
    for_each_item_icon([](ob_item_icon_parent& icon) { icon.menu_layer = menu_layer::top; });
}

void ob_menubag_aba_itens::make_icons() {
    for (std::size_t i = 0; i < equipment_slots.size(); ++i) {
        const EquipmentSlot& slot = equipment_slots[i];
        const platform::KindId key = global.*slot.key;
        // Equipped icons survive a sub-tab switch, so a slot whose icon is still there is skipped;
        // otherwise each switch would add a duplicate.
        if (is_empty_item_key(key) || equipment_icon_shown(key, slot.number)) continue;
        const TabPoint at = items_tab_equipment_position(i);
        item_create_equip_icon(at.x, at.y, key, 1, global.*slot.lv, global.*slot.xp, *this, slot.number);
    }
    // Only the entries the bag holds, and never more than the grid's places.
    if (aba_item == 1) {
        // Entries count from 1 and an entry's index is also its grid place, so empty entries leave
        // gaps and later icons do not move up.
        for (std::size_t n = 1; n <= bag_capacity() && n <= items_tab_grid_size; ++n) {
            const BagSlot& e = global.item[n];
            if (is_empty_item_key(e.item)) continue;
            const TabPoint at = items_tab_grid_position(n);
            item_create_icon(at.x, at.y, e.item, e.quant, e.lv, e.xp, *this, e.slot);
        }
    } else {
        for (std::size_t n = 1; n <= mission_bag_size && n <= items_tab_grid_size; ++n) {
            const platform::KindId key = global.item_missao[n];
            if (is_empty_item_key(key)) continue;
            const TabPoint at = items_tab_grid_position(n);
            item_create_icon(at.x, at.y, key, 1, 0, 0, *this, 0);
        }
    }
}

// Finds the icons through the bag and slot keys, then sets fechar and clears texto, which stops
// the panel from being drawn. Remaining icons go in on_destroy.
void ob_menubag_aba_itens::clear_and_close() {
    for (std::size_t n = 1; n <= bag_capacity(); ++n) destroy_icons_of(global.item[n].item);
    for (const EquipmentSlot& slot : equipment_slots) destroy_icons_of(global.*slot.key);
    fechar = 1;
    texto = 0;
}

// Closing is the bag's business: the tab puts back no layer of its own, so the bag's close leaves the game
// at the play layer.
void ob_menubag_aba_itens::on_alarm(int n) {
    // Handled here in full and not passed on, so the base class's own handling of this timer does
    // not run.
    if (n == timer_close) {
        clear_and_close();
        return;
    }
    menu_window::on_alarm(n);
}

void ob_menubag_aba_itens::on_destroy() {
    World& w = world();
    w.destroy_all(platform::kind<ob_menubag_itens>());
    w.destroy_all(platform::kind<ob_menubag_missoes>());
    w.destroy_all(platform::kind<ob_item_icon_parent>());
    w.destroy_all(platform::kind<ob_hero_menubag>());
    w.destroy_all(platform::kind<ob_cursor>());
}

// The order matters: the cell moves first, the cursor is then resized for the new cell, and a
// confirm in the same step acts last.
void ob_menubag_aba_itens::cursor_input() {
    const CursorStep step = read_cursor_step();
    // Every press sounds, even one the clamps undo.
    if (step.pressed) play_ui_sound(ui_sound_tap);
    set_cell(items_tab_cursor_move(cell(), step.dx, step.dy));
    const TabPoint half = items_tab_cell_half_size(cell());
    sc_cursor_size(half.x, half.y, id());
    // An open reward window keeps confirm from also pressing the icon behind it.
    if (global.b_hud_confirm == 1 && !reward_window_open()) select_icons_under_cursors();
}

void ob_menubag_aba_itens::on_step() {
    menu_window::on_step();
    if (global.menu_layer != menu_layer::top) return;
    const bool has_cursor = world().exists<ob_cursor>();
    // The gamepad layout reads input even without a cursor object; the keyboard layout needs one
    // to exist.
    if (global.mostrar_botoes == layout_gamepad || (global.mostrar_botoes == layout_keyboard && has_cursor))
        cursor_input();
}

// Places the cursor from the tab's position just before drawing, so it follows both the current
// cell and any movement of the tab.
void ob_menubag_aba_itens::on_draw_begin() {
    if (global.menu_layer != menu_layer::top || !world().exists<ob_cursor>()) return;
    const TabPoint at = items_tab_cell_position(cell());
    world().for_each<ob_cursor>([&](ob_cursor& c) {
        c.x = x + at.x;
        c.y = y + at.y;
    });
}

void ob_menubag_aba_itens::on_draw() {
    draw_self();
    if (texto == 1) draw_panel();
}

// ---- Sub-tab buttons ----

void items_subtab_button::on_create() {
    menu_button::on_create();
    static const platform::SpriteName picture{"sp_menubag_aba_itens_botao"};
    sprite_index = picture.find(world().sprites());
    layer = menu_layer::top;
    silent = true;
    // Image 1 marks the sub-tab being shown, and a new tab starts on the items.
    image_index = missions_ ? 0 : 1;
}

// A button whose sub-tab is already shown refuses the press, as does one without a tab.
bool items_subtab_button::accepts_press() const {
    const auto* tab = world().first<ob_menubag_aba_itens>();
    return tab && (missions_ ? tab->aba_missoes == 0 : tab->aba_item == 0);
}

// A touch holds every other input still until the switch.
void items_subtab_button::on_left_pressed() {
    blocking_layer = menu_layer::item_window;
    press();
    blocking_layer = no_blocking_layer;
}

void items_subtab_button::on_step() {
    menu_button::on_step();
    if (!missions_) return;
    // The notice keeps the button animating until act clears it. After that the image is frozen
    // and set from the tab's state, except while a press is pending.
    if (global.item_missao_aviso == 1) {
        image_speed = 0.1;
    } else if (!pending()) {
        image_speed = 0;
        image_index = accepts_press() ? 0 : 1;
    }
}

void items_subtab_button::act() {
    World& w = world();
    // Only the grid's icons are removed; the equipped ones stay the same on both sub-tabs.
    for_each_item_icon([&](ob_item_icon_parent& icon) {
        if (icon.equipado == 0) w.destroy(icon);
    });
    w.for_each<items_subtab_button>([&](items_subtab_button& b) { b.image_index = &b == this ? 1 : 0; });
    if (missions_) global.item_missao_aviso = 0;
    if (auto* tab = w.first<ob_menubag_aba_itens>()) {
        // The flags must change before the build timer runs out, because make_icons reads aba_item
        // to choose between the bag and the missions.
        tab->aba_item = missions_ ? 0 : 1;
        tab->aba_missoes = missions_ ? 1 : 0;
        tab->set_cell(items_tab_first_cell);
        tab->set_timer(menu_window::timer_build, 1);
    }
    global.menu_layer = menu_layer::top;
    play_ui_sound(ui_sound_tap);
}

}  // namespace game
