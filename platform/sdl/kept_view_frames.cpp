/*
 * Supplies surfaces to make view-sized frames in and keeps the finished ones. The caller takes a
 * surface from pixels_for, draws in it and hands it to add.
 */
#include "platform/sdl/kept_view_frames.hpp"

#include <cstddef>
#include <optional>
#include <utility>

namespace platform::sdl {
namespace {

std::size_t pixel_bytes(int w, int h) { return static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4; }

}  // namespace

SurfacePtr KeptViewFrames::pixels_for(int w, int h) {
    // A reused surface still holds the old frame, so the caller must overwrite every pixel.
    if (std::optional<ViewFrame> oldest = kept_.take_least_recent_if_full(pixel_bytes(w, h));
        oldest && oldest->pixels && oldest->pixels->w == w && oldest->pixels->h == h)
        return std::move(oldest->pixels);
    return SurfacePtr{SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32)};
}

ViewFrame& KeptViewFrames::add(const FrameKey& key, SurfacePtr pixels) {
    // Counted before the move below empties the pointer.
    const std::size_t bytes = pixel_bytes(pixels->w, pixels->h);
    return kept_.add(key, ViewFrame{std::move(pixels), nullptr}, bytes);
}

}  // namespace platform::sdl
