// Translation tables, text lookups, the fonts of each language and the shipped tables themselves.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/globals.hpp"
#include "core/translation.hpp"
#include "platform/io/csv.hpp"
#include "platform/runtime/world.hpp"
#include "core/base_kinds.hpp"
#include "world/world_kinds.hpp"

namespace {

namespace fs = std::filesystem;
using game::global;
using platform::no_font;

// Opened as binary so that "\r\n" and raw bytes reach the table reader exactly as a test spells
// them. An existing file is replaced, and the stream closes on return, so the new content is
// complete before the next load.
void write_file(const fs::path& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary);
    out << content;
}

// Counts occurrences without overlap by stepping over the three characters of each match: "{a} de
// {a}" gives 2, a text without one gives 0.
int count_placeholders(const std::string& s) {
    int n = 0;
    for (std::size_t at = s.find("{a}"); at != std::string::npos; at = s.find("{a}", at + 3)) ++n;
    return n;
}

// A headless world (the null renderer answers font sizes by pixel size), a locale folder of its own and a
// font table whose sets differ in pixel size, so that a chosen font can be told by its height.
class Translation : public testing::Test {
protected:
    // The registry must be finalized before the world is built on it. The global settings are
    // saved before anything below overwrites them, because TearDown restores them for the tests
    // that follow.
    void SetUp() override {
        game::register_base_kinds(reg);  // the world's kinds build on them
        game::register_world_kinds(reg);
        reg.finalize();
        world.emplace(reg, sprites, platform::Backends{renderer.get(), audio.get(), &clock});
        saved_settings = game::translation_settings();
        saved_linguage = global.linguage;
        saved_locale = global.locale;
        // Each test makes its own renderer, so font ids remembered from an earlier one would mean
        // nothing here.
        game::forget_loaded_fonts();

        // The folder carries the running test's name, so that no test reads a table another one
        // wrote.
        dir = fs::path(testing::TempDir()) /
              (std::string("translation_test_") + testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
        game::translation_settings().locale_dir = dir.string();
        for (std::size_t set = 0; set < game::font_set_count; ++set) {
            // The file only has to exist, since an absent path makes the loader fall back to
            // another font. The fonts are told apart by the pixel size alone.
            auto face = [&](int slot) {
                const fs::path font = dir / ("font_" + std::to_string(set) + "_" + std::to_string(slot) + ".ttf");
                write_file(font, "stand-in");
                return game::FontFace{font.string(), 0, pixel_size(static_cast<game::FontSet>(set), slot)};
            };
            game::translation_settings().font_sets[set] = {face(0), face(1), face(2)};
        }
        // Column 0 is the first one after the key. The tables are emptied too, so a text found
        // later must come from a load made by the test itself.
        global.locale = 0;
        global.locdata.clear();
        global.translations.clear();
    }
    // Runs before the members are destroyed, so the remembered fonts are dropped while their
    // renderer still exists. The settings stop pointing into the folder before it is removed.
    void TearDown() override {
        game::translation_settings() = saved_settings;
        global.linguage = saved_linguage;
        global.locale = saved_locale;
        global.locdata.clear();
        global.translations.clear();
        game::forget_loaded_fonts();
        fs::remove_all(dir);
    }

    // Sizes 10.. for Latin, 20.. for Japanese and so on: large, medium, small one apart.
    static int pixel_size(game::FontSet set, int slot) { return 10 * (static_cast<int>(set) + 1) + slot * 2; }
    // The line height the null renderer reports for a pixel size, rounded to a whole number with
    // halves going up: 10 gives 12.5 and so 13, 12 gives 15, 14 gives 17.5 and so 18. The sizes
    // stay distinguishable after rounding.
    static int font_height(int pixel) { return static_cast<int>(std::lround(1.25 * pixel)); }
    int height_of(platform::FontId font) { return renderer->measure_text(font, "A").h; }

    // The language has to be set first, because inittranslations() takes no argument and reads it
    // from the globals. The one call loads the table and chooses the three fonts.
    void use(double linguage) {
        global.linguage = linguage;
        game::inittranslations();
    }

    platform::KindRegistry reg;
    platform::SpriteRegistry sprites;
    std::unique_ptr<platform::Renderer> renderer = platform::make_null_renderer();
    std::unique_ptr<platform::Audio> audio = platform::make_null_audio();
    platform::VirtualClock clock;
    // Optional because it can be built only in SetUp, once the kinds are registered. It stands
    // after the renderer, audio and clock because members are destroyed in reverse order, and the
    // world holds pointers to all three.
    std::optional<platform::World> world;
    game::TranslationSettings saved_settings;
    double saved_linguage = 0, saved_locale = 0;
    fs::path dir;
};

// Besides plain rows it holds a repeated key, a row with no second field, and a quoted comma with
// doubled quotes, which read back as single ones.
const char* const english_fixture =
    "\"Olá\",\"Hello\"\n"
    "\"Vida {a}\",\"Life {a}\"\n"
    "\"{a} de {a}\",\"{a} of {a}\"\n"
    "\"Igual\",\"first\"\n"
    "\"Igual\",\"second\"\n"
    "\"Só a chave\"\n"
    "\"Preço, total\",\"Price, \"\"total\"\"\"\n";

struct Lookup {
    double linguage;
    std::string source;
    std::optional<std::string> a;
    std::string shown;
};

TEST_F(Translation, LooksTextsUp) {
    write_file(dir / "locale_en.csv", english_fixture);
    const Lookup lookups[] = {
        {1, "Vida {a}", "5", "Vida {a}"},          // Portuguese: the source alone, no substitution
        {1, "Olá", std::nullopt, "Olá"},
        {0, "Olá", std::nullopt, "Hello"},
        {0, "Não existe", "5", "Não existe"},      // missing row: the source, untouched
        {0, "Vida {a}", std::nullopt, "Life "},    // no argument: the placeholder goes
        {0, "Vida {a}", "99", "Life 99"},
        {0, "{a} de {a}", "3", "3 of 3"},          // every occurrence
        {0, "Vida {a}", "{a}", "Life {a}"},        // the argument is not searched again
        {0, "Igual", std::nullopt, "first"},       // the first row of a key wins
        {0, "Só a chave", std::nullopt, "Só a chave"},  // a row without a translation shows the source
        {0, "Preço, total", std::nullopt, "Price, \"total\""},
    };
    // The Portuguese cases also start with the English table loaded, so they show that the
    // language decides the answer and not an empty table.
    for (const Lookup& l : lookups) {
        use(0);  // the table is loaded by a language other than Portuguese
        use(l.linguage);
        // An empty optional takes the overload without an argument, which is not the same as
        // Portuguese: in English "Vida {a}" then becomes "Life ", while Portuguese keeps the
        // placeholder.
        const std::string shown = l.a ? game::text(l.source, *l.a) : game::text(l.source);
        EXPECT_EQ(shown, l.shown) << "language " << l.linguage << ", source \"" << l.source << "\"";
    }
}

TEST_F(Translation, PortugueseKeepsTheTableAndSwitchingBackReloadsIt) {
    write_file(dir / "locale_en.csv", english_fixture);
    use(0);
    ASSERT_EQ(game::text("Olá"), "Hello");
    use(1);
    EXPECT_FALSE(global.locdata.empty()) << "the English table stays in memory";
    EXPECT_EQ(game::text("Olá"), "Olá");
    // The file changes on disk while the old table is still in memory. "Hi again" can therefore
    // appear only if switching back reads the file again; a reused table would still say "Hello".
    write_file(dir / "locale_en.csv", "\"Olá\",\"Hi again\"\n");
    use(0);
    EXPECT_EQ(game::text("Olá"), "Hi again");
}

TEST_F(Translation, AnUnreadableTableShowsEverySource) {
    const std::pair<const char*, const char*> broken[] = {
        {"missing", nullptr},
        {"unterminated quote", "\"Olá\",\"Hel\n\"Vida {a}\",\"Life\"\n"},
    };
    for (const auto& [what, content] : broken) {
        // English is loaded afresh each round, so that there is a table that could leak into the
        // failed Spanish load.
        write_file(dir / "locale_en.csv", english_fixture);
        use(0);
        ASSERT_EQ(game::text("Olá"), "Hello");
        // Removes what an earlier round may have left, so that a case with null content really
        // finds no file.
        fs::remove(dir / "locale_es.csv");
        if (content) write_file(dir / "locale_es.csv", content);
        use(3);
        EXPECT_TRUE(global.locdata.empty()) << what;
        EXPECT_TRUE(global.translations.empty()) << what;
        EXPECT_EQ(game::text("Olá"), "Olá") << what << ": the English table does not leak into Spanish";
        EXPECT_EQ(game::text("Vida {a}", "5"), "Vida {a}") << what;
    }
}

// A damaged table keeps its good rows; each kind of fault is one line naming the file and its first line, and no
// text shown is invalid UTF-8.
TEST_F(Translation, ADamagedTableKeepsItsGoodRowsAndSaysWhatIsWrongOnce) {
    // An empty list of lines means that the load must print nothing at all.
    struct Case {
        const char* label;
        std::string content;
        std::vector<std::string> lines;  // a part of each line on stderr, in order
        std::vector<std::pair<std::string, std::string>> shown;  // source, what text() gives
    };
    const Case cases[] = {
        {"a good table", "\"Olá\",\"Hello\"\n", {}, {{"Olá", "Hello"}}},
        {"empty", "", {"locale_en.csv is empty"}, {{"Olá", "Olá"}}},
        {"blank lines only", "\n\r\n\n", {"locale_en.csv is empty"}, {{"Olá", "Olá"}}},
        {"blank lines between rows are no fault", "\"Olá\",\"Hello\"\n\n\"Sim\",\"Yes\"\n", {},
         {{"Olá", "Hello"}, {"Sim", "Yes"}}},
        {"no translation column", "\"Olá\"\n\"Sim\"\n\"Não\"\n",
         {"locale_en.csv line 1: no translation column (and 2 more rows)"}, {{"Olá", "Olá"}, {"Não", "Não"}}},
        {"one short row among good ones", "\"Olá\",\"Hello\"\n\"Sim\"\n\"Não\",\"No\"\n",
         {"locale_en.csv line 2: no translation column;"}, {{"Olá", "Hello"}, {"Sim", "Sim"}, {"Não", "No"}}},
        {"invalid UTF-8 in a translation", "\"Olá\",\"Hel\xFFlo\"\n\"Sim\",\"Yes\"\n",
         {"locale_en.csv line 1: not valid UTF-8"}, {{"Olá", "Olá"}, {"Sim", "Yes"}}},
        {"invalid UTF-8 in a key", "\"Ol\xE1\",\"Hello\"\n\"Sim\",\"Yes\"\n", {"line 1: not valid UTF-8"},
         {{"Ol\xE1", "Ol\xE1"}, {"Sim", "Yes"}}},
        {"overlong, surrogate and cut-short sequences", "\"Sim\",\"Yes\"\n\"A\",\"\xC0\xAF\"\n\"B\",\"\xED\xA0\x80\"\n"
                                                         "\"C\",\"x\xE3\x81\"\n",
         {"line 2: not valid UTF-8 (and 2 more rows)"}, {{"A", "A"}, {"B", "B"}, {"C", "C"}, {"Sim", "Yes"}}},
        {"a row spanning lines is named by its first", "\"Olá\",\"Hel\nlo\"\n\"Sim\"\n",
         {"line 3: no translation column"}, {{"Olá", "Hel\nlo"}}},
        {"both faults, one line each", "\"A\"\n\"B\",\"\xFF\"\n\"C\"\n\"Olá\",\"Hello\"\n",
         {"line 1: no translation column (and 1 more rows)", "line 2: not valid UTF-8;"}, {{"Olá", "Hello"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        write_file(dir / "locale_en.csv", c.content);
        // Only the load is captured, so the lookups further down cannot add lines to the count.
        testing::internal::CaptureStderr();
        use(0);
        const std::string said = testing::internal::GetCapturedStderr();
        std::vector<std::string> lines;
        // The condition assigns end before the body uses it. Each newline closes one line, and
        // text after the last newline would not be counted.
        for (std::size_t at = 0, end; (end = said.find('\n', at)) != std::string::npos; at = end + 1)
            lines.push_back(said.substr(at, end - at));
        // Has to stop the test on a mismatch, since the next loop indexes both lists with the same
        // i.
        ASSERT_EQ(lines.size(), c.lines.size()) << said;
        for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_NE(lines[i].find(c.lines[i]), std::string::npos) << said;
        for (const auto& [source, shown] : c.shown) EXPECT_EQ(game::text(source), shown) << source;
    }
}

TEST_F(Translation, ALanguageOutsideTheListReadsAsEnglish) {
    write_file(dir / "locale_en.csv", english_fixture);
    // 11 is the first number past the last language, 10. 2.5 lies inside the range without being a
    // language, and NaN fails every ordered comparison, so a plain "too small or too large" test
    // would let it through.
    for (const double linguage : {-1.0, 11.0, 42.0, 2.5, std::numeric_limits<double>::quiet_NaN()}) {
        // Without clearing, "Hello" could be left over from the previous value instead of being
        // loaded for this one.
        global.locdata.clear();
        global.translations.clear();
        use(linguage);
        EXPECT_EQ(game::text("Olá"), "Hello") << linguage;
        EXPECT_EQ(height_of(global.font_large), font_height(pixel_size(game::FontSet::latin, 0))) << linguage;
    }
}

TEST_F(Translation, ALocaleColumnPastTheRowShowsTheSource) {
    write_file(dir / "locale_en.csv", english_fixture);
    use(0);
    // The row has two fields, the key and column 0, so column 1 lies past its end. The change
    // comes after the load, so only the lookup sees it.
    global.locale = 1;
    EXPECT_EQ(game::text("Olá"), "Olá");
}

TEST_F(Translation, EachLanguageGetsTheFontsOfItsScript) {
    using game::FontSet;
    // Indexed by language number: 2 is Japanese, 8 Korean, 9 Thai and 10 Cyrillic.
    const FontSet expected[game::language_count] = {
        FontSet::latin, FontSet::latin,  FontSet::japanese, FontSet::latin, FontSet::latin,   FontSet::latin,
        FontSet::latin, FontSet::latin,  FontSet::korean,   FontSet::thai,  FontSet::cyrillic};
    for (int linguage = 0; linguage < game::language_count; ++linguage) {
        // No table exists in the folder during this test, so the fonts must be chosen even when
        // the texts cannot be loaded.
        use(linguage);
        const platform::FontId fonts[3] = {global.font_large, global.font_medium, global.font_small};
        for (int slot = 0; slot < 3; ++slot)
            EXPECT_EQ(height_of(fonts[slot]), font_height(pixel_size(expected[linguage], slot)))
                << "language " << linguage << ", size " << slot;
    }
}

TEST_F(Translation, FontsAreOpenedOncePerRenderer) {
    use(0);
    const platform::FontId latin_large = global.font_large;
    use(2);
    const platform::FontId japanese_large = global.font_large;
    use(0);
    EXPECT_EQ(global.font_large, latin_large);
    use(2);
    EXPECT_EQ(global.font_large, japanese_large);
    // The null renderer numbers fonts in opening order: six fonts, none opened twice.
    EXPECT_EQ(renderer->load_font((dir / "font_0_0.ttf").string(), 0, 99), 6);
}

TEST_F(Translation, AMissingFontFallsBackToLatinThenToNoFont) {
    game::translation_settings().font_sets[static_cast<std::size_t>(game::FontSet::thai)].medium.path =
        (dir / "absent.ttf").string();
    // Only the medium Thai face is absent, and the large one keeps its Thai height: the fallback
    // works for each size separately.
    use(9);
    EXPECT_EQ(height_of(global.font_large), font_height(pixel_size(game::FontSet::thai, 0)));
    EXPECT_EQ(height_of(global.font_medium), font_height(pixel_size(game::FontSet::latin, 1)));

    // Opened fonts are remembered, so the Latin medium font from the first half would still be
    // found unless it is forgotten before its path changes.
    game::forget_loaded_fonts();
    game::translation_settings().font_sets[static_cast<std::size_t>(game::FontSet::latin)].medium.path =
        (dir / "absent_too.ttf").string();
    use(9);
    EXPECT_EQ(global.font_medium, no_font);
    EXPECT_NE(global.font_small, no_font);
}

// ---- The shipped tables ----

TEST(ShippedTranslationTables, EveryTableIsCompleteAndKeepsItsPlaceholders) {
    const fs::path locale = fs::path(GAME_DATA_DIR) / "locale";
    std::map<std::string, std::vector<platform::CsvRow>> tables;
    for (int linguage = 0; linguage < game::language_count; ++linguage) {
        const std::string file(game::language_info(linguage).table_file);
        // A language with an empty file name has no table to check.
        if (file.empty()) continue;
        const platform::CsvResult csv = platform::read_csv_file((locale / file).string());
        ASSERT_TRUE(csv.ok) << file << " line " << csv.error_line << ": " << csv.error;
        tables[file] = csv.rows;
    }
    // The map is keyed by file name, so two languages naming the same file would also bring the
    // count below ten.
    ASSERT_EQ(tables.size(), 10u);
    // The opposite check: a file in the folder that no language names is reported.
    for (const auto& entry : fs::directory_iterator(locale))
        EXPECT_TRUE(tables.count(entry.path().filename().string())) << "unexpected file " << entry.path();

    std::map<std::string, std::string> english;
    // emplace keeps the first row of a repeated key, the same row the lookup would show.
    for (const platform::CsvRow& row : tables.at("locale_en.csv"))
        if (row.size() >= 2) english.emplace(row[0], row[1]);
    // An empty English table would let the comparisons below pass without checking anything.
    ASSERT_FALSE(english.empty());

    for (const auto& [file, rows] : tables) {
        std::set<std::string> keys;
        for (const platform::CsvRow& row : rows) {
            // Stops the test because row[1] is read right below.
            ASSERT_GE(row.size(), 2u) << file << ": a row without its translation";
            EXPECT_TRUE(keys.insert(row[0]).second) << file << ": \"" << row[0] << "\" twice";
            EXPECT_FALSE(row[1].empty()) << file << ": \"" << row[0] << "\" is empty";
            // A translation may repeat the placeholder, since every occurrence is filled with the
            // same argument, but it may not have fewer than its source.
            EXPECT_GE(count_placeholders(row[1]), count_placeholders(row[0]))
                << file << ": \"" << row[0] << "\" lost a {a}";
            const auto en = english.find(row[0]);
            // A key that English lacks is allowed and skips only the comparison with English.
            if (en == english.end()) continue;
            // Compares only whether a placeholder occurs at all: two against one passes, none
            // against one fails.
            EXPECT_EQ(count_placeholders(row[1]) > 0, count_placeholders(en->second) > 0)
                << file << ": \"" << row[0] << "\" uses {a} differently from English";
        }
        // English is the reference for completeness, so every other table must hold each of its
        // keys.
        for (const auto& [key, translation] : english)
            EXPECT_TRUE(keys.count(key)) << file << " lacks \"" << key << "\"";
    }
}

}  // namespace
