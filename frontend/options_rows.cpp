/*
 * Runs the rows of the options screen: it draws them and turns confirm, arrow keys and pointer
 * presses into changed settings or opened windows. Input only arms a timer, and the work is done
 * in the alarm: an arrow steps and applies its setting, an action row can open a notice, an
 * overlay or the credits. The screen's highlight writes a row's frame, 0 or 1; the row pulses by
 * that frame and the arrows copy it. A value row finds its arrows through a table filled at
 * registration, so registration has to come before any row is created.
 */
#include "frontend/options_rows.hpp"

#include <array>

#include "core/draw_text.hpp"
#include "core/draw_text_outline.hpp"
#include "core/draw_text_sprites.hpp"
#include "core/draw_text_state.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/helpers_math.hpp"
#include "core/kind_lookup.hpp"
#include "core/translation.hpp"
#include "core/ui_sound.hpp"
#include "frontend/credits.hpp"
#include "frontend/save_options_overlay.hpp"
#include "menus/notice_dialog.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

using platform::World;

constexpr double pulse_low = 0.4, pulse_period = 1;
// Offsets from the row's x: the value text is centred at x + 140 and the arrows stand 120 to
// either side of it, at x + 20 and x + 260.
constexpr double label_dx = -250, value_dx = 140, arrow_dx = 120;
constexpr double bar_half = 100, bar_dy = -8, bar_track_alpha = 0.35;
constexpr double pressed_scale = 0.9;
// Differs from options_layer (2), so while it is set the rows, the arrows and the close button all
// refuse a pointer press.
constexpr double credits_layer = 5;
constexpr platform::Color label_colour = platform::c_white;
constexpr platform::Color outline_colour = platform::make_color_rgb(40, 40, 60);

struct ActionRowText {
    OptionAction action;
    const char* label;
};
// Searched by action, so the order of the entries is free. An action added to the enum needs an
// entry here, or label_of() gives its row an empty label.
constexpr std::array<ActionRowText, 6> action_labels{{
    {OptionAction::achievements, "Conquistas"},
    {OptionAction::delete_data, "Deletar dados salvos"},
    {OptionAction::main_menu, "Retornar para o menu principal"},
    {OptionAction::quit, "Sair do Jogo"},
    {OptionAction::save, "Salvar o jogo"},
    {OptionAction::credits, "Créditos"},
}};

const char* label_of(OptionAction a) {
    for (const ActionRowText& t : action_labels)
        if (t.action == a) return t.label;
    return "";
}

// The three questions the action rows ask; the first button stands left of "Cancelar".
struct NoticeText {
    OptionAction action;
    const char* title;
    const char* line_1;
    const char* line_2;
    const char* first_button;
};
// An empty line_2 means a notice with a single line of text. The first button is given by its
// registered name, so renaming that kind means changing the string here too.
constexpr std::array<NoticeText, 3> notices{{
    {OptionAction::delete_data, "Aviso!",
     "Você perderá todo o seu progresso. Uma vez excluídos, eles não podem ser restaurados. isso está OK?",
     "Tem certeza de que deseja excluir todo o seu progresso?", "ob_botao_aviso_reset_save"},
    {OptionAction::main_menu, "Menu Principal", "Você deseja retornar para o menu principal?", "",
     "ob_botao_aviso_menu_title"},
    {OptionAction::quit, "Sair do Jogo", "Deseja sair do jogo?", "", "ob_botao_aviso_quit_game"},
}};

// Asks the question that belongs to the action; an action without an entry in the table opens
// nothing. The row's kind is handed on to the notice as its last argument.
void open_notice(OptionAction a, platform::KindId row_kind) {
    for (const NoticeText& n : notices) {
        if (n.action != a) continue;
        // An empty second line stays empty and is not sent through text().
        const std::string line_2 = n.line_2[0] != '\0' ? text(n.line_2) : "";
        janela_create_aviso(text(n.title), text(n.line_1), line_2, 2, kind_named(n.first_button),
                            kind_named("ob_botao_aviso_cancel"), row_kind);
        return;
    }
}

// Each arrow's kind, filled as they are registered.
std::array<platform::KindId, 2 * option_value_count> arrow_kinds{};

// Two neighbouring places for each setting, "-" first: a setting with the enum value 3 has its "-"
// at 3 * 2 + 0 = 6 and its "+" at 7. A dir of 0 would count as "+".
std::size_t arrow_slot(OptionValue value, int dir) { return static_cast<std::size_t>(value) * 2 + (dir < 0 ? 0 : 1); }

