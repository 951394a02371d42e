// mirror.ini: the link prefixes and timeouts it gives, and what it refuses (keeping the built-in value).
#include "frontend/mirror_settings.hpp"

#include <gtest/gtest.h>

#include "tests/support/test_world.hpp"

namespace {

using game::MirrorSettings;

// Puts mirror.ini texts into a working folder, reads them with read_mirror_settings and compares
// the links, the timeouts and the number of refusals with a table. The built-in links are handed
// in by the test, so the fallback is known exactly. They use a prefix that no case writes in its
// text, so an expected link with that prefix shows that the built-in value was kept. A separate
// test covers the folder without the file.
const game::UpdaterLinks built_in = game::links_below("file:///built/in/");

struct SettingsCase {
    const char* name;
    std::string text;
    std::string main_pack, test_pack, version_record;
    long connect_ms, stall, floor;
    size_t refused;
};

// GoogleTest finds this by argument-dependent lookup. Without it a failing case would be shown as
// a dump of the struct's bytes.
void PrintTo(const SettingsCase& c, std::ostream* os) { *os << c.name; }

// The cases take their fallback numbers from here, so a changed default does not need a changed
// table. It must stand above cases, which copies these values while it is being initialised.
const platform::TransferLimits shipped{};

// The main prefix is written without a closing slash, yet one is expected before hud.pak. main
// also governs the version record, while test changes the test packs alone. In the last two cases
// the main line is good by itself, but the file is refused whole, so the built-in link stays.
const SettingsCase cases[] = {
    {"no_keys", "[mirror]\n", "file:///built/in/hud.pak", "file:///built/in/hud.pak",
     "file:///built/in/logfileserver.ini", shipped.connect_timeout_ms, shipped.stall_seconds,
     shipped.floor_bytes_per_second, 0},
    {"main_and_test_sets",
     "[mirror]\nmain=http://127.0.0.1:8080/packs\ntest=https://test.example/t/\nstall_seconds=2\n"
     "connect_timeout_ms=500\nfloor_bytes_per_second=10\n",
     "http://127.0.0.1:8080/packs/hud.pak", "https://test.example/t/hud.pak",
     "http://127.0.0.1:8080/packs/logfileserver.ini", 500, 2, 10, 0},
    {"only_the_test_set_keeps_the_shared_files_built_in", "[mirror]\ntest=http://t/\n",
     "file:///built/in/hud.pak", "http://t/hud.pak", "file:///built/in/logfileserver.ini",
     shipped.connect_timeout_ms, shipped.stall_seconds, shipped.floor_bytes_per_second, 0},
    {"other_schemes_and_bare_schemes_are_refused", "[mirror]\nmain=ftp://x/\ntest=http://\n",
     "file:///built/in/hud.pak", "file:///built/in/hud.pak", "file:///built/in/logfileserver.ini",
     shipped.connect_timeout_ms, shipped.stall_seconds, shipped.floor_bytes_per_second, 2},
    {"numbers_out_of_range_or_not_whole",
     "[mirror]\nstall_seconds=0\nconnect_timeout_ms=1e308\nfloor_bytes_per_second=2.5\n",
     "file:///built/in/hud.pak", "file:///built/in/hud.pak", "file:///built/in/logfileserver.ini",
     shipped.connect_timeout_ms, shipped.stall_seconds, shipped.floor_bytes_per_second, 3},
    {"numbers_that_are_no_numbers", "[mirror]\nstall_seconds=nan\nconnect_timeout_ms=-inf\nfloor_bytes_per_second=\n",
     "file:///built/in/hud.pak", "file:///built/in/hud.pak", "file:///built/in/logfileserver.ini",
     shipped.connect_timeout_ms, shipped.stall_seconds, shipped.floor_bytes_per_second, 3},
    {"not_text", std::string("[mirror]\nmain=http://x/\n") + "\x01\xff", "file:///built/in/hud.pak",
     "file:///built/in/hud.pak", "file:///built/in/logfileserver.ini", shipped.connect_timeout_ms,
     shipped.stall_seconds, shipped.floor_bytes_per_second, 1},
    {"too_large", "[mirror]\nmain=http://x/\n" + std::string(70'000, '#'), "file:///built/in/hud.pak",
     "file:///built/in/hud.pak", "file:///built/in/logfileserver.ini", shipped.connect_timeout_ms,
     shipped.stall_seconds, shipped.floor_bytes_per_second, 1},
};

class MirrorSettingsRead : public testing::TestWithParam<SettingsCase> {};

TEST_P(MirrorSettingsRead, TakesWhatIsUsableAndNamesTheRest) {
    const SettingsCase& c = GetParam();
    test_support::ScopedWorkingDirectory work("mirror_settings");
    const platform::FileFolder& folder = platform::working_directory();
    // A failed write must stop the case here: with no file the built-in links come back, and the
    // fallback checks on them would pass without having tested anything.
    ASSERT_TRUE(folder.write_atomic(game::mirror_settings_file, c.text));
    const MirrorSettings s = game::read_mirror_settings(folder, built_in);
    const size_t hud = 2;
    EXPECT_EQ(s.links.main_packs[hud].pack, c.main_pack);
    EXPECT_EQ(s.links.test_packs[hud].pack, c.test_pack);
    EXPECT_EQ(s.links.version_record, c.version_record);
    EXPECT_EQ(s.timeouts.connect_timeout_ms, c.connect_ms);
    EXPECT_EQ(s.timeouts.stall_seconds, c.stall);
    EXPECT_EQ(s.timeouts.floor_bytes_per_second, c.floor);
    ASSERT_EQ(s.refused.size(), c.refused);
    for (const std::string& why : s.refused) EXPECT_TRUE(why.starts_with("mirror.ini: ")) << why;
    // Never rewritten: what the player wrote stays as it was.
    EXPECT_EQ(folder.read_text(game::mirror_settings_file, 1 << 20), c.text);
}

// The case name becomes part of the test name, so a new case needs a unique one made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, MirrorSettingsRead, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<SettingsCase>& i) { return std::string(i.param.name); });

// A missing file is no refusal, so the list stays empty. The table's suite is registered with the
// prefix Cases/, which keeps it apart from this plain test of the same name.
TEST(MirrorSettingsRead, NoFileKeepsEveryBuiltInLink) {
    test_support::ScopedWorkingDirectory work("mirror_settings_none");
    const MirrorSettings s = game::read_mirror_settings(platform::working_directory(), built_in);
    EXPECT_EQ(s.links.main_packs[26].sha1, "file:///built/in/bos_02.txt");
    EXPECT_EQ(s.links.servedata2.test, "file:///built/in/servedata2.ini");
    EXPECT_EQ(s.links.placeholder, "file:///built/in/sp_null.jpg");
    EXPECT_TRUE(s.refused.empty());
}

}  // namespace
