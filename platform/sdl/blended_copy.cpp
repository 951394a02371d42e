/*
 * Blends a picture with its own alpha into a surface, row by row. blend_picture cuts the placed
 * picture to the clip and hands each visible row to blend_row, which takes four pixels at a time
 * where SSE2 is available and the remainder singly. Both paths scale the alpha by the opacity
 * first and then use the same rounded-down sums, so a pixel's result does not depend on which path
 * it falls in. A change to one path's arithmetic has to be made in the other too.
 */
#include "platform/sdl/blended_copy.hpp"

#include <cstddef>
#include <cstdint>
#include <algorithm>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace platform::sdl {
namespace {

constexpr std::uint32_t alpha_bits = 0xff000000u;  // the alpha byte of an RGBA32 pixel read as a whole

std::uint32_t faded(std::uint32_t picture, std::uint32_t opacity) {
    // Alpha 200 at opacity 128 gives 25600 / 255, rounded down to 100; the colour bytes are not
    // scaled here.
    return (picture & ~alpha_bits) | ((picture >> 24) * opacity / 255) << 24;
}

std::uint32_t blended(std::uint32_t picture, std::uint32_t under) {
    const std::uint32_t a = picture >> 24;
    // These two returns change results, not just speed: the sums below would turn a channel of 255
    // into 254 even at alpha 0 or 255.
    if (a == 0) return under;
    if (a == 255) return picture;
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        // The alpha channel is weighted by 255, since weighting it by itself would square it.
        // Alpha 128 over 255 gives 127 + 126 = 253.
        const std::uint32_t by = shift == 24 ? 255 : a;
        const std::uint32_t s = (picture >> shift) & 0xff, d = (under >> shift) & 0xff;
        out |= std::min<std::uint32_t>(255, ((s * by) >> 8) + ((d * (255 - a)) >> 8)) << shift;
    }
    return out;
}

#ifdef __SSE2__
// Four pixels' alphas times the opacity, divided by 255: (x * 0x8081) >> 23 is x / 255 for every x of 16 bits.
__m128i faded4(__m128i s, __m128i opacity) {
    const __m128i alpha = _mm_srli_epi32(s, 24);  // one in the low half of each lane, 0 in the high one
    const __m128i times = _mm_mullo_epi16(alpha, opacity);
    const __m128i over_255 = _mm_srli_epi16(_mm_mulhi_epu16(times, _mm_set1_epi16(static_cast<short>(0x8081))), 7);
    return _mm_or_si128(_mm_and_si128(s, _mm_set1_epi32(0x00ffffff)), _mm_slli_epi32(over_255, 24));
}

// Two pixels widened to 16 bits a channel, blended.
__m128i blended_pair(__m128i s16, __m128i d16) {
    // Selector 0xff copies word 3 of each half, the pixel's alpha, into all four of its channels.
    const __m128i each_alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s16, 0xff), 0xff);
    // Lanes are listed lowest first, so 255 falls on the two alpha lanes, and OR with any byte
    // there gives 255.
    const __m128i alpha_by_full = _mm_setr_epi16(0, 0, 0, 255, 0, 0, 0, 255);
    const __m128i picture_by = _mm_or_si128(each_alpha, alpha_by_full);
    // For a value from 0 to 255, XOR with 255 equals 255 minus it.
    const __m128i under_by = _mm_xor_si128(each_alpha, _mm_set1_epi16(255));
    return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s16, picture_by), 8),
                         _mm_srli_epi16(_mm_mullo_epi16(d16, under_by), 8));
}
#endif

void blend_row(std::uint32_t* to, const std::uint32_t* from, int n, std::uint32_t opacity) {
    int x = 0;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    const __m128i alpha = _mm_set1_epi32(static_cast<int>(alpha_bits));
    const __m128i by = _mm_set1_epi32(static_cast<int>(opacity));
    for (; x + 4 <= n; x += 4) {  // four pixels at a time, none read when all four are clear
        __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
        if (opacity != 255) s = faded4(s, by);
        const __m128i s_alpha = _mm_and_si128(s, alpha);
        const __m128i clear = _mm_cmpeq_epi32(s_alpha, zero);
        if (_mm_movemask_epi8(clear) == 0xffff) continue;
        const __m128i opaque = _mm_cmpeq_epi32(s_alpha, alpha);
        if (_mm_movemask_epi8(opaque) == 0xffff) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to + x), s);
            continue;
        }
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to + x));
        __m128i out = _mm_packus_epi16(blended_pair(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)),
                                       blended_pair(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero)));
        // In a mixed group the opaque and clear pixels are put back exactly, because the rounded
        // sums would have shifted them by one.
        out = _mm_or_si128(_mm_and_si128(opaque, s), _mm_andnot_si128(opaque, out));
        out = _mm_or_si128(_mm_and_si128(clear, d), _mm_andnot_si128(clear, out));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + x), out);
    }
#endif
    // Takes the last zero to three pixels, or the whole row without SSE2.
    for (; x < n; ++x) to[x] = blended(opacity == 255 ? from[x] : faded(from[x], opacity), to[x]);
}

}  // namespace

void blend_picture(SDL_Surface& target, const SDL_Surface& picture, SDL_Point at, Uint8 opacity) {
    if (opacity == 0) return;
    const SDL_Rect placed{at.x, at.y, picture.w, picture.h};
    SDL_Rect cut{};
    if (!SDL_IntersectRect(&placed, &target.clip_rect, &cut)) return;
    for (int y = 0; y < cut.h; ++y) {
        // The pitch counts bytes, so the row offset is added before the cast; cut.x then counts
        // whole pixels.
        auto* to = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(target.pixels) +
                                                    static_cast<std::ptrdiff_t>(cut.y + y) * target.pitch) +
                   cut.x;
        // The cut is in target coordinates, so `at` is subtracted to find the source pixel: a
        // picture at x -10 with the clip starting at 0 is read from column 10.
        const auto* from = reinterpret_cast<const std::uint32_t*>(
                               static_cast<const Uint8*>(picture.pixels) +
                               static_cast<std::ptrdiff_t>(cut.y - at.y + y) * picture.pitch) +
                           (cut.x - at.x);
        blend_row(to, from, cut.w, opacity);
    }
}

}  // namespace platform::sdl
