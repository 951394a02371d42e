/*
 * Stretches a frame over a place in the target and blends it in, without a picture in between.
 * taps_for works out once per column and once per row which frame pixels to read and how to weigh
 * them; blend_scaled then walks the visible part of the place, looks up both tables, mixes and
 * tints. Mirroring is settled in the tables, so the pixel loop knows nothing of it.
 */
#include "platform/sdl/scaled_blend.hpp"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/sdl/tinted_pixel.hpp"

namespace platform::sdl {
namespace {

// Where a column (or row) of the place reads the frame: the two pixels weighed and the weight of the second, of
// 256. Sixteen bits of fraction, the first pixel's middle half a step in, as SDL steps through a stretch.
struct Tap {
    int first = 0, second = 0;
    std::uint32_t weight = 0;
};

void taps_for(int frame_size, int place_size, bool smooth, bool mirrored, std::vector<Tap>& taps) {
    taps.resize(static_cast<std::size_t>(place_size));
    // The frame pixels passed per place pixel, in 16.16 fixed point; 64-bit so that large sizes do
    // not overflow.
    const std::int64_t step = (static_cast<std::int64_t>(frame_size) << 16) / place_size;
    const std::int64_t last = static_cast<std::int64_t>(frame_size - 1) << 16;
    for (int i = 0; i < place_size; ++i) {
        // Filling from the far end mirrors the axis.
        Tap& t = taps[static_cast<std::size_t>(mirrored ? place_size - 1 - i : i)];
        if (!smooth) {
            t.first = t.second = static_cast<int>(std::min<std::int64_t>((step / 2 + i * step) >> 16, frame_size - 1));
            continue;
        }
        // Two pixels over four: step is 32768, and the positions -16384, 16384, 49152 and 81920
        // are clamped to 0..65536. The weights come out as 0, 64 and 192 between the two pixels,
        // then 0 on the last.
        const std::int64_t pos = std::clamp<std::int64_t>(step / 2 - 0x8000 + i * step, 0, last);
        t.first = static_cast<int>(pos >> 16);
        // On the last pixel both taps are the same, so nothing is read past the edge.
        t.second = std::min(t.first + 1, frame_size - 1);
        t.weight = static_cast<std::uint32_t>((pos >> 8) & 0xff);
    }
}

}  // namespace

void blend_scaled(SDL_Surface& target, const SDL_Surface& frame, SDL_Rect at, bool mirror_across,
                  bool mirror_up_down, SDL_Color tint, bool smooth) {
    if (tint.a == 0 || frame.w <= 0 || frame.h <= 0 || at.w <= 0 || at.h <= 0) return;
    SDL_Rect cut{};
    if (!SDL_IntersectRect(&at, &target.clip_rect, &cut)) return;
    // Kept per thread so that later calls reuse their memory.
    thread_local std::vector<Tap> across, down;
    // The tables span the whole place, not just the cut: a frame half outside the clip keeps its
    // scale.
    taps_for(frame.w, at.w, smooth, mirror_across, across);
    taps_for(frame.h, at.h, smooth, mirror_up_down, down);
    const auto* px = static_cast<const std::uint32_t*>(frame.pixels);
    // In pixels rather than bytes, to match px.
    const std::ptrdiff_t pitch = frame.pitch / 4;
    for (int y = cut.y; y < cut.y + cut.h; ++y) {
        const Tap& row = down[static_cast<std::size_t>(y - at.y)];
        const std::uint32_t* upper = px + row.first * pitch;
        const std::uint32_t* lower = px + row.second * pitch;
        auto* out = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(target.pixels) +
                                                     static_cast<std::ptrdiff_t>(y) * target.pitch);
        for (int x = cut.x; x < cut.x + cut.w; ++x) {
            const Tap& col = across[static_cast<std::size_t>(x - at.x)];
            const std::uint32_t p00 = upper[col.first], p10 = upper[col.second];
            const std::uint32_t p01 = lower[col.first], p11 = lower[col.second];
            if (((p00 | p10 | p01 | p11) >> 24) == 0) continue;  // clear all round
            // Without smoothing both taps are equal, so p00 is already the pixel wanted.
            const std::uint32_t p = smooth ? mix(mix(p00, p10, col.weight), mix(p01, p11, col.weight), row.weight) : p00;
            if ((p >> 24) != 0) out[x] = tinted_over(p, out[x], tint);
        }
    }
}

}  // namespace platform::sdl
