#include "platform/io/text_check.hpp"

#include <cstddef>
#include <cstdint>

namespace platform {
namespace {

// The lead bytes of UTF-8: the bits they carry, how many continuation bytes follow and the smallest code
// point that needs that many (anything smaller is an overlong form).
struct Utf8Lead {
    unsigned char mask, value;
    std::size_t follow;
    std::uint32_t min;
};
constexpr Utf8Lead utf8_leads[] = {
    {0x80, 0x00, 0, 0}, {0xE0, 0xC0, 1, 0x80}, {0xF0, 0xE0, 2, 0x800}, {0xF8, 0xF0, 3, 0x10000}};

}  // namespace

bool is_valid_utf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const Utf8Lead* lead = nullptr;
        for (const Utf8Lead& l : utf8_leads)
            if ((c & l.mask) == l.value) lead = &l;
        if (!lead || i + lead->follow >= s.size()) return false;
        std::uint32_t cp = c & static_cast<unsigned char>(~lead->mask);
        for (std::size_t k = 1; k <= lead->follow; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (cp < lead->min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += lead->follow + 1;
    }
    return true;
}

bool is_plain_text(std::string_view s) {
    for (const char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7F) return false;
    }
    return is_valid_utf8(s);
}

}  // namespace platform
