/*
 * Shows the bag and one page of the storage as item icons and moves entries between them. Building
 * the window sets timers that create the icons; turning a page sets a refresh timer that destroys
 * the storage icons and starts their creating timer again. A cursor confirm is handed to the icon
 * under the cursor. The item window's two buttons send the player back to this window's layer and
 * then run the move. Icons of both sides share one base kind and are told apart by item_armazem.
 */
#include "bag/storage_window.hpp"

#include <algorithm>
#include <string>

#include "bag/bag_drawing.hpp"
#include "bag/item_window.hpp"
#include "bag/storage_chest.hpp"
#include "bag/storage_window_grid.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/translation.hpp"
#include "core/ui_sound.hpp"
#include "items/bag.hpp"
#include "items/bag_icons.hpp"
#include "items/icon_creators.hpp"
#include "items/storage.hpp"
#include "menus/menu_cursor.hpp"
#include "menus/menu_layers.hpp"
#include "menus/quick_toast.hpp"
#include "platform/runtime/world.hpp"

namespace game {

using platform::World;

namespace {

constexpr int build_delay_frames = 10;
constexpr double left_arrow_x = 29, right_arrow_x = 187, arrow_y = 453;
constexpr double title_x = 108, title_y = 10;
constexpr double bag_count_x = 533, bag_count_y = 465, storage_count_x = 392, storage_count_y = 465;
constexpr double page_x = 86, page_y = 458;
constexpr double dimmed_alpha = 0.4;

bool stored(const ob_item_icon_parent& icon) { return icon.item_armazem == 1; }

// True clears the storage side, false the bag side; the other side's icons stay as they are.
void destroy_icons(bool storage_side) {
    World& w = World::current();
    w.for_each<ob_item_icon_parent>([&](ob_item_icon_parent& icon) {
        if (stored(icon) == storage_side) w.destroy(icon);
    });
}

void back_to_window(ob_janela_item_desc& window) {
    window.request_close();
    // Without this the storage window would stay deaf, as its on_step takes input on the top layer
    // alone.
    global.menu_layer = menu_layer::top;
}

}  // namespace

ob_menu_armazem::ob_menu_armazem()
    : menu_window(Opening{.stack = Stack::top, .layer = menu_layer::top, .pauses = true,
                          .build_delay = build_delay_frames}) {}

void ob_menu_armazem::on_create() {
    menu_window::on_create();
    static const platform::SpriteName picture{"sp_menu_armazem_fundo"};
    sprite_index = picture.find(world().sprites());
    global.menu_tela = 0;
    bau_bloco = 1;
    cursor_posx = 0;
    cursor_posy = 0;
}

void ob_menu_armazem::build() {
    World& w = world();
    // The title's close button is made only if none exists, so a second one is never stacked on
    // it.
    if (!w.exists<ob_aba_title_botao_fechar>()) make_title_close_button(*this);
    const StoragePoint first = storage_bag_position(1);
    // The cursor starts on the first bag position; from then on on_draw_begin places it from
    // cursor_posx and cursor_posy.
    sc_cursor_create(x + first.x, y + first.y, depth - 2, 25, 25, id());
    // The bag's icons are due one tick before the storage's, which spreads the creation out.
    set_timer(timer_bag_icons, 1);
    set_timer(timer_storage_icons, 2);
    // Gives the arrow this window's id, by which act() finds it. The cast is unchecked, so use
    // this only for kinds derived from menu_button.
    const auto arrow_made = [&](platform::Instance& a) { static_cast<menu_button&>(a).janela = id(); };
    w.create_depth<ob_armazem_seta_left>(x + left_arrow_x, y + arrow_y, depth - 1, arrow_made);
    w.create_depth<ob_armazem_seta_right>(x + right_arrow_x, y + arrow_y, depth - 1, arrow_made);
}

void ob_menu_armazem::unbuild() {
    World& w = world();
    global.pausa = 0;
    w.destroy_all(platform::kind<storage_page_arrow>());
    // Takes the icons of both sides, since they share this parent kind.
    w.destroy_all(platform::kind<ob_item_icon_parent>());
    w.destroy_all(platform::kind<ob_aba_title_botao_fechar>());
}

void ob_menu_armazem::on_destroy() {
    // The arrows and icons are told to go before the pictures are released.
    unbuild();
    release_storage_chest_assets();
}

// Bag icons carry their bag position, so that depositing takes the entry the player opened.
void ob_menu_armazem::make_bag_icons() {
    // Positions count from 1. The loop stops at the smaller of the bag's capacity and a page: a
    // capacity of 12 with a page of 20 looks at 12 entries.
    for (std::size_t n = 1; n <= bag_capacity() && n <= storage_page_size; ++n) {
        const BagSlot& e = global.item[n];
        // An empty entry leaves its place blank; later icons do not move up, because the place
        // comes from n.
        if (is_empty_item_key(e.item)) continue;
        const StoragePoint at = storage_bag_position(n);
        // The creator's result can be null, hence the test. The icon is put on the top layer, the
        // one this window works on.
        if (auto* icon = item_create_icon(at.x, at.y, e.item, e.quant, e.lv, e.xp, *this, e.slot))
            icon->menu_layer = menu_layer::top;
    }
}

void ob_menu_armazem::make_storage_icons() {
    // The end is exclusive, and n counts through the whole storage, not the page. The icon is
    // given n so that a withdrawal can name its exact entry, even when another holds the same
    // item.
    for (std::size_t n = storage_page_first(bau_bloco); n < storage_page_end(bau_bloco); ++n) {
        const StorageSlot& e = global.item_bau[n];
        if (is_empty_item_key(e.item)) continue;
        const StoragePoint at = storage_entry_position(n);
        if (auto* icon = item_create_icon_armazem(at.x, at.y, e.item, e.quant, e.lv, e.xp, *this, double(n)))
            icon->menu_layer = menu_layer::top;
    }
}

void ob_menu_armazem::turn_page(int step) {
    const int page = storage_page_clamped(bau_bloco + step);
    // A step past either end clamps back to the same page. Returning here spares the icons a
    // needless rebuild: from page 3, a step of 1 asks for 4 and stays on 3.
    if (page == bau_bloco) return;
    bau_bloco = page;
    set_timer(timer_storage_refresh, 1);
}

void ob_menu_armazem::on_alarm(int n) {
    // Read before the base handler runs, so the test sees fechar as it was when the timer fired.
    // The chest is told only after the base has done its part.
    const bool closing = n == timer_close && fechar == 0;
    menu_window::on_alarm(n);
    if (closing) storage_chest_window_closed();
    switch (n) {
        case timer_bag_icons: make_bag_icons(); break;
        case timer_storage_icons: make_storage_icons(); break;
        case timer_storage_refresh:
            // The old icons go now and the new ones come on a later timer, so the two sets are not
            // created over each other.
            destroy_icons(true);
            set_timer(timer_storage_icons, 1);
            break;
        case timer_bag_refresh:
            destroy_icons(false);
            set_timer(timer_bag_icons, 1);
            break;
        default: break;
    }
}

void ob_menu_armazem::cursor_input() {
    const platform::Input& in = world().input();
    const int pad = static_cast<int>(global.maxpads);
    using platform::Key;
    using platform::PadButton;
    const bool right = in.key_pressed(Key::right) || in.pad_pressed(pad, PadButton::pad_right);
    const bool left = in.key_pressed(Key::left) || in.pad_pressed(pad, PadButton::pad_left);
    const bool down = in.key_pressed(Key::down) || in.pad_pressed(pad, PadButton::pad_down);
    const bool up = in.key_pressed(Key::up) || in.pad_pressed(pad, PadButton::pad_up);
    // Every press sounds, even one the clamps undo.
    if (right || left || down || up) play_ui_sound(ui_sound_tap);
    // Opposite presses in the same step cancel out. The cell is held inside the grid, so the
    // cursor stops at the edges and does not wrap.
    cursor_posx = std::clamp(int(cursor_posx) + (right ? 1 : 0) - (left ? 1 : 0), storage_cursor_min_x,
                             storage_cursor_max_x);
    cursor_posy = std::clamp(int(cursor_posy) + (down ? 1 : 0) - (up ? 1 : 0), 0, storage_cursor_max_y);
    World& w = world();
    if (global.b_hud_confirm == 1)
        w.for_each<ob_cursor>([&](ob_cursor& c) {
            // nearest() would find an icon even from an empty cell, so one must first lie under
            // the cursor.
            if (!w.collision_point(c.x, c.y, platform::kind<ob_item_icon_parent>())) return;
            play_ui_sound(ui_sound_confirm);
            if (auto* icon = w.nearest(c.x, c.y, platform::kind<ob_item_icon_parent>()))
                icon->set_timer(ob_item_icon_parent::timer_select, 1);
        });
    if (global.b_hud_cancel == 1) request_close();
}

void ob_menu_armazem::on_step() {
    menu_window::on_step();
    // No input counts before the contents are ready, while another layer is in front, or once
    // closing has begun.
    if (global.menu_layer != menu_layer::top || texto != 1 || fechar == 1) return;
    cursor_input();
    const platform::Input& in = world().input();
    if (in.key_pressed(platform::Key::backspace) && !in.touch_held(0)) request_close();
}

void ob_menu_armazem::on_draw_begin() {
    // While another layer is in front, this window leaves the cursor where it is.
    if (global.menu_layer != menu_layer::top) return;
    // Recomputed from the cell on each draw, so the cursor follows the window if that moves.
    const StoragePoint at = storage_cursor_position(int(cursor_posx), int(cursor_posy));
    world().for_each<ob_cursor>([&](ob_cursor& c) {
        c.x = x + at.x;
        c.y = y + at.y;
    });
}

void ob_menu_armazem::on_draw() {
    draw_self();
    const BagText large{.font = global.font_large, .colour = window_text_colour};
    bag_draw_text(x + title_x, y + title_y, text("Baú de itens"), large);
    // The title is drawn from the start, but the counts and page number wait for texto.
    if (texto != 1) return;
    const BagText count{.font = global.font_medium, .colour = window_text_colour};
    bag_draw_text(x + bag_count_x, y + bag_count_y, whole(global.item_slot) + " /" + whole(global.item_slot_max),
                  count);
    bag_draw_text(x + storage_count_x, y + storage_count_y,
                  whole(global.item_bau_slot) + "/" + whole(global.item_bau_slot_max), count);
    bag_draw_text(x + page_x, y + page_y, whole(bau_bloco) + "/" + whole(bau_bloco_max), large);
}

// ---- Page arrows ----

void storage_page_arrow::on_create() {
    menu_button::on_create();
    static const platform::SpriteName picture{"sp_armazem_botao_seta"};
    sprite_index = picture.find(world().sprites());
    // The right arrow is the left one mirrored about its own middle.
    if (step_ > 0) {
        image_xscale = -1;
        // Mirrored, the picture extends to the left of x, so x moves right by one width. With a
        // width of 40, an arrow placed at 187 moves to 227 and still covers 187 to 227.
        if (world().sprites().valid(sprite_index)) x += world().sprites().info(sprite_index).width;
    }
    layer = menu_layer::top;
    // The arrow's sound is played by act() instead.
    silent = true;
}

void storage_page_arrow::on_step() {
    menu_button::on_step();
    // A key pressed while an earlier press is still waiting is ignored, so one turn is not started
    // twice.
    if (global.menu_layer != menu_layer::top || pending()) return;
    const platform::Input& in = world().input();
    const int pad = static_cast<int>(global.maxpads);
    const bool key = step_ > 0
                         ? in.pad_pressed(pad, platform::PadButton::shoulder_r) || in.key_pressed(platform::Key::e)
                         : in.pad_pressed(pad, platform::PadButton::shoulder_l) || in.key_pressed(platform::Key::q);
    if (key) press();
}

void storage_page_arrow::act() {
    play_ui_sound(ui_sound_tap);
    // Looked up by id, since the window may have gone during the delay; then no page turns.
    if (auto* w = dynamic_cast<ob_menu_armazem*>(world().find(janela))) w->turn_page(step_);
}

// ---- Deposit and withdraw ----

void ob_janela_item_desc_botao_depositar::act() {
    ob_janela_item_desc* w = window();
    if (!w) return;
    // The item window is closed whether or not the deposit succeeds.
    back_to_window(*w);
    if (deposit_opened_entry(global.item_select) == StorageMove::no_room) {
        // The storage has no entry for it: it stays where it was, and the player is told.
        play_ui_sound(ui_sound_close);
        janela_create_aviso_rapido(text("Baú cheio."));
        return;
    }
    fx::play(global.sfx_item_unequip);
}

// on_draw asks this same question, so the button is darkened exactly when it refuses a press.
bool ob_janela_item_desc_botao_retirar::accepts_press() const { return sc_inv_drop_check(global.item_select); }

void ob_janela_item_desc_botao_retirar::act() {
    ob_janela_item_desc* w = window();
    if (!w) return;
    // Checked before the item window is closed, so a refusal leaves it open. With 20 of 20 entries
    // used the withdrawal stops here, even if accepts_press allowed the click.
    if (global.item_slot >= global.item_slot_max) {
        janela_create_aviso_rapido(text("Mochila cheia."));
        return;
    }
    const ob_item_icon_parent* icon = w->icon();
    // Read before the item window is asked to close, since the icon is reached through it. With no
    // icon the entry is 0.
    const double entry = icon ? icon->armazem_slot : 0;
    back_to_window(*w);
    // The sound plays only when something moved; other results pass silently.
    if (withdraw_from_storage(global.item_select, entry) == StorageMove::moved) fx::play(global.sfx_item_unequip);
}

void ob_janela_item_desc_botao_retirar::on_draw() {
    item_action_button::on_draw();
    if (accepts_press()) return;
    const platform::SpriteInfo* s =
        world().sprites().valid(sprite_index) ? &world().sprites().info(sprite_index) : nullptr;
    // A sprite that is invalid or has no texture gets no veil. The frame wraps, so index 3 of 2
    // frames uses frame 1, and the silhouette matches the picture's shape, leaving transparent
    // parts clear.
    if (s && s->texture != platform::no_texture)
        world().renderer().draw_texture_silhouette(s->texture, static_cast<int>(image_index) % s->frames, s->width,
                                                   s->height, s->origin_x, s->origin_y, x - world().draw_origin_x(),
                                                   y - world().draw_origin_y(), 1, 1, platform::c_black,
                                                   dimmed_alpha);
}

void register_storage_window_kinds(platform::KindRegistry& reg) {
    reg.add<ob_menu_armazem, ob_render>("ob_menu_armazem");
    // Parent of both arrows, which is why unbuild can remove the pair through this one kind.
    reg.add<storage_page_arrow, ob_render>("storage_page_arrow").not_nameable();
    reg.add<ob_armazem_seta_left, storage_page_arrow>("ob_armazem_seta_left");
    reg.add<ob_armazem_seta_right, storage_page_arrow>("ob_armazem_seta_right");
    reg.add<ob_janela_item_desc_botao_depositar, ob_menu_itens_botoes_parent>("ob_janela_item_desc_botao_depositar");
    reg.add<ob_janela_item_desc_botao_retirar, ob_menu_itens_botoes_parent>("ob_janela_item_desc_botao_retirar");
}

}  // namespace game
