// The real game against a download mirror that misbehaves: sim starts on a folder whose HUD pack the server has
// a newer version of, answers the download question, and a loopback server spoils that download (or the check
// before it) in one way per case. Each run ends on what the player is shown, with no bad pack kept and nothing
// written outside the game's folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/io/files.hpp"
#include "platform/io/ini.hpp"
#include "platform/services/downloads.hpp"
#include "tests/support/game_process.hpp"
#include "tests/support/loopback_server.hpp"
#include "tests/support/test_world.hpp"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using test_support::Served;

const fs::path mirror_dir = fs::path(GAME_ASSETS_DIR) / "mirror";

// The download question stands before frame 500 of such a start; the run ends well after the download.
constexpr int answer_frame = 600, last_frame = 760;

std::string file_text(const fs::path& p) {
    return platform::FileFolder(p.parent_path()).read_text(p.filename().string(), 128u << 20).value_or("");
}

// Every file under `root` but those of the game's folder and of the run's output, with its SHA-1.
std::map<std::string, std::string> outside_files(const fs::path& root, const fs::path& game, const fs::path& output) {
    std::map<std::string, std::string> files;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        if (it->path() == game || it->path() == output) {
            it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file())
            files[fs::relative(it->path(), root).string()] = platform::sha1_hex_of_file(it->path()).value_or("?");
    }
    return files;
}

// The folders of one run: the game's, its home, its temporary folder, where it is started, its output, and a
// folder holding a good copy of the HUD pack that a redirect may point at.
struct Sandbox {
    test_support::ScopedWorkingDirectory scope{"hostile_mirror"};
    fs::path root = scope.dir, game = root / "game", home = root / "home", tmp = root / "tmp", cwd = root / "cwd",
             output = root / "output", outside = root / "outside";
    Sandbox() {
        for (const fs::path& p : {game, home, tmp, cwd, output, outside}) fs::create_directories(p);
        fs::copy_file(mirror_dir / "hud.pak", outside / "hud.pak");
    }
};

struct Mirror {
    test_support::LoopbackServer& server;
    const Sandbox& box;
    std::string good_pack = file_text(mirror_dir / "hud.pak");
};

enum class End { downloaded, failure, offline, still_checking };

struct MirrorCase {
    const char* name;
    void (*spoil)(Mirror&);
    End end;
    bool closed_port = false;
    bool answer = true;  // the download question; left unanswered, the offline notice stays to be seen
};

void PrintTo(const MirrorCase& c, std::ostream* os) { *os << c.name; }

const MirrorCase cases[] = {
    {"good_mirror", [](Mirror&) {}, End::downloaded},
    {"damaged_pack",
     [](Mirror& m) {
         std::string damaged = m.good_pack;
         for (size_t i = damaged.size() / 3; i < damaged.size(); i += 97) damaged[i] = static_cast<char>(~damaged[i]);
         m.server.serve("hud.pak", {damaged});
     },
     End::failure},
    {"wrong_sha1",
     [](Mirror& m) { m.server.serve("hud.txt", {"da39a3ee5e6b4b0d3255bfef95601890afd80709"}); }, End::failure},
    {"transfer_cut_short",
     [](Mirror& m) { m.server.serve("hud.pak", {m.good_pack, 200, Served::Way::cut, 5}); }, End::failure},
    // A byte a second: far below the speed floor, which ends it within the stall time.
    {"drips_a_byte_a_second",
     [](Mirror& m) { m.server.serve("hud.pak", {m.good_pack, 200, Served::Way::drip, 1000, 1}); }, End::failure},
    {"endless_body",
     [](Mirror& m) { m.server.serve("hud.pak", {std::string(1 << 16, 'x'), 200, Served::Way::endless}); },
     End::failure},
    // Followed, it would give a pack whose SHA-1 matches: only refusing the redirect fails the download.
    {"redirect_to_a_file_link",
     [](Mirror& m) {
         m.server.serve("hud.pak", {"", 302, Served::Way::whole, 0, 0, "file://" + (m.box.outside / "hud.pak").string()});
     },
     End::failure},
    {"version_record_404", [](Mirror& m) { m.server.serve("logfileserver.ini", {"", 404}); }, End::still_checking},
    {"closed_port", [](Mirror&) {}, End::offline, true, false},
};

// The mirror's files as they are, the version record giving the HUD pack a version above what the folder holds.
void serve_mirror(test_support::LoopbackServer& server) {
    for (const auto& entry : fs::directory_iterator(mirror_dir))
        server.serve(entry.path().filename().string(), {file_text(entry.path())});
}

