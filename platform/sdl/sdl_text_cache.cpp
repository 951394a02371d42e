#include "platform/sdl/sdl_text_cache.hpp"

#include <algorithm>

namespace platform::sdl {

const TextCache::Line& TextCache::add(SDL_Renderer* renderer, int font_id, FontChain chain, std::string_view text,
                                      SDL_ScaleMode scale_mode) {
    if (lines_.size() >= capacity_) evict_oldest();

    Line line;
    if (SurfacePtr pixels = render_line(chain, std::string(text))) {
        line.texture.reset(SDL_CreateTextureFromSurface(renderer, pixels.get()));
        line.w = pixels->w;
        line.h = pixels->h;
        if (line.texture) SDL_SetTextureScaleMode(line.texture.get(), scale_mode);
    }
    return lines_.insert_or_assign(Key{font_id, std::string(text)}, Entry{std::move(line), ++uses_})
        .first->second.line;
}

void TextCache::evict_oldest() {
    auto oldest = std::min_element(lines_.begin(), lines_.end(),
                                   [](const auto& a, const auto& b) { return a.second.last_use < b.second.last_use; });
    if (oldest != lines_.end()) lines_.erase(oldest);
}

}  // namespace platform::sdl
