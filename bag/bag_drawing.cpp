/*
 * Draws the bag windows' text and pictures over the shared draw_state. The text helpers copy that
 * state, apply a BagText and put the copy back, so the caller's font, alignment, colour and alpha
 * survive the call.
 */
#include "bag/bag_drawing.hpp"

#include <cmath>

#include "core/draw_text.hpp"
#include "core/draw_text_outline.hpp"
#include "core/draw_text_sprites.hpp"
#include "core/draw_text_state.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

void set_state(const BagText& look) {
    draw_set_font(look.font);
    draw_set_halign(look.halign);
    draw_set_valign(look.valign);
    draw_set_colour(look.colour);
    draw_set_alpha(look.alpha);
}

}  // namespace

void bag_draw_text(double x, double y, std::string_view s, const BagText& look) {
    const DrawState kept = draw_state;
    set_state(look);
    if (look.outline_size > 0)
        draw_text_outline_size(x, y, s, look.colour, look.outline, look.outline_size, look.scale, look.scale);
    else
        draw_text_transformed(x, y, s, look.scale, look.scale);
    draw_state = kept;
}

void bag_draw_wrapped(double x, double y, std::string_view s, double width, double line_sep, const BagText& look) {
    const DrawState kept = draw_state;
    set_state(look);
    // Only the font, alignment, colour and alpha of the look count here; its outline and scale are
    // not used.
    draw_text_ext(x, y, s, line_sep, width);
    draw_state = kept;
}

void bag_draw_picture(const platform::SpriteName& picture, double frame, double x, double y, double xscale,
                      double yscale, double alpha) {
    const platform::SpriteId s = picture.find(platform::World::current().sprites());
    // A name that finds no sprite draws nothing.
    if (s != platform::no_sprite) draw_sprite_ext(s, frame, x, y, xscale, yscale, 0, platform::c_white, alpha);
}

std::string whole(double value) {
    // NaN and the infinities have no whole value to round to, so they show as "0". Halves round
    // away from zero: 2.5 gives "3" and -2.5 gives "-3".
    if (!std::isfinite(value)) return "0";
    return std::to_string(static_cast<long long>(std::llround(value)));
}

}  // namespace game
