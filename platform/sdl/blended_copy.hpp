#pragma once
// A picture with an alpha of its own blended by the renderer itself into its canvas, pixel for pixel as SDL's
// software renderer blends a plain copy of one in the canvas's order of channels: SDL blends one pixel at a time,
// clear ones too, a millisecond for a picture over the whole view (the poison veil, every frame it lasts).
#include <SDL.h>

namespace platform::sdl {

// Blends an RGBA32 `picture` into an RGBA32 `target` with its top-left corner at `at`, cut to the target's clip,
// faded by `opacity`. A pixel's alpha a is the picture's times the opacity, divided by 255 (rounded down), as SDL
// fades a copy; each channel of a pixel partly covered then comes to (picture * a >> 8) + (target * (255 - a) >> 8),
// with 255 in place of the picture's channel for the alpha itself; a clear pixel leaves the target as it is, an
// opaque one replaces it.
void blend_picture(SDL_Surface& target, const SDL_Surface& picture, SDL_Point at, Uint8 opacity = 255);

}  // namespace platform::sdl
