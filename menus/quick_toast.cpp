/*
 * Shows a one-line message on a rising strip, and supplies the panel animation and the base
 * behaviour shared by windows. The toast places itself against the view each frame and destroys
 * itself when its timer ends. Windows call step_window_animation once per frame and destroy
 * themselves when it returns true.
 */
#include "menus/quick_toast.hpp"

#include <algorithm>

#include "core/draw_text_outline.hpp"
#include "core/draw_text_state.hpp"
#include "core/globals.hpp"
#include "core/translation.hpp"
#include "core/ui_sound.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

using platform::World;

constexpr double open_step = 0.1;
constexpr double close_step = 0.2;
constexpr double toast_strip_alpha = 0.5;
constexpr double toast_outline = 1.2;

}  // namespace

// ---- Toast ----

void ob_janela_aviso_rapido::on_create() {
    depth = draw_depth;
    vup = 0;
    set_timer(timer_life, lifetime_frames);
    play_ui_sound(ui_sound_refuse);
}

void ob_janela_aviso_rapido::on_alarm(int n) {
    if (n == timer_life) world().destroy(*this);
}

// After every object has moved the view, so the strip keeps its place on screen.
void ob_janela_aviso_rapido::on_draw_begin() {
    // At 0.3 a frame over 120 frames the strip climbs 36 pixels, from 200 to about 164 below the
    // view's top.
    vup += rise_per_frame;
    x = world().view().x;
    y = world().view().y + offset_y - vup;
}

// Translated at each draw, so texto holds the source text and not the shown one.
std::string ob_janela_aviso_rapido::shown_text() const { return text(texto); }

void ob_janela_aviso_rapido::on_draw() {
    World& w = world();
    // draw_rect takes coordinates relative to the draw origin, so the origin is subtracted here;
    // the text call below is given world coordinates.
    const double ox = w.draw_origin_x(), oy = w.draw_origin_y();
    w.renderer().draw_rect(x - ox, y - oy, x + global.wscreen - ox, y + strip_height - oy, platform::c_black,
                           toast_strip_alpha, false);
    // Medium fits the strip whatever font the previous drawer left current.
    draw_set_font(static_cast<platform::FontId>(global.font_medium));
    draw_set_halign(platform::HAlign::center);
    draw_set_colour(platform::c_white);
    draw_text_outline_ext(x + text_x, y + text_y, shown_text(), toast_outline, platform::c_black);
    draw_set_halign(platform::HAlign::left);
}

ob_janela_aviso_rapido* janela_create_aviso_rapido(const std::string& text) {
    World& w = World::current();
    // One toast at a time: callers must expect null and cannot use a second call to replace the
    // text.
    if (w.exists<ob_janela_aviso_rapido>()) return nullptr;
    return w.create<ob_janela_aviso_rapido>(w.view().x, w.view().y + ob_janela_aviso_rapido::offset_y, "MENU_3",
                                            [&](platform::Instance& i) {
                                                static_cast<ob_janela_aviso_rapido&>(i).texto = text;
                                            });
}

// ---- Window panels ----

bool step_window_animation(platform::Instance& window, bool closing) {
    if (!closing) {
        // Snapped so that ten tenths make exactly 1.
        const double grown = std::min(1.0, window.image_yscale + open_step);
        window.image_yscale = 1 - grown < 1e-9 ? 1 : grown;
        return false;
    }
    // Starting from opacity 1, five steps bring it to about 0, and as the test is strictly below
    // zero, the sixth step is the one that reports the end.
    window.image_yscale -= close_step;
    window.image_alpha -= close_step;
    return window.image_alpha < 0;
}

void ob_janela_info_parent::on_create() {
    // Play is paused and the input layer taken for as long as the window lives. The closing in
    // on_end_step does not put these globals back, so a derived window has to see to them itself.
    global.pausa = 1;
    global.menu_tela = 0;
    texto = 0;
    fechar = 0;
    image_yscale = 0.1;
    play_ui_sound(ui_sound_window);
    global.menu_layer = input_layer;
}

void ob_janela_info_parent::on_alarm(int n) {
    if (n == timer_sound_again) play_ui_sound(ui_sound_window);
}

void ob_janela_info_parent::on_end_step() {
    if (step_window_animation(*this, fechar == 1)) world().destroy(*this);
}

void register_quick_toast_kinds(platform::KindRegistry& reg) {
    reg.add<ob_janela_aviso_rapido, ob_render>("ob_janela_aviso_rapido");
    reg.add<ob_janela_info_parent, ob_render>("ob_janela_info_parent");
}

}  // namespace game
