#pragma once
// A text broken into the lines of a box as the dialogue balloon breaks its lines: at blanks, and between
// characters where a script writes none (Japanese, Thai) or a word is wider than the box, so a line without
// blanks never runs out of its box.
#include <string>
#include <string_view>

#include "platform/gfx/renderer.hpp"

namespace game {

// The lines joined by line breaks, to be drawn without further wrapping.
std::string box_text(platform::FontId font, std::string_view text, double width);

}  // namespace game
