#include "platform/sdl/trimmed_strip.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace platform::sdl {
namespace {

constexpr int clear_margin = 1;
constexpr double worth_below = 0.9;  // of the strip's pixels: less saved is not worth a layout

const Uint32* row_of(const SDL_Surface& s, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) + static_cast<std::ptrdiff_t>(y) * s.pitch);
}
Uint32* row_of(SDL_Surface& s, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s.pixels) + static_cast<std::ptrdiff_t>(y) * s.pitch);
}

// The box of the pixels that show in the frame starting at column `left`, grown by the margin within the frame;
// empty when none shows.
SDL_Rect shown_box(const SDL_Surface& s, int left, int frame_w) {
    const Uint32 amask = s.format->Amask;
    int x1 = frame_w, y1 = s.h, x2 = -1, y2 = -1;
    for (int y = 0; y < s.h; ++y) {
        const Uint32* row = row_of(s, y) + left;
        for (int x = 0; x < frame_w; ++x) {
            if ((row[x] & amask) == 0) continue;
            x1 = std::min(x1, x);
            x2 = std::max(x2, x);
            y1 = std::min(y1, y);
            y2 = y;
        }
    }
    if (x2 < 0) return {};
    x1 = std::max(0, x1 - clear_margin);
    y1 = std::max(0, y1 - clear_margin);
    x2 = std::min(frame_w - 1, x2 + clear_margin);
    y2 = std::min(s.h - 1, y2 + clear_margin);
    return {x1, y1, x2 - x1 + 1, y2 - y1 + 1};
}

struct Packing {
    std::vector<SDL_Point> at;  // per box
    int w = 0, h = 0;
    double area() const { return static_cast<double>(std::max(w, 1)) * std::max(h, 1); }
};

// Shelves of boxes, the tallest first, each shelf `shelf_w` wide (or as wide as the widest box).
Packing shelve(const std::vector<SDL_Rect>& boxes, int shelf_w) {
    std::vector<std::size_t> order(boxes.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return boxes[a].h > boxes[b].h; });
    Packing p;
    p.at.resize(boxes.size());
    int x = 0, top = 0, shelf_h = 0;
    for (std::size_t i : order) {
        const SDL_Rect& b = boxes[i];
        if (b.w == 0) continue;
        if (x > 0 && x + b.w > shelf_w) {
            top += shelf_h;
            x = 0;
            shelf_h = 0;
        }
        p.at[i] = {x, top};
        x += b.w;
        shelf_h = std::max(shelf_h, b.h);
        p.w = std::max(p.w, x);
    }
    p.h = top + shelf_h;
    return p;
}

// One row when the boxes are alike, shelves about as wide as their area's square when short boxes would waste
// the height of tall ones: whichever holds fewer pixels.
Packing pack(const std::vector<SDL_Rect>& boxes) {
    double area = 0;
    for (const SDL_Rect& b : boxes) area += static_cast<double>(b.w) * b.h;
    Packing row = shelve(boxes, std::numeric_limits<int>::max());
    Packing square = shelve(boxes, static_cast<int>(std::ceil(std::sqrt(area))));
    return square.area() < row.area() ? square : row;
}

}  // namespace

bool StripLayout::locate(int index, SDL_Rect& src, double& origin_x, double& origin_y) const {
    if (whole()) return true;
    const int count = static_cast<int>(frames_.size());
    const Frame& f = frames_[static_cast<std::size_t>(((index % count) + count) % count)];
    if (f.kept.w <= 0 || f.kept.h <= 0) return false;
    src = f.kept;
    origin_x -= f.dx;
    origin_y -= f.dy;
    return true;
}

std::optional<TrimmedStrip> trim_strip(const SDL_Surface& strip, int frames) {
    if (frames < 1 || strip.w <= 0 || strip.h <= 0 || strip.w % frames != 0 || strip.format->BytesPerPixel != 4 ||
        strip.format->Amask == 0 || SDL_MUSTLOCK(&strip))
        return std::nullopt;
    const int frame_w = strip.w / frames;
    std::vector<SDL_Rect> boxes;
    for (int i = 0; i < frames; ++i) boxes.push_back(shown_box(strip, i * frame_w, frame_w));
    const Packing packing = pack(boxes);
    if (packing.area() >= worth_below * static_cast<double>(strip.w) * strip.h) return std::nullopt;
    const int packed_w = std::max(packing.w, 1), packed_h = std::max(packing.h, 1);

    SurfacePtr pixels{SDL_CreateRGBSurfaceWithFormat(0, packed_w, packed_h, 32, strip.format->format)};
    if (!pixels) return std::nullopt;
    std::memset(pixels->pixels, 0, static_cast<std::size_t>(pixels->pitch) * static_cast<std::size_t>(pixels->h));
    std::vector<StripLayout::Frame> kept;
    for (int i = 0; i < frames; ++i) {
        const SDL_Rect& b = boxes[static_cast<std::size_t>(i)];
        const SDL_Point at = packing.at[static_cast<std::size_t>(i)];
        kept.push_back({{at.x, at.y, b.w, b.h}, b.x, b.y});
        for (int y = 0; y < b.h; ++y)
            std::memcpy(row_of(*pixels, at.y + y) + at.x, row_of(strip, b.y + y) + i * frame_w + b.x,
                        static_cast<std::size_t>(b.w) * 4);
    }
    return TrimmedStrip{StripLayout(frame_w, strip.h, std::move(kept)), std::move(pixels)};
}

}  // namespace platform::sdl
