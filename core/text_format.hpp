#pragma once
// Text helpers of the interface: fields of a separated list, line wrapping and numbers with "." between
// groups of three digits.
#include <string>
#include <string_view>

#include "platform/gfx/renderer.hpp"

namespace game {

// The index-th field (from 0) of text split at separator; "" when there is no such field. An empty separator
// makes the whole text field 0.
std::string string_extract(std::string_view text, std::string_view separator, int index);

// Makes font current and turns blanks into line breaks so that each line fits width: whenever a line grows
// wider than width, its last blank before the character that overflowed becomes the break. A line without a
// blank stays too wide. The text keeps its length.
std::string string_wrap(std::string_view text, double width, platform::FontId font);

// The whole part (rounded down) in digits with "." between groups of three: 1234567 -> "1.234.567".
// Negative values keep their sign in front; a value that is not a finite number gives "0".
std::string string_thousands(double value);
// The same for a numeric text ("250000"); a text that is not a number counts as 0.
std::string string_thousands(std::string_view numeric_text);

}  // namespace game
