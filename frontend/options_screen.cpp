/*
 * Runs the options screen from opening to removal and holds the highlight helpers, some of which
 * the older screen shares. Creation picks the row kinds for the build and room and arms a timer;
 * when it fires, the close button, gears and rows are made. Each step then moves the highlight and
 * writes it into the rows' frames. The close button arms the screen's closing timer, which removes
 * the parts, writes the settings and starts the fade. Two flags steer this: texto is 1 while the
 * contents stand, fechar is 1 once closing has begun.
 */
#include "frontend/options_screen.hpp"

#include <algorithm>

#include "core/draw_text.hpp"
#include "core/draw_text_outline.hpp"
#include "core/draw_text_sprites.hpp"
#include "core/draw_text_state.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/input_hints.hpp"
#include "core/kinds_above.hpp"
#include "core/translation.hpp"
#include "core/ui_sound.hpp"
#include "frontend/options_rows.hpp"
#include "frontend/save_options_overlay.hpp"
#include "frontend/settings_file.hpp"
#include "platform/io/files.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

using platform::World;
using RowKind = platform::KindId (*)();

constexpr double grow_step = 0.2, fade_step = 0.2;
// The window picture is drawn centred in the view; the rows are placed from the screen's own top edge.
constexpr double window_cx = 512, window_cy = 288, rows_top = 20;
constexpr double close_dx = 142, close_dy = 36;
constexpr double gear_top_dx = 870, gear_top_dy = 40, gear_top_scale = 1.3;
constexpr double gear_bottom_dx = 862, gear_bottom_dy = 520;
constexpr double title_dx = 216, title_dy = 38;
// Hint positions are offsets from the screen's own corner: the confirm icon goes to (560, 514) and
// its label 36 right and 6 down, at (596, 520).
constexpr double hint_y = 514, hint_select_x = 560, hint_back_x = 690, hint_label_dx = 36, hint_label_dy = 6;
constexpr platform::Color title_outline = platform::make_color_rgb(40, 40, 60);
constexpr platform::Color hint_colour = platform::make_color_rgb(230, 230, 230);

// Columns: PC in the title, PC elsewhere, Android in the title, Android elsewhere.
constexpr RowKind slot_table[4][options_slot_count] = {
    {&platform::kind<ob_menu_options_botao_music>, &platform::kind<ob_menu_options_botao_sound>,
     &platform::kind<ob_menu_options_botao_linguage>, &platform::kind<ob_menu_options_botao_layout>,
     &platform::kind<ob_menu_options_botao_resolucao>, &platform::kind<ob_menu_options_botao_filtro>,
     &platform::kind<ob_menu_options_botao_conta>, &platform::kind<ob_menu_options_botao_creditos>, nullptr},
    {&platform::kind<ob_menu_options_botao_music>, &platform::kind<ob_menu_options_botao_sound>,
     &platform::kind<ob_menu_options_botao_linguage>, &platform::kind<ob_menu_options_botao_layout>,
     &platform::kind<ob_menu_options_botao_resolucao>, &platform::kind<ob_menu_options_botao_filtro>,
     &platform::kind<ob_menu_options_botao_save>, &platform::kind<ob_menu_options_botao_title>,
     &platform::kind<ob_menu_options_botao_quit>},
    {&platform::kind<ob_menu_options_botao_music>, &platform::kind<ob_menu_options_botao_sound>,
     &platform::kind<ob_menu_options_botao_linguage>, &platform::kind<ob_menu_options_botao_layout>,
     &platform::kind<ob_menu_options_botao_filtro>, &platform::kind<ob_menu_options_botao_google>,
     &platform::kind<ob_menu_options_botao_conta>, &platform::kind<ob_menu_options_botao_creditos>, nullptr},
    {&platform::kind<ob_menu_options_botao_music>, &platform::kind<ob_menu_options_botao_sound>,
     &platform::kind<ob_menu_options_botao_linguage>, &platform::kind<ob_menu_options_botao_layout>,
     &platform::kind<ob_menu_options_botao_filtro>, &platform::kind<ob_menu_options_botao_google>,
     &platform::kind<ob_menu_options_botao_save>, &platform::kind<ob_menu_options_botao_title>,
     &platform::kind<ob_menu_options_botao_quit>},
};

// The result is dropped, so the screen closes the same way whether or not the write succeeded.
void write_options_settings() { (void)write_settings(platform::working_directory(), SettingsWriter::options_screen); }

}  // namespace

// The build picks a pair of lists and the room one of the two: PC in the title is 0 + 0 = 0,
// Android outside it 2 + 1 = 3. The table holds functions, not ids, so each kind is asked for only
// at this call. A null entry becomes no_kind, which the other loops skip.
OptionsSlots options_slots(bool pc_build, bool title_room) {
    const RowKind* column = slot_table[(pc_build ? 0 : 2) + (title_room ? 0 : 1)];
    OptionsSlots slots;
    for (int i = 0; i < options_slot_count; ++i)
        slots[static_cast<std::size_t>(i)] = column[i] ? column[i]() : platform::no_kind;
    return slots;
}

