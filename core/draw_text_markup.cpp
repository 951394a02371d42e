/*
 * Reads tagged text into runs of one look each and draws them piece by piece. MarkupParser walks
 * the text once, closing the current piece at each readable tag boundary or "#", and collects the
 * plain text alongside. Tag bodies go through small readers that return nothing on bad input, so a
 * bad tag leaves the colour as it was. draw_text_custom then places the runs with a pen that moves
 * right by each measured width and returns to the left edge on a new line.
 */
#include "core/draw_text_markup.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

#include "core/draw_text.hpp"
#include "core/text_colour.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

using platform::Color;

constexpr std::string_view tag_open = "[$=";

// The whole field must be a number: "1.5" is read, while "1.5x", " 1" and an empty field give
// nothing.
std::optional<double> number(std::string_view s) {
    double v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
    return v;
}

bool all_digits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<Color> colour_number(std::string_view s) {
    if (!all_digits(s)) return std::nullopt;
    std::uint64_t v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // Digits too long for 64 bits set ec; shorter ones must still fit 24 bits, so 16777215 is the
    // highest number taken.
    if (ec != std::errc{} || v > 0xFFFFFF) return std::nullopt;
    return static_cast<Color>(v);
}

std::optional<Color> colour_value(std::string_view s) {
    // Digits settle that the field is a number, so one out of range is refused and not looked up
    // as a name.
    if (all_digits(s)) return colour_number(s);
    return colour_by_name(s);
}

