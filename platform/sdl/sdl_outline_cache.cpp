/*
 * Turns a line and its look into one byte string, under which its picture is looked up, counted as
 * seen and kept. name() must come first, since the other calls work on the key it leaves in key_.
 */
#include "platform/sdl/sdl_outline_cache.hpp"

#include <bit>

namespace platform::sdl {
namespace {

// Raw bits, so places that differ by the smallest fraction get different keys.
template <class T>
void append_bits(std::string& key, T value) {
    const auto bits = std::bit_cast<std::array<char, sizeof(T)>>(value);
    key.append(bits.data(), bits.size());
}

std::uint64_t fnv1a(std::string_view bytes) {
    std::uint64_t h = 14695981039346656037ull;
    for (const char c : bytes) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return h;
}

}  // namespace

void OutlineCache::name(std::string_view text, const OutlineLook& look) {
    key_.clear();
    append_bits(key_, look.font);
    append_bits(key_, look.filtered);
    for (const Color c : look.colours) append_bits(key_, c);
    append_bits(key_, look.x);
    append_bits(key_, look.y);
    // The count precedes the offsets, so their bytes cannot be mistaken for text; null offsets
    // count as none.
    const std::size_t copies = look.offsets ? look.offsets->size() : 0;
    append_bits(key_, copies);
    for (std::size_t i = 0; i < copies; ++i) {
        append_bits(key_, (*look.offsets)[i].dx);
        append_bits(key_, (*look.offsets)[i].dy);
    }
    key_.append(text);  // last: the fixed-size look before it keeps keys of different texts apart
}

bool OutlineCache::seen_before() { return seen_.again(fnv1a(key_)); }

KeptOutline& OutlineCache::keep(KeptOutline outline) {
    // Four bytes a pixel, charged to the budget.
    const std::size_t bytes = static_cast<std::size_t>(outline.w) * static_cast<std::size_t>(outline.h) * 4;
    return kept_.add(key_, std::move(outline), bytes);
}

}  // namespace platform::sdl
