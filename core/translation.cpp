/*
 * Looks up translated texts and prepares what the lookup needs. inittranslations turns
 * global.linguage into a language row, sets the three global fonts and, unless the language has no
 * table, has load_table fill global.locdata with rows and global.translations with the row number
 * of each key. text() then goes from key to row to the column 1 + global.locale. Loading filters
 * rows by that same column, so global.locale has to be set before inittranslations runs. Opened
 * fonts stay in font_cache across calls.
 */
#include "core/translation.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <map>
#include <tuple>

#include "core/font_fallbacks.hpp"
#include "core/globals.hpp"
#include "platform/io/csv.hpp"
#include "platform/io/text_check.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

using platform::FontId;
using platform::no_font;

// The position of a row is its global.linguage value, so rows must keep this order and agree with
// the language constants.
constexpr std::array<LanguageInfo, language_count> languages{{
    {"English", "locale_en.csv", FontSet::latin},
    {"Portuguese", "", FontSet::latin},
    {"Japanese", "locale_jp.csv", FontSet::japanese},
    {"Spanish", "locale_es.csv", FontSet::latin},
    {"French", "locale_fr.csv", FontSet::latin},
    {"German", "locale_de.csv", FontSet::latin},
    {"Italian", "locale_it.csv", FontSet::latin},
    {"Indonesian", "locale_in.csv", FontSet::latin},
    {"Korean", "locale_kr.csv", FontSet::korean},
    {"Thai", "locale_th.csv", FontSet::thai},
    {"Russian", "locale_ru.csv", FontSet::cyrillic},
}};

constexpr std::string_view noto_ttf = "/usr/share/fonts/truetype/noto/";
constexpr std::string_view noto_otf = "/usr/share/fonts/opentype/noto/";
// Large for titles and banners, medium for labels and descriptions, small for hints; the medium and small
// sizes fit the 18 to 20 px line spacing that the windows use.
constexpr int px_large = 26, px_medium = 17, px_small = 14;

// Medium and small share the regular file and differ in pixel size alone; the face index applies
// to both files.
FontSetFaces faces(const std::string& bold, const std::string& regular, int face) {
    return {{bold, face, px_large}, {regular, face, px_medium}, {regular, face, px_small}};
}

// ---- Fonts, opened once per renderer ----

struct FontCache {
    // Used only to compare addresses, never dereferenced.
    const platform::Renderer* owner = nullptr;
    std::map<std::tuple<std::string, int, int>, FontId> opened;  // path, face, size -> font (no_font kept)
};
FontCache font_cache;

// Returns the cached id when path, face and size all match. A failed load is cached like a good
// one, so a missing font is tried and reported once per renderer, not on every language change.
FontId open_font(platform::Renderer& renderer, const FontFace& f, bool is_latin) {
    // Font ids belong to the renderer that loaded them, so another renderer empties the cache
    // before the lookup.
    if (font_cache.owner != &renderer) {
        font_cache.opened.clear();
        font_cache.owner = &renderer;
    }
    const auto key = std::make_tuple(f.path, f.face, f.pixel_size);
    if (const auto it = font_cache.opened.find(key); it != font_cache.opened.end()) return it->second;
    const FontId id = renderer.load_font(f.path, f.face, f.pixel_size);
    if (id == no_font)
        std::cerr << "fonts: cannot open " << f.path << " (face " << f.face << ", " << f.pixel_size << " px); "
                  << (is_latin ? "text in that font will not show\n" : "using the Latin font instead\n");
    font_cache.opened.emplace(key, id);
    return id;
}