// One class for each pair of setting and direction, so that each arrow has a kind of its own and
// comes into being already knowing what it changes, with nothing for its creator to fill in.
template <OptionValue V, int D>
class options_arrow_of : public ob_menu_options_setas_parent {
public:
    options_arrow_of() {
        value = V;
        dir = D;
    }
};

// Registers both arrows of one setting and notes their ids, which is what lets
// options_arrow_kind() answer for it. A setting that has a value row but no call to this would
// leave its two places in the table at their initial value.
template <OptionValue V>
void add_arrows(platform::KindRegistry& reg, const char* minus_name, const char* plus_name) {
    arrow_kinds[arrow_slot(V, -1)] =
        reg.add<options_arrow_of<V, -1>, ob_menu_options_setas_parent>(minus_name).sprite("sp_menu_options_seta").id();
    arrow_kinds[arrow_slot(V, 1)] =
        reg.add<options_arrow_of<V, 1>, ob_menu_options_setas_parent>(plus_name).sprite("sp_menu_options_seta").id();
}

template <class T, class P>
void add_row(platform::KindRegistry& reg, const char* name) {
    reg.add<T, P>(name).sprite("sp_menu_options_linha");
}

}  // namespace

// Meaningful only after register_options_row_kinds() has run, since that fills the table.
platform::KindId options_arrow_kind(OptionValue value, int dir) { return arrow_kinds[arrow_slot(value, dir)]; }

// ---- Every row ----

void ob_menu_options_botoes_parent::on_create() {
    // With the speed at 0 the frame changes only when code writes it, which matters because frame
    // 1 is read as "highlighted" throughout the rows.
    image_speed = 0;
    image_index = 0;
}

void ob_menu_options_botoes_parent::on_step() {
    // Alpha returns to 1 on the first step after the highlight leaves, so a row is never left half
    // faded.
    image_alpha = image_index == 1 ? wave(1, pulse_low, pulse_period, 0) : 1;
}

// ---- Value rows ----

void options_value_row::on_create() {
    ob_menu_options_botoes_parent::on_create();
    World& w = world();
    // The arrow learns its row's id here so that it can follow that row's frame. The arrow's own
    // on_create() leaves botao, row, value and dir alone, so these values do not depend on which
    // of the two runs first.
    const auto make_arrow = [&](int dir) {
        platform::Instance* a = w.create_depth(options_arrow_kind(value_, dir), x + value_dx + dir * arrow_dx, y,
                                               depth - 1, [&](platform::Instance& i) {
                                                   auto& arrow = static_cast<ob_menu_options_setas_parent&>(i);
                                                   arrow.botao = kind();
                                                   arrow.row = id();
                                               });
        // A failed creation is kept as noone, the same value the field starts with.
        return a ? a->id() : platform::noone;
    };
    minus = make_arrow(-1);
    plus = make_arrow(1);
}

// The keys act on the next frame, with no pressed look, whatever holds the menu layer.
void options_value_row::on_step() {
    ob_menu_options_botoes_parent::on_step();
    // Only the highlighted row answers the keys; without this test every value row would change
    // its setting at once.
    if (image_index != 1) return;
    const platform::Input& in = world().input();
    const int pad = static_cast<int>(global.maxpads);
    const bool left = in.pad_pressed(pad, platform::PadButton::pad_left) || in.key_pressed(platform::Key::left);
    const bool right = in.pad_pressed(pad, platform::PadButton::pad_right) || in.key_pressed(platform::Key::right);
    // Left wins when both directions are pressed in the same frame.
    const platform::InstanceId arrow = left ? minus : right ? plus : platform::noone;
    // Arming the arrow's timer directly passes by its on_left_pressed(), so press stays 0 and the
    // layer is not looked at. If a pointer press was already counting down, the timer is set to 1
    // instead and the arrow acts once, sooner.
    if (platform::Instance* a = world().find(arrow)) a->set_timer(ob_menu_options_setas_parent::timer_act, 1);
}

