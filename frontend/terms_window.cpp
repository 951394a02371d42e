/*
 * Runs the agreement window as a small sequence driven by timers. The window grows first, then its
 * build alarm creates three buttons and, in the gamepad layout, a cursor; texto at 1 marks the
 * phase in which text is drawn and the cursor moves. A press starts a short timer on the button,
 * whose alarm opens a page or arms the window's close timer. Closing removes buttons and cursor
 * and sets fechar, after which on_step shrinks and fades the window until it destroys itself.
 * Buttons reach the window and its cursor through the id kept in janela.
 */
#include "frontend/terms_window.hpp"

#include <algorithm>
#include <array>

#include "core/draw_text.hpp"
#include "core/draw_text_outline.hpp"
#include "core/draw_text_sprites.hpp"
#include "core/draw_text_state.hpp"
#include "core/globals.hpp"
#include "core/translation.hpp"
#include "core/ui_sound.hpp"
#include "frontend/pack_install.hpp"
#include "menus/menu_cursor.hpp"
#include "menus/notice_dialog.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

using platform::World;

// Changes per step: height grows from 0.1 to 1 in about nine steps, just inside the 10 frames
// before the buttons are built.
constexpr double grow_step = 0.1, shrink_step = 0.2;
constexpr double row_0_dy = 100, row_1_dy = 170, column_dx = 110;
constexpr double agree_xscale = 1.8;
constexpr double small_half_w = 95, wide_half_w = 170, cursor_half_h = 10;
constexpr double title_dy = -190, body_dy = -140, body_width = 520, body_line = 22;
constexpr double pressed_scale = 0.98;
constexpr platform::Color outline_colour = platform::make_color_rgb(20, 30, 40);

const char* const body =
    "Este jogo utiliza serviços de análise de terceiros.\n\n"
    "Esse serviço é necessário para acompanhar o comportamento no jogo para nos ajudar a melhora-lo.\n\n"
    "Por favor, leia nossa política de privacidade e Termos de Uso e concorde com todos os termos antes de "
    "continuar.";

const char* label_of(TermsAction a) {
    switch (a) {
        case TermsAction::terms_page: return "Termos de Uso";
        case TermsAction::privacy_page: return "Política de Privacidade";
        case TermsAction::agree: return "Concorde com tudo e comece o jogo";
    }
    return "";
}

// Touches visibility alone, so a hidden updater goes on running its steps and alarms. With move_on
// it also arms timer 5 on the updater for 30 frames. If no updater exists the loop does nothing.
void set_updater_shown(bool shown, bool move_on) {
    World::current().for_each<ob_update_check>([&](ob_update_check& u) {
        u.visible = shown;
        if (move_on) u.set_timer(5, ob_title_janela_termos::updater_move_on);
    });
}

// The cell of each (column, row): row 0 holds two cells, row 1 one whatever the column.
struct Cell {
    // dx and dy are offsets from the window's own x and y; half_w is the half width the cursor
    // takes on that cell, not the size of the button.
    double dx, dy, half_w;
};
// Buttons and cursor both take their places from here, so they stay aligned when the layout
// changes. For example (1, 0) gives 110, 100 with half width 95, while (0, 1) and (1, 1) both give
// 0, 170 with half width 170.
Cell cell_of(double col, double row) {
    if (row >= 1) return {0, row_1_dy, wide_half_w};
    return {col >= 1 ? column_dx : -column_dx, row_0_dy, small_half_w};
}

// The updater's questions open over the window while it stands; the one on top takes every press.
bool notice_over() { return World::current().exists<ob_janela_aviso>(); }

}  // namespace

// Hands out a reference to a static string, so a value assigned through it lasts for the rest of
// the run and is what the button opens at its next press.
std::string& terms_page_address() {
    static std::string address = default_terms_page_address;
    return address;
}
std::string& privacy_page_address() {
    static std::string address = default_privacy_page_address;
    return address;
}

// ---- The window ----

