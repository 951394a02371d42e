#pragma once
// A translucent fill of one colour blended by the renderer itself into its canvas, pixel for pixel as SDL blends
// an opaque picture of that colour at one opacity: SDL's blit for that takes a millisecond over the whole view (the
// rain's dimming, every frame), several times what the same sums cost here.
#include <SDL.h>

namespace platform::sdl {

// Blends `colour` at `alpha` over `rect` of an RGBA32 surface (cut to its clip), as SDL blits an opaque RGB picture
// with that alpha modulation: each channel moves by (colour - pixel) * alpha / 256, rounded down, and the pixel
// comes out opaque.
void blend_fill(SDL_Surface& target, SDL_Rect rect, SDL_Color colour, Uint8 alpha);

}  // namespace platform::sdl
