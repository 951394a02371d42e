/*
 * Takes the player from a choice of account to the data loading in three stages, passing the
 * account's name along. The window creates two buttons and, for gamepad or keyboard, a cursor; a
 * click, or a confirm on the marked button, starts a short timer. When it fires, the button
 * replaces the window with the overlay and writes the name to conta. The overlay waits through two
 * timers, then creates the loading object with that name in login_tipo and destroys itself.
 */
#include "frontend/legacy_sign_in.hpp"

#include "core/draw_text.hpp"
#include "core/draw_text_outline.hpp"
#include "core/draw_text_sprites.hpp"
#include "core/draw_text_state.hpp"
#include "core/globals.hpp"
#include "core/later_timer.hpp"
#include "core/ui_sound.hpp"
#include "frontend/own_language_text.hpp"
#include "frontend/title.hpp"
#include "frontend/title_data_loading.hpp"
#include "menus/menu_cursor.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

using platform::World;

constexpr double panel_left = 0, panel_top = 303, panel_right = 458, panel_bottom = 492;
constexpr double panel_alpha = 0.4;
constexpr double heading_x = 229, heading_y = 310, rule_y = 340, rule_margin = 20;
constexpr platform::Color rule_colour = platform::make_color_rgb(128, 128, 128);
constexpr double pressed_height = 0.95;
constexpr double label_dy = 13;
constexpr platform::Color label_colour = platform::make_color_rgb(60, 60, 60);
constexpr double overlay_speed = 0.3, line_dy = 30, outline_size = 1.2;
constexpr platform::Color outline_colour = platform::make_color_rgb(80, 25, 15);

constexpr OwnLanguageText google_label{"Google Play", "Google Play", "Google Play"};
constexpr OwnLanguageText guest_label{"Guest", "Convidado", "ゲスト"};
constexpr OwnLanguageText signing_in{"Signing in...", "Iniciando sessão...", "サインイン..."};

// Only these two layouts get a cursor from the window; under others the buttons are left to clicks
// or taps.
bool has_cursor_layout() { return global.mostrar_botoes == layout_gamepad || global.mostrar_botoes == layout_keyboard; }

}  // namespace

const char* sign_in_account_name(SignInAccount account) {
    return account == SignInAccount::google ? "google" : "convidado";
}

// ---- The window ----

void ob_title_janela_login_control::on_create() {
    World& w = world();
    w.create_depth<ob_title_botao_login_google>(google_x, google_y, depth - 1);
    w.create_depth<ob_title_botao_login_convidado>(google_x, guest_y, depth - 1);
    if (has_cursor_layout())
        sc_cursor_create(cursor_x, cursor_y[0], depth - 2, cursor_half_width, cursor_half_height, id());
    cursor_posy = 0;
}

void ob_title_janela_login_control::on_step() {
    // cursor_posy is kept to 0 and 1, then mapped to a fixed height: 0 gives 383 and 1 gives 441,
    // each 21 px below its button's y. The pointer is null when no cursor belongs to this window.
    sc_cursor_mov_y(cursor_posy, 0, 1);
    if (ob_cursor* c = cursor_of(id())) c->y = cursor_y[cursor_posy > 0 ? 1 : 0];
}

void ob_title_janela_login_control::on_destroy() {
    // Both buttons are registered under the parent kind, so one call removes them, including the
    // button whose alarm is destroying the window.
    world().destroy_all(platform::kind<ob_title_botao_login_parent>());
    sc_cursor_delete(id());
}

void ob_title_janela_login_control::on_draw() {
    platform::Renderer& r = world().renderer();
    r.draw_rect(panel_left, panel_top, panel_right, panel_bottom, platform::c_white, panel_alpha, false);
    // The rule is inset by 20 px on both sides: from x 20 to 438, one pixel high.
    r.draw_rect(panel_left + rule_margin, rule_y, panel_right - rule_margin, rule_y + 1, rule_colour, 1, false);
    draw_set_font(static_cast<platform::FontId>(global.font_medium));
    draw_set_halign(platform::HAlign::center);
    draw_set_valign(platform::VAlign::top);
    draw_set_colour(platform::c_white);
    draw_set_alpha(1);
    draw_text(heading_x, heading_y, "Login");
    draw_set_halign(platform::HAlign::left);
}

// ---- The buttons ----

void ob_title_botao_login_parent::on_create() {
    image_speed = 0;
    image_index = account_ == SignInAccount::guest ? 1 : 0;
    press = 0;
}