// The fields of keyword(f1,f2,...) when body has exactly that form and count.
std::optional<std::vector<std::string_view>> call_fields(std::string_view body, std::string_view keyword,
                                                         std::size_t count) {
    if (!body.starts_with(keyword)) return std::nullopt;
    body.remove_prefix(keyword.size());
    // The length check comes first because front, back and the substr below need both brackets to
    // be there.
    if (body.size() < 2 || body.front() != '(' || body.back() != ')') return std::nullopt;
    body = body.substr(1, body.size() - 2);
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t comma = body.find(',', start);
        // For the last field comma is npos and the oversized length is cut at the end of body.
        // "(2,1)" gives "2" and "1"; "()" gives one empty field.
        fields.push_back(body.substr(start, comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    if (fields.size() != count) return std::nullopt;
    return fields;
}

std::optional<std::array<double, 3>> three_numbers(std::string_view body, std::string_view keyword) {
    const auto fields = call_fields(body, keyword, 3);
    if (!fields) return std::nullopt;
    std::array<double, 3> v{};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto n = number((*fields)[i]);
        if (!n) return std::nullopt;
        v[i] = *n;
    }
    return v;
}

using ColourForm = std::optional<Color> (*)(std::string_view body);

std::optional<Color> rgb_form(std::string_view body, std::string_view keyword) {
    const auto v = three_numbers(body, keyword);
    if (!v) return std::nullopt;
    return make_colour_rgb_clamped((*v)[0], (*v)[1], (*v)[2]);
}
std::optional<Color> hsv_form(std::string_view body, std::string_view keyword) {
    const auto v = three_numbers(body, keyword);
    if (!v) return std::nullopt;
    return make_colour_hsv((*v)[0], (*v)[1], (*v)[2]);
}
std::optional<Color> merge_form(std::string_view body) {
    const auto fields = call_fields(body, "merge_colour", 3);
    if (!fields) return std::nullopt;
    const auto a = colour_value((*fields)[0]), b = colour_value((*fields)[1]);
    const auto f = number((*fields)[2]);
    if (!a || !b || !f) return std::nullopt;
    return merge_colour(*a, *b, *f);
}

// The colour forms by the prefix that selects them, tried in order; a body matching none is a colour name.
struct ColourTag {
    // No prefix here begins another, so the order of the table does not affect which form is
    // chosen. A new entry that breaks this must stand before the shorter one.
    std::string_view prefix;
    ColourForm read;
};
const std::array<ColourTag, 5> colour_tags{{
    {"rgb", [](std::string_view s) { return rgb_form(s, "rgb"); }},
    {"hsv", [](std::string_view s) { return hsv_form(s, "hsv"); }},
    {"make_colour_rgb", [](std::string_view s) { return rgb_form(s, "make_colour_rgb"); }},
    {"make_colour_hsv", [](std::string_view s) { return hsv_form(s, "make_colour_hsv"); }},
    {"merge_colour", merge_form},
}};

// Good for one run, since run moves the result out. The colour lasts across pieces and lines until
// another tag sets it; an underline ends with the next cut.
class MarkupParser {
public:
    Markup run(std::string_view text) {
        for (std::size_t i = 0; i < text.size();) {
            if (text.substr(i).starts_with(tag_open)) {
                const std::size_t close = text.find(']', i + tag_open.size());
                if (close != std::string_view::npos) {
                    // Cut before reading the tag, so that the text already gathered keeps the old
                    // colour and underline.
                    cut();
                    // Just a tag at index 0 counts as the start: in "[$=c_red][$=u(2,1)]hi" the
                    // underline tag comes second, so the piece takes the colour set before it.
                    tag(text.substr(i + tag_open.size(), close - i - tag_open.size()), i == 0);
                    i = close + 1;
                    continue;
                }
                // A "#" in this rest is kept as a character too, because the loop ends here.
                add(text.substr(i));  // no closing "]": the rest is plain text
                break;
            }
            if (text[i] == '#') {
                cut();
                ++line_;
            } else {
                add(text.substr(i, 1));
            }
            ++i;
        }
        cut();
        return std::move(out_);
    }

private:
    void add(std::string_view s) {
        piece_.append(s);
        out_.plain.append(s);
    }

    // Ends the current piece; an underline covers only the piece right after its tag.
    void cut() {
        if (!piece_.empty()) {
            MarkupRun r{std::move(piece_), line_, colour_, underline_, std::nullopt};
            if (underline_) {
                // Without an earlier colour tag this stays nullopt, and the line takes the call's
                // drawing colour even when the text is made white.
                r.underline_colour = colour_;
                if (underline_at_start_) r.colour = platform::c_white;
            }
            out_.runs.push_back(std::move(r));
        }
        // Needed after the move above, which leaves the string in an unspecified state.
        piece_.clear();
        // Reset even when the piece was empty, so an underline tag followed directly by another
        // tag or "#" underlines nothing.
        underline_.reset();
    }

    void tag(std::string_view body, bool at_start) {
        if (all_digits(body)) {
            if (const auto c = colour_number(body)) colour_ = c;
            return;
        }
        for (const ColourTag& form : colour_tags)
            if (body.starts_with(form.prefix)) {
                if (const auto c = form.read(body)) colour_ = c;
                // A matching prefix ends the search even if the form could not be read; the body
                // is not tried as a colour name afterwards.
                return;
            }
        if (body.starts_with("u")) {
            underline(body, at_start);
            return;
        }
        if (const auto c = colour_by_name(body)) colour_ = c;
    }

    void underline(std::string_view body, bool at_start) {
        const auto fields = call_fields(body, "u", 2);
        if (!fields) return;
        const auto offset = number((*fields)[0]), width = number((*fields)[1]);
        if (!offset || !width) return;
        // Set after the cut made for this tag, so it applies to the text that follows.
        underline_ = MarkupUnderline{*offset, *width};
        underline_at_start_ = at_start;
    }

    Markup out_;
    std::string piece_;
    int line_ = 0;
    std::optional<Color> colour_;
    std::optional<MarkupUnderline> underline_;
    bool underline_at_start_ = false;
};

}  // namespace

Markup parse_markup(std::string_view text) { return MarkupParser().run(text); }

std::string draw_text_custom(double x, double y, std::string_view text, double alpha) {
    // Parsed before the font check because the plain text is returned even when nothing can be
    // drawn.
    Markup markup = parse_markup(text);
    const platform::FontId font = draw_state.font;
    if (font == platform::no_font || !platform::World::has_current()) return std::move(markup.plain);
    platform::World& world = platform::World::current();
    platform::Renderer& renderer = world.renderer();
    const double line_h = font_line_height(font);
    const double left = x - world.draw_origin_x();
    double pen = left;
    int line = 0;
    for (const MarkupRun& run : markup.runs) {
        if (run.line != line) {
            line = run.line;
            pen = left;
        }
        const platform::TextSize size = measure_text(font, run.text);
        const double top = y - world.draw_origin_y() + line_h * line;
        const Color colour = run.colour.value_or(draw_state.colour);
        renderer.draw_text_line(font, run.text, pen, top, 1, 1, 0, colour, colour, alpha);
        if (run.underline) {
            const double ly = top + size.h + run.underline->offset;
            renderer.draw_line(pen, ly, pen + size.w, ly, run.underline->width,
                               run.underline_colour.value_or(draw_state.colour), alpha);
        }
        pen += size.w;
    }
    // A member is not moved implicitly on return, hence the explicit move.
    return std::move(markup.plain);
}

}  // namespace game
