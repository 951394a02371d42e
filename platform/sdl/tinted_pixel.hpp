#pragma once
// One RGBA32 pixel as SDL's software renderer weighs, tints and blends it, for what the renderer draws by hand.
#include <SDL.h>

#include <cstdint>

namespace platform::sdl {

inline std::uint32_t div255(std::uint32_t x) { return (x * 0x8081u) >> 23; }  // exact for x below 2^16

// Two pixels weighed, w of 256 toward b: red and blue, then green and alpha, side by side in one word.
inline std::uint32_t mix(std::uint32_t a, std::uint32_t b, std::uint32_t w) {
    const std::uint32_t rb = (((a & 0x00ff00ffu) * (256 - w) + (b & 0x00ff00ffu) * w) >> 8) & 0x00ff00ffu;
    const std::uint32_t ga = ((((a >> 8) & 0x00ff00ffu) * (256 - w) + ((b >> 8) & 0x00ff00ffu) * w) >> 8) & 0x00ff00ffu;
    return rb | (ga << 8);
}

// The pixel, tinted and faded as SDL modulates a copy, over what lies beneath as SDL blends one.
inline std::uint32_t tinted_over(std::uint32_t p, std::uint32_t under, SDL_Color tint) {
    const std::uint32_t a = div255((p >> 24) * tint.a);
    if (a == 0) return under;
    const std::uint32_t r = div255((p & 0xff) * tint.r), g = div255(((p >> 8) & 0xff) * tint.g),
                        b = div255(((p >> 16) & 0xff) * tint.b);
    const std::uint32_t keep = 255 - a;
    const auto over = [&](std::uint32_t c, int shift) {
        return div255(c * a) + div255(((under >> shift) & 0xff) * keep);
    };
    return over(r, 0) | over(g, 8) << 8 | over(b, 16) << 16 | (a + div255((under >> 24) * keep)) << 24;
}

}  // namespace platform::sdl
