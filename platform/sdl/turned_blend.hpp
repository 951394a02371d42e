#pragma once
// A small frame turned, scaled, tinted and faded, blended into the canvas by the renderer itself straight from the
// frame's pixels: the software renderer scales it into a picture, turns that into another and blends the result,
// allocating both each time, and spinning sparkles and drifting pollen turn by a little every frame, so that
// keeping their turned pictures rarely pays (a battle's fifteen sparkles took 3 to 6 ms a frame).
#include <SDL.h>

#include "platform/sdl/kept_turned.hpp"

namespace platform::sdl {

// Blends `frame` (RGBA32, its whole surface the frame) into an RGBA32 `target`, cut to the target's clip, placed
// as `copy` says (its src is not used), mirrored across and up and down as asked. Each pixel of the target takes
// the frame at its middle mapped back into the frame: weighed between the four nearest pixels when `smooth`, else
// the nearest; its colour and alpha modulated by `tint`, then blended over what lies beneath. Only the normal
// blend: an added copy is drawn the renderer's way.
void blend_turned(SDL_Surface& target, const SDL_Surface& frame, const TurnedCopy& copy, bool mirror_across,
                  bool mirror_up_down, SDL_Color tint, bool smooth);

}  // namespace platform::sdl
