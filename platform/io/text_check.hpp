#pragma once
// Whether bytes are text: what a file the game reads as text must be before anything of it is believed.
#include <string_view>

namespace platform {

// Strict UTF-8: no stray continuation bytes, overlong forms, surrogates or code points past U+10FFFF.
bool is_valid_utf8(std::string_view s);
// Valid UTF-8 holding no control character but tabs and line ends.
bool is_plain_text(std::string_view s);

}  // namespace platform
