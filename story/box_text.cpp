/*
 * Flattens the lines laid out by dialogue_box_lines into one string, for callers that need no
 * character counts.
 */
#include "story/box_text.hpp"

#include "story/dialogue_balloon.hpp"

namespace game {

std::string box_text(platform::FontId font, std::string_view text, double width) {
    std::string lines;
    for (const BoxLine& l : dialogue_box_lines(font, text, width)) {
        if (!lines.empty()) lines += '\n';
        lines += l.text;
    }
    return lines;
}

}  // namespace game
