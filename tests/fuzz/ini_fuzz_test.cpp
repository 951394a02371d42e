// The settings file and the server's files, damaged: the settings that are not text are never believed nor
// rewritten, those that are keep every value finite and every key the start adds; the server's values stay
// within what they may be.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/globals.hpp"
#include "frontend/settings_file.hpp"
#include "platform/io/ini.hpp"
#include "platform/io/text_check.hpp"
#include "save/server_data.hpp"
#include "tests/fuzz/damage.hpp"
#include "tests/support/test_world.hpp"

namespace {

namespace fs = std::filesystem;
using game::global;

struct IniFuzz : ::testing::Test {
    // Declared before settings, whose initializer uses workdir.dir; members are initialized in the
    // order they are declared.
    test_support::ScopedWorkingDirectory workdir{"ini_fuzz"};
    const platform::FileFolder& folder = platform::working_directory();
    fs::path settings = workdir.dir / game::settings_file;

    void SetUp() override { fs::create_directories(workdir.dir); }
    // Binary mode keeps the damaged bytes from newline translation, and the temporary stream
    // closes at the end of the statement, so the file is complete before a reader opens it.
    void put(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes; }
    // The music volume a file read as empty gives: its key's fallback.
    double volume_of_an_empty_file() {
        put(settings, "");
        // Fresh globals keep a volume from an earlier read from passing for the fallback.
        global = game::Globals{};
        game::read_or_create_settings(folder);
        return global.bgm_volume;
    }
};

TEST_F(IniFuzz, DamagedSettingsAreReadOrLeftAsTheyAre) {
    ASSERT_EQ(game::read_or_create_settings(folder), game::SettingsStart::created);
    // Taken before volume_of_an_empty_file(), which overwrites this same file; the other way round
    // there would be no first-start text to damage.
    const std::string first_start = fuzz::file_text(settings);
    const double empty_volume = volume_of_an_empty_file();
    fuzz::run(first_start, 3360, 400, [&](const fuzz::Damaged& d) {
        put(settings, d.bytes);
        // Without the reset, a value read from the previous copy could hide what this one gives.
        global = game::Globals{};
        game::read_or_create_settings(folder);
        // The damage can put NaN, inf or 1e999 where a number stood, and 1e999 is beyond what a
        // double holds.
        for (const double v : {global.linguage, global.bgm_volume, global.sfx_volume, global.googleservice,
                               global.mostrar_botoes, global.resolucao, global.filtro})
            EXPECT_TRUE(std::isfinite(v));
        if (!platform::is_plain_text(d.bytes)) {
            // Nothing of a file that is not text is believed, and neither the start nor a closing options
            // screen writes over it.
            EXPECT_EQ(global.bgm_volume, empty_volume);
            EXPECT_FALSE(game::write_settings(folder, game::SettingsWriter::options_screen));
            EXPECT_EQ(fuzz::file_text(settings), d.bytes);
            // Leaves only this copy's check; the run goes on with the next copy.
            return;
        }
        const platform::IniDocument after = platform::IniDocument::parse(fuzz::file_text(settings));
        // A key may be absent only when the file still equals the damaged bytes, that is, when the
        // start wrote nothing. Once the file has changed, all four keys must be there.
        for (const char* key : {"googleservice", "mostrar_botoes", "resolucao", "filtro"})
            EXPECT_TRUE(after.has_key(game::settings_section, key) || fuzz::file_text(settings) == d.bytes) << key;
    });
}

TEST_F(IniFuzz, RandomBytesAreNoSettingsFile) {
    const double empty_volume = volume_of_an_empty_file();
    // Used here only as a seeded source of numbers, not to damage a text.
    fuzz::Damager random(3361);
    for (int n = 0; n < 20; ++n) {
        // Adding 1 gives lengths from 1 to 4000, so the empty file, which is the baseline above,
        // is never drawn.
        std::string bytes(static_cast<std::size_t>(random.below(4000)) + 1, '\0');
        for (char& c : bytes) c = static_cast<char>(random.below(256));
        // A very short draw may happen to be text, and the refusals below hold only for bytes that
        // are not.
        if (platform::is_plain_text(bytes)) continue;
        put(settings, bytes);
        global = game::Globals{};
        game::read_or_create_settings(folder);
        EXPECT_FALSE(game::write_settings(folder, game::SettingsWriter::older_options_screen));
        EXPECT_EQ(fuzz::file_text(settings), bytes);
        EXPECT_EQ(global.bgm_volume, empty_volume);
    }
}

TEST_F(IniFuzz, DamagedServerDataKeepsItsValuesInRange) {
    const std::string shipped = fuzz::file_text(fs::path(GAME_ASSETS_DIR) / "mirror" / "servedata.ini");
    ASSERT_FALSE(shipped.empty());
    platform::Instance caller;
    fuzz::run(shipped, 3362, 400, [&](const fuzz::Damaged& d) {
        // The damaged copy goes into the working directory; the shipped file is only read.
        put(workdir.dir / "servedata.ini", d.bytes);
        global = game::Globals{};
        game::sc_serve_data(caller, folder);
        // The upper bound is 31536000. NaN fails both comparisons, so this check also demands a
        // real number, while vidio_login below needs only to be finite.
        EXPECT_TRUE(global.presente_time_espera >= 0 && global.presente_time_espera <= 365.0 * 24 * 3600);
        EXPECT_TRUE(std::isfinite(global.vidio_login));
    });
}

TEST_F(IniFuzz, DamagedVersionRecordsReadOnlyFiniteVersions) {
    const std::string shipped = fuzz::file_text(fs::path(GAME_ASSETS_DIR) / "mirror" / "logfileserver.ini");
    ASSERT_FALSE(shipped.empty());
    fuzz::run(shipped, 3363, 400, [&](const fuzz::Damaged& d) {
        const platform::IniValues ini = platform::IniValues::parse(d.bytes);
        // The fallback of -1 is finite, so a pack whose key was lost passes; only a value taken as
        // NaN or infinite fails.
        for (const char* pack : {"hud", "cenario", "bos_02", "savedate"})
            EXPECT_TRUE(std::isfinite(ini.number_or("Version", pack, -1))) << pack;
    });
}

}  // namespace
