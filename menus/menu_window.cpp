/*
 * Runs a window from opening to fade, with fechar as the switch between the two. Creation takes
 * the layer and arms the build timer; the close timer hands the globals back at once and destroys
 * the window's parts, after which the step handler only shrinks and fades what is left. The close
 * button arms that timer on its window, and the background panel repeats the same curve on its own
 * fechar.
 */
#include "menus/menu_window.hpp"

#include <algorithm>

#include "core/globals.hpp"
#include "core/ui_sound.hpp"
#include "menus/menu_button.hpp"
#include "menus/menu_cursor.hpp"
#include "menus/menu_layers.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

// Below this the opacity counts as gone; repeated steps of 0.2 leave a crumb where 0 is meant.
constexpr double faded_out = -1e-9;

// Nine steps from 0.1 leave rounding a hair under 1, so the tenth is cut to 1 instead of reaching
// 1.1; a scale already above 1 is left alone.
double grown(double scale, double step) { return scale < 1 ? std::min(1.0, scale + step) : scale; }

// Buttons and title-bar close buttons that belong to the window.
void destroy_parts_of(platform::InstanceId window) {
    platform::World& w = platform::World::current();
    w.for_each<ob_render>([&](ob_render& r) {
        if (const auto* b = dynamic_cast<const menu_button*>(&r); b && b->janela == window) w.destroy(r);
        if (const auto* c = dynamic_cast<const ob_aba_title_botao_fechar*>(&r); c && c->menu == window) w.destroy(r);
    });
}

}  // namespace

void menu_window::on_create() {
    (opening_.sideways ? image_xscale : image_yscale) = opening_start;
    fechar = 0;
    texto = 0;
    if (opening_.stack == Stack::top) {
        global.menu_tela = 0;
        if (opening_.pauses) global.pausa = 1;
    } else {
        // Saved before the global is overwritten below: a layer 2 window opened over layer 1 keeps
        // 1 and puts it back on close.
        menu_layer = global.menu_layer;
    }
    if (opening_.takes_layer) global.menu_layer = opening_.layer;
    set_timer(timer_build, opening_.build_delay);
}

void menu_window::on_alarm(int n) {
    // A window closed during its build delay still gets this timer; building then would make parts
    // after close() has done its sweep.
    if (n == timer_build && fechar == 0) {
        build();
        texto = 1;
    } else if (n == timer_close) {
        close();
    }
}

void menu_window::on_step() {
    double& scale = opening_.sideways ? image_xscale : image_yscale;
    if (fechar == 0) {
        scale = grown(scale, opening_step);
        return;
    }
    scale -= closing_step;
    image_alpha -= closing_step;
    // From opacity 1 the steps give about 0.8, 0.6, 0.4, 0.2 and 0; the sixth, -0.2, destroys the
    // window.
    if (image_alpha < faded_out) world().destroy(*this);
}

// A window with takes_layer false stays deaf until its transition sets the layer.
bool menu_window::takes_input() const { return fechar == 0 && global.menu_layer == opening_.layer; }

double menu_window::opening_scale() const { return opening_.sideways ? image_xscale : image_yscale; }

// A second close (two closers in one frame) must not put back a layer that is no longer the one found.
void menu_window::close() {
    if (fechar == 1) return;
    if (opening_.stack == Stack::top) {
        global.menu_layer = 0;
        global.pausa = 0;
        global.menu_tela = 1;
    } else {
        global.menu_layer = menu_layer;
    }
    unbuild();
    // Sweeps up what unbuild() left; parts are found by owner id, so other windows keep theirs.
    destroy_parts_of(id());
    sc_cursor_delete(id());
    texto = 0;
    fechar = 1;
}

// ---- The title-bar close button --------------------------------------------------------------------------------

void ob_aba_title_botao_fechar::on_step() {
    if (world().input().key_pressed(platform::Key::backspace)) on_left_pressed();
}

void ob_aba_title_botao_fechar::on_left_pressed() {
    // A press during the 4 frames is ignored, else it would restart the delay.
    if (global.menu_layer != menu_layer::top || timer_running(timer_act)) return;
    set_timer(timer_act, act_delay);
}

void ob_aba_title_botao_fechar::on_alarm(int n) {
    if (n != timer_act) return;
    if (auto* window = dynamic_cast<menu_window*>(world().find(menu))) window->request_close();
    play_ui_sound(ui_sound_close);
    world().destroy(*this);
}

ob_aba_title_botao_fechar* make_title_close_button(menu_window& window, double dx, double dy) {
    platform::World& w = window.world();
    double left = window.x, top = window.y;
    // The sprite's origin is taken off to find the corner: x 200 with origin 60 gives 140, and the
    // default dx puts the button at 150.
    if (w.sprites().valid(window.sprite_index)) {
        const platform::SpriteInfo& s = w.sprites().info(window.sprite_index);
        left -= s.origin_x;
        top -= s.origin_y;
    }
    return w.create_depth<ob_aba_title_botao_fechar>(left + dx, top + dy, window.depth - 1,
                                                     [&](platform::Instance& i) {
                                                         auto& b = static_cast<ob_aba_title_botao_fechar&>(i);
                                                         b.menu = window.id();
                                                         b.image_speed = 0;
                                                     });
}

// ---- The background panel --------------------------------------------------------------------------------------

void ob_loja_fundo::on_create() { image_yscale = menu_window::opening_start; }

void ob_loja_fundo::on_end_step() {
    if (fechar == 0) {
        image_yscale = grown(image_yscale, menu_window::opening_step);
        return;
    }
    image_yscale -= menu_window::closing_step;
    image_alpha -= menu_window::closing_step;
    if (image_alpha < faded_out) world().destroy(*this);
}

}  // namespace game
