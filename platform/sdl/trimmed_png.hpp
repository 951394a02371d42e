#pragma once
// A large strip decoded straight into its trimmed layout, a row at a time: the file is read twice (once to find
// the frames' boxes, once to pack them), so that the strip is never held whole. A boss's strip is tens of
// megabytes whole and a few packed, and several decode at once while her pack binds.
#include <SDL.h>

#include <optional>
#include <vector>

#include "platform/sdl/picture_bands.hpp"
#include "platform/sdl/trimmed_strip.hpp"

namespace platform::sdl {

struct PackedStrip {
    StripLayout layout;
    SurfacePtr pixels;              // the packed picture, when it is made whole
    std::vector<BandPixels> bands;  // else its bands (band_areas), packed straight into them
};

// The 8-bit RGBA PNG in `bytes` cut into `frames` equal columns and packed, its pixels in `format` when that is
// SDL_PIXELFORMAT_RGBA32 or SDL_PIXELFORMAT_BGRA32 (else RGBA32); nothing when the file is of another kind,
// interlaced, does not cut into the frames, would save too little, or cannot be read.
std::optional<PackedStrip> decode_trimmed_png(const std::vector<unsigned char>& bytes, int frames, Uint32 format);

}  // namespace platform::sdl
