/*
 * Turns the boxes of a packed strip into small trimmed squares on shared sheets, and rebuilds a
 * box from them on request. Cutting goes over the bands twice: the first pass measures the squares
 * and gives them places without changing a band, so it can still give up, and the second copies
 * the pixels and frees the bands. The place given to a square in the first pass is the one the
 * second pass writes to and the rebuilding reads from. Pixels are moved as raw 32-bit words, so
 * bands, sheets and the box drawn from must share one format.
 */
#include "platform/sdl/strip_cells.hpp"

#include <algorithm>
#include <cstring>

namespace platform::sdl {
namespace {

constexpr int cell_size = 32;
constexpr int sheet_w = 1024, sheet_h = 256;  // a band's worth

// The pitch counts bytes and may exceed four times the width, so the row is found on a byte
// pointer and x added after the cast to pixels.
const Uint32* pixels_at(const SDL_Surface& s, int x, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) + static_cast<std::ptrdiff_t>(y) * s.pitch) +
           x;
}
Uint32* pixels_at(SDL_Surface& s, int x, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s.pixels) + static_cast<std::ptrdiff_t>(y) * s.pitch) + x;
}

std::size_t area_bytes(const SDL_Rect& r) { return static_cast<std::size_t>(r.w) * static_cast<std::size_t>(r.h) * 4; }

bool holds(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// The part of `area` (in the surface) whose pixels are not all zero, clear ones with colour bits included, so
// that a box put together holds every bit it held; empty when there is none.
SDL_Rect held_part(const SDL_Surface& s, const SDL_Rect& area) {
    // The bounds start inside out, so the first nonzero pixel sets them all, and x2 still at -1
    // means none was found. Nonzero columns 3 to 9 give a width of 9 - 3 + 1 = 7.
    int x1 = area.w, y1 = area.h, x2 = -1, y2 = -1;
    for (int y = 0; y < area.h; ++y) {
        const Uint32* row = pixels_at(s, area.x, area.y + y);
        for (int x = 0; x < area.w; ++x) {
            if (row[x] == 0) continue;
            x1 = std::min(x1, x);
            x2 = std::max(x2, x);
            y1 = std::min(y1, y);
            y2 = y;
        }
    }
    if (x2 < 0) return {};
    return {area.x + x1, area.y + y1, x2 - x1 + 1, y2 - y1 + 1};
}

// Shelves of cells in sheets, in the order they come.
class Shelves {
public:
    StripCells::Cell place(const SDL_Rect& at) {
        // A cell is at most 32 wide, so a full shelf takes 32 of the widest and a fresh one has
        // room for whatever comes.
        if (x_ + at.w > sheet_w) {
            top_ += shelf_h_;
            x_ = 0;
            shelf_h_ = 0;
        }
        if (top_ + at.h > sheet_h) {
            heights_.push_back(top_);
            top_ = 0;
            x_ = 0;
            shelf_h_ = 0;
        }
        // The sheet's number is the count of sheets closed before it, which is also its index in
        // heights() and later in `sheets`.
        const StripCells::Cell cell{at, static_cast<int>(heights_.size()), {x_, top_}};
        x_ += at.w;
        shelf_h_ = std::max(shelf_h_, at.h);
        return cell;
    }
    // Each sheet's height, the last one's as far as it is used.
    std::vector<int> heights() const {
        std::vector<int> all = heights_;
        if (top_ + shelf_h_ > 0) all.push_back(top_ + shelf_h_);
        return all;
    }

private:
    std::vector<int> heights_;  // of the sheets filled
    int x_ = 0, top_ = 0, shelf_h_ = 0;
};

}  // namespace

std::size_t StripCells::bytes() const {
    std::size_t all = 0;
    for (const SurfacePtr& s : sheets) all += static_cast<std::size_t>(s->h) * static_cast<std::size_t>(s->pitch);
    return all;
}

