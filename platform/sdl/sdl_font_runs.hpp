#pragma once
// One line of text in several fonts. A font lacks the glyphs of other scripts (the Thai font has no Latin
// digits), so the line is cut into runs, each shaped and drawn with the first font of a chain that has its
// characters, all runs on one baseline and measured as one line.
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gfx/renderer.hpp"
#include "platform/sdl/sdl_handles.hpp"

namespace platform::sdl {

struct FontRun {
    std::size_t font = 0;              // index in the chain
    std::size_t begin = 0, end = 0;    // bytes of the line
    bool operator==(const FontRun&) const = default;
};

// The font asked for first, then the fonts that stand in for the glyphs it lacks, in order.
using FontChain = std::span<TTF_Font* const>;
using HasGlyph = std::function<bool(std::size_t font, char32_t code_point)>;

// Each character goes to the first of `fonts` fonts that has it (the first font when none has it). Blanks,
// controls and combining marks stay in the run before them when its font has them, so that a word and its
// marks are shaped together and a blank does not cut a run in two. The runs cover the text in order.
std::vector<FontRun> split_font_runs(std::string_view utf8, std::size_t fonts, const HasGlyph& has_glyph);
std::vector<FontRun> split_font_runs(std::string_view utf8, FontChain chain);

// True when the font has every character of the text that needs a glyph.
bool font_has_all(TTF_Font* font, std::string_view utf8);

// Size of the line drawn with the chain: the runs side by side, on the baseline of the tallest ascent; the
// height spans the highest ascent and the deepest descent of the fonts used, the chain's first included,
// so lines keep one height whatever script they hold. A line in the first font alone measures as that font
// measures it. (0, 0) when the text cannot be measured.
TextSize measure_line(FontChain chain, const std::string& utf8);
// The line in white on transparent, of the measured size; null when it has no pixels.
SurfacePtr render_line(FontChain chain, const std::string& utf8);

}  // namespace platform::sdl