void choose_fonts(FontSet set) {
    if (!platform::World::has_current()) {
        std::cerr << "fonts: no world to load fonts into; text will not show\n";
        // Clearing all three keeps ids from an earlier world from being used.
        global.font_large = global.font_medium = global.font_small = no_font;
        return;
    }
    platform::Renderer& renderer = platform::World::current().renderer();
    const FontSetTable& table = translation_settings().font_sets;
    const FontSetFaces& chosen = table[static_cast<std::size_t>(set)];
    const FontSetFaces& latin = table[static_cast<std::size_t>(FontSet::latin)];
    // The member pointer selects the size, so each size falls back by itself: Thai may lose its
    // large font to Latin and keep its own medium one. "used" records the set that really supplied
    // the font, because the glyph fallbacks are chosen relative to it.
    auto pick = [&](FontFace FontSetFaces::*size) {
        FontSet used = set;
        FontId id = open_font(renderer, chosen.*size, set == FontSet::latin);
        if (id == no_font && set != FontSet::latin) {
            used = FontSet::latin;
            id = open_font(renderer, latin.*size, true);
        }
        // Characters the font has no glyph for (Latin digits in Thai) come from the other sets' fonts.
        if (id != no_font) renderer.set_font_fallbacks(id, font_fallbacks(table, used, size));
        return id;
    };
    global.font_large = pick(&FontSetFaces::large);
    global.font_medium = pick(&FontSetFaces::medium);
    global.font_small = pick(&FontSetFaces::small);
}

// ---- Tables ----

// Rows left out of a table for one reason, reported as one line naming the first of them.
struct SkippedRows {
    const char* why;
    std::size_t first_line = 0;
    std::size_t count = 0;
    void add(std::size_t line) {
        // The old count is tested, so only the first skipped row sets first_line.
        if (count++ == 0) first_line = line;
    }
    void report(const std::string& path) const {
        if (count == 0) return;
        std::cerr << "translation: " << path << " line " << first_line << ": " << why;
        if (count > 1) std::cerr << " (and " << count - 1 << " more rows)";
        std::cerr << "; those texts show untranslated\n";
    }
};

// Also true for a row with no cells at all.
bool blank(const platform::CsvRow& row) {
    for (const std::string& cell : row)
        if (!cell.empty()) return false;
    return true;
}

// Loads a table, keeping every row that has a key and a translation in valid UTF-8; what is wrong with the
// file is reported once per kind of fault, naming the file and the first line concerned.
void load_table(const std::string& path) {
    platform::CsvResult csv = platform::read_csv_file(path);
    if (!csv.ok) {
        std::cerr << "translation: " << path;
        if (csv.error_line > 0) std::cerr << " line " << csv.error_line;
        std::cerr << ": " << csv.error << "; texts show untranslated\n";
        // Emptying the rows instead of returning lets the code below replace the previous
        // language's table, so no text from it lingers.
        csv.rows.clear();
    } else if (csv.rows.empty() || std::all_of(csv.rows.begin(), csv.rows.end(), blank)) {
        std::cerr << "translation: " << path << " is empty; texts show untranslated\n";
    }
    // Column 0 holds the key, so a locale of 1 reads column 2 and needs rows of at least three
    // cells. A negative, fractional or NaN result makes every row that is not blank count as
    // untranslated.
    const double column = 1 + global.locale;
    const bool column_usable = column >= 0 && column == std::floor(column);
    SkippedRows no_translation{"no translation column"};
    SkippedRows bad_text{"not valid UTF-8"};
    TextGrid grid;
    TextRowIndex index;
    for (std::size_t row = 0; row < csv.rows.size(); ++row) {
        platform::CsvRow& cells = csv.rows[row];
        // The reader's line number is preferred; the row's position stands in when there is none.
        const std::size_t line = row < csv.row_lines.size() ? csv.row_lines[row] : row + 1;
        if (blank(cells)) continue;
        // Passing this test guarantees that both cells[0] and the translation cell exist for the
        // check below.
        if (!column_usable || static_cast<double>(cells.size()) <= column) {
            no_translation.add(line);
            continue;
        }
        if (!platform::is_valid_utf8(cells[0]) || !platform::is_valid_utf8(cells[static_cast<std::size_t>(column)])) {
            bad_text.add(line);
            continue;
        }
        // This must come before the push: grid.size() is the position the row is about to take,
        // and the key has to be copied before cells is moved from. A repeated key still adds its
        // row to the grid, but nothing points to it.
        index.try_emplace(cells[0], grid.size());  // the first row of a key wins
        grid.push_back(std::move(cells));
    }
    no_translation.report(path);
    bad_text.report(path);
    // The two are replaced together because translations holds positions in locdata.
    global.locdata = std::move(grid);
    global.translations = std::move(index);
}

