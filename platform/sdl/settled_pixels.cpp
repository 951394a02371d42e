/*
 * Turns premultiplied RGBA pixels back to straight alpha, and splits a picture into rectangles
 * that are wholly opaque or partly see-through, leaving out empty cells.
 */
#include "platform/sdl/settled_pixels.hpp"

#include <algorithm>
#include <cstddef>

namespace platform::sdl {

void unmultiply(std::vector<std::uint8_t>& rgba) {
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        const unsigned a = rgba[i + 3];
        // Alpha 0 has no colour to recover and would divide by zero; at 255 the colour is already
        // right.
        if (a == 0 || a == 255) continue;
        // Adding a / 2 rounds to nearest: colour 64 at alpha 128 gives (16320 + 64) / 128 = 128. A
        // colour above its alpha would pass 255, hence the cap.
        for (std::size_t k = i; k < i + 3; ++k)
            rgba[k] = static_cast<std::uint8_t>(std::min(255u, (rgba[k] * 255u + a / 2) / a));
    }
}

std::vector<PixelBand> pixel_bands(const std::vector<std::uint8_t>& rgba, int w, int h) {
    enum class Kind { empty, soft, solid };
    std::vector<PixelBand> out;
    if (w <= 0 || h <= 0 || rgba.size() < static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4) return out;
    auto kind_of_cell = [&](int x0, int y0) {
        bool any = false, all = true;
        for (int y = y0; y < std::min(h, y0 + band_cell); ++y)
            for (int x = x0; x < std::min(w, x0 + band_cell); ++x) {
                const std::uint8_t a = rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + x) * 4 + 3];
                any = any || a != 0;
                all = all && a == 255;
            }
        // One pixel of alpha 254 is enough to make a cell soft.
        return all ? Kind::solid : any ? Kind::soft : Kind::empty;
    };
    // The runs of the row of cells above, still open to growing down.
    std::vector<std::size_t> open, next;
    for (int y0 = 0; y0 < h; y0 += band_cell) {
        const int ch = std::min(band_cell, h - y0);
        next.clear();
        for (int x0 = 0; x0 < w;) {
            const Kind k = kind_of_cell(x0, y0);
            int x1 = std::min(w, x0 + band_cell);
            while (x1 < w && kind_of_cell(x1, y0) == k) x1 = std::min(w, x1 + band_cell);
            if (k != Kind::empty) {
                const PixelBand run{x0, y0, x1 - x0, ch, k == Kind::solid};
                // Only a run with the same left edge, width and kind grows; otherwise a new band
                // starts. Indices are kept because push_back may move the bands.
                auto above = std::find_if(open.begin(), open.end(), [&](std::size_t i) {
                    const PixelBand& b = out[i];
                    return b.x == run.x && b.w == run.w && b.solid == run.solid && b.y + b.h == y0;
                });
                if (above != open.end()) {
                    out[*above].h += ch;
                    next.push_back(*above);
                } else {
                    out.push_back(run);
                    next.push_back(out.size() - 1);
                }
            }
            x0 = x1;
        }
        // Runs not continued in this row drop out, so a band never grows across a gap.
        std::swap(open, next);
    }
    return out;
}

}  // namespace platform::sdl
