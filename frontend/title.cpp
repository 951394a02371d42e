/*
 * Drives the title screen from the logo object, mostly through timers. Creation arms the backdrop
 * for frame 60 and the version step for frame 130; that step settles the input layout and arms the
 * data loading. Once botoes_div holds a known layout and timer_buttons fires, the column of
 * buttons is made. Each step meanwhile fades, shrinks and floats the logo, spawns effects and
 * moves the cursor, which marks its button by setting image_index to 1. The buttons accept presses
 * while global.menu_layer is 1, the value set at creation.
 */
#include "frontend/title.hpp"

#include <algorithm>

#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/later_timer.hpp"
#include "core/ui_sound.hpp"
#include "frontend/title_backdrop.hpp"
#include "frontend/title_data_loading.hpp"
#include "platform/runtime/world.hpp"
#include "platform/services/cloud_slot.hpp"

namespace game {
namespace {

using platform::World;

// The logo shrinks from 10 to 1 in about 60 steps, (10 - 1) / 0.15, which is also when the
// backdrop timer fires, and reaches full opacity after about 100.
constexpr double alpha_step = 0.01, scale_step = 0.15, start_scale = 10, logo_speed = 0.25;
constexpr double float_height = 20, float_speed = 0.1;
constexpr int sparkle_every = 15, particle_every = 10;
constexpr double sparkle_dx = 100, sparkle_dy = 90;
constexpr double particle_x0 = 764, particle_x1 = 1000, particle_y = 584;
constexpr double backdrop_x = 50, backdrop_y = 50;
// Behind the logo and its buttons: the backgrounds at the back, the rising particles in front of them.
constexpr double backdrop_behind = 500, particles_behind = 100;

// The column of each layout, top to bottom: without a save, and with one.
using Column = std::array<platform::KindId, 4>;
// A place in the array is at once the cursor position and the index into title_button_places, so
// the order here decides all three. Every layout other than 0 falls into the second column, so
// callers check layout_known first.
Column layout_column(int layout) {
    using platform::kind;
    if (layout == 0)
        return {kind<ob_title_botao_play>(), kind<ob_title_botao_load_game>(), kind<ob_title_botao_options>(),
                kind<ob_title_botao_quit>()};
    return {kind<ob_title_botao_play>(), kind<ob_title_botao_options>(), kind<ob_title_botao_trans>(),
            kind<ob_title_botao_quit>()};
}

bool layout_known(int layout) { return layout == 0 || layout == 1; }

}  // namespace

void ob_title::on_create() {
    global.menu_layer = 1;
    cursor_posy = 0;
    // Until a layout is set, move_cursor marks no button and make_buttons creates none.
    botoes_div = no_layout;
    // Remembers the resting height, since y itself changes while the logo floats.
    pos_y = y;
    image_alpha = 0;
    image_xscale = image_yscale = start_scale;
    image_speed = logo_speed;
    set_timer(timer_version, version_frame);
    set_timer(timer_backdrop, backdrop_frame);
    platform::Audio& audio = world().audio();
    // Coming back to the title with its music still playing doesn't start it over.
    if (global.bgm_title != platform::no_sound && !audio.is_playing(global.bgm_title))
        audio.play(global.bgm, global.bgm_title, false);
}

void ob_title::on_step() {
    image_alpha = std::min(1.0, image_alpha + alpha_step);
    // The clamp lands on exactly 1, and the sparkle test in float_and_effects compares with 1 for
    // equality.
    image_xscale = image_yscale = std::max(1.0, image_xscale - scale_step);
    float_and_effects();
    move_cursor();
}

void ob_title::float_and_effects() {
    // Speed changes just at the two ends and is kept in between. At 0.1 a step the 20 pixels take
    // about 200 steps each way, beginning upwards because y starts equal to pos_y.
    if (y >= pos_y) vspeed = -float_speed;
    else if (y < pos_y - float_height) vspeed = float_speed;
    World& w = world();
    // An idle timer is the signal to plan the next sparkle. Its spot, up to 100 to either side and
    // up to 90 below the logo's origin, is stored in posx and posy because the alarm creates it 15
    // frames later.
    if (image_xscale == 1 && !timer_running(timer_sparkle)) {
        const double side = w.random().real(1) < 0.5 ? -1 : 1;
        posx = x + side * w.random().real(sparkle_dx);
        posy = y + w.random().real(sparkle_dy);
        set_timer(timer_sparkle, sparkle_every);
    }
    if (!timer_running(timer_particle)) set_timer(timer_particle, particle_every);
}

void ob_title::move_cursor() {
    const bool keyboard = global.mostrar_botoes == layout_keyboard;
    const bool gamepad = global.mostrar_botoes == layout_gamepad && global.menu_layer == 1;
    if (!keyboard && !gamepad) return;
    const platform::Input& in = world().input();
    const int pad = static_cast<int>(global.maxpads);
    const bool up = in.pad_pressed(pad, platform::PadButton::pad_up) || in.key_pressed(platform::Key::up);
    const bool down = in.pad_pressed(pad, platform::PadButton::pad_down) || in.key_pressed(platform::Key::down);
    if (up) {
        // The cursor stops at places 0 and 3 without wrapping, and a press against an end is
        // silent. If up and down come together, up wins.
        if (cursor_posy > 0) {
            --cursor_posy;
            play_ui_sound(ui_sound_tap);
        }
    } else if (down && cursor_posy < 3) {
        ++cursor_posy;
        play_ui_sound(ui_sound_tap);
    }
    if (!layout_known(botoes_div)) return;
    const Column column = layout_column(botoes_div);
    // Every button's frame is rewritten on each pass, which clears the old mark as well as setting
    // the new one. Buttons are matched by kind, so no ids have to be kept and a missing button is
    // simply passed over.
    for (std::size_t place = 0; place < column.size(); ++place) {
        const double frame = static_cast<int>(place) == cursor_posy ? 1 : 0;
        world().for_each<ob_title_botao_parent>([&](ob_title_botao_parent& b) {
            if (b.kind() == column[place]) b.image_index = frame;
        });
    }
}

void ob_title::on_alarm(int n) {
    World& w = world();
    switch (n) {
        case timer_backdrop:
            w.create_depth<ob_title_fundo>(backdrop_x, backdrop_y, depth + backdrop_behind);
            w.create_depth<ob_effect_tremor_title>(backdrop_x, backdrop_y, depth + backdrop_behind);
            break;
        case timer_version: {
            if (!w.exists<ob_info_versao>()) w.create<ob_info_versao>(0, 0, "HUD");
            // On other values the layout already in force is kept. The pad is looked at once, when
            // this alarm fires, before the buttons are made.
            if (global.game_versao == "PC") {
                global.mostrar_botoes =
                    w.input().pad_connected(static_cast<int>(global.maxpads)) ? layout_gamepad : layout_keyboard;
            }
            // The sign-in is asked for, never awaited; the stand-in has no sign-in to request.
            arm_later_timer(*this, timer_loading, platform::cloud_slot().signed_in() ? 1 : sign_in_wait);
            break;
        }
        case timer_loading:
            w.create_depth<ob_title_carregando_dados>(loading_x, loading_y, depth - 1);
            break;
        case timer_sparkle:
            create_named("ob_efeito_brilho_2", posx, posy, depth - 1);
            break;
        case timer_particle:
            w.create_depth<ob_effect_title>(particle_x0 + w.random().real(particle_x1 - particle_x0), particle_y,
                                            depth + particles_behind);
            break;
        case timer_buttons:
            make_buttons();
            break;
        default:
            break;
    }
}

// Puts the cursor back on the first button. It adds buttons without removing any, so whoever arms
// timer_buttons again must have cleared the earlier column.
void ob_title::make_buttons() {
    cursor_posy = 0;
    if (!layout_known(botoes_div)) return;
    const Column column = layout_column(botoes_div);
    for (std::size_t place = 0; place < column.size(); ++place)
        world().create_depth(column[place], title_button_places[place].x, title_button_places[place].y, depth - 1);
}

}  // namespace game
