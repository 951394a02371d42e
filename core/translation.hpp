#pragma once
// Every text is written in Portuguese where it is used and goes through text() when drawn. inittranslations()
// loads the table of the chosen language (global.linguage) and picks the three fonts of its script.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace game {

enum class FontSet { latin, japanese, korean, thai, cyrillic };
inline constexpr std::size_t font_set_count = 5;

inline constexpr int language_english = 0;
inline constexpr int language_portuguese = 1;
inline constexpr int language_count = 11;

struct LanguageInfo {
    std::string_view name;
    std::string_view table_file;  // empty for Portuguese, the source language
    FontSet fonts;
};

// The language of a global.linguage value. A value outside 0..10 (an edited settings file) reads as English.
const LanguageInfo& language_info(double linguage);

struct FontFace {
    std::string path;
    int face = 0;  // index inside a font collection
    int pixel_size = 16;
};
struct FontSetFaces {
    FontFace large, medium, small;
};
using FontSetTable = std::array<FontSetFaces, font_set_count>;  // indexed by FontSet

// Debian's Noto fonts.
FontSetTable default_font_sets();

struct TranslationSettings {
    std::string locale_dir = GAME_DATA_DIR "/locale";
    FontSetTable font_sets = default_font_sets();
};

// Read by every inittranslations() call; change it before the call to use other tables or fonts.
TranslationSettings& translation_settings();

// Sets global.font_large/medium/small for global.linguage and, for every language but Portuguese, replaces
// global.locdata and global.translations with that language's table. A table that is missing or breaks the
// quoting leaves both empty, so every text shows its source; an empty table, and rows without a translation or
// with text that is not valid UTF-8, are reported once per load (file and first line) and the good rows kept.
// A font that cannot be opened falls back to the Latin font of its size, then to no font. Fonts are loaded
// once per renderer and reused on later calls.
void inittranslations();

// The text to show for a Portuguese source: the source itself in Portuguese or when the table lacks it,
// otherwise the translation with every "{a}" replaced by a (by nothing when a is not given).
std::string text(const std::string& source);
std::string text(const std::string& source, std::string_view a);

// Drops the loaded-font cache (needed only when the renderer is replaced by one at the same address).
void forget_loaded_fonts();

}  // namespace game