// No menu layer holds these buttons: the window has the screen to itself.
void ob_title_botao_login_parent::on_left_pressed() {
    // A second click while the 4 frames run is dropped, so the countdown is not restarted.
    if (timer_running(timer_press)) return;
    press = 1;
    set_timer(timer_press, press_delay);
}

void ob_title_botao_login_parent::on_step() {
    // The label is looked up at every step, not once at creation, so title is empty until the
    // first step.
    title = own_language_text(account_ == SignInAccount::google ? google_label : guest_label);
    if (timer_running(timer_press) || global.b_hud_confirm != 1) return;
    // A confirm starts the same timer but leaves press at 0, so the button is not drawn squashed
    // as it is after a click.
    if (any_cursor_marks(*this)) set_timer(timer_press, press_delay);
}

void ob_title_botao_login_parent::on_alarm(int n) {
    if (n != timer_press) return;
    play_ui_sound(ui_sound_confirm);
    // What the overlay needs is copied to locals before the window goes, as that also destroys
    // this button. The buttons sit at the window's depth - 1, so depth + 1 is the window's own: a
    // window at 0 has buttons at -1 and the overlay at 0 again.
    const double at_x = ob_title::loading_x, at_y = ob_title::loading_y;
    const std::string account = sign_in_account_name(account_);
    const double at_depth = depth + 1;  // where the window stood
    World& w = world();
    w.destroy_all(platform::kind<ob_title_janela_login_control>());  // takes this button with it
    w.create_depth<ob_title_logando_conta>(at_x, at_y, at_depth, [&](platform::Instance& i) {
        static_cast<ob_title_logando_conta&>(i).conta = account;
    });
}

void ob_title_botao_login_parent::on_draw() {
    draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale * (press == 1 ? pressed_height : 1), 0,
                    platform::c_white, image_alpha);
    draw_set_font(static_cast<platform::FontId>(global.font_medium));
    draw_set_halign(platform::HAlign::center);
    draw_set_valign(platform::VAlign::top);
    draw_set_colour(label_colour);
    draw_set_alpha(1);
    draw_text(x + label_dx, y + label_dy, title);
    draw_set_halign(platform::HAlign::left);
}

// ---- The sign-in overlay ----

void ob_title_logando_conta::on_create() {
    image_speed = overlay_speed;
    // Timer 0 only arms timer 1, with a further wait of 90, and timer 1 does the hand-over.
    set_timer(0, sign_in_at);
}

void ob_title_logando_conta::on_alarm(int n) {
    if (n == 0) {
        // The sign-in service is a stand-in with no sign-in to request and no player's information to answer
        // with, so a signed-out player is asked nothing; the wait stays.
        arm_later_timer(*this, 1, hand_over_wait);
    } else if (n == 1) {
        const std::string account = conta;
        // The loading object takes over the overlay's place and depth and gets its login_tipo in
        // the creation callback; only then does the overlay go.
        world().create_depth<ob_title_carregando_dados>(x, y, depth, [&](platform::Instance& i) {
            static_cast<ob_title_carregando_dados&>(i).login_tipo = account;
        });
        world().destroy(*this);
    }
}

void ob_title_logando_conta::on_draw() {
    draw_self();
    draw_set_font(static_cast<platform::FontId>(global.font_medium));
    draw_set_halign(platform::HAlign::center);
    draw_set_valign(platform::VAlign::top);
    draw_set_colour(platform::c_white);
    draw_set_alpha(1);
    draw_text_outline_ext(x, y + line_dy, own_language_text(signing_in), outline_size, outline_colour);
    draw_set_halign(platform::HAlign::left);
}

void register_legacy_sign_in_kinds(platform::KindRegistry& reg) {
    reg.add<ob_title_janela_login_control, ob_render>("ob_title_janela_login_control");
    // The parent kind is registered before the two buttons that name it as their parent.
    reg.add<ob_title_botao_login_parent, ob_render>("ob_title_botao_login_parent").sprite("sp_title_botaoes");
    reg.add<ob_title_botao_login_google, ob_title_botao_login_parent>("ob_title_botao_login_google")
        .sprite("sp_title_botaoes");
    reg.add<ob_title_botao_login_convidado, ob_title_botao_login_parent>("ob_title_botao_login_convidado")
        .sprite("sp_title_botaoes");
    reg.add<ob_title_logando_conta, ob_render>("ob_title_logando_conta").sprite("sp_load_icon");
}

}  // namespace game
