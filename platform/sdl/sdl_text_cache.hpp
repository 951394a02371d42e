#pragma once
// Rendered lines of text kept as textures, keyed by (font, string), least recently used dropped first. A line
// is kept whole, however many fonts its runs took.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "platform/sdl/sdl_font_runs.hpp"
#include "platform/sdl/sdl_handles.hpp"

namespace platform::sdl {

class TextCache {
public:
    struct Line {
        TexturePtr texture;  // white text; null when the line has no pixels
        int w = 0, h = 0;
    };

    explicit TextCache(std::size_t capacity) : capacity_(capacity) {}

    // The line rendered once in white with the font's chain; colour comes from the draw.
    const Line& get(SDL_Renderer* renderer, int font_id, FontChain chain, const std::string& text,
                    SDL_ScaleMode scale_mode);
    void flush() { lines_.clear(); }
    std::size_t size() const { return lines_.size(); }

private:
    struct Entry {
        Line line;
        std::uint64_t last_use = 0;
    };
    void evict_oldest();

    std::map<std::pair<int, std::string>, Entry> lines_;
    std::size_t capacity_;
    std::uint64_t uses_ = 0;
};

}  // namespace platform::sdl
