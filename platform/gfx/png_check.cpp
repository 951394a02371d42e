/*
 * Reads a picture file into memory and decides from its bytes alone whether it may go on to a
 * decoder. Reading, walking the chunks and comparing the size with a limit run in that order, and
 * the first failure sets the picture's error, which stops the later steps. No pixel data is
 * unpacked here.
 */
#include "platform/gfx/png_check.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>

namespace platform {
namespace {

// No picture the game ships comes near this; a bigger file is refused unread.
constexpr std::uint64_t max_file_bytes = std::uint64_t{64} << 20;
// The largest length PNG allows, 2^31 - 1. It is also the largest 32-bit int, so it serves to
// clamp the sides below.
constexpr std::uint32_t max_chunk_length = 0x7FFFFFFF;

constexpr std::array<unsigned char, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

std::uint32_t be32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | std::uint32_t{p[3]};
}

bool is_type(const unsigned char* p, const char* type) { return std::memcmp(p, type, 4) == 0; }

bool letters(const unsigned char* p) {
    return std::all_of(p, p + 4, [](unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}

// The reason the chunk list is unsound, or "" with the header's size filled in.
std::string walk_chunks(CheckedPicture& pic) {
    const std::vector<unsigned char>& b = pic.bytes;
    if (!looks_like_png(b)) return "it is not a PNG file";
    const std::uint64_t size = b.size();
    bool data = false;
    // The position is 64 bits wide, so adding a 32-bit length to it cannot wrap round and slip
    // past the bounds check.
    for (std::uint64_t at = signature.size();;) {
        if (at + 8 > size) return "it ends without an end chunk";
        const unsigned char* head = b.data() + at;
        const std::uint32_t length = be32(head);
        // The 12 bytes are the length, type and CRC fields around the data. A header chunk at byte
        // 8 with 13 data bytes needs 25, so the next chunk starts at byte 33.
        if (length > max_chunk_length || at + 12 + length > size)
            return "a chunk at byte " + std::to_string(at) + " runs past the end of the file";
        if (!letters(head + 4)) return "a chunk at byte " + std::to_string(at) + " has no valid type";
        const bool first = at == signature.size();
        // Comparing the two truths refuses both a first chunk that is no header and a second
        // header further on.
        if (first != is_type(head + 4, "IHDR") || (first && length != 13)) return "it does not start with a header";
        if (first) {
            // Clamped before the cast, so a huge declared side stays a large positive number and
            // fails the limit instead of turning negative.
            pic.width = static_cast<int>(std::min<std::uint32_t>(be32(head + 8), max_chunk_length));
            pic.height = static_cast<int>(std::min<std::uint32_t>(be32(head + 12), max_chunk_length));
        }
        data = data || is_type(head + 4, "IDAT");
        // The walk stops here; bytes after the end chunk are not looked at.
        if (is_type(head + 4, "IEND")) return data ? "" : "it holds no image data";
        at += 12 + length;
    }
}

}  // namespace

bool looks_like_png(const std::vector<unsigned char>& bytes) {
    return bytes.size() >= signature.size() && std::equal(signature.begin(), signature.end(), bytes.begin());
}

PictureLimit PictureLimit::strip(int frames, int frame_w, int frame_h) {
    // Counts below 1 are raised to 1. Four frames of 32 x 48 allow a picture of 128 x 48.
    return {std::max(1, frames) * std::max(1, frame_w), std::max(1, frame_h)};
}

void check_png(CheckedPicture& pic, const PictureLimit& limit) {
    pic.error = walk_chunks(pic);
    if (pic.ok() && (pic.width < 1 || pic.height < 1))
        pic.error = "its header declares no pixels";
    else if (pic.ok() && (pic.width > limit.width || pic.height > limit.height))
        pic.error = "it is " + std::to_string(pic.width) + " x " + std::to_string(pic.height) +
                    " pixels, larger than the " + std::to_string(limit.width) + " x " + std::to_string(limit.height) +
                    " of its sprite";
    if (!pic.ok()) {
        // A refused picture keeps neither bytes nor size, only its path and the reason.
        pic.bytes = {};
        pic.width = pic.height = 0;
    }
}

CheckedPicture read_picture_file(const std::string& path) {
    CheckedPicture pic;
    pic.path = path;
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    // Opening at the end makes the position the file's size; -1 stands for a file that did not
    // open.
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    if (size < 0) {
        pic.error = "it is missing or unreadable";
        return pic;
    }
    if (static_cast<std::uint64_t>(size) > max_file_bytes) {
        pic.error = "the file is too large";
        return pic;
    }
    pic.bytes.resize(static_cast<std::size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(pic.bytes.data()), size)) {
        pic.error = "it is missing or unreadable";
        pic.bytes = {};
    }
    return pic;
}

CheckedPicture read_checked_png(const std::string& path, const PictureLimit& limit) {
    CheckedPicture pic = read_picture_file(path);
    // check_png overwrites error, so it must not run after a failed read, or the real reason would
    // be lost.
    if (pic.ok()) check_png(pic, limit);
    return pic;
}

}  // namespace platform
