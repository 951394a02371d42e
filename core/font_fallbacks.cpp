/*
 * Builds the ordered list of font files to fall back on for one size: latin's first, then the
 * other sets' in index order.
 */
#include "core/font_fallbacks.hpp"

#include <algorithm>

namespace game {

std::vector<platform::FontFile> font_fallbacks(const FontSetTable& table, FontSet set,
                                               FontFace FontSetFaces::*size) {
    auto file_of = [&](FontSet s) {
        const FontFace& f = table[static_cast<std::size_t>(s)].*size;
        return platform::FontFile{f.path, f.face, f.pixel_size};
    };
    const platform::FontFile own = file_of(set);
    std::vector<platform::FontFile> out;
    auto add = [&](FontSet s) {
        platform::FontFile file = file_of(s);
        // Files are compared, not sets, so sets sharing a font add one entry, and none if it is
        // the set's own.
        if (file != own && std::find(out.begin(), out.end(), file) == out.end()) out.push_back(std::move(file));
    };
    add(FontSet::latin);
    for (std::size_t s = 0; s < font_set_count; ++s) add(static_cast<FontSet>(s));
    return out;
}

}  // namespace game
