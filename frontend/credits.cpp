/*
 * Runs the credits as a controller with two timers and the three pieces it creates. The controller
 * draws the black and looks after the music and the menu layer; the background, the names and the
 * close button keep their own motion or countdown. The end timer and the button both finish by
 * destroying the controller, whose on_destroy clears the background and the names.
 */
#include "frontend/credits.hpp"

#include <algorithm>

#include "core/globals.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

constexpr double screen_w = 1024, screen_h = 576;

void stop_all_sound(platform::World& w) { w.audio().stop_all(); }

}  // namespace

// ---- The controller ----

void ob_janela_credito::on_create() {
    global.menu_layer = layer_while_up;
    // Stopping comes before playing, or the credits music would be silenced with the rest.
    stop_all_sound(world());
    if (global.bgm_credits != platform::no_sound)
        world().audio().play(static_cast<platform::EmitterId>(global.bgm), global.bgm_credits, false);
    set_timer(timer_pieces, pieces_at);
    set_timer(timer_end, end_at);
}

void ob_janela_credito::on_alarm(int n) {
    platform::World& w = world();
    const platform::View& v = w.view();
    if (n == timer_pieces) {
        w.create_depth<ob_janela_credito_fundo>(v.x, v.y, depth - 1);
        // The names start at the view's lower edge: 2870 frames at 0.67 px carry them up about
        // 1923 px before the end.
        w.create_depth<ob_janela_credito_nomes>(v.x + names_x, v.y + screen_h, depth - 2);
        w.create_depth<ob_janela_credito_botao_fechar>(v.x + close_x, v.y + close_y, depth - 2);
    } else if (n == timer_end) {
        // on_destroy leaves the button alone, since the button destroys itself after closing; when
        // the time runs out it has to go here.
        w.destroy_all(platform::kind<ob_janela_credito_botao_fechar>());
        stop_all_sound(w);
        global.menu_layer = options_layer;
        w.destroy(*this);
    }
}

void ob_janela_credito::on_destroy() {
    platform::World& w = world();
    w.destroy_all(platform::kind<ob_janela_credito_nomes>());
    w.destroy_all(platform::kind<ob_janela_credito_fundo>());
    global.menu_layer = options_layer;
    stop_all_sound(w);
}

void ob_janela_credito::on_draw() {
    const platform::View& v = world().view();
    world().renderer().draw_rect(v.x, v.y, v.x + screen_w, v.y + screen_h, platform::c_black, 1, false);
}

// ---- The background ----

void ob_janela_credito_fundo::on_create() {
    image_speed = 0;
    image_alpha = 0;
    apagar = 0;
    // Fading in takes 1000 frames. Created at frame 30, the background starts to fade out near
    // 2030 and, at 0.0015 a frame, is gone after about 667 more, before the end at 2900.
    set_timer(0, fade_out_after);
}

void ob_janela_credito_fundo::on_step() {
    if (apagar == 0) image_alpha = std::min(1.0, image_alpha + fade_in_step);
    else image_alpha -= fade_out_step;  // no lower bound: it is simply gone
}

void ob_janela_credito_fundo::on_alarm(int n) {
    if (n == 0) apagar = 1;
}

// ---- The names ----

void ob_janela_credito_nomes::on_create() { image_speed = 0; }

void ob_janela_credito_nomes::on_step() { y -= rise; }

// ---- The close button ----

void ob_janela_credito_botao_fechar::on_create() {
    image_speed = 0;
    image_index = 0;
}

// Whatever the menu layer: the credits hold layer 3, on which nothing else acts.
void ob_janela_credito_botao_fechar::press() {
    // on_step calls this on each frame the cancel flag is 1; without the check the countdown would
    // start over and the close would wait.
    if (!timer_running(0)) set_timer(0, close_delay);
}

void ob_janela_credito_botao_fechar::on_step() {
    if (global.b_hud_cancel == 1 || world().input().key_pressed(platform::Key::backspace)) press();
}

void ob_janela_credito_botao_fechar::on_left_pressed() { press(); }

void ob_janela_credito_botao_fechar::on_alarm(int n) {
    if (n != 0) return;
    world().destroy_all(platform::kind<ob_janela_credito>());
    world().destroy(*this);
}

void register_credits_kinds(platform::KindRegistry& reg) {
    reg.add<ob_janela_credito, ob_render>("ob_janela_credito");
    reg.add<ob_janela_credito_fundo, ob_render>("ob_janela_credito_fundo").sprite("sp_credits_fundo");
    reg.add<ob_janela_credito_nomes, ob_render>("ob_janela_credito_nomes").sprite("sp_credits");
    reg.add<ob_janela_credito_botao_fechar, ob_render>("ob_janela_credito_botao_fechar")
        .sprite("sp_credits_botao_fechar");
}

}  // namespace game
