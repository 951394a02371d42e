#pragma once
// The drawing state that draw handlers set before they draw text and shapes: font, alignment, colour and
// opacity. It holds until changed, across handlers and frames.
#include "platform/gfx/renderer.hpp"

namespace game {

struct DrawState {
    platform::FontId font = platform::no_font;
    platform::HAlign halign = platform::HAlign::left;
    platform::VAlign valign = platform::VAlign::top;
    platform::Color colour = platform::c_black;
    double alpha = 1;
};

inline DrawState draw_state;

inline void draw_set_font(platform::FontId font) { draw_state.font = font; }
inline void draw_set_halign(platform::HAlign a) { draw_state.halign = a; }
inline void draw_set_valign(platform::VAlign a) { draw_state.valign = a; }
inline void draw_set_colour(platform::Color c) { draw_state.colour = c; }
inline void draw_set_alpha(double a) { draw_state.alpha = a; }
inline platform::Color draw_get_colour() { return draw_state.colour; }
inline double draw_get_alpha() { return draw_state.alpha; }

}  // namespace game