// A folder after a first start: packs installed, the updater's record one version behind on the HUD pack.
void lay_out_game(const Sandbox& box, const std::string& base, bool answer) {
    const platform::FileFolder game(box.game);
    const platform::IniValues server = platform::IniValues::parse(file_text(mirror_dir / "logfileserver.ini"));
    std::string record = file_text(mirror_dir / "logfileserver.ini");
    const std::string hud = "hud=" + server.text("Version", "hud").value_or("?") + "\n";
    ASSERT_NE(record.find(hud), std::string::npos) << record;
    record.replace(record.find(hud), hud.size(), "hud=0\n");
    ASSERT_TRUE(game.write_atomic("logfile.ini", record));
    ASSERT_TRUE(game.write_atomic("filediretory.ini", "[settings]\nfiles=1\n"));
    // Short waits keep the slow cases short; the speed floor stays the built-in one.
    ASSERT_TRUE(game.write_atomic("mirror.ini", "[mirror]\nmain=" + base + "\ntest=" + base +
                                                    "\nstall_seconds=2\nconnect_timeout_ms=2000\n"));
    Json events = Json::array();
    if (answer)
        events = {{{"frame", answer_frame}, {"type", "key_down"}, {"key", "c"}},
                  {{"frame", answer_frame + 1}, {"type", "key_up"}, {"key", "c"}}};
    const std::string script = Json{{"frames", last_frame}, {"events", events}}.dump();
    ASSERT_TRUE(platform::FileFolder(box.cwd).write_atomic("answer.json", script));
}

class HostileMirror : public testing::TestWithParam<MirrorCase> {};

TEST_P(HostileMirror, EndsOnTheRightNoticeKeepingNoBadPack) {
    const MirrorCase& c = GetParam();
    Sandbox box;
    test_support::LoopbackServer server({}, 400, std::chrono::seconds(120));
    serve_mirror(server);
    Mirror m{server, box};
    c.spoil(m);
    const std::string base = c.closed_port ? "http://127.0.0.1:" +
                                                 std::to_string(test_support::LoopbackServer::closed_port()) + "/"
                                           : server.base();
    lay_out_game(box, base, c.answer);
    const std::map<std::string, std::string> before = outside_files(box.root, box.game, box.output);

    const test_support::GameProcess sim{
        {"--workdir", box.game.string(), "--script", (box.cwd / "answer.json").string(), "--dump",
         "ob_janela_aviso.title,ob_janela_aviso.desc_2,ob_update_download.verificando_arquivos"},
        box.cwd,
        {"HOME=" + box.home.string(), "XDG_DATA_HOME=" + box.home.string(), "TMPDIR=" + box.tmp.string(),
         "LANG=C"},
        box.output};
    ASSERT_EQ(sim.run(std::chrono::seconds(90)), 0) << sim.output("stderr.txt");
    const Json end = Json::parse(sim.output(), nullptr, false);
    ASSERT_TRUE(end.is_object()) << sim.output() << sim.output("stderr.txt");

    struct Shown {
        Json room, title, line_2;
    };
    const std::map<End, Shown> shown = {
        {End::downloaded, {"ro_load_title", nullptr, nullptr}},
        {End::failure, {"ro_update", "Connection failed!", "Wi-fi connection is recommended."}},
        {End::offline, {"ro_update", "Connection failed!", "The game goes on without checking for updates."}},
        {End::still_checking, {"ro_update", nullptr, nullptr}},
    };
    const Shown& expected = shown.at(c.end);
    EXPECT_EQ(end.at("_room"), expected.room) << end.dump();
    EXPECT_EQ(end.at("ob_janela_aviso.title"), expected.title) << end.dump();
    EXPECT_EQ(end.at("ob_janela_aviso.desc_2"), expected.line_2) << end.dump();
    if (c.end == End::still_checking) {
        EXPECT_EQ(end.at("ob_update_download.verificando_arquivos"), 1) << end.dump();
    }

    // The HUD pack is the server's good one, or (when the check never came to it) the shipped copy; after a
    // failure it is gone, to be asked for again at the next start.
    const fs::path hud = box.game / "hud.pak";
    if (c.end == End::failure) {
        EXPECT_FALSE(fs::exists(hud));
    } else {
        ASSERT_TRUE(fs::exists(hud));
    }
    if (c.end == End::downloaded) {
        EXPECT_EQ(file_text(hud), m.good_pack);
    }
    for (const auto& entry : fs::directory_iterator(box.game))
        EXPECT_NE(entry.path().extension(), ".part") << entry.path();
    EXPECT_EQ(outside_files(box.root, box.game, box.output), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileMirror, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<MirrorCase>& i) { return std::string(i.param.name); });

}  // namespace
