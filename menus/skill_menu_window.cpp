// The skill menu's window: its contents, its input modes for the gamepad and keyboard layouts, its look and its
// close.
#include <array>

#include "core/draw_text.hpp"
#include "core/draw_text_sprites.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/input_hints.hpp"
#include "core/text_format.hpp"
#include "core/translation.hpp"
#include "core/ui_sound.hpp"
#include "menus/menu_cursor.hpp"
#include "menus/menu_layers.hpp"
#include "menus/menu_transition.hpp"
#include "menus/skill_menu_parts.hpp"
#include "menus/store_shortcut.hpp"
#include "story/dialogue_balloon.hpp"

namespace game {

namespace sm = skill_menu;

namespace {

// Indexed by a tile's column and row. The slot row below reuses the same four x positions, three
// for the active slots and the last for the ultra slot, so slots stand under the tile columns.
constexpr std::array<double, sm::grid_cols> tile_x{97, 210, 322, 435};
constexpr std::array<double, sm::grid_rows> tile_y{61, 173, 285};
constexpr std::array<double, 3> slot_x{97, 210, 322};
constexpr double ultra_slot_x = 435, slot_y = 404;
constexpr double close_x = 10, close_y = 8;
constexpr double shortcut_x = 97, shortcut_y = 508;  // the store shortcut, under the slot row
// Rows 0 to 2 are tiles, so this is 3, a row that no tile lookup may be given.
constexpr double shortcut_row = sm::grid_rows;       // the grid cursor's row below the tiles

// Places the shared cursor when it exists; the modes move it, the buttons make it.
void move_cursor(const sm::CursorPlace& place) {
    if (sm::cursor_exists()) sm::cursor_at(place);
}

bool at_top_layer() { return global.menu_layer == menu_layer::top; }

void draw_hint(double right, double y, HintAction action, const std::string& label) {
    const bool pad = global.mostrar_botoes == layout_gamepad;
    const std::string_view pictures = pad ? pad_hint(action).sprite : "sp_keybord_botao_icon";
    const int frame = pad ? pad_hint(action).frame : keyboard_hint_frame(action);
    const std::string shown = text(label);
    fx::TextStyle style(global.font_medium, platform::HAlign::right, platform::VAlign::middle);
    // The translated text is measured, since its length changes with the language, and only after
    // the style is in place, as the width depends on the font. With right at 1004 and a text 90
    // wide, the picture starts at 1004 - 90 - 38 = 876.
    const double w = string_width(shown);
    sm::draw_sprite_at(pictures, frame, right - w - 38, y - 16);
    draw_text_look(right, y, shown, text_look(platform::c_white, 1));
}

}  // namespace

ob_menu_loja_skill::ob_menu_loja_skill()
    : menu_window(Opening{.stack = Stack::top, .layer = menu_layer::top, .pauses = false,
                          .build_delay = build_frames}) {}

void ob_menu_loja_skill::on_create() {
    menu_window::on_create();
    cursor_posx = cursor_posy = 0;
    menu_div = 1;
}

// Makes the pieces at offsets from the window and hands them their data after creation, so their
// on_create cannot rely on it. A piece that could not be made is skipped.
void ob_menu_loja_skill::build() {
    if (auto* close = sm::create_piece<ob_menu_loja_skill_fechar>(close_x, close_y, sm::depth_buttons))
        close->janela = id();
    for (const sm::Tile& t : sm::tiles) {
        // Skill 5, at column 1 and row 1, lands at 210, 173.
        auto* tile = sm::create_piece<ob_menuskill_skill>(tile_x[static_cast<std::size_t>(t.col)],
                                                          tile_y[static_cast<std::size_t>(t.row)], sm::depth_tiles);
        if (!tile) continue;
        tile->skill_id = t.skill;
        tile->skill_tipo = sm::kind_of(t.skill);
        tile->price = t.price;
    }
    for (std::size_t n = 0; n < slot_x.size(); ++n)
        if (auto* slot = sm::create_piece<ob_menuskill_botao_skill_select>(slot_x[n], slot_y, sm::depth_slots)) {
            slot->skill_slot = static_cast<int>(n);
            slot->janela = id();
        }
    // The depth given at creation is remembered, because a slot choice overwrites it and needs it
    // to bring the slot back to the front.
    if (auto* ultra = sm::create_piece<ob_menuskill_botao_ultra_select>(ultra_slot_x, slot_y, sm::depth_slots))
        ultra->front_depth = ultra->depth;
    make_store_shortcut(*this, shortcut_x, shortcut_y, MenuName::menuskill);
    // Selecting skill 1 makes the first tile cursor and panel. grid_input does nothing until a
    // tile cursor exists, so without this the gamepad and keyboard could not move.
    if (ob_menuskill_skill* first = sm::tile(1)) first->arm_selection(first_selection_frames);
}

// The panel, its buttons and the tile cursor are not listed here: destroying the tiles removes the
// panel and cursor, and the panel removes its buttons.
void ob_menu_loja_skill::unbuild() {
    sm::destroy_all<ob_menu_loja_skill_fechar>();
    sm::destroy_all<ob_botao_loja_atalho>();
    sm::destroy_all<ob_menuskill_skill>();
    sm::destroy_all<ob_menuskill_botao_skill_select>();
    sm::destroy_all<ob_menuskill_botao_ultra_select>();
    sm::destroy_all<ob_menuskill_botao_select_fundo>();
    sm::remove_cursor();
    // The bag's shop screen opened over the menu: this close takes the menu's pictures back too.
    if (global.menubag_shop_open == 1) menu_close(MenuName::menuskill);
    // Hands control back to play: the layer and the pause flag are reset before the talk is ended.
    global.menu_layer = menu_layer::play;
    global.pausa = 0;
    global.menu_tela = 1;
    // The trainer's talk opened the menu.
    npc_conversa_end();
}

// There is one saved cell, not a stack. A second save replaces the first, so it must be made while
// the position is still a grid cell.
void ob_menu_loja_skill::backup_cell() {
    cursor_posx_backup = cursor_posx;
    cursor_posy_backup = cursor_posy;
}

void ob_menu_loja_skill::restore_cell() {
    cursor_posx = cursor_posx_backup;
    cursor_posy = cursor_posy_backup;
}

void ob_menu_loja_skill::back_to_grid() {
    restore_cell();
    menu_div = 1;
    sm::show_tile_cursor(true);
}

void ob_menu_loja_skill::on_step() {
    menu_window::on_step();
    // Input waits until the window is open and stops once it is closing. Pointer layouts skip the
    // modes entirely, as the pieces take presses themselves.
    if (texto != 1 || fechar != 0 || sm::pointer_layout()) return;
    switch (menu_div) {
        case 1: grid_input(); break;
        case 2: action_input(); break;
        case 3: slot_input(); break;
        case 4: levelup_input(); break;
        default: break;
    }
}

bool ob_menu_loja_skill::on_shortcut() const { return cursor_posy >= shortcut_row; }

// Below the tiles the shared cursor stands on the store shortcut in place of the tile cursor; the shortcut takes
// the confirm there itself.
void ob_menu_loja_skill::mark_shortcut(bool on) {
    const ob_botao_loja_atalho* shortcut = store_shortcut_of(id());
    // Covers leaving the row and a window without a shortcut; either way no shared cursor stays
    // behind.
    if (!on || !shortcut) return sm::remove_cursor();
    const ShortcutMark m = cursor_mark_of(*shortcut);
    sm::cursor_at(m.x, m.y, m.half_w, m.half_h);
}

void ob_menu_loja_skill::grid_input() {
    // The tile cursor must exist even while the shortcut is marked, so it is shown or hidden
    // rather than destroyed when the row changes. If it were gone, there would be no way back up
    // from the shortcut.
    if (!sm::world().exists<ob_menuskill_cursor>()) return;
    const bool pressed = sm::direction_pressed();
    const bool was_on_shortcut = on_shortcut();
    // The column is frozen on the shortcut, so moving up returns to the column the player came
    // from. The state is read before the row moves.
    if (!was_on_shortcut) sc_cursor_mov_x(cursor_posx, 0, sm::grid_cols - 1);
    // The lowest row is 3 with a shortcut and 2 without one.
    sc_cursor_mov_y(cursor_posy, 0, store_shortcut_of(id()) ? shortcut_row : sm::grid_rows - 1);
    if (on_shortcut() != was_on_shortcut) mark_shortcut(on_shortcut());
    // A selection armed on the last row may still make its tile cursor after the move down.
    sm::show_tile_cursor(!on_shortcut());
    // The lookup may also pull the column back to the tile shown: row 1, column 3 becomes column
    // 2. Selecting is limited to the top layer, like a click on a tile.
    if (pressed && at_top_layer() && !on_shortcut())
        if (ob_menuskill_skill* t = sm::tile(sm::skill_at_cell(cursor_posx, cursor_posy))) t->arm_selection();
    if (global.b_hud_cancel == 1) {
        if (auto* close = sm::world().first<ob_menu_loja_skill_fechar>()) close->press();
        return;
    }
    if (on_shortcut()) return;
    // A skill that cannot be bought yet has no button in its panel. Without this test, confirm
    // would enter mode 2 with nothing there for the cursor.
    if (global.b_hud_confirm != 1 || !at_top_layer() || !sm::world().exists<ob_menuskill_botoes_parent>()) return;
    backup_cell();
    menu_div = 2;
    // Whichever buttons are up get the timer and place the cursor themselves a frame later. The
    // equip button answers by taking column 1.
    sm::world().for_each<ob_menuskill_botoes_parent>(
        [](ob_menuskill_botoes_parent& b) { b.set_timer(ob_menuskill_botoes_parent::timer_take_cursor, 1); });
    play_ui_sound(ui_sound_confirm);
    sm::show_tile_cursor(false);
}

void ob_menu_loja_skill::action_input() {
    // The level-up button comes together with the equip button, so its presence means there are
    // two places to move between. With the purchase button alone the column stays as it is.
    if (sm::world().exists<ob_menuskill_botao_lvup>()) {
        sc_cursor_mov_x(cursor_posx, 0, 1);
        move_cursor(sm::action_place(static_cast<int>(cursor_posx)));
    }
    // Once a button has raised the layer, cancel belongs to what it opened and must not drop back
    // to the grid from here.
    if (global.b_hud_cancel != 1 || !at_top_layer()) return;
    sm::remove_cursor();
    play_ui_sound(ui_sound_close);
    back_to_grid();
}

// The column is the number of the active slot. Pressing a slot ends this mode, as its act calls
// back_to_grid.
void ob_menu_loja_skill::slot_input() {
    sc_cursor_mov_x(cursor_posx, 0, 2);
    move_cursor(sm::slot_place(static_cast<int>(cursor_posx)));
}

void ob_menu_loja_skill::levelup_input() {
    sc_cursor_mov_x(cursor_posx, 0, 2);
    sc_cursor_mov_y(cursor_posy, 0, 1);
    // levelup_place takes the column by reference: on the button row, a move right from column 1
    // to 2 is written back as 1, so one press left is enough to reach column 0.
    move_cursor(sm::levelup_place(cursor_posx, cursor_posy));
}

void ob_menu_loja_skill::on_draw() {
    draw_sprite_ext(sprite_index, 0, x, y, 1, opening_scale(), 0, platform::c_white, image_alpha);
    if (texto != 1) return;
    const std::string crystals = string_thousands(global.cristal);
    {
        fx::TextStyle style(global.font_large, platform::HAlign::right, platform::VAlign::middle);
        draw_text_look(x + 1004, y + 30, crystals, text_look(platform::c_white, image_alpha));
        // Measured while the large font's style is still in force, so the icon keeps its gap from
        // the number however many digits there are.
        sm::draw_sprite_at("sp_menu_cristal_icon", 0, x + 1004 - string_width(crystals) - 40, y + 14, 1, 1,
                           image_alpha);
    }
    sm::draw_label(x + 70, y + 30, text("Conjunto de habilidades"), global.font_large, platform::HAlign::left,
                   platform::c_white, image_alpha);
    if (sm::pointer_layout()) return;
    draw_hint(x + 1004, y + 556, HintAction::cancel, "Cancelar");
    draw_hint(x + 860, y + 556, HintAction::confirm, "Selecionar");
}

void ob_menu_loja_skill_fechar::act() {
    menu_close(MenuName::menuskill);
    play_ui_sound(ui_sound_close);
}

}  // namespace game
