// The updater's texts through the shipped tables: the English and Japanese it was written with, the blanks that
// end two of them, and a row in every language.
#include <gtest/gtest.h>

#include <string>

#include "core/globals.hpp"
#include "core/translation.hpp"
#include "frontend/updater_texts.hpp"
#include "tests/support/test_world.hpp"

namespace {

using game::UpdaterText;

// Whole numbers held as doubles because use() takes a double; the int loop in the second test
// still compares exactly with portuguese, since small whole numbers convert without loss.
constexpr double english = 0, portuguese = 1, japanese = 2;
// Holds only while offline_line is the last enumerator and the values run from 0 without gaps: a
// text added after it would be skipped by the loops below.
constexpr int text_count = static_cast<int>(UpdaterText::offline_line) + 1;

void use(double linguage) {
    game::global.linguage = linguage;
    game::inittranslations();
}

// The two Portuguese rows are there for the texts that end in a blank, no_progress and size_line,
// so each of those is checked in all three languages.
TEST(UpdaterTexts, ShowTheirOwnEnglishAndJapaneseWithTheirEndingBlanks) {
    test_support::TestWorld tw;
    struct Case {
        double linguage;
        UpdaterText which;
        const char* shown;
    };
    const Case cases[] = {
        {english, UpdaterText::checking, "Checking for updates..."},
        {english, UpdaterText::downloading, "Downloading updates"},
        {english, UpdaterText::no_progress, "Updating files "},
        {english, UpdaterText::download_title, "Download updates"},
        {english, UpdaterText::download_line,
         "Some updates need to be downloaded to continue. Wi-fi connection is recommended."},
        {english, UpdaterText::size_line, "Path size: "},
        {english, UpdaterText::failure_title, "Connection failed!"},
        {english, UpdaterText::failure_line, "Error connecting.Check your internet connection."},
        {english, UpdaterText::failure_line_2, "Wi-fi connection is recommended."},
        {japanese, UpdaterText::checking, "更新の確認..."},
        {japanese, UpdaterText::downloading, "更新のダウンロード"},
        {japanese, UpdaterText::no_progress, "ファイルの更新 "},
        {japanese, UpdaterText::download_title, "アップデートをダウンロードする"},
        {japanese, UpdaterText::download_line,
         "続行するには、いくつかの更新をダウンロードする必要があります。 Wifi接続が推奨されます。"},
        {japanese, UpdaterText::size_line, "サイズの更新： "},
        {japanese, UpdaterText::failure_title, "接続に失敗しました！"},
        {japanese, UpdaterText::failure_line, "接続中にエラーが発生しました。インターネット接続を確認してください。"},
        {japanese, UpdaterText::failure_line_2, "Wifiが推奨されます。"},
        {portuguese, UpdaterText::no_progress, "Atualizando arquivos "},
        {portuguese, UpdaterText::size_line, "Atualização tamanho: "},
    };
    for (const Case& c : cases) {
        // The trace names the failing row by its expected text; EXPECT_EQ lets the remaining rows
        // run.
        SCOPED_TRACE(c.shown);
        use(c.linguage);
        EXPECT_EQ(game::updater_text(c.which), c.shown);
    }
}

// A text without its row shows its Portuguese source to a player of another language.
TEST(UpdaterTexts, EveryLanguageHasARowForEachText) {
    test_support::TestWorld tw;
    use(portuguese);
    // The Portuguese texts are copied out before the loop switches language, as use() changes the
    // global setting that the later lookups depend on.
    std::string sources[text_count];
    for (int t = 0; t < text_count; ++t) sources[t] = game::updater_text(static_cast<UpdaterText>(t));
    for (int linguage = 0; linguage < game::language_count; ++linguage) {
        // Portuguese is the source itself and would always equal its own copy.
        if (linguage == portuguese) continue;
        use(linguage);
        // Equality stands for a missing row, so a translation spelled exactly like the Portuguese
        // fails here too.
        for (int t = 0; t < text_count; ++t)
            EXPECT_NE(game::updater_text(static_cast<UpdaterText>(t)), sources[t])
                << game::language_info(linguage).name << ", text " << t;
    }
}

}  // namespace
