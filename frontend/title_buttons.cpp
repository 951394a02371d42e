/*
 * Gives the title buttons their shared behaviour and their actions. A touch, a click, a confirm on
 * the marked button or the quit shortcut sets global.menu_layer to 2, which makes the whole column
 * deaf, and starts a 4-frame timer. The alarm then runs the button's action: travel to a room,
 * open the cloud load or the options, or ask about quitting. The column answers again when
 * menu_layer returns to 1.
 */
#include <algorithm>

#include "core/draw_text_sprites.hpp"
#include "core/draw_text_state.hpp"
#include "core/draw_text.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/input_hints.hpp"
#include "core/helpers_math.hpp"
#include "core/kind_lookup.hpp"
#include "core/room_change_hooks.hpp"
#include "core/translation.hpp"
#include "core/ui_sound.hpp"
#include "frontend/options_screen.hpp"
#include "frontend/title.hpp"
#include "frontend/title_data_loading.hpp"
#include "menus/notice_dialog.hpp"
#include "platform/runtime/world.hpp"
#include "platform/services/cloud_slot.hpp"

namespace game {
namespace {

using platform::World;

constexpr double height_step = 0.1;
constexpr double label_dx = 40, label_dy = 8, hint_dy = 10;
constexpr double highlight_low = 0.4, highlight_period = 1;
constexpr double signed_out_alpha = 0.6;
constexpr platform::Color label_colour = platform::make_color_rgb(60, 60, 60);
constexpr platform::Color label_highlighted = platform::make_color_rgb(25, 25, 25);
constexpr double screen_centre_x = 512, screen_centre_y = 288;

// The room each start travels to: through its loading room into the end room.
struct Journey {
    const char* loading_room;
    const char* end_room;
};
// Used while cena[0] is 0; later starts go to a lobby instead.
constexpr Journey new_game{"ro_load_stage_1", "ro_stage_1_boss"};
constexpr Journey continue_in_region[] = {{"ro_load_stage_1_lobby", "ro_stage_1_lobby"},
                                          {"ro_load_stage_2_lobby", "ro_stage_2_lobby"}};

// The fade call takes no destination, so all three globals must be filled in before it.
void travel(const Journey& j) {
    global.prox_room = j.loading_room;
    global.prox_load_room = j.loading_room;
    global.load_room_end = j.end_room;
    start_room_change_fade();
}

void start_or_continue() {
    play_ui_sound(ui_sound_start);
    if (global.cena[0] == 0) {
        // Neither this 5 nor the 2 left by the press when continuing equals 1, so the buttons stay
        // deaf while the room changes.
        global.menu_layer = 5;
        travel(new_game);
        return;
    }
    // Region 2 picks the second entry; any other map_stage falls back to the first, so the index
    // can't leave the array.
    travel(continue_in_region[global.map_stage == 2 ? 1 : 0]);
}

void open_cloud_load() {
    play_ui_sound(ui_sound_confirm);
    World::current().create<ob_title_load_game>(screen_centre_x, screen_centre_y, "MENU_2");
}

void open_options() {
    play_ui_sound(ui_sound_confirm);
    World::current().create<ob_menu_options_control>(0, 0, "MENU_2");
}

void open_quit_notice() {
    janela_create_aviso(text("Sair do jogo"), text("Deseja sair do jogo?"), "", 2, kind_named("ob_botao_aviso_quit_game"),
                        kind_named("ob_botao_aviso_cancel"), platform::kind<ob_title_botao_quit>());
}

}  // namespace

// Returns the source text; on_draw passes it through text(). Buttons store the result when
// created, so a later change of cena[0] shows once the button is made again.
std::string title_button_label(TitleAction action) {
    switch (action) {
        case TitleAction::play: return global.cena[0] == 0 ? "Novo Jogo" : "Continuar aventura";
        case TitleAction::load_game: return "Carregar dados";
        case TitleAction::transfer: return "Transferir dados";
        case TitleAction::options: return "Configurações";
        case TitleAction::quit: return "Sair do Jogo";
    }
    return "";
}

void ob_title_botao_parent::on_create() {
    image_yscale = 0.1;
    image_speed = 0;
    image_index = 0;
    alpha = 1;
    title = title_button_label(action_);
}

// menu_layer blocks the column as a whole and the timer blocks this one button, even if the layer
// went back to 1 before its alarm.
bool ob_title_botao_parent::idle() const { return global.menu_layer == 1 && !timer_running(timer_press); }

void ob_title_botao_parent::take_press() {
    // Changed at once and not in the alarm, so a second button pressed during the 4 frames is
    // refused.
    global.menu_layer = 2;
    image_index = 1;
    set_timer(timer_press, press_delay);
}

void ob_title_botao_parent::on_left_pressed() {
    if (idle()) take_press();
}

void ob_title_botao_parent::on_step() {
    image_yscale = std::min(1.0, image_yscale + height_step);
    if (!idle()) return;
    const platform::Input& in = world().input();
    const int pad = static_cast<int>(global.maxpads);
    const bool confirm = in.pad_pressed(pad, platform::PadButton::face1) || in.key_pressed(platform::Key::c);
    // The touch layout highlights nothing, so a confirm there finds no button to act on.
    if (confirm && image_index == 1 && global.mostrar_botoes != layout_touch) {
        set_timer(timer_press, press_delay);
        global.menu_layer = 2;
        return;
    }
    // Backspace works wherever the cursor is, and in the touch layout too, because it doesn't look
    // at image_index.
    if (action_ == TitleAction::quit && in.key_pressed(platform::Key::backspace)) take_press();
}

void ob_title_botao_parent::on_alarm(int n) {
    if (n != timer_press) return;
    // In the touch layout move_cursor returns early, so without this line a pressed button would
    // stay lit.
    image_index = 0;
    act();
}

void ob_title_botao_parent::act() {
    switch (action_) {
        case TitleAction::play: start_or_continue(); break;
        case TitleAction::load_game: open_cloud_load(); break;
        case TitleAction::transfer:
            if (!platform::cloud_slot().signed_in()) {
                play_ui_sound(ui_sound_refuse);
                // The press had set the layer to 2. Since the refusal opens no window that could
                // hand control back, it has to be restored here or the column would stay deaf.
                global.menu_layer = 1;
                break;
            }
            open_cloud_load();
            break;
        case TitleAction::options: open_options(); break;
        case TitleAction::quit: open_quit_notice(); break;
    }
}

void ob_title_botao_parent::on_draw() {
    if (action_ == TitleAction::transfer && !platform::cloud_slot().signed_in()) image_alpha = alpha = signed_out_alpha;
    const bool lit = image_index == 1;
    // A lit button pulses from 0.4 to 1 in place of its own opacity; the label below uses alpha
    // and stays steady.
    const double look_alpha = lit ? wave(highlight_low, 1, highlight_period, 0) : image_alpha;
    draw_sprite_ext(sprite_index, lit ? 1 : 0, x, y, image_xscale, image_yscale, 0, platform::c_white, look_alpha);
    // The hint shows the confirm control of the layout in use, so the touch layout draws neither
    // this one nor the keyboard's.
    if (lit && global.mostrar_botoes == layout_gamepad)
        draw_sprite_ext(fx::sprite(pad_hint(HintAction::confirm).sprite), pad_hint(HintAction::confirm).frame, x,
                        y + hint_dy, 1, 1, 0, platform::c_white, 1);
    if (lit && global.mostrar_botoes == layout_keyboard)
        draw_sprite_ext(fx::sprite("sp_keybord_botao_icon"), keyboard_hint_frame(HintAction::confirm), x,
                        y + hint_dy, 1, 1, 0, platform::c_white, 1);
    draw_set_font(static_cast<platform::FontId>(global.font_medium));
    draw_set_halign(platform::HAlign::left);
    draw_set_valign(platform::VAlign::top);
    draw_set_colour(lit ? label_highlighted : label_colour);
    draw_set_alpha(alpha);
    draw_text(x + label_dx, y + label_dy, text(title));
    // Puts the shared draw opacity back, or a dimmed label would dim whatever is drawn next.
    draw_set_alpha(1);
}

}  // namespace game
