// The translation tables, damaged: what loads shows only valid UTF-8, whatever is left out is said on stderr
// naming the file, and a damaged table never stops the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/globals.hpp"
#include "core/translation.hpp"
#include "platform/io/text_check.hpp"
#include "tests/fuzz/damage.hpp"
#include "tests/support/test_world.hpp"

namespace {

namespace fs = std::filesystem;
using game::global;

// The members are built before SetUp runs, so saved holds the settings from before locale_dir is
// pointed at the scratch directory, and TearDown can put them back.
struct LocaleFuzz : ::testing::Test {
    test_support::TestWorld tw;
    fs::path dir = test_support::unique_temp_dir("locale_fuzz");
    game::TranslationSettings saved = game::translation_settings();

    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
        game::translation_settings().locale_dir = dir.string();
    }
    void TearDown() override {
        game::translation_settings() = saved;
        // The language and both tables are global state; left as they are, a damaged table would
        // leak into the next test.
        global.linguage = 1;
        global.locdata.clear();
        global.translations.clear();
        fs::remove_all(dir);
    }
};

// English, Japanese, Thai and Russian: one table of each script.
const struct {
    const char* file;
    double linguage;
} languages[] = {{"locale_en.csv", 0}, {"locale_jp.csv", 2}, {"locale_th.csv", 9}, {"locale_ru.csv", 10}};

TEST_F(LocaleFuzz, DamagedTablesShowOnlyValidTextAndNameTheFile) {
    // Seeds run from 3370 to 3373 in table order, so a table added in the middle changes the
    // damage done to those after it.
    std::uint64_t seed = 3370;
    for (const auto& l : languages) {
        SCOPED_TRACE(l.file);
        const std::string original = fuzz::file_text(fs::path(GAME_DATA_DIR) / "locale" / l.file);
        ASSERT_FALSE(original.empty());
        const std::string path = (dir / l.file).string();
        fuzz::run(original, seed++, 40, [&](const fuzz::Damaged& d) {
            // The stream is a temporary, closed at the end of this statement, so the bytes are in
            // the file before inittranslations reads it.
            std::ofstream(path, std::ios::binary | std::ios::trunc) << d.bytes;
            global.locdata.clear();
            global.translations.clear();
            global.linguage = l.linguage;
            ::testing::internal::CaptureStderr();
            game::inittranslations();
            const std::string said = ::testing::internal::GetCapturedStderr();
            // Goes through stderr line by line: for "ab\ncd\n" the lines start at 0 and 3. Each
            // must hold the full path, so a complaint spread over two lines has to name it twice.
            for (std::size_t at = 0, end; (end = said.find('\n', at)) != std::string::npos; at = end + 1)
                EXPECT_NE(said.substr(at, end - at).find(path), std::string::npos) << said;
            // The row itself is not looked at: each source goes through text(), because the
            // promise is about what is shown.
            for (const auto& [source, row] : global.translations) {
                const std::string shown = game::text(source);
                ASSERT_TRUE(platform::is_valid_utf8(shown)) << source;
            }
        }, std::chrono::milliseconds(2500));
    }
}

}  // namespace
