#include "platform/sdl/sdl_fonts.hpp"

namespace platform::sdl {

FontId FontShelf::load(const std::string& path, int face_index, int pixel_size) {
    if (pixel_size <= 0 || face_index < 0) return no_font;
    FontPtr font{TTF_OpenFontIndex(path.c_str(), pixel_size, face_index)};
    if (!font) return no_font;
    // Taken before the move below empties `font`.
    TTF_Font* raw = font.get();
    fonts_.push_back(Entry{std::move(font), {}, {raw}, false});
    return static_cast<FontId>(fonts_.size() - 1);
}

bool FontShelf::set_fallbacks(FontId font, const std::vector<FontFile>& fallbacks) {
    if (font < 0 || font >= static_cast<FontId>(fonts_.size())) return false;
    Entry& entry = fonts_[static_cast<std::size_t>(font)];
    if (entry.fallbacks == fallbacks) return false;
    entry.fallbacks = fallbacks;
    entry.chain.resize(1);
    entry.fallbacks_open = false;
    return true;
}

FontChain FontShelf::chain_for(FontId font, std::string_view utf8) {
    if (font < 0 || font >= static_cast<FontId>(fonts_.size())) return {};
    Entry& entry = fonts_[static_cast<std::size_t>(font)];
    if (!entry.fallbacks_open && !entry.fallbacks.empty() && !font_has_all(entry.font.get(), utf8)) {
        for (const FontFile& file : entry.fallbacks)
            if (TTF_Font* stand_in = open_stand_in(file)) entry.chain.push_back(stand_in);
        entry.fallbacks_open = true;
    }
    // A view of the entry's own vector, to be used before a later call changes that chain.
    return entry.chain;
}

TTF_Font* FontShelf::open_stand_in(const FontFile& file) {
    const auto key = std::make_tuple(file.path, file.face_index, file.pixel_size);
    auto it = stand_ins_.find(key);
    if (it == stand_ins_.end()) {
        FontPtr font;
        if (file.pixel_size > 0 && file.face_index >= 0)
            font.reset(TTF_OpenFontIndex(file.path.c_str(), file.pixel_size, file.face_index));
        it = stand_ins_.emplace(key, std::move(font)).first;
    }
    return it->second.get();
}

}  // namespace platform::sdl