void options_value_row::on_draw() {
    draw_sprite_ext(sprite_index, image_index, x, y, 1, 1, 0, platform::c_white, image_alpha);
    draw_set_alpha(1);
    draw_set_valign(platform::VAlign::middle);
    draw_set_colour(label_colour);
    draw_set_font(static_cast<platform::FontId>(global.font_medium));
    draw_set_halign(platform::HAlign::left);
    draw_text_outline_ext(x + label_dx, y, text(option_label(value_)), 1, outline_colour);
    const double cx = x + value_dx;
    // Only the two volumes have a bar. Both copies start at x + 140 - 100 = x + 40: a faint one at
    // full width as the track, then a solid one whose x scale is the volume fraction, so 0.5
    // covers half of the track.
    if (value_ == OptionValue::music || value_ == OptionValue::sound) {
        const platform::SpriteId bar = fx::sprite("sp_menu_options_barra");
        draw_sprite_ext(bar, 0, cx - bar_half, y + bar_dy, 1, 1, 0, platform::c_white, bar_track_alpha);
        draw_sprite_ext(bar, 0, cx - bar_half, y + bar_dy, volume_fraction(value_), 1, 0, platform::c_white, 1);
    }
    draw_set_halign(platform::HAlign::center);
    draw_text_outline_ext(cx, y, option_value_text(value_), 1, outline_colour);
    // The alignment is drawing state shared with whatever draws next, so it is put back to left
    // and top.
    draw_set_halign(platform::HAlign::left);
    draw_set_valign(platform::VAlign::top);
}

// ---- Action rows ----

bool options_action_row::accepts_press() const {
    // The running timer counts as busy: a second press during the four frames neither restarts the
    // wait nor makes the row act twice.
    return global.menu_layer == options_layer && !timer_running(timer_act);
}

void options_action_row::on_step() {
    ob_menu_options_botoes_parent::on_step();
    // Confirm reaches all the rows in the same frame, so the frame test picks the highlighted one.
    // A pointer press needs no such test, as it arrives at the row that was hit.
    if (global.b_hud_confirm == 1 && image_index == 1 && accepts_press()) set_timer(timer_act, act_delay);
}

void options_action_row::on_left_pressed() {
    if (!accepts_press()) return;
    set_timer(timer_act, act_delay);
    // The layer changes at once, not when the credits open, so no other row can be pressed during
    // the four frames in between.
    if (action_ == OptionAction::credits) global.menu_layer = credits_layer;
}

void options_action_row::on_alarm(int n) {
    if (n == timer_act) act();
}

// Runs when the delay ends, without looking at the layer again: what counted was the layer at the
// time of the press.
void options_action_row::act() {
    World& w = world();
    switch (action_) {
        // The desktop has no achievements screen nor a sign-in to start: the row only goes back to frame 0.
        case OptionAction::achievements: image_index = 0; break;
        case OptionAction::delete_data:
            open_notice(action_, kind());
            // With a highlight on, the screen's next step paints the frame again from its cursor;
            // with none (cursor below 0) the row stays on frame 0.
            image_index = 0;
            break;
        case OptionAction::main_menu:
        case OptionAction::quit: open_notice(action_, kind()); break;
        case OptionAction::save:
            // Keeps a second save overlay from being stacked on one that is already open; it is
            // placed at the view's corner.
            if (!w.exists<ob_save_options>()) w.create<ob_save_options>(w.view().x, w.view().y, "MENU_3");
            break;
        case OptionAction::credits: w.create<ob_janela_credito>(0, 0, "MENU_3"); break;
    }
}

void options_action_row::on_draw() {
    draw_sprite_ext(sprite_index, image_index, x, y, 1, 1, 0, platform::c_white, image_alpha);
    draw_set_alpha(1);
    draw_set_halign(platform::HAlign::center);
    draw_set_valign(platform::VAlign::middle);
    draw_set_colour(label_colour);
    draw_set_font(static_cast<platform::FontId>(global.font_medium));
    draw_text_outline_ext(x, y, text(label_of(action_)), 1, outline_colour);
    draw_set_halign(platform::HAlign::left);
    draw_set_valign(platform::VAlign::top);
}

// ---- Arrows ----

void ob_menu_options_setas_parent::on_create() {
    image_speed = 0;
    image_index = 0;
    press = 0;
}

void ob_menu_options_setas_parent::on_step() {
    // The pressed look has to come first, because copying the row's frame would put an arrow of an
    // unlit row back on frame 0 while it waits.
    if (press == 1) {
        image_index = 1;
        return;
    }
    // If the row is gone the arrow keeps its last frame.
    if (const platform::Instance* r = world().find(row)) image_index = r->image_index;
}

void ob_menu_options_setas_parent::on_left_pressed() {
    // A running timer may come from the pointer or from the row's keys; either way the press is
    // dropped until the arrow has acted.
    if (global.menu_layer != options_layer || timer_running(timer_act)) return;
    press = 1;
    set_timer(timer_act, act_delay);
}

