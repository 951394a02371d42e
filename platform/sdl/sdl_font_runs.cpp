/*
 * Draws and measures a line of text with a chain of fonts, taking each character from the first
 * font that has it. split_font_runs cuts the UTF-8 text into stretches of one font, layout_line
 * places them on a common baseline, and measure_line and render_line both start from that layout.
 * Text that needs only the first font skips the placing and goes to SDL_ttf whole. Offsets in runs
 * are bytes, not characters.
 */
#include "platform/sdl/sdl_font_runs.hpp"

#include <algorithm>
#include <array>
#include <cstdint>

namespace platform::sdl {
namespace {

// Both ends belong to the range.
struct CodeRange {
    char32_t first, last;
};
bool in_ranges(char32_t cp, std::span<const CodeRange> ranges) {
    return std::any_of(ranges.begin(), ranges.end(),
                       [cp](const CodeRange& r) { return cp >= r.first && cp <= r.last; });
}

// Characters drawn without a glyph of their own: they never start a run.
constexpr std::array<CodeRange, 6> invisible{{
    {0x00, 0x1F}, {0x7F, 0x9F},      // controls
    {0x200B, 0x200F}, {0x2060, 0x2060}, {0xFEFF, 0xFEFF},  // zero-width spaces, joiners, marks
    {0xFE00, 0xFE0F},                // variation selectors
}};
// Blanks and combining marks: they belong with the character before them.
constexpr std::array<CodeRange, 11> clinging{{
    {0x20, 0x20}, {0xA0, 0xA0}, {0x3000, 0x3000},  // blanks
    {0x0300, 0x036F}, {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF}, {0x20D0, 0x20FF}, {0xFE20, 0xFE2F},
    {0x0E31, 0x0E31}, {0x0E34, 0x0E3A}, {0x0E47, 0x0E4E},  // Thai vowels and tone marks above and below
}};

// The code point at `at`, moving past it; a malformed byte reads as U+FFFD and moves one byte on.
char32_t next_code_point(std::string_view s, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(s[at++]);
    if (lead < 0x80) return lead;
    // How many bytes follow the lead byte; 0 for a stray continuation byte or an invalid lead.
    const std::size_t follow = (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : (lead & 0xF8) == 0xF0 ? 3 : 0;
    // Also catches a sequence cut off by the end of the text, before anything past it is read.
    if (follow == 0 || at + follow > s.size()) return U'\uFFFD';
    // Keeps the lead's payload bits. For E2 82 AC, follow is 2 and the lead gives 2; the loop
    // makes that 0x82, then 0x20AC, the euro sign.
    char32_t cp = lead & (0x3F >> follow);
    for (std::size_t k = 0; k < follow; ++k) {
        const auto c = static_cast<unsigned char>(s[at + k]);
        // `at` still stands just after the lead, so the next call begins with the byte that
        // followed it.
        if ((c & 0xC0) != 0x80) return U'\uFFFD';
        cp = (cp << 6) | (c & 0x3F);
    }
    at += follow;
    return cp;
}

bool provides(TTF_Font* font, char32_t cp) { return TTF_GlyphIsProvided32(font, static_cast<Uint32>(cp)) != 0; }

TextSize size_of(TTF_Font* font, const std::string& utf8) {
    TextSize size;
    // A failure may leave a half-written size, so it is reset to nothing.
    if (TTF_SizeUTF8(font, utf8.c_str(), &size.w, &size.h) != 0) size = {};
    return size;
}

struct PlacedRun {
    TTF_Font* font;
    std::string text;
    int x = 0, y = 0;  // top-left corner in the line
};
struct LineLayout {
    std::vector<PlacedRun> runs;  // one run in the first font when the line needs no other
    TextSize size;
};

LineLayout layout_line(FontChain chain, const std::string& utf8) {
    LineLayout layout;
    if (chain.empty() || !chain.front()) return layout;
    TTF_Font* first = chain.front();
    // A single font leaves nothing to choose, so the text is not even split.
    const std::vector<FontRun> runs = chain.size() > 1 ? split_font_runs(utf8, chain) : std::vector<FontRun>{};
    // One run in a later font goes the long way round, so that its line still allows for the first
    // font's height.
    if (runs.size() <= 1 && (runs.empty() || runs.front().font == 0)) {
        layout.size = size_of(first, utf8);
        layout.runs.push_back({first, utf8});
        return layout;
    }
    // The line must hold the tallest part above the baseline and the deepest below it, which may
    // come from different fonts. With ascents 20 and 24 and heights 25 and 30, that is 24 above
    // and 6 below, a line of 30.
    int ascent = TTF_FontAscent(first), below = TTF_FontHeight(first) - TTF_FontAscent(first);
    for (const FontRun& run : runs) {
        TTF_Font* font = chain[run.font];
        ascent = std::max(ascent, TTF_FontAscent(font));
        below = std::max(below, TTF_FontHeight(font) - TTF_FontAscent(font));
    }
    int x = 0;
    for (const FontRun& run : runs) {
        TTF_Font* font = chain[run.font];
        std::string text = utf8.substr(run.begin, run.end - run.begin);
        const int w = size_of(font, text).w;
        // Lowers a run with a smaller ascent onto the common baseline: in the example above, the
        // first font starts at y = 4 and the second at 0.
        layout.runs.push_back({font, std::move(text), x, ascent - TTF_FontAscent(font)});
        x += w;
    }
    layout.size = {x, ascent + below};
    return layout;
}

}  // namespace

// The runs cover the text without gaps, and neighbours always differ in font. The fonts are known
// only by number and has_glyph, so this needs no loaded font.
std::vector<FontRun> split_font_runs(std::string_view utf8, std::size_t fonts, const HasGlyph& has_glyph) {
    std::vector<FontRun> runs;
    if (fonts == 0) return runs;
    auto first_font_with = [&](char32_t cp) {
        for (std::size_t f = 0; f < fonts; ++f)
            if (has_glyph(f, cp)) return f;
        // No font has it: the first one draws its sign for a missing glyph.
        return std::size_t{0};
    };
    for (std::size_t at = 0; at < utf8.size();) {
        const std::size_t begin = at;
        const char32_t cp = next_code_point(utf8, at);
        std::size_t font = 0;
        // An invisible character stays in the current run whatever its font. A blank or combining
        // mark stays only if that font has it, else it is looked up like any other, so an accent
        // is not parted from its letter without need. With no run yet, an invisible character
        // takes font 0.
        if (!runs.empty() && (in_ranges(cp, invisible) ||
                              (in_ranges(cp, clinging) && has_glyph(runs.back().font, cp))))
            font = runs.back().font;
        else if (!in_ranges(cp, invisible))
            font = first_font_with(cp);
        if (!runs.empty() && runs.back().font == font)
            runs.back().end = at;
        else
            runs.push_back({font, begin, at});
    }
    return runs;
}

std::vector<FontRun> split_font_runs(std::string_view utf8, FontChain chain) {
    return split_font_runs(utf8, chain.size(), [&](std::size_t f, char32_t cp) { return provides(chain[f], cp); });
}

// True for empty text. Malformed bytes ask the font for U+FFFD.
bool font_has_all(TTF_Font* font, std::string_view utf8) {
    for (std::size_t at = 0; at < utf8.size();) {
        const char32_t cp = next_code_point(utf8, at);
        if (!in_ranges(cp, invisible) && !provides(font, cp)) return false;
    }
    return true;
}

// Goes through the same layout as render_line, so that both break the text into the same runs.
TextSize measure_line(FontChain chain, const std::string& utf8) { return layout_line(chain, utf8).size; }

SurfacePtr render_line(FontChain chain, const std::string& utf8) {
    if (utf8.empty()) return nullptr;
    const LineLayout layout = layout_line(chain, utf8);
    constexpr SDL_Color white{255, 255, 255, 255};
    // A single run spans the whole text, so it can be drawn directly, without a second surface to
    // blend into.
    if (layout.runs.size() == 1 && layout.runs.front().x == 0 && layout.runs.front().y == 0)
        return SurfacePtr{TTF_RenderUTF8_Blended(layout.runs.front().font, utf8.c_str(), white)};
    // An empty chain ends here, since its layout has no runs and no size.
    if (layout.size.w <= 0 || layout.size.h <= 0) return nullptr;
    SurfacePtr line{SDL_CreateRGBSurfaceWithFormat(0, layout.size.w, layout.size.h, 32, SDL_PIXELFORMAT_RGBA32)};
    if (!line) return nullptr;
    // Transparent white underneath, so that blending the runs in keeps the edges white.
    SDL_FillRect(line.get(), nullptr, SDL_MapRGBA(line->format, 255, 255, 255, 0));
    for (const PlacedRun& run : layout.runs) {
        SurfacePtr pixels{TTF_RenderUTF8_Blended(run.font, run.text.c_str(), white)};
        if (!pixels) continue;  // a run of blanks has no pixels
        // Blending leaves what is already there under a run's clear pixels, where a plain copy
        // would wipe out a neighbour's overlapping edge.
        SDL_SetSurfaceBlendMode(pixels.get(), SDL_BLENDMODE_BLEND);
        SDL_Rect at{run.x, run.y, pixels->w, pixels->h};
        SDL_BlitSurface(pixels.get(), nullptr, line.get(), &at);
    }
    return line;
}

}  // namespace platform::sdl