std::optional<StripCells> cut_cells(const StripLayout& layout, std::vector<BandPixels>& bands) {
    std::size_t packed = 0;
    for (const BandPixels& b : bands) packed += area_bytes(b.area);
    // The limit is 4 MiB, or 1024 x 1024 pixels. Empty `bands` add up to 0 and leave here too, so
    // bands.front() below has an element.
    if (layout.whole() || packed < cells_from) return std::nullopt;
    const std::vector<StripLayout::Frame>& frames = layout.frames();
    // The value bands.size() stands for no band: a clear frame keeps it, matches no band in the
    // loops below and ends with an empty list of cells.
    std::vector<std::size_t> band_of(frames.size(), bands.size());
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (frames[i].kept.w <= 0) continue;
        for (std::size_t b = 0; b < bands.size() && band_of[i] == bands.size(); ++b)
            if (holds(bands[b].area, frames[i].kept)) band_of[i] = b;
        if (band_of[i] == bands.size()) return std::nullopt;
    }
    // The cells band by band, so that the sheets fill in the bands' order and each band can go once cut.
    StripCells cells;
    cells.frames.resize(frames.size());
    Shelves shelves;
    for (std::size_t b = 0; b < bands.size(); ++b) {
        const BandPixels& band = bands[b];
        for (std::size_t i = 0; i < frames.size(); ++i) {
            if (band_of[i] != b) continue;
            // The box's corner in the band's own surface: kept counts from the packed picture's
            // corner, the band's pixels from the band's.
            const SDL_Point box{frames[i].kept.x - band.area.x, frames[i].kept.y - band.area.y};
            // The grid starts at the box's corner and its last column and row are cut short: a box
            // 70 wide gives cells of 32, 32 and 6.
            for (int cy = 0; cy < frames[i].kept.h; cy += cell_size)
                for (int cx = 0; cx < frames[i].kept.w; cx += cell_size) {
                    const SDL_Rect area{box.x + cx, box.y + cy, std::min(cell_size, frames[i].kept.w - cx),
                                        std::min(cell_size, frames[i].kept.h - cy)};
                    const SDL_Rect held = held_part(*band.pixels, area);
                    if (held.w > 0) cells.frames[i].push_back(shelves.place({held.x - box.x, held.y - box.y, held.w, held.h}));
                }
        }
    }
    const std::vector<int> heights = shelves.heights();
    std::size_t kept = 0;
    for (int h : heights) kept += area_bytes({0, 0, sheet_w, h});
    // Whole numbers keep the two-thirds test exact: 6 MiB packed may become at most 4 MiB of
    // sheets. Full sheet widths are counted, unused ends of shelves included.
    if (kept * 3 > packed * 2) return std::nullopt;
    const Uint32 format = bands.front().pixels->format->format;
    for (int h : heights) {
        // Every sheet is made before a band is changed, so a failed allocation still leaves the
        // bands as they came.
        cells.sheets.emplace_back(SDL_CreateRGBSurfaceWithFormat(0, sheet_w, std::max(h, 1), 32, format));
        if (!cells.sheets.back()) return std::nullopt;
    }
    for (std::size_t b = 0; b < bands.size(); ++b) {
        for (std::size_t i = 0; i < frames.size(); ++i) {
            if (band_of[i] != b) continue;
            const SDL_Point box{frames[i].kept.x - bands[b].area.x, frames[i].kept.y - bands[b].area.y};
            for (const StripCells::Cell& c : cells.frames[i])
                for (int y = 0; y < c.at.h; ++y)
                    std::memcpy(pixels_at(*cells.sheets[static_cast<std::size_t>(c.sheet)], c.from.x, c.from.y + y),
                                pixels_at(*bands[b].pixels, box.x + c.at.x, box.y + c.at.y + y),
                                static_cast<std::size_t>(c.at.w) * 4);
        }
        bands[b].pixels.reset();
    }
    bands.clear();
    return cells;
}

// Clearing comes first because the cells cover just part of the box, and one used before would
// show its old pixels between them. `index` is not checked, and `box` must be at least as large as
// the frame's box.
void put_together(const StripCells& cells, std::size_t index, SDL_Surface& box) {
    for (int y = 0; y < box.h; ++y) std::memset(pixels_at(box, 0, y), 0, static_cast<std::size_t>(box.w) * 4);
    for (const StripCells::Cell& c : cells.frames[index]) {
        const SDL_Surface& sheet = *cells.sheets[static_cast<std::size_t>(c.sheet)];
        for (int y = 0; y < c.at.h; ++y)
            std::memcpy(pixels_at(box, c.at.x, c.at.y + y), pixels_at(sheet, c.from.x, c.from.y + y),
                        static_cast<std::size_t>(c.at.w) * 4);
    }
}

}  // namespace platform::sdl
