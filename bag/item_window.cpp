/*
 * Runs the item window from opening to closing. janela_create_item_desc makes it and copies the
 * icon's id and values into every open item window; build then chooses the buttons from the item's
 * type and from which menus are open. Each step moves the cursor over those buttons, but only
 * while texto is 1 and global.menu_layer is the item window's. Beside a shop it opens sideways,
 * does not take the layer and gets the shop's button in place of the action row. The icon is held
 * by id and looked up at each use, so it may vanish while the window is open.
 */
#include "bag/item_window.hpp"

#include <optional>

#include "bag/bag_hookup.hpp"
#include "bag/item_buttons.hpp"
#include "bag/item_window_layout.hpp"
#include "bag/bag_hookup.hpp"
#include "bag/shop_buttons.hpp"
#include "bag/items_tab.hpp"
#include "bag/status_tab.hpp"
#include "bag/storage_window.hpp"
#include "core/globals.hpp"
#include "core/kind_lookup.hpp"
#include "core/ui_sound.hpp"
#include "bag/item_icon_select.hpp"
#include "menus/menu_cursor.hpp"
#include "menus/menu_kinds_above.hpp"
#include "menus/menu_layers.hpp"
#include "menus/reward_window.hpp"
#include "platform/runtime/world.hpp"

namespace game {

using platform::World;

namespace {

// The bag's shop screen has no class yet: its offer window is known by name.

constexpr double cursor_x = 350, cursor_y = 395;
// Measured from the window's own x and y, like the button and cursor offsets.
constexpr double shop_button_x = 185, shop_button_y = 374;
constexpr const char* window_layer = "MENU_3";

// Pairs an item type with the desc_pos its window uses.
struct DescStart {
    std::string_view type;
    double desc_pos;
};
constexpr DescStart desc_starts[] = {{"use", 60}, {"mate", 33}, {"missao", 33}};
// The fallback for every type that desc_starts does not list, so a new type is laid out as
// equipment until it gets a row there.
constexpr double equipment_desc_pos = 297;

bool keys_or_gamepad() { return global.mostrar_botoes == layout_gamepad || global.mostrar_botoes == layout_keyboard; }

int action_button_count() { return World::current().count(platform::kind<ob_menu_itens_botoes_parent>()); }

void make_button(ob_janela_item_desc& window, ItemAction action, ButtonPlace place) {
    const platform::KindId k = item_action_kind(action);
    // An action whose kind is not registered is skipped quietly, leaving its place empty.
    if (k == platform::no_kind) return;
    const PlaceOffset at = button_offset(place);
    // One less than the window's depth keeps the button in front of it. The button carries the
    // window's id in janela.
    window.world().create_depth(k, window.x + at.x, window.y + at.y, window.depth - 1, [&](platform::Instance& b) {
        static_cast<menu_button&>(b).janela = window.id();
    });
}

void make_buttons(ob_janela_item_desc& window, const ItemWindowButtons& b) {
    if (b.left) make_button(window, *b.left, ButtonPlace::left);
    if (b.middle) make_button(window, *b.middle, ButtonPlace::middle);
    if (b.right) make_button(window, *b.right, ButtonPlace::right);
    if (b.upgrade) make_button(window, *b.upgrade, ButtonPlace::upgrade);
}

// A lone withdraw or "Usar" button stands in the right place; any other lone button in the left one.
bool lone_button_on_right() {
    // One matching button is enough to set this, so the result describes a lone button only when
    // the row holds just one.
    bool right = false;
    World::current().for_each<item_action_button>([&](item_action_button& b) {
        right = right || b.action() == ItemAction::use || b.action() == ItemAction::withdraw;
    });
    return right;
}

void destroy_action_buttons(platform::InstanceId window) {
    World& w = World::current();
    // The base kind takes in the upgrade button, which the bottom-row family leaves out. It clears
    // the action buttons of all item windows, whichever window is passed; the id matters only to
    // destroy_shop_buttons.
    w.destroy_all(platform::kind<item_action_button>());
    destroy_shop_buttons(window);
    if (const platform::KindId k = menu_kinds_above().store_offer_button; k != platform::no_kind) w.destroy_all(k);
}

// The window's constructor asks this, so it answers false when there is no current world instead
// of reaching for one.
bool beside_a_shop() { return World::has_current() && icon_window_open(IconWindow::shop); }

// Beside a shop the window opens sideways and leaves the layer to the shop, whose cursor walks the icons.
menu_window::Opening item_window_opening(bool in_shop) {
    return {.stack = menu_window::Stack::over,
            .layer = menu_layer::item_window,
            .build_delay = ob_janela_item_desc::build_delay_frames,
            .sideways = in_shop,
            .takes_layer = !in_shop};
}

}  // namespace

ob_janela_item_desc::ob_janela_item_desc() : menu_window(item_window_opening(beside_a_shop())) {
    // Fixed at construction from the same test as the opening options, so build picks the shop
    // layout exactly when the window opened sideways.
    loja = beside_a_shop() ? 1 : 0;
}

void ob_janela_item_desc::on_create() {
    menu_window::on_create();
    static const platform::SpriteName picture{"sp_janela_item_desc"};
    sprite_index = picture.find(world().sprites());
    cursor_pos = 0;
    // 1 is the bottom row and 0 the upgrade button above it, so the cursor starts at the bottom
    // right.
    cursor_posy = 1;
    desc_pos = 60;
}

// Null once the icon is destroyed, or if the id belongs to something else; callers must check.
ob_item_icon_parent* ob_janela_item_desc::icon() const {
    return dynamic_cast<ob_item_icon_parent*>(world().find(item_select));
}

void ob_janela_item_desc::build() {
    const ob_item_icon_parent* shown = icon();
    // If the icon vanished during the build delay, the window gets no buttons and no cursor.
    if (!shown) return;
    const ItemDefinition& def = shown->def();
    // Set first and then overridden by a matching row: "mate" ends at 33, while a type without a
    // row stays at 297.
    desc_pos = equipment_desc_pos;
    for (const DescStart& d : desc_starts)
        if (d.type == def.type) desc_pos = d.desc_pos;
    World& w = world();
    if (loja == 1) {
        // Clears what an earlier window left beside the shop before making the new button. No
        // cursor is created here, since the shop's own cursor stays in use.
        destroy_action_buttons(platform::noone);
        destroy_sold_markers();
        make_shop_button(*shown, id(), x + shop_button_x, y + shop_button_y, depth);
        return;
    }
    // The bag's buttons are left out under a reward window, where the item is only being shown.
    if (w.exists<ob_menubag_aba_itens>() && !w.exists<ob_janela_recompensa_parent>())
        make_buttons(*this, item_action_buttons({.type = def.type,
                                                 .equipped = _equipado == 1,
                                                 .shortcut_blocked = def.item_atalho_block == 1,
                                                 .combines = def.combinar}));
    if (w.exists<ob_menu_armazem>()) make_buttons(*this, storage_buttons(shown->item_armazem == 1));
    // In the status tab and under a shop no cursor is made, which is why place_cursor must cope
    // with having none.
    if (!w.exists<ob_menubag_aba_status>() && !icon_window_open(IconWindow::shop))
        sc_cursor_create(x + cursor_x, y + cursor_y, depth - 2, cursor_half_width, cursor_half_height, id());
}

void ob_janela_item_desc::unbuild() { destroy_action_buttons(id()); }

void ob_janela_item_desc::on_destroy() {
    // Repeats unbuild's cleanup so that no button outlives a window destroyed directly, as
    // janela_create_item_desc does beside a shop.
    destroy_action_buttons(id());
    // With an offer still open, the layer goes to the top one rather than staying with the window
    // that is gone.
    if (icon_window_open(IconWindow::shop_offer)) global.menu_layer = menu_layer::top;
}

void ob_janela_item_desc::navigate() {
    const platform::Input& in = world().input();
    const int pad = static_cast<int>(global.maxpads);
    using platform::Key;
    using platform::PadButton;
    const bool left = in.key_pressed(Key::left) || in.pad_pressed(pad, PadButton::pad_left);
    const bool right = in.key_pressed(Key::right) || in.pad_pressed(pad, PadButton::pad_right);
    if (left || right) {
        // Left and right together cancel out. From 0, the right place, one press left gives -1,
        // the middle.
        cursor_pos += (right ? 1 : 0) - (left ? 1 : 0);
        if (!ui_sound_playing(ui_sound_tap)) play_ui_sound(ui_sound_tap);
    }
    // Up and down count only while there is an upgrade button to reach.
    if (world().exists<ob_janela_item_desc_botao_melhorar>()) sc_cursor_mov_y(cursor_posy, 0, 1);
    // Taken from the buttons that exist now, so the clamp also pulls the cursor back when a button
    // has disappeared since the last step.
    const BottomRowBounds b = bottom_row_bounds(action_button_count());
    cursor_pos = std::clamp(cursor_pos, b.min, b.max);
    place_cursor();
    if (global.b_hud_cancel == 1 && !world().exists<ob_janela_recompensa_parent>()) {
        play_ui_sound(ui_sound_close);
        request_close();
    }
}

void ob_janela_item_desc::place_cursor() {
    ob_cursor* c = cursor_of(id());
    if (!c) return;
    // Checks the button again, because cursor_posy may still be 0 after the upgrade button is
    // gone; the cursor then falls back to the bottom row.
    const bool on_upgrade = cursor_posy == 0 && world().exists<ob_janela_item_desc_botao_melhorar>();
    const ButtonPlace place =
        on_upgrade ? ButtonPlace::upgrade : cursor_place(action_button_count(), cursor_pos, lone_button_on_right());
    const PlaceOffset at = cursor_offset(place);
    // Placed from the window's current position, so the cursor follows when on_draw_begin moves
    // the window.
    c->x = x + at.x;
    c->y = y + at.y;
}

void ob_janela_item_desc::on_step() {
    menu_window::on_step();
    // Beside a shop the window does not take the layer, so its keys stay idle while the shop holds
    // it.
    if (texto != 1 || global.menu_layer != menu_layer::item_window) return;
    if (keys_or_gamepad()) navigate();
    // Kept outside navigate so that backspace closes the window in every button layout, touch
    // included.
    if (world().input().key_pressed(platform::Key::backspace)) {
        play_ui_sound(ui_sound_close);
        request_close();
    }
}

// A press outside the window closes it quietly.
void ob_janela_item_desc::on_global_left_pressed() {
    if (texto != 1 || global.menu_layer != menu_layer::item_window) return;
    World& w = world();
    const platform::Input& in = w.input();
    // Touch positions are relative to the view, while the box is in room coordinates, so the
    // view's origin is added first.
    const double px = w.view().x + in.touch_x(0), py = w.view().y + in.touch_y(0);
    platform::Rect box;
    // The left and top edges count as inside, the right and bottom ones as outside: for a box from
    // 100 to 300, a press at 100 keeps the window and one at 300 closes it. With no box to test,
    // any press closes it.
    if (w.bbox(*this, box) && px >= box.x1 && px < box.x2 && py >= box.y1 && py < box.y2) return;
    request_close();
}

void ob_janela_item_desc::on_draw_begin() {
    // Before each draw the window is tied to the items tab and moves along with it. Under a reward
    // window it keeps its own place.
    if (const auto* tab = world().first<ob_menubag_aba_itens>(); tab && !world().exists<ob_janela_recompensa_parent>()) {
        x = tab->x + ob_menubag_aba_itens::item_window_x;
        y = tab->y + ob_menubag_aba_itens::item_window_y;
    }
}

ob_janela_item_desc* janela_create_item_desc(ob_item_icon_parent& item, double x, double y, double lv,
                                             double lv_max, double xp, double atri_base) {
    World& w = World::current();
    // Beside a shop the cursor opens one window after another: the newest replaces the one shown.
    if (icon_window_open(IconWindow::shop)) w.destroy_all(platform::kind<ob_janela_item_desc>());
    // Created before the loop below, so the new window receives its values there along with those
    // already open.
    auto* made = w.create<ob_janela_item_desc>(x, y, window_layer);
    w.for_each<ob_janela_item_desc>([&](ob_janela_item_desc& win) {
        win.item_select = item.id();
        win._equipado = item.equipado == 1 ? 1 : 0;
        win._lv = lv;
        win._lv_max = lv_max;
        win._xp = xp;
        // The experience needed grows with the square of the level: with xp_equip_drop at 10,
        // level 3 needs 3 * 3 * 10 = 90.
        win._xp_max = lv * lv * global.xp_equip_drop;
        win._atri_base = atri_base;
        if (item.aviso_melhorar == 1) win._aviso_melhorar = 1;
    });
    return made;
}

}  // namespace game
