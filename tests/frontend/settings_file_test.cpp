// The settings file as the start-up reads or creates it and as the options screens write it back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "core/globals.hpp"
#include "frontend/settings_file.hpp"
#include "platform/io/ini.hpp"
#include "tests/support/test_world.hpp"

namespace {

using game::global;
using game::SettingsStart;

// The exact text a first start must write, compared byte for byte, so key order and number
// formatting count as much as the values. It is also the complete file in the "every key" case and
// the starting file for both writers.
const std::string first_start_file =
    "[settings]\nlinguage=0\nbgm=true\nsfx=true\nbgm_volume=0.8\nsfx_volume=0.5\ngoogleservice=0\n"
    "mostrar_botoes=1\nresolucao=4\nfiltro=1\n";

// Members are initialised in declaration order, so the scoped working folder is set up before
// `folder` is bound.
struct SettingsFileTest : testing::Test {
    test_support::ScopedWorkingDirectory workdir{"settings_file_test"};
    const platform::FileFolder& folder = platform::working_directory();

    // The loops below also call this by hand, because gtest runs it once per test and not once per
    // case. It resets the globals but leaves an existing settings file in the folder.
    void SetUp() override {
        std::filesystem::create_directories(workdir.dir);
        global = game::Globals{};
        // Values no file and no fallback holds, to see which globals a start leaves alone.
        global.linguage = 7;
        global.bgm_ligado = "unset";
        global.sfx_ligado = "unset";
        global.bgm_volume = 0.3;
        global.sfx_volume = 0.3;
        global.googleservice = 5;
        global.mostrar_botoes = 2;
        global.resolucao = 9;
        global.filtro = 8;
    }
    // The temporary stream closes at the end of the statement, so the text is written out before
    // the next call reads it. Binary mode keeps "\n" as it is on every platform.
    void put(const std::string& text) { std::ofstream(workdir.dir / game::settings_file, std::ios::binary) << text; }
    std::string file() {
        std::ifstream in(workdir.dir / game::settings_file, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    platform::IniDocument ini() { return platform::IniDocument::parse(file()); }
};

TEST_F(SettingsFileTest, FirstStartWritesTheFileAndLeavesTheGlobals) {
    // The return value tells a created file from a read one. Creating does not load the defaults:
    // the globals still hold what SetUp gave them.
    EXPECT_EQ(game::read_or_create_settings(folder), SettingsStart::created);
    EXPECT_EQ(file(), first_start_file);
    EXPECT_EQ(global.linguage, 7);
    EXPECT_EQ(global.bgm_ligado, "unset");
    EXPECT_EQ(global.mostrar_botoes, 2);  // the PC keyboard layout stays while the file says touch
    EXPECT_EQ(global.filtro, 8);
    // The next start reads what was written.
    EXPECT_EQ(game::read_or_create_settings(folder), SettingsStart::read);
    EXPECT_EQ(global.bgm_volume, 0.8);
    EXPECT_EQ(global.sfx_volume, 0.5);
    EXPECT_EQ(global.bgm_ligado, "true");
    EXPECT_EQ(global.mostrar_botoes, 1);
    EXPECT_EQ(file(), first_start_file);  // nothing was missing, nothing added
}

// An existing file: what each key reads as, which keys the file gains, and which globals keep their values.
TEST_F(SettingsFileTest, ExistingFilesAndTheirMissingKeys) {
    struct Case {
        const char* name;
        std::string text;
        double linguage, bgm_volume, sfx_volume;
        const char* bgm;
        double googleservice, mostrar_botoes, resolucao, filtro;
        std::string added;  // the keys the file gains, as "key=value" lines at the section's end
    };
    // Missing keys behave in two ways. linguage, bgm and the two volumes fall back to 0, "0", 1
    // and 1 in the globals and are not added to the file. googleservice, mostrar_botoes, resolucao
    // and filtro are added as 1, 1, 4 and 1, while their globals keep 5, 2, 9 and 8 from SetUp. A
    // key with unreadable text counts as present: "0.6x" gives the fallback 1, not 0.6, and the
    // file gains nothing.
    const Case cases[] = {
        {"empty file", "", 0, 1, 1, "0", 5, 2, 9, 8,
         "[settings]\ngoogleservice=1\nmostrar_botoes=1\nresolucao=4\nfiltro=1\n"},
        {"only the sign-in key missing",
         "[settings]\nlinguage=3\nbgm=false\nsfx=true\nbgm_volume=0.2\nsfx_volume=0.7\nmostrar_botoes=0\n"
         "resolucao=2\nfiltro=0\n",
         3, 0.2, 0.7, "false", 5, 0, 2, 0, "googleservice=1\n"},
        {"every key", first_start_file + "", 0, 0.8, 0.5, "true", 0, 1, 4, 1, ""},
        {"text where a number belongs",
         "[settings]\nlinguage=abc\nbgm_volume=\nsfx_volume=0.6x\ngoogleservice=1\nmostrar_botoes=2\n"
         "resolucao=3\nfiltro=1\n",
         0, 1, 1, "0", 1, 2, 3, 1, ""},
        {"another section only", "[other]\nlinguage=4\n", 0, 1, 1, "0", 5, 2, 9, 8,
         "[settings]\ngoogleservice=1\nmostrar_botoes=1\nresolucao=4\nfiltro=1\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this reset, a value read in one case would pass for a kept one in the next.
        SetUp();
        put(c.text);
        // An empty file still counts as read: its existence decides, not its content.
        EXPECT_EQ(game::read_or_create_settings(folder), SettingsStart::read);
        EXPECT_EQ(global.linguage, c.linguage);
        EXPECT_EQ(global.bgm_volume, c.bgm_volume);
        EXPECT_EQ(global.sfx_volume, c.sfx_volume);
        EXPECT_EQ(global.bgm_ligado, c.bgm);
        EXPECT_EQ(global.googleservice, c.googleservice);
        EXPECT_EQ(global.mostrar_botoes, c.mostrar_botoes);
        EXPECT_EQ(global.resolucao, c.resolucao);
        EXPECT_EQ(global.filtro, c.filtro);
        // Passing the input through the parser and writer first leaves the added keys as the only
        // difference checked. A new [settings] section lands after the existing [other] one.
        const std::string was = platform::IniDocument::parse(c.text).to_text();
        EXPECT_EQ(file(), was + c.added);
    }
}

TEST_F(SettingsFileTest, AFileTooLargeToReadIsLeftAsItIs) {
    // The filler alone is as long as the limit, so the lines around it push the file over.
    // linguage=2 stands before it and is well formed, so reading 0 below shows that not even the
    // beginning of the file is used.
    const std::string huge = "[settings]\nlinguage=2\n;" + std::string(game::settings_file_max_bytes, 'x') + "\n";
    put(huge);
    EXPECT_EQ(game::read_or_create_settings(folder), SettingsStart::read);
    EXPECT_EQ(global.linguage, 0);
    EXPECT_EQ(global.resolucao, 9);
    // resolucao and other keys are missing here, yet none is added, since a rewrite would cost the
    // player the content that was not read.
    EXPECT_EQ(file(), huge);
}

TEST_F(SettingsFileTest, ClosingWritersWriteTheirKeysOnlyIntoAnExistingFile) {
    struct Case {
        game::SettingsWriter writer;
        std::string expected;
    };
    // Both writers leave bgm, sfx and googleservice as the file has them, although the globals say
    // "unset" and 5. The older screen also leaves resolucao=4 and filtro=1, despite the globals' 2
    // and 0.
    const Case cases[] = {
        {game::SettingsWriter::options_screen,
         "[settings]\nlinguage=10\nbgm=true\nsfx=true\nbgm_volume=0.1\nsfx_volume=0.3\ngoogleservice=0\n"
         "mostrar_botoes=0\nresolucao=2\nfiltro=0\n"},
        {game::SettingsWriter::older_options_screen,
         "[settings]\nlinguage=10\nbgm=true\nsfx=true\nbgm_volume=0.1\nsfx_volume=0.3\ngoogleservice=0\n"
         "mostrar_botoes=0\nresolucao=4\nfiltro=1\n"},
    };
    for (const Case& c : cases) {
        SetUp();
        // The previous case left its file here, and the refusal below needs none to exist.
        std::filesystem::remove(workdir.dir / game::settings_file);
        global.linguage = 10;
        global.bgm_volume = 0.1;
        global.mostrar_botoes = 0;
        global.resolucao = 2;
        global.filtro = 0;
        EXPECT_FALSE(game::write_settings(folder, c.writer));
        EXPECT_FALSE(std::filesystem::exists(workdir.dir / game::settings_file));
        put(first_start_file);
        EXPECT_TRUE(game::write_settings(folder, c.writer));
        EXPECT_EQ(file(), c.expected);
        // What was written reads back as the same numbers.
        const double volume = global.bgm_volume;
        // Cleared so that the 0.1 compared below can only have come from the file.
        global.bgm_volume = 0;
        game::read_or_create_settings(folder);
        EXPECT_EQ(global.bgm_volume, volume);
    }
}

TEST(IniDocument, NumbersReadBackExactlyAndValuesStayOnTheirLine) {
    platform::IniDocument ini;
    // The comparison is exact, without a tolerance: 1.0 / 3 would fail if digits were cut, and
    // -1.5e-7 and 1e21 cover very small and very large values.
    for (double v : {0.1, 0.2, 0.3, 0.4, 1.0 / 3, 33.972, -1.5e-7, 1e21, 0.0})
        EXPECT_EQ(platform::parse_number(platform::format_number(v)), v) << platform::format_number(v);
    EXPECT_EQ(platform::format_number(0.1), "0.1");
    // Whole numbers carry no decimal point, which lines such as "resolucao=4" rely on.
    EXPECT_EQ(platform::format_number(4), "4");
    ini.set_text("a", "k", "one\nb=two");
    ini.set_number("a", "n", 0.7);
    ini.set_text("a", "k", "three");  // replaced in place, not repeated
    EXPECT_EQ(ini.to_text(), "[a]\nk=three\nn=0.7\n");
    // The carriage return becomes a space, so the line is "x=y z=1". Only its first equals sign
    // separates key from value, and z never becomes a key.
    ini.set_text("b", "x", "y\rz=1");
    const platform::IniDocument back = platform::IniDocument::parse(ini.to_text());
    EXPECT_EQ(back.text("b", "x"), "y z=1");
    EXPECT_FALSE(back.has_key("b", "z"));
    EXPECT_EQ(back.number_or("a", "n", 0), 0.7);
}

}  // namespace
