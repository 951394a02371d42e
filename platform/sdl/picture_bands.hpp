#pragma once
// A picture larger than band_bytes is made into textures of bands, a band at a time: making a texture touches its
// new pixels for the first time, tens of ms for a boss's strip. The decode hands its pixels over already cut into
// the bands, each let go once its texture is made, so that a strip is never held twice over while it is made.
#include <SDL.h>

#include <cstddef>
#include <vector>

#include "platform/sdl/sdl_handles.hpp"
#include "platform/sdl/trimmed_strip.hpp"

namespace platform::sdl {

inline constexpr std::size_t band_bytes = std::size_t{1} << 20;

// A part of a picture's pixels (packed when trimmed): where it lies in the picture, and its pixels alone.
struct BandPixels {
    SDL_Rect area{};
    SurfacePtr pixels;
};

// The bands a w x h picture of `frames` frames laid out as `layout` is made in: whole frames of a strip kept
// whole, as many as band_bytes allows (at least one); columns of a trimmed strip packed in one row of boxes, rows
// of one packed in several, as far as band_bytes allows without cutting through a frame's box (at least one box,
// or row of boxes). None when it is made whole: no larger than band_bytes, or neither trimmed nor a strip of
// whole frames.
std::vector<SDL_Rect> band_areas(const StripLayout& layout, int frames, int w, int h);

// Copies of the pixels in those areas, in the surface's format; none when one cannot be made.
std::vector<BandPixels> cut_bands(const SDL_Surface& pixels, const std::vector<SDL_Rect>& areas);

}  // namespace platform::sdl
