#pragma once
// The text drawer that every text helper goes through: lines broken at line breaks (and at "#" where asked),
// optional wrapping at blanks, the current font and alignment, scale, four corner colours and opacity.
// Positions are in room coordinates during the draw phase and screen coordinates while drawing over it.
#include <string>
#include <string_view>
#include <vector>

#include "core/draw_text_state.hpp"
#include "platform/gfx/renderer.hpp"

namespace game {

struct TextLook {
    double xscale = 1, yscale = 1;
    // Corners of the text block: top-left, top-right, bottom-right, bottom-left.
    platform::Color c1 = platform::c_white, c2 = platform::c_white, c3 = platform::c_white,
                    c4 = platform::c_white;
    double alpha = 1;
    double line_sep = -1;           // px from one line's top to the next before scaling; < 0: the font's height
    double wrap_width = -1;         // px before scaling; < 0: no wrapping
    bool hash_breaks_line = false;  // "#" starts a new line, as a line break does
};

// One colour on all four corners.
TextLook text_look(platform::Color colour, double alpha);
// The current drawing colour and opacity.
TextLook text_look_now();

// Text cut into lines and measured once, to be drawn many times (outlines) with the current alignment.
struct TextLayout {
    platform::FontId font = platform::no_font;
    std::vector<std::string> lines;  // empty without a font
    std::vector<double> widths;      // unscaled, one per line
    double line_h = 0;               // height of one line
    double step = 0;                 // from one line's top to the next, unscaled
};
// Uses the look's wrap width, line separation and "#" rule; the scale and colours apply when drawing.
TextLayout layout_text(platform::FontId font, std::string_view text, const TextLook& look);
void draw_text_layout(const TextLayout& layout, double x, double y, const TextLook& look);
// Where line i of a layout drawn at (x, y) lands on the screen, and the colours of its top and bottom. Needs a
// world and a line i.
struct LinePlace {
    double left = 0, top = 0;
    platform::Color top_colour = platform::c_white, bottom_colour = platform::c_white;
};
LinePlace place_line(const TextLayout& layout, std::size_t i, double x, double y, const TextLook& look);
// The same layout, kept from an earlier call while text, font, wrap width, line separation and "#" rule are the
// same and the renderer's text has not changed, so text drawn unchanged frame after frame (the HUD's) is laid out
// once. Good until the next call.
const TextLayout& kept_layout(platform::FontId font, std::string_view text, const TextLook& look);

// Draws text with the current font and alignment.
void draw_text_look(double x, double y, std::string_view text, const TextLook& look);
void draw_text(double x, double y, std::string_view text);
// Wrapped at blanks to width (< 0: no wrapping), sep px from line to line (< 0: the font's line height).
void draw_text_ext(double x, double y, std::string_view text, double sep, double width);
void draw_text_transformed(double x, double y, std::string_view text, double xscale, double yscale);

// The lines that would be drawn, after breaks and wrapping; a word wider than the width keeps a line alone.
std::vector<std::string> text_lines(platform::FontId font, std::string_view text, double wrap_width,
                                    bool hash_breaks_line);
// Measured with the current font: the widest line, and the height of all lines. 0 without a font.
double string_width(std::string_view text);
double string_height(std::string_view text);
// The height of one line of the font (that of "A"); 0 without a font or a world.
double font_line_height(platform::FontId font);
platform::TextSize measure_text(platform::FontId font, std::string_view text);

}  // namespace game
