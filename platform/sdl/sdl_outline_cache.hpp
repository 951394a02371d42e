#pragma once
// Outlined lines kept as one picture each: the copies and the text over them, drawn once into a texture and then
// copied whole while the text and its look stay the same. The look holds the font, the copies' offsets, the four
// colours and the line's place on the screen, since the copies land on fractions of pixels that round as the
// place's floats do. A look is kept the second time it is drawn.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gfx/outlined_text.hpp"
#include "platform/gfx/renderer.hpp"
#include "platform/sdl/kept_textures.hpp"
#include "platform/sdl/sdl_handles.hpp"

namespace platform::sdl {

struct KeptOutline {
    TexturePtr texture;
    int left = 0, top = 0;  // on the screen
    int w = 0, h = 0;
};

struct OutlineLook {
    FontId font = no_font;
    const std::vector<TextOffset>* offsets = nullptr;
    std::array<Color, 4> colours{};  // outline top and bottom, text top and bottom
    double x = 0, y = 0;  // the line's top-left corner on the screen
    bool filtered = true;
};

class OutlineCache {
public:
    explicit OutlineCache(TextureBudget budget) : kept_(budget) {}

    // Names the line and look that find(), seen_before() and keep() then refer to.
    void name(std::string_view text, const OutlineLook& look);
    KeptOutline* find() { return kept_.find(key_); }
    // True when the named line and look were named before and are not kept (rarely, another look that hashes
    // alike: it is then kept one drawing early).
    bool seen_before();
    KeptOutline& keep(KeptOutline outline);
    void flush() { kept_.clear(); }
    TextureUse use() const { return kept_.use(); }

private:
    std::string key_;  // reused from line to line
    SeenTwice seen_;
    KeptTextures<std::string, KeptOutline, std::less<>> kept_;
};

}  // namespace platform::sdl
