/*
 * Moves each pixel of a clipped rectangle toward one colour by a share set by alpha, leaving it
 * opaque. Each row goes through the SSE2 loop four pixels at a time where available, and the
 * single-pixel loop finishes it with the same wrapping sums, so both must change together.
 */
#include "platform/sdl/blended_fill.hpp"

#include <cstddef>
#include <cstdint>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace platform::sdl {

void blend_fill(SDL_Surface& target, SDL_Rect rect, SDL_Color colour, Uint8 alpha) {
    SDL_Rect cut{};
    if (!SDL_IntersectRect(&rect, &target.clip_rect, &cut)) return;
    const std::uint16_t a = alpha, red = colour.r, green = colour.g, blue = colour.b;
    // SDL's sums in 16 bits: the difference times the alpha, its high byte added to the pixel's, both wrapping.
    const auto moved = [a](std::uint16_t to, Uint8 from) {
        // Going from 100 to 0 at alpha 128, the difference wraps to 65436, the product to 52736,
        // and its high byte is 206; 100 + 206 wraps to 50.
        return static_cast<Uint8>(from + (static_cast<std::uint16_t>(static_cast<std::uint16_t>(to - from) * a) >> 8));
    };
#ifdef __SSE2__
    const auto r16 = static_cast<short>(red), g16 = static_cast<short>(green), b16 = static_cast<short>(blue);
    const __m128i to = _mm_setr_epi16(r16, g16, b16, 255, r16, g16, b16, 255);
    const __m128i by = _mm_set1_epi16(static_cast<short>(a));
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xff000000u));  // the alpha byte of each pixel
    const __m128i zero = _mm_setzero_si128();
#endif
    for (int y = cut.y; y < cut.y + cut.h; ++y) {
        Uint8* p = static_cast<Uint8*>(target.pixels) + static_cast<std::ptrdiff_t>(y) * target.pitch +
                   static_cast<std::ptrdiff_t>(cut.x) * 4;
        int x = 0;
#ifdef __SSE2__
        for (; x + 4 <= cut.w; x += 4, p += 16) {  // four pixels at a time
            const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            // The logical shift leaves 0 to 255 in each lane, so the pack below never saturates
            // and the byte addition wraps as the cast in `moved` does.
            const __m128i low = _mm_srli_epi16(_mm_mullo_epi16(_mm_sub_epi16(to, _mm_unpacklo_epi8(d, zero)), by), 8);
            const __m128i high = _mm_srli_epi16(_mm_mullo_epi16(_mm_sub_epi16(to, _mm_unpackhi_epi8(d, zero)), by), 8);
            // The OR forces alpha to 255 whatever the sum left there.
            const __m128i out = _mm_or_si128(_mm_add_epi8(d, _mm_packus_epi16(low, high)), opaque);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(p), out);
        }
#endif
        for (; x < cut.w; ++x, p += 4) {  // red, green, blue, alpha
            p[0] = moved(red, p[0]);
            p[1] = moved(green, p[1]);
            p[2] = moved(blue, p[2]);
            p[3] = 255;
        }
    }
}

}  // namespace platform::sdl
