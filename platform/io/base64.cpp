/*
 * Converts between raw bytes and padded base64 text through OpenSSL's block functions. Decoding
 * checks the alphabet, length and padding itself first, since EVP_DecodeBlock would skip
 * surrounding white space and leaves padding bytes in its result.
 */
#include "platform/io/base64.hpp"

#include <openssl/evp.h>

#include <cstddef>

namespace platform {

std::string base64_encode(std::string_view bytes) {
    // Four characters per started group of three bytes: 4 bytes give 4 * (6 / 3) = 8. The NUL that
    // EVP_EncodeBlock adds lands on the string's own terminator.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(n));
    return out;
}

std::optional<std::string> base64_decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t fill = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
                            c == '/';
        if (c == '=') {
            // Fill only at the very end, at most two.
            if (i + 2 < text.size()) return std::nullopt;
            ++fill;
        } else if (!letter || fill > 0) {
            return std::nullopt;
        }
    }
    if (text.empty()) return std::string();
    std::string out(text.size() / 4 * 3, '\0');
    const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (n < 0 || static_cast<std::size_t>(n) < fill) return std::nullopt;
    // The count includes a zero byte per '=': "TQ==" decodes to 3 bytes, less 2, leaving "M".
    out.resize(static_cast<std::size_t>(n) - fill);
    return out;
}

}  // namespace platform
