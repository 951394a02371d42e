/*
 * Splits a large picture into bands and copies each into a surface of its own. band_areas chooses
 * the rectangles, stepping by whole frames or asking band_end for the next cut, and cut_bands
 * copies them out. The areas run from edge to edge, each starting where the one before ended.
 */
#include "platform/sdl/picture_bands.hpp"

#include <algorithm>
#include <cstring>

namespace platform::sdl {
namespace {

// Where a band from `from` along an axis `length` long (and `across` wide) ends: as far as band_bytes allows
// without cutting through a box, whose start and length on the axis `span` gives.
template <class Span>
int band_end(const std::vector<StripLayout::Frame>& frames, int from, int length, int across, Span span) {
    // A picture 1024 wide gives 1048576 / 4096 = 256 rows to a band.
    const int lines = std::max(1, static_cast<int>(band_bytes / (static_cast<std::size_t>(across) * 4)));
    if (from + lines >= length) return length;
    auto cuts_box = [&](int at) {
        return std::any_of(frames.begin(), frames.end(), [&](const StripLayout::Frame& f) {
            const auto [start, size] = span(f.kept);
            // Strict on both sides: a cut along a box's edge is allowed. Boxes without width hold
            // no pixels and block nothing.
            return f.kept.w > 0 && start < at && at < start + size;
        });
    };
    // The nearest clean cut at or before the limit wins; `from` itself is left out, so a band is
    // never empty and the callers' loops always advance.
    for (int at = from + lines; at > from; --at)
        if (!cuts_box(at)) return at;
    // A box longer than the limit leaves no cut before it, so the band grows past band_bytes to
    // the first one after.
    for (int at = from + lines + 1; at < length; ++at)
        if (!cuts_box(at)) return at;
    return length;
}

}  // namespace

std::vector<SDL_Rect> band_areas(const StripLayout& layout, int frames, int w, int h) {
    const std::size_t bytes = static_cast<std::size_t>(std::max(w, 0)) * static_cast<std::size_t>(std::max(h, 0)) * 4;
    const bool strip_of_frames = frames > 1 && w % frames == 0;
    // Leaving small pictures here also rules out a zero w or h, which band_end would divide by.
    if (bytes <= band_bytes || (layout.whole() && !strip_of_frames)) return {};
    std::vector<SDL_Rect> areas;
    if (layout.whole()) {
        const int frame_w = w / frames;
        const std::size_t frame_bytes = static_cast<std::size_t>(frame_w) * static_cast<std::size_t>(h) * 4;
        // Frames of 200 x 300 take 240000 bytes, so four fit and the step is 800 pixels.
        const int step = std::max(1, static_cast<int>(band_bytes / std::max<std::size_t>(frame_bytes, 1))) * frame_w;
        for (int left = 0; left < w; left += step) areas.push_back({left, 0, std::min(step, w - left), h});
        return areas;
    }
    const std::vector<StripLayout::Frame>& boxes = layout.frames();
    const bool one_row = std::all_of(boxes.begin(), boxes.end(), [](const auto& f) { return f.kept.y == 0; });
    if (one_row) {
        for (int left = 0; left < w;) {
            const int right = band_end(boxes, left, w, h, [](const SDL_Rect& k) { return std::pair{k.x, k.w}; });
            areas.push_back({left, 0, right - left, h});
            left = right;
        }
        return areas;
    }
    for (int top = 0; top < h;) {
        const int bottom = band_end(boxes, top, h, w, [](const SDL_Rect& k) { return std::pair{k.y, k.h}; });
        areas.push_back({0, top, w, bottom - top});
        top = bottom;
    }
    return areas;
}

std::vector<BandPixels> cut_bands(const SDL_Surface& pixels, const std::vector<SDL_Rect>& areas) {
    std::vector<BandPixels> bands;
    for (const SDL_Rect& a : areas) {
        SurfacePtr band{SDL_CreateRGBSurfaceWithFormat(0, a.w, a.h, 32, pixels.format->format)};
        // All or nothing: bands already copied are dropped too.
        if (!band) return {};
        // Row by row, since the two surfaces may have different pitches; pixels must be four bytes
        // each.
        for (int y = 0; y < a.h; ++y)
            std::memcpy(static_cast<Uint8*>(band->pixels) + static_cast<std::ptrdiff_t>(y) * band->pitch,
                        static_cast<const Uint8*>(pixels.pixels) + static_cast<std::ptrdiff_t>(a.y + y) * pixels.pitch +
                            static_cast<std::ptrdiff_t>(a.x) * 4,
                        static_cast<std::size_t>(a.w) * 4);
        bands.push_back({a, std::move(band)});
    }
    return bands;
}

}  // namespace platform::sdl