// Writes the frame of every row in the slots, 1 at the cursor and 0 elsewhere, so the previous
// highlight needs no clearing. A cursor below 0 means no highlight, and the frames are then left
// as they are.
void paint_options_highlight(const OptionsSlots& slots, double cursor) {
    if (cursor < 0) return;
    World& w = World::current();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i] == platform::no_kind) continue;
        // Comparing doubles exactly works because the cursor starts at 0 or -1 and moves by whole
        // steps.
        const double frame = static_cast<double>(i) == cursor ? 1 : 0;
        w.for_each(slots[i], [&](platform::Instance& row) { row.image_index = frame; });
    }
}

// Layouts other than gamepad and keyboard start with nothing lit.
double options_highlight_start() {
    return global.mostrar_botoes == layout_gamepad || global.mostrar_botoes == layout_keyboard ? 0 : -1;
}

// Moves by one row and stops at both ends without wrapping; the sound plays only on a real move.
// From -1, down goes to 0 and so turns the highlight on, while up does nothing.
bool move_options_highlight(double& cursor, double max) {
    const platform::Input& in = World::current().input();
    const int pad = static_cast<int>(global.maxpads);
    const bool up = in.pad_pressed(pad, platform::PadButton::pad_up) || in.key_pressed(platform::Key::up);
    const bool down = in.pad_pressed(pad, platform::PadButton::pad_down) || in.key_pressed(platform::Key::down);
    bool moved = false;
    // Up is looked at first and shuts out down, so both together at row 0 move nothing.
    if (up) {
        if (cursor > 0) {
            cursor -= 1;
            moved = true;
        }
    } else if (down && cursor < max) {
        cursor += 1;
        moved = true;
    }
    if (moved) play_ui_sound(ui_sound_tap);
    return moved;
}

// ---- The screen ----

void ob_menu_options_control::on_create() {
    // Only the height grows: from 0.1 in steps of 0.2 it passes 0.3, 0.5, 0.7 and 0.9 and is held
    // at 1 on the fifth step.
    image_yscale = 0.1;
    texto = 0;
    fechar = 0;
    const bool title_room = world().room() == "ro_title";
    // Any version text other than "PC" takes the Android lists.
    botao = options_slots(global.game_versao == "PC", title_room);
    // The index of the last filled slot: the title lists have eight rows (0 to 7), the others nine
    // (0 to 8). It has to change together with slot_table, or the highlight could stop on an empty
    // slot or miss the last row.
    cursor_posy_max = title_room ? 7 : 8;
    cursor_posy = options_highlight_start();
    set_timer(timer_build, build_frames);
}

// Makes the contents that close() takes away again; a new part added here needs its removal there.
// The close button is given this screen's id, its only way back to it.
void ob_menu_options_control::build() {
    World& w = world();
    w.create_depth<ob_menu_options_botao_fechar>(x + close_dx, y + close_dy, depth - 1, [&](platform::Instance& i) {
        static_cast<ob_menu_options_botao_fechar&>(i).janela = id();
    });
    w.create_depth<ob_menu_options_gear>(x + gear_top_dx, y + gear_top_dy, depth - 1, [](platform::Instance& i) {
        i.image_xscale = i.image_yscale = gear_top_scale;
    });
    w.create_depth<ob_menu_options_gear>(x + gear_bottom_dx, y + gear_bottom_dy, depth - 1);
    // An empty slot keeps its place.
    for (std::size_t i = 0; i < botao.size(); ++i)
        if (botao[i] != platform::no_kind)
            w.create_depth(botao[i], x + window_cx, y + rows_top + first_row_dy + row_dy * static_cast<double>(i),
                           depth - 1);
    // Set last, as it lets the step paint the highlight and the drawing show the title and hints.
    texto = 1;
}

void ob_menu_options_control::close() {
    World& w = world();
    w.destroy_all(platform::kind<ob_menu_options_botao_fechar>());
    w.destroy_all(platform::kind<ob_menu_options_gear>());
    // The rows go by the same slots they were built from. Their arrows are not in the slots and so
    // need the separate call after the loop, by the kind they are registered under.
    for (platform::KindId row : botao)
        if (row != platform::no_kind) w.destroy_all(row);
    w.destroy_all(platform::kind<ob_menu_options_setas_parent>());
    play_ui_sound(ui_sound_close);
    write_options_settings();
    // From here on_step() fades instead of growing, a repeated closing alarm is ignored, and
    // on_room_end() does not write the settings a second time.
    fechar = 1;
    texto = 0;
}

