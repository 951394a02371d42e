#pragma once
// The renderer's fonts by id, each with the fonts that stand in for the glyphs it lacks. The stand-ins open
// on the first text that needs one, once per file and size, so a Latin-only game never opens them.
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/gfx/renderer.hpp"
#include "platform/sdl/sdl_font_runs.hpp"
#include "platform/sdl/sdl_handles.hpp"

namespace platform::sdl {

class FontShelf {
public:
    // no_font when the file cannot be opened.
    FontId load(const std::string& path, int face_index, int pixel_size);
    // True when the font's stand-ins changed (lines drawn before may then look different).
    bool set_fallbacks(FontId font, const std::vector<FontFile>& fallbacks);
    // What the text is drawn with: the font, then its stand-ins once a text has needed them. Empty for an
    // unknown font.
    FontChain chain_for(FontId font, std::string_view utf8);

private:
    struct Entry {
        FontPtr font;
        std::vector<FontFile> fallbacks;
        std::vector<TTF_Font*> chain;  // the font, then the stand-ins that opened
        bool fallbacks_open = false;
    };
    TTF_Font* open_stand_in(const FontFile& file);

    std::vector<Entry> fonts_;  // ids are never reused
    std::map<std::tuple<std::string, int, int>, FontPtr> stand_ins_;  // null kept: it could not be opened
};

}  // namespace platform::sdl
