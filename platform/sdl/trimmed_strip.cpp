/*
 * Finds the box of what shows in each frame, lays the boxes out in a smaller picture and copies
 * their pixels there. The steps run in a fixed order: add_row for the strip's rows, then boxes,
 * plan_strip and pack_row over the same rows again, which is how trim_strip drives them. The lists
 * of boxes, places and frames share the frame's index throughout, so a clear frame keeps an empty
 * entry. Drawing later goes through locate, which turns a frame's index into its place in the
 * packed picture.
 */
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

struct Packing {
    std::vector<SDL_Point> at;  // per box
    int w = 0, h = 0;
    // Counted in double so that large sizes do not overflow an int, and with sides of at least 1,
    // as plan_strip gives the picture when all frames are clear.
    double area() const { return static_cast<double>(std::max(w, 1)) * std::max(h, 1); }
};

// Shelves of boxes, the tallest first, each shelf `shelf_w` wide (or as wide as the widest box).
Packing shelve(const std::vector<SDL_Rect>& boxes, int shelf_w) {
    std::vector<std::size_t> order(boxes.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Sorting indices leaves `boxes` alone and lets places be stored by frame; the stable sort
    // keeps boxes of equal height in frame order.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return boxes[a].h > boxes[b].h; });
    Packing p;
    p.at.resize(boxes.size());
    int x = 0, top = 0, shelf_h = 0;
    for (std::size_t i : order) {
        const SDL_Rect& b = boxes[i];
        if (b.w == 0) continue;
        // The test for x > 0 lets a box wider than the shelf stand on a shelf of its own, without
        // an empty one opened before it.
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
    // One box of 10 x 100 and four of 50 x 10 hold 3000 pixels, so the shelf is 55 wide. A single
    // row takes 210 x 100 = 21000, the shelves 50 x 140 = 7000, and the shelves win; a tie keeps
    // the row.
    double area = 0;
    for (const SDL_Rect& b : boxes) area += static_cast<double>(b.w) * b.h;
    Packing row = shelve(boxes, std::numeric_limits<int>::max());
    Packing square = shelve(boxes, static_cast<int>(std::ceil(std::sqrt(area))));
    return square.area() < row.area() ? square : row;
}

}  // namespace

// For a whole picture `src` is left untouched, so the caller must have set it. The index wraps
// both ways: of 8 frames, -1 is frame 7. With dx 12 an origin of 50 becomes 38, the same pixel
// counted from the box's corner.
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

ShownBoxes::ShownBoxes(int frames, int frame_w, int frame_h)
    : frame_w_(frame_w), frame_h_(frame_h), spans_(static_cast<std::size_t>(std::max(frames, 0)), Span{frame_w, frame_h}) {}

// Rows must come from top to bottom, since y2 simply takes the latest one that shows, and each
// must hold all the frames side by side.
void ShownBoxes::add_row(const Uint32* row, int y, Uint32 alpha_mask) {
    for (Span& span : spans_) {
        int first = frame_w_, last = -1;
        for (int x = 0; x < frame_w_; ++x) {
            if ((row[x] & alpha_mask) == 0) continue;
            first = std::min(first, x);
            last = x;
        }
        // Moves on to the next frame before the skip below; otherwise a clear row in one frame
        // would make the next read the wrong columns.
        row += frame_w_;
        if (last < 0) continue;
        span.x1 = std::min(span.x1, first);
        span.x2 = std::max(span.x2, last);
        span.y1 = std::min(span.y1, y);
        span.y2 = y;
    }
}

std::vector<SDL_Rect> ShownBoxes::boxes() const {
    std::vector<SDL_Rect> boxes;
    for (const Span& span : spans_) {
        if (span.x2 < 0) {
            boxes.push_back({});
            continue;
        }
        // The margin stops at the frame's edge, as the pixels beyond belong to its neighbour: in a
        // frame 100 wide, columns 0 to 40 give a box from 0 to 41, 42 wide.
        const int x1 = std::max(0, span.x1 - clear_margin), y1 = std::max(0, span.y1 - clear_margin);
        const int x2 = std::min(frame_w_ - 1, span.x2 + clear_margin);
        const int y2 = std::min(frame_h_ - 1, span.y2 + clear_margin);
        boxes.push_back({x1, y1, x2 - x1 + 1, y2 - y1 + 1});
    }
    return boxes;
}

std::optional<StripPlan> plan_strip(const std::vector<SDL_Rect>& boxes, int frame_w, int frame_h) {
    const Packing packing = pack(boxes);
    const double strip_pixels = static_cast<double>(frame_w) * static_cast<double>(boxes.size()) * frame_h;
    // Eight frames of 100 x 100 hold 80000 pixels, so a packing of 73000 is refused and one of
    // 71000 kept.
    if (packing.area() >= worth_below * strip_pixels) return std::nullopt;
    std::vector<StripLayout::Frame> kept;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const SDL_Rect& b = boxes[i];
        kept.push_back({{packing.at[i].x, packing.at[i].y, b.w, b.h}, b.x, b.y});
    }
    return StripPlan{StripLayout(frame_w, frame_h, std::move(kept)), std::max(packing.w, 1), std::max(packing.h, 1)};
}