// Asked once: on the start that made the settings file, until agreed.
void ob_title_janela_termos::on_create() {
    // The return matters as much as the destroy: a window that isn't wanted must neither hide the
    // updater nor arm the build timer.
    if (global.title_termos != 1) {
        world().destroy(*this);
        return;
    }
    // The second argument is false so that the updater's timer 5 is left alone until the player
    // agrees.
    set_updater_shown(false, false);
    texto = 0;
    fechar = 0;
    image_yscale = 0.1;
    cursor_posx = cursor_posy = 0;
    play_ui_sound(ui_sound_notice);
    set_timer(timer_build, build_frames);
}

void ob_title_janela_termos::on_alarm(int n) {
    World& w = world();
    if (n == timer_build) {
        // Each kind is paired with the cell the cursor uses for it: column 0 and 1 of row 0, then
        // the single cell of row 1. A button placed elsewhere would no longer match the cursor's
        // position.
        const std::array<std::pair<platform::KindId, Cell>, 3> buttons{{
            {platform::kind<ob_title_janela_termos_botao_1>(), cell_of(0, 0)},
            {platform::kind<ob_title_janela_termos_botao_2>(), cell_of(1, 0)},
            {platform::kind<ob_title_janela_termos_botao_3>(), cell_of(0, 1)},
        }};
        for (const auto& [kind, cell] : buttons)
            w.create_depth(kind, x + cell.dx, y + cell.dy, depth - 1, [&](platform::Instance& i) {
                // The button needs the window's id to find the right cursor and to arm the close
                // timer.
                static_cast<ob_title_janela_termos_botao&>(i).janela = id();
            });
        // The other layouts get no cursor, which is why on_step has to allow for there being none.
        // Depth - 2 puts it in front of the buttons at depth - 1.
        if (global.mostrar_botoes == layout_gamepad) {
            const Cell c = cell_of(0, 0);
            sc_cursor_create(x + c.dx, y + c.dy, depth - 2, c.half_w, cursor_half_h, id());
        }
        // Set last, once buttons and cursor exist, because it lets on_step move the cursor and
        // on_draw show the text.
        texto = 1;
        return;
    }
    // The test on fechar makes closing happen once; a second close alarm during the fade would
    // otherwise arm the updater's timer again.
    if (n == timer_close && fechar == 0) {
        w.destroy_all(platform::kind<ob_title_janela_termos_botao>());
        sc_cursor_delete(id());
        global.menu_layer = 0;
        // Any window created after this destroys itself in on_create.
        global.title_termos = 0;
        set_updater_shown(true, true);
        // From here on_step takes its shrinking branch, and clearing texto stops the text and the
        // cursor handling at once, while the empty frame fades.
        fechar = 1;
        texto = 0;
    }
}

void ob_title_janela_termos::on_step() {
    if (fechar == 0) {
        if (image_yscale <= 1) image_yscale = std::min(1.0, image_yscale + grow_step);
    } else {
        // Height and opacity fall together by 0.2 a step, so a fully opaque window is gone after
        // about six steps. Opacity decides the end, and the return keeps the rest of the step from
        // running on a destroyed window.
        image_yscale -= shrink_step;
        image_alpha -= shrink_step;
        if (image_alpha < 0) {
            world().destroy(*this);
            return;
        }
    }
    if (texto == 0 || notice_over()) return;
    // Sideways moves are skipped on row 1, which has one cell. The column is kept meanwhile, so
    // going back up returns to the button the player came from.
    if (cursor_posy == 0) sc_cursor_mov_x(cursor_posx, 0, 1);
    sc_cursor_mov_y(cursor_posy, 0, 1);
    // Only its own cursor: a question standing over the window has one of its own.
    const Cell c = cell_of(cursor_posx, cursor_posy);
    if (ob_cursor* own = cursor_of(id())) {
        own->x = x + c.dx;
        own->y = y + c.dy;
    }
    // The width follows the cell: 95 on the two small buttons, 170 on the wide one.
    sc_cursor_size(c.half_w, cursor_half_h, id());
}

