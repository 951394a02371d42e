/*
 * Streams a file through OpenSSL's SHA-1 in 64 KiB chunks and returns the digest as lowercase hex,
 * 40 characters for its 20 bytes. Failure to open, read or hash gives nothing, while an empty file
 * gives the digest of empty input.
 */
#include <openssl/evp.h>

#include <array>
#include <cstdio>
#include <memory>

#include "platform/services/downloads.hpp"

namespace platform {

std::optional<std::string> sha1_hex_of_file(const std::filesystem::path& file) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.c_str(), "rb"), &std::fclose);
    if (!in) return std::nullopt;
    std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_sha1(), nullptr) != 1) return std::nullopt;
    std::array<unsigned char, 1 << 16> chunk;
    while (const size_t n = std::fread(chunk.data(), 1, chunk.size(), in.get()))
        if (EVP_DigestUpdate(ctx.get(), chunk.data(), n) != 1) return std::nullopt;
    // fread returns 0 both at the end and on an error; without this test a partly read file would
    // get a digest.
    if (std::ferror(in.get())) return std::nullopt;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(ctx.get(), digest, &length) != 1) return std::nullopt;
    static constexpr char hex[] = "0123456789abcdef";
    std::string text;
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: byte 167 gives 167 >> 4 = 10, 'a', then 167 & 15 = 7, '7'.
        text += hex[digest[i] >> 4];
        text += hex[digest[i] & 15];
    }
    return text;
}

}  // namespace platform
