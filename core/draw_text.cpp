/*
 * Turns a string into placed, coloured lines on the renderer. A TextLook carries scale, colours,
 * opacity and wrapping, while font and alignment come from the shared draw_state. Text is cut into
 * lines and measured into a TextLayout without scale; place_line then applies scale, alignment,
 * origin and colours at drawing time. So one layout can be drawn again at another place or scale,
 * but another font, wrap width, separation or "#" rule needs a new one.
 */
#include "core/draw_text.hpp"

#include <algorithm>

#include "core/text_colour.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

using platform::Color;

bool is_break(std::string_view text, std::size_t at, bool hash_breaks_line) {
    const char c = text[at];
    return c == '\n' || c == '\r' || (hash_breaks_line && c == '#');
}

// Text cut at its line breaks; "\r\n" is one break.
std::vector<std::string_view> paragraphs(std::string_view text, bool hash_breaks_line) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!is_break(text, i, hash_breaks_line)) continue;
        out.push_back(text.substr(start, i - start));
        // Steps over the "\n" of a "\r\n" pair, which would otherwise add an empty line.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    // Runs even when nothing is left, so empty text gives one empty line and "a\n" gives "a" and
    // "".
    out.push_back(text.substr(start));
    return out;
}

// Greedy wrapping: words join the line while the whole candidate, measured anew each time, fits
// the width. A word that is too wide is not split but starts a line of its own.
void wrap_paragraph(platform::FontId font, std::string_view para, double width, std::vector<std::string>& out) {
    std::string line;
    // Kept apart from line.empty() because a leading blank yields an empty first word: " a" must
    // become "" + ' ' + "a", not lose its blank.
    bool line_has_word = false;
    std::size_t start = 0;
    // With <= an empty paragraph still passes once and gives an empty line; after the last word
    // start is size + 1, which ends the loop.
    while (start <= para.size()) {
        std::size_t end = para.find(' ', start);
        if (end == std::string_view::npos) end = para.size();
        const std::string_view word = para.substr(start, end - start);
        if (!line_has_word) {
            line.assign(word);
            line_has_word = true;
        } else {
            std::string candidate = line + ' ' + std::string(word);
            if (measure_text(font, candidate).w > width) {
                out.push_back(std::move(line));
                line.assign(word);
            } else {
                line = std::move(candidate);
            }
        }
        start = end + 1;
    }
    out.push_back(std::move(line));
}

}  // namespace

TextLook text_look(Color colour, double alpha) {
    TextLook look;
    look.c1 = look.c2 = look.c3 = look.c4 = colour;
    look.alpha = alpha;
    return look;
}

TextLook text_look_now() { return text_look(draw_state.colour, draw_state.alpha); }

platform::TextSize measure_text(platform::FontId font, std::string_view text) {
    if (font == platform::no_font || !platform::World::has_current()) return {};
    return platform::World::current().renderer().measure_text(font, std::string(text));
}

double font_line_height(platform::FontId font) { return measure_text(font, "A").h; }

std::vector<std::string> text_lines(platform::FontId font, std::string_view text, double wrap_width,
                                    bool hash_breaks_line) {
    std::vector<std::string> lines;
    for (const std::string_view para : paragraphs(text, hash_breaks_line)) {
        if (wrap_width < 0)
            lines.emplace_back(para);
        else
            wrap_paragraph(font, para, wrap_width, lines);
    }
    return lines;
}

double string_width(std::string_view text) {
    double widest = 0;
    for (const std::string& line : text_lines(draw_state.font, text, -1, false))
        widest = std::max<double>(widest, measure_text(draw_state.font, line).w);
    return widest;
}

// Counts breaks but neither wrapping nor "#", as string_width does; empty text is one line high.
double string_height(std::string_view text) {
    const auto lines = text_lines(draw_state.font, text, -1, false);
    return font_line_height(draw_state.font) * static_cast<double>(lines.size());
}

TextLayout layout_text(platform::FontId font, std::string_view text, const TextLook& look) {
    TextLayout layout;
    layout.font = font;
    if (font == platform::no_font || !platform::World::has_current()) return layout;
    layout.lines = text_lines(font, text, look.wrap_width, look.hash_breaks_line);
    for (const std::string& line : layout.lines) layout.widths.push_back(measure_text(font, line).w);
    layout.line_h = font_line_height(font);
    // A separation of 0 is a real value that puts the lines on top of each other; a negative one
    // selects the font's height.
    layout.step = look.line_sep >= 0 ? look.line_sep : layout.line_h;
    return layout;
}

LinePlace place_line(const TextLayout& layout, std::size_t i, double x, double y, const TextLook& look) {
    platform::World& world = platform::World::current();
    // The last line adds its own height, not a step: 3 lines with step 20 and height 16 make 56.
    // The subtraction needs at least one line.
    const double block_h = layout.step * static_cast<double>(layout.lines.size() - 1) + layout.line_h;

    double top = y - world.draw_origin_y();
    if (draw_state.valign == platform::VAlign::middle) top -= block_h * look.yscale / 2;
    if (draw_state.valign == platform::VAlign::bottom) top -= block_h * look.yscale;

    // The corner colours span the whole block and each line takes the band it covers. A line is shaded top to
    // bottom only, so its left and right colours are averaged.
    auto band = [&](double f) {
        // Down the left edge c1 runs to c4 and down the right edge c2 to c3; f is the fraction of
        // the block's height.
        return merge_colour(merge_colour(look.c1, look.c4, f), merge_colour(look.c2, look.c3, f), 0.5);
    };
    const double w = layout.widths[i] * look.xscale;
    double left = x - world.draw_origin_x();
    if (draw_state.halign == platform::HAlign::center) left -= w / 2;
    if (draw_state.halign == platform::HAlign::right) left -= w;
    const double line_y = layout.step * static_cast<double>(i);
    return {left, top + line_y * look.yscale, band(block_h > 0 ? line_y / block_h : 0),
            band(block_h > 0 ? std::min(1.0, (line_y + layout.line_h) / block_h) : 1)};
}

void draw_text_layout(const TextLayout& layout, double x, double y, const TextLook& look) {
    if (layout.lines.empty() || !platform::World::has_current()) return;
    platform::Renderer& renderer = platform::World::current().renderer();
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const LinePlace at = place_line(layout, i, x, y, look);
        renderer.draw_text_line(layout.font, layout.lines[i], at.left, at.top, look.xscale, look.yscale, 0, at.top_colour,
                                at.bottom_colour, look.alpha);
    }
}

void draw_text_look(double x, double y, std::string_view text, const TextLook& look) {
    // The layout reference holds until the next kept_layout call, so it is drawn at once and not
    // stored.
    draw_text_layout(kept_layout(draw_state.font, text, look), x, y, look);
}

void draw_text(double x, double y, std::string_view text) { draw_text_look(x, y, text, text_look_now()); }

void draw_text_ext(double x, double y, std::string_view text, double sep, double width) {
    TextLook look = text_look_now();
    look.line_sep = sep;
    look.wrap_width = width;
    draw_text_look(x, y, text, look);
}

void draw_text_transformed(double x, double y, std::string_view text, double xscale, double yscale) {
    TextLook look = text_look_now();
    look.xscale = xscale;
    look.yscale = yscale;
    draw_text_look(x, y, text, look);
}

}  // namespace game
