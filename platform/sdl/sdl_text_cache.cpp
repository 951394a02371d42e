#include "platform/sdl/sdl_text_cache.hpp"

#include <algorithm>

namespace platform::sdl {

const TextCache::Line& TextCache::get(SDL_Renderer* renderer, int font_id, FontChain chain, const std::string& text,
                                      SDL_ScaleMode scale_mode) {
    auto key = std::make_pair(font_id, text);
    if (auto it = lines_.find(key); it != lines_.end()) {
        it->second.last_use = ++uses_;
        return it->second.line;
    }
    if (lines_.size() >= capacity_) evict_oldest();

    Line line;
    if (SurfacePtr pixels = render_line(chain, text)) {
        line.texture.reset(SDL_CreateTextureFromSurface(renderer, pixels.get()));
        line.w = pixels->w;
        line.h = pixels->h;
        if (line.texture) SDL_SetTextureScaleMode(line.texture.get(), scale_mode);
    }
    auto& entry = lines_[std::move(key)];
    entry = Entry{std::move(line), ++uses_};
    return entry.line;
}

void TextCache::evict_oldest() {
    auto oldest = std::min_element(lines_.begin(), lines_.end(),
                                   [](const auto& a, const auto& b) { return a.second.last_use < b.second.last_use; });
    if (oldest != lines_.end()) lines_.erase(oldest);
}

}  // namespace platform::sdl
