#pragma once
// The few drawing steps the bag's windows share: a picture by name, text in a font and alignment, outlined
// text, a number as a whole count.
#include <string>
#include <string_view>

#include "platform/gfx/renderer.hpp"
#include "platform/gfx/sprites.hpp"

namespace game {

struct BagText {
    platform::FontId font = platform::no_font;
    platform::HAlign halign = platform::HAlign::left;
    platform::VAlign valign = platform::VAlign::top;
    platform::Color colour = platform::c_white;
    platform::Color outline = platform::c_black;
    double outline_size = 0;  // 0: no outline
    double scale = 1;
    double alpha = 1;
};

void bag_draw_text(double x, double y, std::string_view s, const BagText& look);
void bag_draw_wrapped(double x, double y, std::string_view s, double width, double line_sep, const BagText& look);
void bag_draw_picture(const platform::SpriteName& picture, double frame, double x, double y, double xscale = 1,
                      double yscale = 1, double alpha = 1);
// A value as the windows show it: rounded to a whole number.
std::string whole(double value);

inline constexpr platform::Color window_text_colour = platform::make_color_rgb(64, 56, 77);
inline constexpr platform::Color panel_brown = platform::make_color_rgb(110, 74, 46);
inline constexpr platform::Color panel_grey = platform::make_color_rgb(190, 190, 190);
inline constexpr platform::Color button_outline = platform::make_color_rgb(58, 58, 58);

}  // namespace game
