#pragma once
// Text with inline colour and underline tags, "[$=" body "]", and "#" line ends. A tag colours the text after
// it up to the next tag (across "#"); text before the first tag takes the drawing colour of the call. Tag bodies:
//   255                      a colour number
//   rgb(r,g,b)               red, green, blue 0..255       make_colour_rgb(r,g,b)  the same, spelled out
//   hsv(h,s,v)               hue, saturation, value 0..255 make_colour_hsv(h,s,v)  the same, spelled out
//   merge_colour(a,b,f)      fraction f from colour a to colour b (numbers or names)
//   u(offset,width)          underlines the next piece (up to the next tag or "#") with a line width px thick,
//                            offset px below the text; the piece keeps the colour before it (at the very start
//                            of the text: white text, the line in the call's colour)
//   red, c_red, ...          a colour name
// Fields are separated by "," without blanks. A tag that cannot be read is dropped and changes nothing; a "[$="
// without its "]" is plain text.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gfx/renderer.hpp"

namespace game {

struct MarkupUnderline {
    double offset = 0;
    double width = 1;
    bool operator==(const MarkupUnderline&) const = default;
};

// One piece of text of one look on one line.
struct MarkupRun {
    std::string text;
    int line = 0;
    std::optional<platform::Color> colour;            // nullopt: the drawing colour of the call
    std::optional<MarkupUnderline> underline;
    std::optional<platform::Color> underline_colour;  // nullopt: the drawing colour of the call
    bool operator==(const MarkupRun&) const = default;
};

struct Markup {
    std::vector<MarkupRun> runs;  // in drawing order, empty pieces left out
    std::string plain;            // the text without tags and "#"
};

Markup parse_markup(std::string_view text);

// Draws the pieces left to right from (x, y), each line the height of "A" below the last, at scale 1 in the
// current font, at opacity alpha; returns the plain text. The drawing state is left as it was.
std::string draw_text_custom(double x, double y, std::string_view text, double alpha);

}  // namespace game
