/*
 * Cuts fields out of separated text, wraps lines and groups digits. string_wrap is the one that
 * depends on a font, which it leaves current for later drawing. The string_thousands overload for
 * text parses its input and leaves rounding, sign and grouping to the overload for doubles.
 */
#include "core/text_format.hpp"

#include <charconv>
#include <cmath>
#include <vector>

#include "core/draw_text.hpp"

namespace game {

std::string string_extract(std::string_view text, std::string_view separator, int index) {
    if (index < 0) return {};
    if (separator.empty()) return index == 0 ? std::string(text) : std::string();
    // Each pass drops one field and its separator: for "a,b,c" and index 2, two passes leave "c".
    for (int k = 0; k < index; ++k) {
        const std::size_t at = text.find(separator);
        if (at == std::string_view::npos) return {};
        text.remove_prefix(at + separator.size());
    }
    return std::string(text.substr(0, text.find(separator)));
}

std::string string_wrap(std::string_view text, double width, platform::FontId font) {
    draw_set_font(font);
    std::string out(text);
    // Byte offset where each character ends, so that multi-byte characters are never cut.
    std::vector<std::size_t> char_end;
    // A character ends where the next byte is not a UTF-8 continuation byte (10xxxxxx).
    for (std::size_t i = 0; i < out.size(); ++i)
        if (i + 1 == out.size() || (static_cast<unsigned char>(out[i + 1]) & 0xC0) != 0x80) char_end.push_back(i + 1);

    // Only the line being filled is measured and broken: lines already ended keep their blanks.
    for (std::size_t p = 2; p <= char_end.size(); ++p) {
        const std::size_t end = char_end[p - 1];
        const std::size_t before_last = char_end[p - 2];  // end of character p - 1
        const std::size_t newline = out.rfind('\n', end - 1);
        const std::size_t line_start = newline == std::string::npos ? 0 : newline + 1;
        // True when the newest character is itself a line break, which leaves the new line empty.
        if (line_start >= end) continue;
        if (measure_text(font, std::string_view(out).substr(line_start, end - line_start)).w <= width) continue;
        if (before_last <= line_start) continue;
        // The search begins before the overflowing character, so a blank that overflows is not its
        // own break. Swapping one byte for another keeps the offsets in char_end valid.
        const std::size_t blank = out.rfind(' ', before_last - 1);
        if (blank != std::string::npos && blank >= line_start) out[blank] = '\n';
    }
    return out;
}

std::string string_thousands(double value) {
    if (!std::isfinite(value)) return "0";
    double whole = std::floor(value);
    if (whole == 0) whole = 0;  // no "-0"
    // The largest finite double has 309 digits before the point, so the buffer holds any value.
    char buf[400];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, std::abs(whole), std::chars_format::fixed, 0);
    if (ec != std::errc{}) return "0";
    const std::string_view digits(buf, static_cast<std::size_t>(end - buf));
    std::string out = whole < 0 ? "-" : "";
    // The leading group has one to three digits: seven digits give 1, six give 3, so no separator
    // ever comes first.
    const std::size_t first = (digits.size() - 1) % 3 + 1;
    out.append(digits.substr(0, first));
    for (std::size_t at = first; at < digits.size(); at += 3) out.append(".").append(digits.substr(at, 3));
    return out;
}

std::string string_thousands(std::string_view numeric_text) {
    while (!numeric_text.empty() && numeric_text.front() == ' ') numeric_text.remove_prefix(1);
    while (!numeric_text.empty() && numeric_text.back() == ' ') numeric_text.remove_suffix(1);
    if (numeric_text.starts_with('+')) numeric_text.remove_prefix(1);  // from_chars reads no plus sign
    double value = 0;
    const auto [end, ec] = std::from_chars(numeric_text.data(), numeric_text.data() + numeric_text.size(), value);
    // The whole text must be consumed: "12abc" counts as 0, not 12.
    if (ec != std::errc{} || end != numeric_text.data() + numeric_text.size()) value = 0;
    return string_thousands(value);
}

}  // namespace game