void pack_row(const StripPlan& plan, const Uint32* row, int y, const std::vector<PackedInto>& into) {
    const std::vector<StripLayout::Frame>& frames = plan.layout.frames();
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const StripLayout::Frame& f = frames[i];
        if (f.kept.w <= 0 || y < f.dy || y >= f.dy + f.kept.h) continue;
        const Uint32* from = row + static_cast<std::ptrdiff_t>(i) * plan.layout.frame_width() + f.dx;
        const PackedInto& to = into[i];
        // The row within the surface is the box's packed row less the corner's, plus how far y is
        // into the box: kept.y 40, corner 32, dy 5 and y 7 give row 10.
        std::memcpy(row_of(*to.pixels, f.kept.y - to.corner.y + y - f.dy) + (f.kept.x - to.corner.x), from,
                    static_cast<std::size_t>(f.kept.w) * 4);
    }
}

bool cuts_into(int w, int h, int frames) { return frames >= 1 && w > 0 && h > 0 && w % frames == 0; }

std::optional<TrimmedStrip> trim_strip(const SDL_Surface& strip, int frames) {
    // The pixels are read directly as 32-bit words and judged by their alpha, so a surface that
    // needs locking, has another pixel size or has no alpha mask is turned away.
    if (!cuts_into(strip.w, strip.h, frames) || strip.format->BytesPerPixel != 4 || strip.format->Amask == 0 ||
        SDL_MUSTLOCK(&strip))
        return std::nullopt;
    const int frame_w = strip.w / frames;
    ShownBoxes shown(frames, frame_w, strip.h);
    for (int y = 0; y < strip.h; ++y) shown.add_row(row_of(strip, y), y, strip.format->Amask);
    std::optional<StripPlan> plan = plan_strip(shown.boxes(), frame_w, strip.h);
    if (!plan) return std::nullopt;
    SurfacePtr pixels{SDL_CreateRGBSurfaceWithFormat(0, plan->w, plan->h, 32, strip.format->format)};
    if (!pixels) return std::nullopt;
    // pack_row writes just the boxes, so the gaps beside and below them on the shelves take their
    // clear pixels from here.
    std::memset(pixels->pixels, 0, static_cast<std::size_t>(pixels->pitch) * static_cast<std::size_t>(pixels->h));
    const std::vector<PackedInto> into(plan->layout.frames().size(), PackedInto{pixels.get(), {0, 0}});
    for (int y = 0; y < strip.h; ++y) pack_row(*plan, row_of(strip, y), y, into);
    return TrimmedStrip{std::move(plan->layout), std::move(pixels)};
}

}  // namespace platform::sdl
