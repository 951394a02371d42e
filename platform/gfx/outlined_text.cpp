/*
 * Draws an outlined line of text either in one call, when the renderer offers that, or as separate
 * plain lines. Both entry points take the same arguments, so the first can hand them on unchanged.
 */
#include "platform/gfx/outlined_text.hpp"

namespace platform {

void draw_text_line_outlined(Renderer& renderer, FontId font, const std::string& utf8, double x, double y,
                             double xscale, double yscale, const std::vector<TextOffset>& offsets, Color outline_top,
                             Color outline_bottom, Color top, Color bottom, double alpha) {
    // OutlinedTextRenderer is no base of Renderer, so only a run-time cast can find it; it gives
    // null for a renderer such as NullRenderer.
    if (auto* whole = dynamic_cast<OutlinedTextRenderer*>(&renderer)) {
        whole->draw_text_line_outlined(font, utf8, x, y, xscale, yscale, offsets, outline_top, outline_bottom, top,
                                       bottom, alpha);
        return;
    }
    draw_text_line_copies(renderer, font, utf8, x, y, xscale, yscale, offsets, outline_top, outline_bottom, top,
                          bottom, alpha);
}

void draw_text_line_copies(Renderer& renderer, FontId font, const std::string& utf8, double x, double y,
                           double xscale, double yscale, const std::vector<TextOffset>& offsets, Color outline_top,
                           Color outline_bottom, Color top, Color bottom, double alpha) {
    // Copies go first so that the line itself lands on top; with no offsets only the line is
    // drawn.
    for (const TextOffset& o : offsets)
        renderer.draw_text_line(font, utf8, x + o.dx, y + o.dy, xscale, yscale, 0, outline_top, outline_bottom, alpha);
    renderer.draw_text_line(font, utf8, x, y, xscale, yscale, 0, top, bottom, alpha);
}

}  // namespace platform
