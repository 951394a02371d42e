// The pack updater against a loopback HTTP server, as one table of scenarios: what the server holds, what the
// working directory holds, what the player does, and the end state of each (the room reached and when, the
// notice shown, the packs on disk, the version record, the globals, what the bar said on the way).
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/globals.hpp"
#include "frontend/updater.hpp"
#include "frontend/updater_texts.hpp"
#include "menus/notice_dialog.hpp"
#include "platform/io/ini.hpp"
#include "tests/support/draw_log.hpp"
#include "tests/support/loopback_server.hpp"
#include "tests/support/test_world.hpp"

namespace {

using game::ob_update_download;
using game::UpdaterText;
using test_support::Served;
using Way = Served::Way;

constexpr const char* updater_room = "ro_update_test";

std::string body_of(std::string_view pack, double version) {
    return "pack " + std::string(pack) + " " + std::to_string(version) + std::string(300, 'x');
}

// Each pack's version on the server (and in the player's record unless a scenario says otherwise).
double version_of(size_t n) { return 1 + static_cast<double>(n) / 10; }

std::string sha1_of(const std::string& text) {
    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / ("updater_sha1_" + std::to_string(::getpid()));
    std::ofstream(scratch, std::ios::binary) << text;
    std::string hash = platform::sha1_hex_of_file(scratch).value_or("");
    std::filesystem::remove(scratch);
    return hash;
}

std::string pack_name(size_t n) { return std::string(game::updater_packs[n].name); }

enum class End {
    title,           // the next room, with no failure
    failure,         // the failure notice, the updater hidden and waiting
    offline_title,   // told once that the server cannot be reached, then the next room
    still_checking,  // the silent loop: still in the updater's room, no notice
};

enum class Hash { right, wrong, line_end, upper_case };

struct Scenario {
    const char* name;
    // What lies in the working directory before the start.
    bool first_start = false;            // no logfile.ini
    bool earlier_record = true;          // a logfileserver.ini of an earlier start
    std::vector<std::string> missing{};    // packs not on disk
    bool killed_download = false;          // a part of the first missing pack from a run that was killed
    // What the server holds.
    std::map<std::string, double> newer{};  // packs at a higher version than recorded
    bool all_versions_zero = false;
    double savedate = 0;
    Hash hud_hash = Hash::right;
    int hud_status = 200;
    int hud_hash_status = 200;  // of its SHA-1 text
    Way pack_way = Way::whole;
    bool closed_port = false;
    std::map<std::string, std::string> record_text{};  // values of the server's version record given as text
    // What the player does.
    bool under_terms = false;  // the terms window stands over the updater, hiding it, and is never agreed
    bool terms_agreed_during_download = false;
    bool retry_after_fix = false;  // on the failure notice: the server's file is mended, then "Repetir"
    // The end state.
    End end = End::title;
    int title_frame = -1;  // the frame after creation on which the next room is entered; -1: not checked
    bool asks = false;                    // the download notice opens
    std::string size_line{};                // its second line
    std::vector<std::string> downloaded{};  // packs fetched and verified
    double serve_ajustesave = 0;
    std::map<std::string, double> recorded{};  // logfile.ini values other than the server's versions
    // The captions while downloading, in order, with any percentage written N.
    std::vector<std::string> captions{};
    bool partial_percent = false;  // a percentage between 0 and 100 shows on the way
};

void PrintTo(const Scenario& s, std::ostream* os) { *os << s.name; }

// The caption with its percentage written N, and the percentage itself (-1 without one).
std::pair<std::string, int> without_percent(const std::string& caption) {
    const size_t end = caption.rfind('%');
    if (end == std::string::npos) return {caption, -1};
    size_t start = end;
    while (start > 0 && std::isdigit(static_cast<unsigned char>(caption[start - 1]))) --start;
    return {caption.substr(0, start) + "N%", std::stoi(caption.substr(start, end - start))};
}

const std::string size_prefix = "Atualização tamanho: ";

const Scenario scenarios[] = {
    {.name = "nothing_to_download", .title_frame = 143},
    {.name = "nothing_to_download_without_an_earlier_record", .earlier_record = false, .title_frame = 123},
    {.name = "first_start_nothing_newer", .first_start = true, .earlier_record = false, .all_versions_zero = true,
     .title_frame = 108},
    {.name = "two_packs_missing",
     .missing = {"hud", "sound"},
     .asks = true,
     .size_line = size_prefix + "17MB",
     .downloaded = {"hud", "sound"},
     .captions = {"Atualizando arquivos  (1/3)", "Atualizando arquivos  (2/3)", "Atualizando arquivos  (3/3)"}},
    {.name = "small_pack_missing_has_no_size_line", .missing = {"npc_01"}, .asks = true, .downloaded = {"npc_01"}},
    {.name = "part_of_a_killed_download_is_not_a_pack",
     .missing = {"sound"},
     .killed_download = true,
     .asks = true,
     .size_line = size_prefix + "15MB",
     .downloaded = {"sound"}},
    {.name = "newer_server_version",
     .newer = {{"hud", 9}},
     .asks = true,
     .size_line = size_prefix + "2MB",
     .downloaded = {"hud"}},
    {.name = "newer_save_date", .savedate = 7, .title_frame = 143, .serve_ajustesave = 1},
    {.name = "wrong_hash", .missing = {"hud"}, .hud_hash = Hash::wrong, .end = End::failure, .asks = true,
     .size_line = size_prefix + "2MB"},
    {.name = "hash_with_a_line_end", .missing = {"hud"}, .hud_hash = Hash::line_end, .end = End::failure,
     .asks = true, .size_line = size_prefix + "2MB"},
    {.name = "pack_404", .missing = {"hud"}, .hud_status = 404, .end = End::failure, .asks = true,
     .size_line = size_prefix + "2MB"},
    {.name = "hash_in_upper_case", .missing = {"hud"}, .hud_hash = Hash::upper_case, .end = End::failure,
     .asks = true, .size_line = size_prefix + "2MB"},
    {.name = "hash_text_404", .missing = {"hud"}, .hud_hash_status = 404, .end = End::failure, .asks = true,
     .size_line = size_prefix + "2MB"},
    {.name = "retry_after_a_wrong_hash_starts_again",
     .missing = {"hud", "sound"},
     .hud_hash = Hash::wrong,
     .retry_after_fix = true,
     .asks = true,
     .size_line = size_prefix + "17MB",
     .downloaded = {"hud", "sound"}},
    {.name = "retry_under_the_terms_window_stays_hidden",
     .missing = {"hud"},
     .hud_hash = Hash::wrong,
     .under_terms = true,
     .retry_after_fix = true,
     .asks = true,
     .size_line = size_prefix + "2MB",
     .downloaded = {"hud"}},
    {.name = "version_record_with_values_that_are_no_numbers",
     .record_text = {{"savedate", "nan"}, {"hud", "abc"}, {"sound", "1e999"}},
     .title_frame = 143,
     .recorded = {{"hud", -4}, {"sound", -4}}},
    {.name = "version_record_too_large_never_lands",
     .record_text = {{"padding", std::string(70'000, 'x')}},
     .end = End::still_checking},
    {.name = "closed_port_every_pack_here", .closed_port = true, .end = End::offline_title},
    {.name = "closed_port_pack_missing", .missing = {"hud"}, .closed_port = true, .end = End::still_checking},
    {.name = "no_length",
     .missing = {"hud"},
     .pack_way = Way::no_length_drip,
     .asks = true,
     .size_line = size_prefix + "2MB",
     .downloaded = {"hud"},
     .captions = {"Atualizando arquivos  (1/2)", "Atualizando arquivos  (2/2)"}},
    {.name = "slow_server",
     .missing = {"hud"},
     .pack_way = Way::drip,
     .asks = true,
     .size_line = size_prefix + "2MB",
     .downloaded = {"hud"},
     .captions = {"Atualizando arquivos  (1/2)", "Baixando atualizações (1/2) N%", "Baixando atualizações (2/2) N%"},
     .partial_percent = true},
    {.name = "terms_agreed_during_a_download",
     .missing = {"hud", "sound"},
     .pack_way = Way::drip,
     .terms_agreed_during_download = true,
     .asks = true,
     .size_line = size_prefix + "17MB",
     .partial_percent = true},
};

class Updater : public testing::TestWithParam<Scenario> {
public:
    void SetUp() override {
        const Scenario& s = GetParam();
        tw.memory_rooms[updater_room] = test_support::TestWorld::empty_room(updater_room, 1024, 576);
        tw.memory_rooms["ro_load_title"] = test_support::TestWorld::empty_room("ro_load_title", 1024, 576);
        ASSERT_TRUE(tw.world->start(updater_room));
        serve(s);
        lay_out_folder(s);
        game::updater_links() = game::links_below(
            s.closed_port ? "http://127.0.0.1:" + std::to_string(test_support::LoopbackServer::closed_port()) + "/"
                          : server.base());
    }
    void TearDown() override { game::updater_links() = saved_links; }

    void serve(const Scenario& s) {
        const auto value = [&s](const std::string& key, double v) {
            auto it = s.record_text.find(key);
            return key + "=" + (it != s.record_text.end() ? it->second : std::to_string(v)) + "\n";
        };
        std::string record = "[Version]\n" + value("savedate", s.savedate);
        if (s.record_text.count("padding")) record += value("padding", 0);
        for (size_t n = 0; n < game::updater_packs.size(); ++n) {
            const std::string name = pack_name(n);
            const double v = server_version(s, name, n);
            record += value(name, v);
            const std::string body = body_of(name, v);
            std::string hash = sha1_of(body);
            Served pack{body, 200, s.pack_way, 40};
            Served hash_text{hash};
            if (name == "hud") {
                if (s.hud_hash == Hash::wrong) hash_text.body = sha1_of("another file");
                if (s.hud_hash == Hash::line_end) hash_text.body += "\n";
                if (s.hud_hash == Hash::upper_case)
                    for (char& c : hash_text.body) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
                hash_text.status = s.hud_hash_status;
                pack.status = s.hud_status;
            }
            server.serve(name + ".pak", pack);
            server.serve(name + ".txt", hash_text);
        }
        server.serve("logfileserver.ini", {record});
        server.serve("servedata.ini", {"[ajustes]\ncompra=1\n"});
        server.serve("servedata2.ini", {"[ajustes]\ncompra=1\n"});
        server.serve("sp_null.jpg", {"\xFF\xD8\xFF"});
    }
    static double server_version(const Scenario& s, const std::string& name, size_t n) {
        if (s.all_versions_zero) return 0;
        auto it = s.newer.find(name);
        return it != s.newer.end() ? it->second : version_of(n);
    }

    void lay_out_folder(const Scenario& s) {
        const platform::FileFolder& work = platform::working_directory();
        std::string record = "[Version]\nsavedate=0\n";
        for (size_t n = 0; n < game::updater_packs.size(); ++n) {
            const std::string name = pack_name(n);
            record += name + "=" + std::to_string(version_of(n)) + "\n";
            const bool missing = std::find(s.missing.begin(), s.missing.end(), name) != s.missing.end();
            if (!missing) {
                ASSERT_TRUE(work.write_atomic(name + ".pak", body_of(name, version_of(n))));
            }
        }
        if (s.killed_download) {
            ASSERT_TRUE(work.write_atomic(s.missing.front() + ".pak.12.part", "half a pack"));
        }
        if (!s.first_start) {
            ASSERT_TRUE(work.write_atomic(ob_update_download::logfile, record));
        }
        if (s.earlier_record) {
            ASSERT_TRUE(work.write_atomic(ob_update_download::logfileserver, record));
        }
    }

    ob_update_download* updater() { return tw.world->first<ob_update_download>(); }
    // The updater's grey band across the bottom of the screen was drawn in the last frame.
    bool band_drawn() const {
        return screen->first([](const test_support::Drawn& d) {
                   return d.what == test_support::Drawn::What::rect && d.y == 438;
               }) >= 0;
    }
    game::ob_janela_aviso* notice() { return tw.world->first<game::ob_janela_aviso>(); }

    // One frame. Transfers other than a slow pack are let finish first, so that the frames and captions do not
    // hang on the machine's speed; a pack the server sends slowly runs on while frames pass.
    void frame() {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        const Way way = GetParam().pack_way;
        const bool slow_pack = way == Way::drip || way == Way::no_length_drip || way == Way::stall;
        const bool pack_running = updater() && updater()->download != platform::no_transfer;
        if (pack_running && slow_pack) std::this_thread::sleep_for(std::chrono::milliseconds(4));
        else
            while (platform::downloads().busy() && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        tw.frames(1);
        ++frames;
    }

    std::optional<std::string> pack_on_disk(const std::string& name) {
        return platform::working_directory().read_text(name + ".pak", 1 << 20);
    }

    test_support::ScopedWorkingDirectory work{"updater_test"};
    test_support::DrawLog* screen = new test_support::DrawLog;
    test_support::TestWorld tw{{}, 1, std::unique_ptr<platform::Renderer>(screen)};
    test_support::LoopbackServer server{{}, 400};
    game::UpdaterLinks saved_links = game::updater_links();
    int frames = 0;
};

TEST_P(Updater, EndsAsTheScenarioSays) {
    const Scenario& s = GetParam();
    platform::World& w = *tw.world;
    ASSERT_NE(w.create(platform::kind<ob_update_download>(), 130, 475, "HUD"), nullptr);
    // As the terms window does when it opens after the updater.
    if (s.under_terms) updater()->visible = false;
    std::string size_line;
    bool download_notice = false, offline_notice = false, failure_notice = false, retried = false;
    bool shown_under_terms = false;
    int title_frame = -1, terms_frame = -1;
    std::vector<std::string> captions;
    bool partial_percent = false;
    const int frame_limit = s.end == End::still_checking ? 400 : 3000;
    while (frames < frame_limit && title_frame < 0 && !failure_notice) {
        frame();
        if (w.room() == "ro_load_title") title_frame = frames;
        if (s.under_terms && band_drawn()) shown_under_terms = true;
        if (game::ob_janela_aviso* n = notice(); n && n->fechar == 0) {
            if (n->title == game::updater_text(UpdaterText::download_title)) {
                EXPECT_EQ(n->desc, game::updater_text(UpdaterText::download_line));
                download_notice = true;
                size_line = n->desc_2;
                // "Download", as its button does.
                updater()->set_timer(4, 10);
                n->request_close();
            }
            else if (n->title == game::updater_text(UpdaterText::failure_title)) {
                if (n->desc_2 == game::updater_text(UpdaterText::offline_line)) {
                    EXPECT_FALSE(offline_notice) << "told only once";
                    offline_notice = true;
                    n->request_close();
                }
                else if (s.retry_after_fix && !retried) {
                    // The updater waits where it failed; "Repetir" arms timer 1 of the first ob_update_check.
                    EXPECT_EQ(n->desc, game::updater_text(UpdaterText::failure_line));
                    EXPECT_EQ(n->desc_2, game::updater_text(UpdaterText::failure_line_2));
                    retried = true;
                    server.serve("hud.txt", {sha1_of(body_of("hud", version_of(2)))});
                    w.first(w.kinds().find("ob_update_check"))->set_timer(1, 30);
                    n->request_close();
                }
                else failure_notice = true;
            }
        }
        ob_update_download* u = updater();
        if (!u || u->verificando_arquivos == 1) continue;
        const auto [caption, percent] = without_percent(u->caption());
        if (captions.empty() || captions.back() != caption) captions.push_back(caption);
        if (percent > 0 && percent < 100) partial_percent = true;
        if (s.terms_agreed_during_download && terms_frame < 0 && u->progresso > 0) {
            // The terms window hides every ob_update_check while open and, on agreeing, shows it and arms timer 5.
            platform::Instance* check = w.first(w.kinds().find("ob_update_check"));
            ASSERT_EQ(check, u);
            check->visible = true;
            check->set_timer(5, 30);
            terms_frame = frames;
        }
    }
    // Let what still runs end, so the folder is as it stays.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (platform::downloads().busy() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));

    EXPECT_EQ(download_notice, s.asks);
    EXPECT_EQ(retried, s.retry_after_fix);
    EXPECT_EQ(size_line, s.size_line);
    EXPECT_EQ(offline_notice, s.end == End::offline_title);
    EXPECT_EQ(failure_notice, s.end == End::failure);
    EXPECT_EQ(game::global.serve_ajustesave, s.serve_ajustesave);
    EXPECT_FALSE(shown_under_terms) << "the terms window hides the updater until it is agreed";
    switch (s.end) {
    case End::title:
    case End::offline_title:
        EXPECT_GE(title_frame, 0);
        if (s.title_frame >= 0) {
            EXPECT_EQ(title_frame, s.title_frame);
        }
        if (s.terms_agreed_during_download) {
            EXPECT_EQ(title_frame, terms_frame + 30);
        }
        break;
    case End::failure:
        ASSERT_NE(updater(), nullptr);
        EXPECT_TRUE(updater()->waiting_for_retry);
        frame();
        EXPECT_FALSE(band_drawn()) << "a failed run shows only its notice";
        EXPECT_EQ(w.room(), updater_room);
        break;
    case End::still_checking:
        EXPECT_EQ(w.room(), updater_room);
        // Lap after lap, the server's files are asked for again.
        if (!s.closed_port) {
            EXPECT_GT(server.requests_for(ob_update_download::logfileserver), 3);
        }
        EXPECT_EQ(notice(), nullptr);
        EXPECT_EQ(updater()->caption(), game::updater_text(UpdaterText::checking));
        EXPECT_EQ(updater()->progresso_barra_arquivos, 0);
        break;
    }
    // Every pack not downloaded is as it was; every downloaded one is the server's; nothing half-written stays.
    for (size_t n = 0; n < game::updater_packs.size(); ++n) {
        const std::string name = pack_name(n);
        const bool fetched = std::find(s.downloaded.begin(), s.downloaded.end(), name) != s.downloaded.end();
        const bool was_missing = std::find(s.missing.begin(), s.missing.end(), name) != s.missing.end();
        const bool replaced = s.newer.count(name) > 0;
        const std::optional<std::string> expected =
            fetched ? std::optional(body_of(name, server_version(s, name, n)))
                    : was_missing || replaced ? std::nullopt : std::optional(body_of(name, version_of(n)));
        EXPECT_EQ(pack_on_disk(name), expected) << name;
    }
    EXPECT_EQ(platform::working_directory().find("*.part"), std::vector<std::string>{});
    if (!s.captions.empty()) {
        EXPECT_EQ(captions, s.captions);
    }
    EXPECT_EQ(partial_percent, s.partial_percent);
    // Once the server answered, the record holds its versions whatever came of the downloads.
    if (s.end != End::still_checking && s.end != End::offline_title) {
        const platform::IniValues record = platform::IniValues::parse(
            platform::working_directory().read_text(ob_update_download::logfile, 1 << 16).value_or(""));
        EXPECT_EQ(record.number_or("Version", "savedate", -1), s.savedate);
        for (size_t n = 0; n < game::updater_packs.size(); ++n) {
            auto it = s.recorded.find(pack_name(n));
            EXPECT_EQ(record.number_or("Version", pack_name(n), -1),
                      it != s.recorded.end() ? it->second : server_version(s, pack_name(n), n))
                << n;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scenarios, Updater, testing::ValuesIn(scenarios),
                         [](const testing::TestParamInfo<Scenario>& i) { return std::string(i.param.name); });

}  // namespace

namespace {

// A first start with the links as they ship: every pack comes from the generated mirror through file:// links,
// each verified against the mirror's own SHA-1 text.
TEST(UpdaterOnTheMirror, FirstStartFetchesAndVerifiesEveryPack) {
    const std::filesystem::path mirror = std::filesystem::path(GAME_ASSETS_DIR) / "mirror";
    test_support::ScopedWorkingDirectory work{"updater_mirror"};
    test_support::TestWorld tw;
    tw.memory_rooms[updater_room] = test_support::TestWorld::empty_room(updater_room, 1024, 576);
    tw.memory_rooms["ro_load_title"] = test_support::TestWorld::empty_room("ro_load_title", 1024, 576);
    ASSERT_TRUE(tw.world->start(updater_room));
    platform::World& w = *tw.world;
    ASSERT_NE(w.create(platform::kind<ob_update_download>(), 130, 475, "HUD"), nullptr);
    std::string size_line;
    for (int frame = 0; frame < 3000 && w.room() != "ro_load_title"; ++frame) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (platform::downloads().busy() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        tw.frames(1);
        game::ob_janela_aviso* n = w.first<game::ob_janela_aviso>();
        if (!n || n->fechar != 0) continue;
        ASSERT_EQ(n->title, game::updater_text(UpdaterText::download_title));
        size_line = n->desc_2;
        w.first<ob_update_download>()->set_timer(4, 10);
        n->request_close();
    }
    EXPECT_EQ(w.room(), "ro_load_title");
    EXPECT_EQ(size_line, size_prefix + "34MB");
    const platform::FileFolder served(mirror);
    for (size_t n = 0; n < game::updater_packs.size(); ++n) {
        const std::string name = pack_name(n);
        EXPECT_EQ(platform::sha1_hex_of_file(work.dir / (name + ".pak")), served.read_line(name + ".txt")) << name;
    }
    EXPECT_EQ(platform::working_directory().read_text(ob_update_download::logfile, 1 << 16),
              served.read_text(ob_update_download::logfileserver, 1 << 16));
}

}  // namespace

namespace {

// The updater's pack order is the version records' numbering of the manifest, so each record's key is its pack.
TEST(UpdaterPacks, FollowTheRecordNumbersOfTheManifest) {
    test_support::TestWorld tw;
    const game::AssetManifest& manifest = game::asset_manifest();
    ASSERT_EQ(manifest.packs.size(), game::updater_packs.size());
    for (const game::PackRecord& pack : manifest.packs) {
        ASSERT_GE(pack.record, 1) << pack.name;
        ASSERT_LE(pack.record, game::updater_pack_count) << pack.name;
        EXPECT_EQ(game::updater_packs[static_cast<size_t>(pack.record - 1)].name, pack.name);
    }
    double total = 0;
    for (const game::UpdaterPack& p : game::updater_packs) total += p.size_mb;
    EXPECT_NEAR(total, 33.972, 1e-9);
}

}  // namespace
