#pragma once
// Standard Base64 (RFC 4648 alphabet, "=" fill), one line.
#include <optional>
#include <string>
#include <string_view>

namespace platform {

std::string base64_encode(std::string_view bytes);
// Nothing unless the text is wholly Base64 of the standard alphabet with correct fill.
std::optional<std::string> base64_decode(std::string_view text);

}  // namespace platform