// Pointer and keys both end here, so a setting is changed in one place. The new value is stored by
// step_option() first and then put into effect by apply_option(), whose true result asks for the
// window to be centred a little later.
void ob_menu_options_setas_parent::on_alarm(int n) {
    if (n == timer_centre) {
        world().device().centre_window();
        return;
    }
    if (n != timer_act) return;
    press = 0;
    play_ui_sound(ui_sound_tap);
    step_option(value, dir);
    // Armed from timer 0's handler, timer 1 is counted down in the same pass: one frame more.
    if (apply_option(value, world())) set_timer(timer_centre, centre_after + 1);
}

// The picture points right: "-" is drawn mirrored; the pressed look is the lit frame a little smaller.
void ob_menu_options_setas_parent::on_draw() {
    const double s = press == 1 ? pressed_scale : 1;
    // Only the x scale carries the direction: a pressed "-" is drawn at -0.9 by 0.9, a resting "+"
    // at 1 by 1.
    draw_sprite_ext(sprite_index, image_index, x, y, dir * s, s, 0, platform::c_white, 1);
}

void register_options_row_kinds(platform::KindRegistry& reg) {
    // Parents are added before the kinds that name them: the common row, then the value and action
    // rows, then the concrete rows.
    reg.add<ob_menu_options_botoes_parent, ob_render>("ob_menu_options_botoes_parent").sprite("sp_menu_options_linha");
    reg.add<options_value_row, ob_menu_options_botoes_parent>("ob_menu_options_value_row")
        .sprite("sp_menu_options_linha")
        .not_nameable();
    reg.add<options_action_row, ob_menu_options_botoes_parent>("ob_menu_options_action_row")
        .sprite("sp_menu_options_linha")
        .not_nameable();
    // Each row name is an alias for its own template instance, so each has a separate kind; the
    // slot tables, the highlight and the closing code all pick rows by that kind.
    add_row<ob_menu_options_botao_music, options_value_row>(reg, "ob_menu_options_botao_music");
    add_row<ob_menu_options_botao_sound, options_value_row>(reg, "ob_menu_options_botao_sound");
    add_row<ob_menu_options_botao_linguage, options_value_row>(reg, "ob_menu_options_botao_linguage");
    add_row<ob_menu_options_botao_layout, options_value_row>(reg, "ob_menu_options_botao_layout");
    add_row<ob_menu_options_botao_resolucao, options_value_row>(reg, "ob_menu_options_botao_resolucao");
    add_row<ob_menu_options_botao_filtro, options_value_row>(reg, "ob_menu_options_botao_filtro");
    add_row<ob_menu_options_botao_google, options_action_row>(reg, "ob_menu_options_botao_google");
    add_row<ob_menu_options_botao_conta, options_action_row>(reg, "ob_menu_options_botao_conta");
    add_row<ob_menu_options_botao_title, options_action_row>(reg, "ob_menu_options_botao_title");
    add_row<ob_menu_options_botao_quit, options_action_row>(reg, "ob_menu_options_botao_quit");
    add_row<ob_menu_options_botao_save, options_action_row>(reg, "ob_menu_options_botao_save");
    add_row<ob_menu_options_botao_creditos, options_action_row>(reg, "ob_menu_options_botao_creditos");
    reg.add<ob_menu_options_setas_parent, ob_render>("ob_menu_options_setas_parent").sprite("sp_menu_options_seta");
    // Every setting used by a value row above needs its pair here, because the row asks for both
    // arrows as it is created.
    add_arrows<OptionValue::music>(reg, "ob_menu_options_seta_music_menos", "ob_menu_options_seta_music_mais");
    add_arrows<OptionValue::sound>(reg, "ob_menu_options_seta_sfx_menos", "ob_menu_options_seta_sfx_mais");
    add_arrows<OptionValue::language>(reg, "ob_menu_options_seta_linguage_menos", "ob_menu_options_seta_linguage_mais");
    add_arrows<OptionValue::layout>(reg, "ob_menu_options_seta_layout_menos", "ob_menu_options_seta_layout_mais");
    add_arrows<OptionValue::screen_mode>(reg, "ob_menu_options_seta_resolucao_menos",
                                         "ob_menu_options_seta_resolucao_mais");
    add_arrows<OptionValue::filter>(reg, "ob_menu_options_seta_filtro_menos", "ob_menu_options_seta_filtro_mais");
}

}  // namespace game
