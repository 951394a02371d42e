/*
 * Saves as soon as the overlay object is created, then draws a dark veil, the icon and a line of
 * text until timer 0 destroys the object. The text is chosen anew at each draw from the result of
 * that save and last_save_written, so it can turn into the failure message while it is shown.
 */
#include "save/save_overlay.hpp"

#include "core/draw_text_outline.hpp"
#include "core/draw_text_state.hpp"
#include "core/globals.hpp"
#include "core/translation.hpp"
#include "platform/runtime/world.hpp"
#include "save/save_data.hpp"

namespace game {

namespace {
constexpr double picture_speed = 0.2;
constexpr double veil_alpha = 0.5;
constexpr double text_below = 50;
constexpr double outline_size = 1.2;
const platform::Color outline_colour = platform::make_color_rgb(97, 57, 19);
}  // namespace

void ob_save::on_create() {
    image_speed = picture_speed;
    saved_ = sc_save_data(*this);
    set_timer(0, shown_frames);
}

bool ob_save::saved() const { return saved_ && last_save_written(); }

void ob_save::on_alarm(int n) {
    if (n == 0) world().destroy(*this);
}

void ob_save::on_draw_begin() {
    const platform::View& v = world().view();
    // Centred on the view again in each frame, since the game runs on and the view may move;
    // on_draw places the text from x and y.
    x = v.x + global.wscreen / 2;
    y = v.y + global.hscreen / 2;
}

void ob_save::on_draw() {
    const platform::View& v = world().view();
    world().renderer().draw_rect(v.x, v.y, v.x + v.w, v.y + v.h, platform::c_black, veil_alpha, false);
    draw_self();
    draw_set_font(global.font_large);
    draw_set_halign(platform::HAlign::center);
    draw_set_valign(platform::VAlign::top);
    draw_set_colour(platform::c_white);
    draw_set_alpha(1);
    draw_text_outline_ext(x, y + text_below, text(saved() ? "Salvando dados..." : "Não foi possível salvar os dados."),
                          outline_size, outline_colour);
}

void register_save_kinds(platform::KindRegistry& reg) {
    reg.add<ob_save, ob_render>("ob_save").not_nameable().sprite("sp_load_icon");
}

}  // namespace game
