#pragma once
// Outlined text, the interface's standard look: copies of the text in the outline colour at a set of offsets,
// then the text itself over them at (x, y). The drawing colour and opacity are left as they were.
#include <string_view>
#include <vector>

#include "platform/gfx/outlined_text.hpp"
#include "platform/gfx/renderer.hpp"

namespace game {

using platform::TextOffset;

// Eight copies, in drawing order: (+s, +s), (-s, -s), (0, +s), (+s, 0), (0, -s), (-s, 0), (-s, +s), (+s, -s).
std::vector<TextOffset> outline_offsets_eight(double size);
// A square grid of the whole part of 1 + 2 x size offsets per side from -size in steps of 1, row by row from
// the top, skipping (0, 0).
std::vector<TextOffset> outline_offsets_grid(double size);
// Points of a circle from 45 degrees in steps of 360 / steps, up to one turn.
std::vector<TextOffset> outline_offsets_circle(double radius, double steps);

// Text in colour over its outline.
void draw_text_outline(double x, double y, std::string_view text, platform::Color colour,
                       platform::Color outline_colour, double size);
// Text in the current drawing colour over its outline.
void draw_text_outline_ext(double x, double y, std::string_view text, double size, platform::Color outline_colour);
// As draw_text_outline, every copy scaled.
void draw_text_outline_size(double x, double y, std::string_view text, platform::Color colour,
                            platform::Color outline_colour, double size, double xscale, double yscale);
// Grid outline shaded from outline_top to outline_bottom, text in four corner colours (top-left, top-right,
// bottom-right, bottom-left), all at opacity alpha; "#" starts a new line.
void draw_text_outline_transformed_colour(double x, double y, std::string_view text, double size,
                                          platform::Color outline_top, platform::Color outline_bottom,
                                          double xscale, double yscale, platform::Color c1, platform::Color c2,
                                          platform::Color c3, platform::Color c4, double alpha);
// Circle outline, text in the current drawing colour; "#" starts a new line.
void draw_text_outline_old(double x, double y, std::string_view text, double radius,
                           platform::Color outline_colour, double steps);

}  // namespace game