// The older screen overrides this and sends the closing timer to its own closing code, so the
// close button can arm the same timer for both.
void ob_menu_options_control::on_alarm(int n) {
    if (n == timer_build) build();
    else if (n == timer_close && fechar == 0) close();
}

void ob_menu_options_control::on_step() {
    if (fechar == 0) {
        if (image_yscale <= 1) image_yscale = std::min(1.0, image_yscale + grow_step);
    } else {
        image_alpha -= fade_step;
        // Tested strictly below 0: from an alpha of 1 the fifth step comes to about 0 and the
        // sixth goes under it. Only then is the menu layer given back, so the menu beneath takes
        // no input during the fade.
        if (image_alpha < 0) {
            global.menu_layer = 1;
            world().destroy(*this);
            // Nothing may touch the screen after its removal; the older screen, which calls this
            // step first, checks alive() for the same reason.
            return;
        }
    }
    if (texto != 1) return;
    // Another window holding the layer stops the highlight from moving, but it is still painted,
    // so the lit row stays lit behind that window.
    if (global.menu_layer == options_layer) move_options_highlight(cursor_posy, cursor_posy_max);
    paint_options_highlight(botao, cursor_posy);
}

// The room going with the screen still open (back to the main menu) would otherwise lose every change made.
void ob_menu_options_control::on_room_end() {
    if (fechar == 0) write_options_settings();
}

void ob_menu_options_control::on_draw() {
    // The width stays 1 here; the older screen grows in both directions.
    draw_sprite_ext(sprite_index, 0, x + window_cx, y + window_cy, image_xscale, image_yscale, 0, platform::c_white,
                    image_alpha);
    // The window picture alone is drawn while the contents are not there, both before the build
    // and during the fade.
    if (texto != 1) return;
    draw_set_alpha(1);
    draw_set_halign(platform::HAlign::left);
    draw_set_valign(platform::VAlign::top);
    draw_set_font(static_cast<platform::FontId>(global.font_large));
    draw_set_colour(platform::c_white);
    draw_text_outline_ext(x + title_dx, y + title_dy, text("Configurações"), 1.4, title_outline);
    const bool pad = global.mostrar_botoes == layout_gamepad;
    // Hints are only for the two layouts that have buttons to name; the touch of a pointer needs
    // none.
    if (!pad && global.mostrar_botoes != layout_keyboard) return;
    draw_set_font(static_cast<platform::FontId>(global.font_small));
    draw_set_colour(hint_colour);
    const struct {
        double x;
        HintAction action;
        const char* label;
    } hints[] = {{hint_select_x, HintAction::confirm, "Selecionar"}, {hint_back_x, HintAction::cancel, "Voltar"}};
    for (const auto& h : hints) {
        const PadHint p = pad_hint(h.action);
        // A gamepad hint brings its own sprite and frame, while the keyboard hints share one
        // sprite and differ by frame.
        draw_sprite_ext(fx::sprite(pad ? p.sprite : "sp_keybord_botao_icon"),
                        pad ? p.frame : keyboard_hint_frame(h.action), x + h.x, y + hint_y, 1, 1, 0,
                        platform::c_white, 1);
        draw_text(x + h.x + hint_label_dx, y + hint_y + hint_label_dy, text(h.label));
    }
}

// ---- The close button ----

void ob_menu_options_botao_fechar::press() {
    // The same conditions serve pointer, cancel and backspace; while the timer runs, further
    // presses change nothing.
    if (global.menu_layer == options_layer && !timer_running(timer_act)) set_timer(timer_act, act_delay);
}

void ob_menu_options_botao_fechar::on_left_pressed() { press(); }

void ob_menu_options_botao_fechar::on_step() {
    if (global.b_hud_cancel == 1 || world().input().key_pressed(platform::Key::backspace)) press();
}

void ob_menu_options_botao_fechar::on_alarm(int n) {
    if (n != timer_act) return;
    // The screen is looked up by id, as it may have gone during the delay. It is only armed here
    // and does its closing in its own alarm.
    if (platform::Instance* screen = world().find(janela)) screen->set_timer(ob_menu_options_control::timer_close, 1);
    play_ui_sound(ui_sound_close);
    world().destroy(*this);
}

void register_options_screen_kinds(platform::KindRegistry& reg) {
    // The screen's id is also kept in kinds_above(), next to being registered.
    kinds_above().options_screen =
        reg.add<ob_menu_options_control, ob_render>("ob_menu_options_control").sprite("sp_menu_options_fundo").id();
    reg.add<ob_menu_options_botao_fechar, ob_render>("ob_menu_options_botao_fechar").sprite("sp_menu_botao_voltar");
    reg.add<ob_menu_options_gear, ob_render>("ob_menu_options_gear").sprite("sp_menu_options_engrenagem");
    // The rows, arrows and save overlay come along with the screen, so one call makes everything
    // it creates available.
    register_options_row_kinds(reg);
    register_save_options_kinds(reg);
}

}  // namespace game
