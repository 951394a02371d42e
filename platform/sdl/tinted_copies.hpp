#pragma once
// Copies of one picture blended one after another in one tint, pixel for pixel as SDL's software renderer blends
// them, for the cost of the pixels they cover: SDL blends a tinted copy pixel by pixel, see-through ones too, some
// ten times slower than a plain one, and scales the picture anew for each copy (an outlined line's sixteen copies
// took a millisecond or more).
#include <SDL.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/sdl/sdl_kept_pictures.hpp"

namespace platform::sdl {

// Where SDL's software renderer puts a textured upright quad of one colour, its corners top-left, top-right,
// bottom-right and bottom-left with the left above the right: cut to whole pixels as it cuts a copy's place.
// Empty (w or h 0) when it draws nothing of it in a view_w x view_h view.
SDL_Rect software_copy_rect(const QuadCorners& at, int view_w, int view_h);

// A picture's pixels as SDL holds them in ARGB8888, with the columns in each row that are not clear.
struct Texels {
    std::vector<std::uint32_t> pixels;
    int w = 0, h = 0;
    std::vector<std::pair<int, int>> rows;  // per row, the first column not clear and one past the last

    // Sets the size and finds the rows' columns not clear once `pixels` holds w x h.
    void measure(int width, int height);
};

// Blends the texels into an RGBA32 surface with their top-left corner at `at`, cut to the surface, tinted and faded
// by `tint` as SDL blends a copy whose colour or alpha is modulated (not both 255: SDL blends a plain copy
// otherwise). A clear pixel leaves the surface as it is there, so clear ones are passed over.
void blend_tinted(SDL_Surface& target, const Texels& texels, SDL_Point at, SDL_Color tint);

}  // namespace platform::sdl
