#pragma once
// A strip of equally wide frames kept without the clear margins around each frame: the pictures are mostly
// transparent, and a software renderer keeps every pixel of a texture, so a region's sprites would otherwise hold
// several times the memory they show. Each frame's box (with one clear pixel around it where the frame has one,
// so that filtered scaling blends its edges as before) is packed into one smaller surface; drawing a
// frame draws its box with the origin moved by the box's corner, which puts every pixel where it was.
#include <SDL.h>

#include <optional>
#include <vector>

#include "platform/sdl/sdl_handles.hpp"

namespace platform::sdl {

class StripLayout {
public:
    struct Frame {
        SDL_Rect kept{};  // where the frame's box lies in the packed surface; empty for a clear frame
        int dx = 0, dy = 0;  // the box's corner within its frame
    };

    StripLayout() = default;
    StripLayout(int frame_w, int frame_h, std::vector<Frame> frames)
        : frame_w_(frame_w), frame_h_(frame_h), frames_(std::move(frames)) {}

    // Untrimmed: the picture is kept whole.
    bool whole() const { return frames_.empty(); }
    int frame_width() const { return frame_w_; }
    int frame_height() const { return frame_h_; }
    const std::vector<Frame>& frames() const { return frames_; }
    // The source of frame `index` of this layout's frame size, with the origin moved to match; false for a
    // clear frame, which draws nothing.
    bool locate(int index, SDL_Rect& src, double& origin_x, double& origin_y) const;
    // True when a draw asks for frames of another size than the strip was cut into.
    bool other_cut(int frame_w, int frame_h) const { return !whole() && (frame_w != frame_w_ || frame_h != frame_h_); }

private:
    int frame_w_ = 0, frame_h_ = 0;
    std::vector<Frame> frames_;
};

struct TrimmedStrip {
    StripLayout layout;
    SurfacePtr pixels;
};

// The box of what shows in each frame of a strip, found a row at a time, so that a strip being decoded need not
// be held whole.
class ShownBoxes {
public:
    ShownBoxes(int frames, int frame_w, int frame_h);
    // Row `y` of the whole strip, 32 bits a pixel; a pixel shows where its bits under `alpha_mask` are not 0.
    void add_row(const Uint32* row, int y, Uint32 alpha_mask);
    // Each frame's box, grown by a clear pixel within its frame; empty for a clear frame.
    std::vector<SDL_Rect> boxes() const;

private:
    int frame_w_, frame_h_;
    struct Span {
        int x1, y1, x2 = -1, y2 = -1;  // the first and last column and row that show; x2 < 0 while none does
    };
    std::vector<Span> spans_;  // per frame
};

// Where the boxes lie packed and the packed picture's size; nothing when packing would save less than a tenth of
// the strip's pixels.
struct StripPlan {
    StripLayout layout;
    int w = 0, h = 0;
};
std::optional<StripPlan> plan_strip(const std::vector<SDL_Rect>& boxes, int frame_w, int frame_h);

// Where a frame's box is packed: into `pixels`, its place in the packed picture counted from `corner` there.
struct PackedInto {
    SDL_Surface* pixels = nullptr;
    SDL_Point corner{};
};
// Copies row `y` of the whole strip's pixels (4 bytes each) where the plan puts each frame's box, `into` giving
// for each frame the surface that holds its place (the packed picture whole, or the band of it).
void pack_row(const StripPlan& plan, const Uint32* row, int y, const std::vector<PackedInto>& into);

// Whether a picture of `w` x `h` cuts into `frames` equal columns.
bool cuts_into(int w, int h, int frames);

// The strip (32 bits a pixel with an alpha channel) cut into `frames` equal columns and packed; nothing when the
// strip does not divide into them, or when packing would save less than a tenth of its pixels.
std::optional<TrimmedStrip> trim_strip(const SDL_Surface& strip, int frames);

}  // namespace platform::sdl
