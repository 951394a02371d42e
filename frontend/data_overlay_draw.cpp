/*
 * Draws from back to front: the veil over the whole view, then the overlay's own picture, then the
 * line of text. The text settings are shared state, so each call sets all it needs before the
 * text.
 */
#include "frontend/data_overlay_draw.hpp"

#include "core/draw_text_outline.hpp"
#include "core/draw_text_state.hpp"
#include "core/globals.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {
constexpr platform::Color veil_colour = platform::make_color_rgb(20, 0, 27);
constexpr double veil_alpha = 0.8;
constexpr double text_below = 50;
constexpr double outline_size = 1.2;
constexpr platform::Color outline_colour = platform::make_color_rgb(89, 39, 38);
}  // namespace

void draw_data_overlay(platform::Instance& overlay, const std::string& line) {
    const platform::View& v = overlay.world().view();
    overlay.world().renderer().draw_rect(v.x, v.y, v.x + v.w, v.y + v.h, veil_colour, veil_alpha, false);
    overlay.draw_self();
    draw_set_font(static_cast<platform::FontId>(global.font_medium));
    draw_set_halign(platform::HAlign::center);
    draw_set_valign(platform::VAlign::top);
    draw_set_colour(platform::c_white);
    draw_set_alpha(1);
    draw_text_outline_ext(overlay.x, overlay.y + text_below, line, outline_size, outline_colour);
    // Only the horizontal alignment is put back; font, top alignment, white and alpha 1 stay set
    // for whatever draws next.
    draw_set_halign(platform::HAlign::left);
}

}  // namespace game
