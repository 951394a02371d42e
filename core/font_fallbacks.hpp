#pragma once
// The fonts that stand in for the glyphs a set's font lacks: the other sets' fonts of the same size, the Latin
// set's first (digits and punctuation for every script), then the rest in table order, each once and never
// the set's own.
#include <vector>

#include "core/translation.hpp"
#include "platform/gfx/renderer.hpp"

namespace game {

std::vector<platform::FontFile> font_fallbacks(const FontSetTable& table, FontSet set,
                                               FontFace FontSetFaces::*size);

}  // namespace game