void ob_title_janela_termos::on_draw() {
    draw_sprite_ext(sprite_index, 0, x, y, image_xscale, image_yscale, 0, platform::c_white, image_alpha);
    // The frame is drawn with its changing height, but the text has a fixed size and would spill
    // out of a window still growing or shrinking.
    if (texto != 1) return;
    draw_set_halign(platform::HAlign::center);
    draw_set_valign(platform::VAlign::top);
    draw_set_colour(platform::c_white);
    draw_set_alpha(1);
    draw_set_font(static_cast<platform::FontId>(global.font_large));
    draw_text_outline_ext(x, y + title_dy, text("ACORDO"), 1.2, outline_colour);
    draw_set_font(static_cast<platform::FontId>(global.font_medium));
    draw_text_ext(x, y + body_dy, text(body), body_line, body_width);
    // Drawing settings are shared with whatever draws next, so the centred alignment is put back
    // to left.
    draw_set_halign(platform::HAlign::left);
}

// ---- The buttons ----

void ob_title_janela_termos_botao::on_create() {
    image_speed = 0;
    if (action_ == TermsAction::agree) image_xscale = agree_xscale;
}

// They take touches and clicks whatever window stands above them, but a question: it holds every press.
void ob_title_janela_termos_botao::on_left_pressed() {
    // While the timer runs further presses are dropped, so repeated taps can't restart the 4
    // frames or act twice.
    if (timer_running(timer_act) || notice_over()) return;
    // Makes on_draw shrink the button to 0.98 until the alarm. A confirm through the cursor goes
    // by on_step and doesn't set it.
    press = 1;
    set_timer(timer_act, act_delay);
}

void ob_title_janela_termos_botao::on_step() {
    if (global.b_hud_confirm == 0 || timer_running(timer_act) || notice_over()) return;
    // Looks up the cursor owned by this button's window, so one belonging to another window can't
    // trigger it. Without a cursor, as in the touch layout, nothing happens here.
    if (const ob_cursor* own = cursor_of(janela); own && cursor_marks(*own, *this)) set_timer(timer_act, act_delay);
}

void ob_title_janela_termos_botao::on_alarm(int n) {
    if (n != timer_act) return;
    press = 0;
    switch (action_) {
        case TermsAction::terms_page: world().device().open_url(terms_page_address()); break;
        case TermsAction::privacy_page: world().device().open_url(privacy_page_address()); break;
        case TermsAction::agree:
            play_ui_sound(ui_sound_confirm);
            // The window may be gone by now, hence the check. Closing is left to the window's own
            // alarm a frame later, so this button isn't destroyed in the middle of its own alarm.
            if (platform::Instance* w = world().find(janela)) w->set_timer(ob_title_janela_termos::timer_close, 1);
            break;
    }
}

void ob_title_janela_termos_botao::on_draw() {
    const double s = press == 1 ? pressed_scale : 1;
    draw_sprite_ext(sprite_index, 0, x, y, image_xscale * s, image_yscale * s, 0, platform::c_white, image_alpha);
    draw_set_halign(platform::HAlign::center);
    draw_set_valign(platform::VAlign::middle);
    draw_set_colour(platform::c_white);
    draw_set_font(static_cast<platform::FontId>(global.font_medium));
    draw_text_outline_ext(x, y, text(label_of(action_)), 1.2, outline_colour);
    draw_set_valign(platform::VAlign::top);
    draw_set_halign(platform::HAlign::left);
}

// The common button kind is the registered parent of the three real ones, and the window's
// destroy_all names that parent when it clears them.
void register_terms_window_kinds(platform::KindRegistry& reg) {
    reg.add<ob_title_janela_termos, ob_render>("ob_title_janela_termos").sprite("sp_janela_termos");
    reg.add<ob_title_janela_termos_botao, ob_render>("ob_title_janela_termos_botao").sprite("sp_janela_termos_botao");
    reg.add<ob_title_janela_termos_botao_1, ob_title_janela_termos_botao>("ob_title_janela_termos_botao_1")
        .sprite("sp_janela_termos_botao");
    reg.add<ob_title_janela_termos_botao_2, ob_title_janela_termos_botao>("ob_title_janela_termos_botao_2")
        .sprite("sp_janela_termos_botao");
    reg.add<ob_title_janela_termos_botao_3, ob_title_janela_termos_botao>("ob_title_janela_termos_botao_3")
        .sprite("sp_janela_termos_botao");
}

}  // namespace game
