/*
 * The whole save runs inside on_create, and the frames after it are display only. Its result waits
 * in saved until the timer ends, when on_alarm picks the sound, returns the input layer and
 * destroys the overlay. Each frame on_draw_begin sets the position that on_draw then uses for the
 * icon and its text.
 */
#include "frontend/save_options_overlay.hpp"

#include "core/draw_text_outline.hpp"
#include "core/draw_text_sprites.hpp"
#include "core/draw_text_state.hpp"
#include "core/globals.hpp"
#include "core/ui_sound.hpp"
#include "frontend/options_rows.hpp"
#include "platform/runtime/world.hpp"
#include "save/save_data.hpp"

namespace game {
namespace {

constexpr double picture_speed = 0.15;
constexpr double dim_alpha = 0.5;
constexpr double text_dy = 50;

// Only English and Portuguese have a line; the other languages show the icon alone.
const char* saving_line() {
    if (global.linguage == 0) return "Saving data...";
    if (global.linguage == 1) return "Salvando dados...";
    return "";
}

}  // namespace

void ob_save_options::on_create() {
    global.menu_layer = input_layer;
    image_speed = picture_speed;
    saved = sc_save_data(*this);
    set_timer(timer_end, shown_frames);
}

void ob_save_options::on_alarm(int n) {
    if (n != timer_end) return;
    // Both answers must be good for the confirm sound: what sc_save_data returned at creation, and
    // what last_save_written says now, 50 frames later.
    play_ui_sound(saved && last_save_written() ? ui_sound_confirm : ui_sound_refuse);
    global.menu_layer = options_layer;
    world().destroy(*this);
}

void ob_save_options::on_draw_begin() {
    // Recomputed every frame, so the icon stays centred if the view moves: a view at x 100 and
    // 1024 wide gives 612.
    const platform::View& v = world().view();
    x = v.x + v.w / 2;
    y = v.y + v.h / 2;
}

void ob_save_options::on_draw() {
    platform::World& w = world();
    w.renderer().draw_rect(0, 0, w.view().w, w.view().h, platform::c_black, dim_alpha, false);
    draw_sprite_ext(sprite_index, image_index, x, y, 1, 1, 0, platform::c_white, 1);
    draw_set_alpha(1);
    draw_set_halign(platform::HAlign::center);
    draw_set_valign(platform::VAlign::top);
    draw_set_font(static_cast<platform::FontId>(global.font_large));
    draw_set_colour(platform::c_white);
    draw_text_outline_ext(x, y + text_dy, saving_line(), 1.4, platform::c_black);
    // Alignment is drawing state that outlasts this call, so it goes back to left for whatever
    // draws next.
    draw_set_halign(platform::HAlign::left);
}

void register_save_options_kinds(platform::KindRegistry& reg) {
    reg.add<ob_save_options, ob_render>("ob_save_options").sprite("sp_icon_salvando");
}

}  // namespace game
