#pragma once
// A small frame scaled, mirrored, tinted or faded, blended into the canvas by the renderer itself straight from
// the frame's pixels: the software renderer stretches such a copy into a picture it allocates for the copy, then
// tints and blends that, and keeping each look drawn (damage numbers shrinking, effects growing, enemies flashing)
// cost a picture made a few times a frame.
#include <SDL.h>

namespace platform::sdl {

// Blends `frame` (RGBA32, its whole surface the frame) stretched over `at` (whole pixels, as the software renderer
// cuts a copy's place) into an RGBA32 `target`, cut to the target's clip: each pixel of the place weighs the two
// nearest pixels of the frame on each axis, the frame's edges held beyond them, when `smooth`, else takes the
// nearest, as SDL stretches; mirrored as asked once stretched; then tinted and faded by `tint` and blended as SDL
// blends a modulated copy.
void blend_scaled(SDL_Surface& target, const SDL_Surface& frame, SDL_Rect at, bool mirror_across,
                  bool mirror_up_down, SDL_Color tint, bool smooth);

}  // namespace platform::sdl
