/*
 * Renders a line that the cache lacks into a texture and stores it under its font and string, with
 * its size in bytes.
 */
#include "platform/sdl/sdl_text_cache.hpp"

namespace platform::sdl {

const TextCache::Line& TextCache::add(SDL_Renderer* renderer, int font_id, FontChain chain, std::string_view text,
                                      SDL_ScaleMode scale_mode) {
    Line line;
    if (SurfacePtr pixels = render_line(chain, std::string(text))) {
        line.texture.reset(SDL_CreateTextureFromSurface(renderer, pixels.get()));
        line.w = pixels->w;
        line.h = pixels->h;
        if (line.texture) SDL_SetTextureScaleMode(line.texture.get(), scale_mode);
    }
    // Four bytes a pixel: a 100 x 20 line counts 8000. A line without a texture counts 0.
    const std::size_t bytes = line.texture ? static_cast<std::size_t>(line.w) * static_cast<std::size_t>(line.h) * 4 : 0;
    return lines_.add(Key{font_id, std::string(text)}, std::move(line), bytes);
}

}  // namespace platform::sdl
