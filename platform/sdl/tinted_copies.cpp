/*
 * Works out where a copy lands and blends a tinted picture there by hand. measure must run after
 * the pixels are filled and before blend_tinted, which takes its size and its span of columns per
 * row from it. A changed picture has to be measured again, or the blend goes by the old spans.
 */
#include "platform/sdl/tinted_copies.hpp"

#include <algorithm>

namespace platform::sdl {

SDL_Rect software_copy_rect(const QuadCorners& at, int view_w, int view_h) {
    // SDL takes the quad for a copy from its top-left to its bottom-right corner, keeps it when it meets the view
    // (in floats) and cuts each of its place and size to whole pixels towards zero.
    const SDL_FPoint& top_left = at[0];
    const SDL_FPoint& bottom_right = at[2];
    const float w = bottom_right.x - top_left.x, h = bottom_right.y - top_left.y;
    const SDL_FRect quad{top_left.x, top_left.y, w, h};
    const SDL_FRect view{0, 0, static_cast<float>(view_w), static_cast<float>(view_h)};
    if (!SDL_HasIntersectionF(&quad, &view)) return {};
    // Place and size are cut separately: x from 10.6 to 20.9 gives column 10 and width 10, and
    // -0.5 becomes 0, not -1.
    return {static_cast<int>(quad.x), static_cast<int>(quad.y), static_cast<int>(quad.w), static_cast<int>(quad.h)};
}

void Texels::measure(int width, int height) {
    w = width;
    h = height;
    rows.assign(static_cast<std::size_t>(std::max(0, h)), {0, 0});
    for (int y = 0; y < h; ++y) {
        const std::uint32_t* row = pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
        // A wholly clear row ends as {w, w}, an empty span. Clear pixels between the first and
        // last that show stay inside the span.
        int first = 0, end = w;
        while (first < w && (row[first] >> 24) == 0) ++first;
        while (end > first && (row[end - 1] >> 24) == 0) --end;
        rows[static_cast<std::size_t>(y)] = {first, end};
    }
}

void blend_tinted(SDL_Surface& target, const Texels& texels, SDL_Point at, SDL_Color tint) {
    const SDL_Rect& clip = target.clip_rect;
    const int top = std::max(at.y, clip.y), bottom = std::min(at.y + texels.h, clip.y + clip.h);
    const unsigned mr = tint.r, mg = tint.g, mb = tint.b, ma = tint.a;
    for (int y = top; y < bottom; ++y) {
        const int v = y - at.y;
        const auto [first, end] = texels.rows[static_cast<std::size_t>(v)];
        // The span is moved to the target and cut to its clip rectangle; a clear row and one
        // outside the clip both come out with left not below right.
        const int left = std::max(at.x + first, clip.x), right = std::min(at.x + end, clip.x + clip.w);
        if (left >= right) continue;
        const std::uint32_t* src = texels.pixels.data() + static_cast<std::size_t>(v) * static_cast<std::size_t>(texels.w);
        auto* dst = static_cast<Uint8*>(target.pixels) + static_cast<std::ptrdiff_t>(y) * target.pitch;
        for (int x = left; x < right; ++x) {
            const std::uint32_t p = src[x - at.x];
            // The order and the rounding of SDL's blitter for a modulated, blended copy.
            unsigned a = ((p >> 24) * ma) / 255;
            if (a == 0) continue;
            // Texels hold red in bits 16 to 23, while the target's bytes start with red. Each
            // division rounds down by itself, so merging them would change results: red 200 with
            // tint 128 gives 100, alpha 128 makes that 50, and over 255 the result is 50 + 127 =
            // 177.
            unsigned r = (((p >> 16) & 255) * mr) / 255, g = (((p >> 8) & 255) * mg) / 255, b = ((p & 255) * mb) / 255;
            if (a < 255) {
                r = (r * a) / 255;
                g = (g * a) / 255;
                b = (b * a) / 255;
            }
            Uint8* d = dst + static_cast<std::ptrdiff_t>(x) * 4;  // red, green, blue, alpha
            d[0] = static_cast<Uint8>(r + ((255 - a) * d[0]) / 255);
            d[1] = static_cast<Uint8>(g + ((255 - a) * d[1]) / 255);
            d[2] = static_cast<Uint8>(b + ((255 - a) * d[2]) / 255);
            d[3] = static_cast<Uint8>(a + ((255 - a) * d[3]) / 255);
        }
    }
}

}  // namespace platform::sdl
