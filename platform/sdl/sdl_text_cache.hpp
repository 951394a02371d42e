#pragma once
// Rendered lines of text kept as textures, keyed by (font, string), within a budget of lines and bytes, least
// recently used dropped first. A line is kept whole, however many fonts its runs took, so text drawn again unchanged (the HUD's every frame) is found
// without choosing its fonts or copying it. Measured sizes are kept apart, so that text laid out every frame is
// measured once.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "platform/sdl/sdl_font_runs.hpp"
#include "platform/sdl/kept_textures.hpp"
#include "platform/sdl/sdl_handles.hpp"

namespace platform::sdl {

class TextCache {
public:
    struct Line {
        TexturePtr texture;  // white text; null when the line has no pixels
        int w = 0, h = 0;
    };

    explicit TextCache(TextureBudget budget) : lines_(budget) {}

    // The line rendered once in white with the font's chain, which `chain_of` gives only for a line not kept yet;
    // colour comes from the draw. Null when the chain is empty.
    template <class ChainOf>
    const Line* get(SDL_Renderer* renderer, int font_id, std::string_view text, SDL_ScaleMode scale_mode,
                    ChainOf&& chain_of) {
        if (const Line* kept = lines_.find(KeyView{font_id, text})) return kept;
        const FontChain chain = chain_of();
        if (chain.empty()) return nullptr;
        return &add(renderer, font_id, chain, text, scale_mode);
    }
    // The size `measure` gives for the line, asked once until the cache is flushed.
    template <class Measure>
    TextSize measured(int font_id, const std::string& text, Measure&& measure) {
        auto& sizes = sizes_[font_id];
        if (auto it = sizes.find(text); it != sizes.end()) return it->second;
        if (sizes.size() >= size_capacity) sizes.clear();  // text that changes every frame; the rest comes back
        return sizes.emplace(text, measure()).first->second;
    }
    void flush() {
        lines_.clear();
        sizes_.clear();
    }
    TextureUse use() const { return lines_.use(); }

private:
    struct Key {
        int font;
        std::string text;
    };
    struct KeyView {
        int font;
        std::string_view text;
    };
    struct KeyLess {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return a.font != b.font ? a.font < b.font : std::string_view(a.text) < std::string_view(b.text);
        }
    };
    const Line& add(SDL_Renderer* renderer, int font_id, FontChain chain, std::string_view text,
                    SDL_ScaleMode scale_mode);

    static constexpr std::size_t size_capacity = 4096;  // per font
    KeptTextures<Key, Line, KeyLess> lines_;
    std::unordered_map<int, std::unordered_map<std::string, TextSize>> sizes_;
};

}  // namespace platform::sdl