// The search runs over the cell and resumes after each placeholder, so an "{a}" inside the
// inserted text is not expanded again. The cell "{a} / {a}" with "3" becomes "3 / 3".
std::string replace_placeholder(std::string_view cell, std::string_view a) {
    constexpr std::string_view placeholder = "{a}";
    std::string out;
    out.reserve(cell.size());
    for (std::size_t at = 0;;) {
        const std::size_t found = cell.find(placeholder, at);
        if (found == std::string_view::npos) {
            out.append(cell.substr(at));
            return out;
        }
        out.append(cell.substr(at, found - at)).append(a);
        at = found + placeholder.size();
    }
}

}  // namespace

const LanguageInfo& language_info(double linguage) {
    // The range is tested before the cast further down, and in a form that NaN fails too. A
    // fraction such as 2.5 also reads as English.
    if (!(linguage >= 0 && linguage < language_count) || linguage != std::floor(linguage))
        return languages[language_english];
    return languages[static_cast<std::size_t>(linguage)];
}

// Every FontSet value needs its assignment here, since one left out would keep an empty path.
// Japanese and Korean use the same collection file and differ by face index.
FontSetTable default_font_sets() {
    const std::string sans = std::string(noto_ttf) + "NotoSans-Regular.ttf";
    const std::string sans_bold = std::string(noto_ttf) + "NotoSans-Bold.ttf";
    const std::string thai = std::string(noto_ttf) + "NotoSansThai-Regular.ttf";
    const std::string cjk = std::string(noto_otf) + "NotoSansCJK-Regular.ttc";
    FontSetTable t;
    t[static_cast<std::size_t>(FontSet::latin)] = faces(sans_bold, sans, 0);
    t[static_cast<std::size_t>(FontSet::japanese)] = faces(cjk, cjk, 0);
    t[static_cast<std::size_t>(FontSet::korean)] = faces(cjk, cjk, 1);
    t[static_cast<std::size_t>(FontSet::thai)] = faces(thai, thai, 0);
    t[static_cast<std::size_t>(FontSet::cyrillic)] = faces(sans_bold, sans, 0);
    return t;
}

// The settings are built on first use and returned by reference, so changes last for later calls.
TranslationSettings& translation_settings() {
    static TranslationSettings settings;
    return settings;
}

void inittranslations() {
    const double linguage = global.linguage;
    const LanguageInfo& language = language_info(linguage);
    // The address comparison detects the fallback: the English row was returned although the value
    // is not English's number.
    if (&language == &languages[language_english] && linguage != language_english)
        std::cerr << "translation: language " << linguage << " is not one of 0 to 10; using English\n";
    choose_fonts(language.fonts);
    if (language.table_file.empty()) return;  // Portuguese: the previous table stays in memory, unused
    load_table(translation_settings().locale_dir + "/" + std::string(language.table_file));
}

std::string text(const std::string& source) { return text(source, {}); }

std::string text(const std::string& source, std::string_view a) {
    if (global.linguage == language_portuguese) return source;
    const auto it = global.translations.find(source);
    // A row number beyond the grid counts as a missing key.
    if (it == global.translations.end() || it->second >= global.locdata.size()) return source;
    const std::vector<std::string>& row = global.locdata[it->second];
    const double column = 1 + global.locale;
    // Checked again because global.locale can change after the load, and rows were only measured
    // against the old column.
    if (!(column >= 0 && column < static_cast<double>(row.size())) || column != std::floor(column)) return source;
    return replace_placeholder(row[static_cast<std::size_t>(column)], a);
}

// The global font ids keep their old values until inittranslations runs again.
void forget_loaded_fonts() {
    font_cache.opened.clear();
    font_cache.owner = nullptr;
}

}  // namespace game
