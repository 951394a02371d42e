#pragma once
// The software renderer turns a frame anew for every turned copy, through two temporary pictures, at about 25
// times the cost of a scaled copy; sparkles and shields turn by a degree a frame and grow while they do. A frame
// is kept turned by its angle at a scale of its own (the power of two nearest the drawn scale, within an area),
// and drawn from there scaled to the size asked, its tint and opacity given as the copy's modulation. This is
// where such a picture's size, angle and place come from; sdl_kept_pictures makes it.
#include <SDL.h>

#include <cstddef>
#include <optional>

namespace platform::sdl {

// A copy as drawn: the frame `src` scaled by `scale` on both axes, turned by `angle` degrees counter-clockwise
// about `pivot` (a point of the scaled frame), which lands on (x, y).
struct TurnedCopy {
    SDL_Rect src;
    double scale;
    double angle;
    SDL_FPoint pivot;
    double x, y;
};

// The picture a copy is kept as: its frame at w x h in a clear margin wide enough to turn it in.
struct TurnedLook {
    int w = 0, h = 0;
    int pad_x = 0, pad_y = 0;
    int quarter_degrees = 0;  // the angle kept, 0 to 1439: whole degrees, which spinning effects step by, are on it

    int picture_w() const { return w + 2 * pad_x; }
    int picture_h() const { return h + 2 * pad_y; }
    double degrees() const { return quarter_degrees / 4.0; }
    std::size_t bytes() const {
        return static_cast<std::size_t>(picture_w()) * static_cast<std::size_t>(picture_h()) * 4;
    }
};

// How the copy is kept; nothing for one too small to be worth keeping (turning it costs less than a lookup).
std::optional<TurnedLook> turned_look(const TurnedCopy& copy);

// Where the kept picture is drawn, scaled, so that its frame lies as the copy's would, the pivot in place.
SDL_FRect turned_place(const TurnedLook& look, const TurnedCopy& copy);

// The part of a picture drawn at `at` that lands on a target_w x target_h target, in whole pixels of the picture,
// and where that part goes: the software renderer scales what is asked in full before it cuts it to the target.
// Nothing when no part does.
struct PicturePart {
    SDL_Rect src;
    SDL_FRect dst;
};
std::optional<PicturePart> part_on_target(const SDL_FRect& at, int picture_w, int picture_h, int target_w,
                                          int target_h);

}  // namespace platform::sdl
