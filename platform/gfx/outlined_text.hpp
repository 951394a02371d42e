#pragma once
// Outlined lines: a line over copies of itself. A renderer that can draw one whole (and keep it as one picture
// while text and look hold) says so by being an OutlinedTextRenderer; any other is given the copies one by one.
#include <string>
#include <vector>

#include "platform/gfx/renderer.hpp"

namespace platform {

// Where a copy of a text is drawn, from the text's own place.
struct TextOffset {
    double dx = 0, dy = 0;
};

class OutlinedTextRenderer {
public:
    // The line over copies of itself at the offsets, in order, shaded from outline_top to outline_bottom; all
    // scaled and at opacity alpha, as draw_text_line draws them.
    virtual void draw_text_line_outlined(FontId font, const std::string& utf8, double x, double y, double xscale,
                                         double yscale, const std::vector<TextOffset>& offsets, Color outline_top,
                                         Color outline_bottom, Color top, Color bottom, double alpha) = 0;

protected:
    ~OutlinedTextRenderer() = default;
};

// Through the renderer's own way when it has one, else the copies and then the line.
void draw_text_line_outlined(Renderer& renderer, FontId font, const std::string& utf8, double x, double y,
                             double xscale, double yscale, const std::vector<TextOffset>& offsets, Color outline_top,
                             Color outline_bottom, Color top, Color bottom, double alpha);
// The copies and then the line, one draw_text_line each.
void draw_text_line_copies(Renderer& renderer, FontId font, const std::string& utf8, double x, double y,
                           double xscale, double yscale, const std::vector<TextOffset>& offsets, Color outline_top,
                           Color outline_bottom, Color top, Color bottom, double alpha);

}  // namespace platform
