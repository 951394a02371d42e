/*
 * Draws text with an outline by laying offset copies in the outline's look under the text itself.
 * Each public function picks a set of offsets (eight directions, a grid or a circle) and two
 * looks, and hands them to draw_outlined. Offsets are added to the position unscaled, so the
 * text's scale does not thicken the outline.
 */
#include "core/draw_text_outline.hpp"

#include <array>
#include <cmath>
#include <numbers>

#include "core/draw_text.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

using platform::Color;

// A bound on the copies, so that a wild step count cannot stall the frame.
constexpr int max_outline_copies = 1024;

// A line over its copies goes to the renderer whole, which may keep it as one picture. Lines of a longer text are
// drawn copies first, so that no line's outline lies over the text of the line above.
void draw_outlined(double x, double y, std::string_view text, const std::vector<TextOffset>& offsets,
                   const TextLook& outline, const TextLook& look) {
    // One layout serves both looks, so line breaking follows look alone. Without a font it has no
    // lines, which skips the branch below that needs a current world.
    const TextLayout& layout = kept_layout(draw_state.font, text, look);
    // The joint call takes a single scale and opacity, so it can stand in for separate drawing
    // when the two looks agree on them.
    const bool one_look = outline.xscale == look.xscale && outline.yscale == look.yscale && outline.alpha == look.alpha;
    if (layout.lines.size() == 1 && one_look) {
        const LinePlace copies = place_line(layout, 0, x, y, outline), at = place_line(layout, 0, x, y, look);
        platform::draw_text_line_outlined(
            platform::World::current().renderer(), layout.font, layout.lines[0], at.left, at.top, look.xscale, look.yscale, offsets, copies.top_colour,
            copies.bottom_colour, at.top_colour, at.bottom_colour, look.alpha);
        return;
    }
    for (const TextOffset& o : offsets) draw_text_layout(layout, x + o.dx, y + o.dy, outline);
    draw_text_layout(layout, x, y, look);
}

TextLook scaled(TextLook look, double xscale, double yscale) {
    look.xscale = xscale;
    look.yscale = yscale;
    return look;
}

}  // namespace

// Steps of s along each axis, so the diagonal copies lie farther out: at s = 2 the sides are 2
// away and the corners about 2.83.
std::vector<TextOffset> outline_offsets_eight(double s) {
    static constexpr std::array<std::array<int, 2>, 8> order{{
        {1, 1}, {-1, -1}, {0, 1}, {1, 0}, {0, -1}, {-1, 0}, {-1, 1}, {1, -1},
    }};
    std::vector<TextOffset> out;
    for (const auto& [ux, uy] : order) out.push_back({ux * s, uy * s});
    return out;
}

std::vector<TextOffset> outline_offsets_grid(double size) {
    std::vector<TextOffset> out;
    // Size 1 gives 3 x 3 positions from -1 to 1, or 8 copies without the centre. Size 1.5 gives 4
    // x 4 from -1.5 to 1.5, where none falls on the centre and all 16 stay.
    const double whole = std::floor(1 + 2 * size);
    // Written as a negation so that NaN also returns empty, before the cast to int.
    if (!(whole > 0)) return out;
    const int n = static_cast<int>(std::min<double>(whole, 31));  // 31 x 31 copies at most
    for (int row = 0; row < n; ++row)
        for (int col = 0; col < n; ++col) {
            const double dx = -size + col, dy = -size + row;
            if (dx == 0 && dy == 0) continue;
            out.push_back({dx, dy});
        }
    return out;
}

std::vector<TextOffset> outline_offsets_circle(double radius, double steps) {
    std::vector<TextOffset> out;
    if (!(steps > 0)) return out;
    const double step = 360 / steps;
    for (int k = 0; k < max_outline_copies; ++k) {
        // One turn starting at 45 degrees: 8 steps give 45, 90 and so on to 360, and 405 would
        // repeat the first. Fewer than one step still gives one copy.
        const double a = 45 + k * step;
        // Also stops on NaN, which 0 times an infinite step gives when steps is tiny.
        if (!(a < 405)) break;
        const double rad = a * std::numbers::pi / 180;
        // The sine is negated because y grows downwards, so the first copy lies up and to the
        // right for a positive radius.
        out.push_back({radius * std::cos(rad), -radius * std::sin(rad)});
    }
    return out;
}

void draw_text_outline(double x, double y, std::string_view text, Color colour, Color outline_colour, double size) {
    draw_outlined(x, y, text, outline_offsets_eight(size), text_look(outline_colour, draw_state.alpha),
                  text_look(colour, draw_state.alpha));
}

void draw_text_outline_ext(double x, double y, std::string_view text, double size, Color outline_colour) {
    draw_outlined(x, y, text, outline_offsets_eight(size), text_look(outline_colour, draw_state.alpha),
                  text_look_now());
}

void draw_text_outline_size(double x, double y, std::string_view text, Color colour, Color outline_colour,
                            double size, double xscale, double yscale) {
    draw_outlined(x, y, text, outline_offsets_eight(size),
                  scaled(text_look(outline_colour, draw_state.alpha), xscale, yscale),
                  scaled(text_look(colour, draw_state.alpha), xscale, yscale));
}

void draw_text_outline_transformed_colour(double x, double y, std::string_view text, double size,
                                          Color outline_top, Color outline_bottom, double xscale, double yscale,
                                          Color c1, Color c2, Color c3, Color c4, double alpha) {
    TextLook outline = scaled(text_look(outline_top, alpha), xscale, yscale);
    // c3 and c4 are the bottom corners, so each copy shades from outline_top to outline_bottom.
    outline.c3 = outline.c4 = outline_bottom;
    outline.hash_breaks_line = true;
    // Copied after scale, opacity and the "#" rule are set, so both looks share them and just the
    // colours differ.
    TextLook look = outline;
    look.c1 = c1;
    look.c2 = c2;
    look.c3 = c3;
    look.c4 = c4;
    draw_outlined(x, y, text, outline_offsets_grid(size), outline, look);
}

void draw_text_outline_old(double x, double y, std::string_view text, double radius, Color outline_colour,
                           double steps) {
    TextLook outline = text_look(outline_colour, draw_state.alpha);
    outline.hash_breaks_line = true;
    TextLook look = text_look_now();
    // This flag decides the breaking, since the layout is made from look.
    look.hash_breaks_line = true;
    draw_outlined(x, y, text, outline_offsets_circle(radius, steps), outline, look);
}

}  // namespace game
