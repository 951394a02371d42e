// A headless run ends in the same state however long its transfers take in wall time: a first start, its
// download question answered on a fixed frame, run once from a quick server and once from one that drips the
// server's files and a pack out slowly, reaches the same globals, the same updater and the same files.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "core/globals_dump.hpp"
#include "frontend/updater.hpp"
#include "frontend/updater_links.hpp"
#include "menus/notice_dialog.hpp"
#include "platform/io/files.hpp"
#include "platform/services/downloads.hpp"
#include "tests/support/loopback_server.hpp"
#include "tests/support/test_world.hpp"

namespace {

using Json = nlohmann::json;
using platform::InputEvent;

const std::filesystem::path mirror = std::filesystem::path(GAME_ASSETS_DIR) / "mirror";

// The frame the download question is answered with C on, after it stands, and the frame the run ends on, after
// every pack has come and the title's loading has begun.
constexpr std::uint64_t answer_frame = 600, last_frame = 1200;

// The files fetched at the start and one pack with its SHA-1 text: each takes a good part of a second.
bool served_slowly(const std::string& name) {
    return name == "servedata.ini" || name == "servedata2.ini" || name == "logfileserver.ini" ||
           name == "sp_null.jpg" || name == "hud.txt" || name == "hud.pak";
}

void serve_the_mirror(test_support::LoopbackServer& server, bool slowly) {
    for (const auto& entry : std::filesystem::directory_iterator(mirror)) {
        const std::string name = entry.path().filename().string();
        test_support::Served file{platform::FileFolder(mirror).read_text(name, 64u << 20).value_or(""), 200};
        if (slowly && served_slowly(name)) {
            file.way = test_support::Served::Way::drip;
            file.drip_ms = 40;
        }
        server.serve(name, file);
    }
}

// Every global, the room, what the updater holds and shows, the notice up, and each file of the working
// directory with its SHA-1.
Json end_state(platform::World& w) {
    Json s;
    for (const std::string_view name : game::global_names()) s["globals"][std::string(name)] = *game::global_to_json(name);
    s["room"] = w.room();
    if (const auto* u = w.first<game::ob_update_download>())
        s["updater"] = {{"caption", u->caption()}, {"done", u->file_download_concluido},
                        {"queued", u->file_download_quant}, {"size", u->size}, {"received", u->progresso}};
    if (const auto* n = w.first<game::ob_janela_aviso>()) s["notice"] = n->title;
    for (const auto& entry : std::filesystem::directory_iterator(platform::working_directory().root()))
        s["files"][entry.path().filename().string()] = platform::sha1_hex_of_file(entry.path()).value_or("?");
    return s;
}

Json first_start(bool slow_server) {
    test_support::ScopedWorkingDirectory workdir("headless_determinism");
    test_support::LoopbackServer server({}, 400, std::chrono::seconds(120));
    serve_the_mirror(server, slow_server);
    const game::UpdaterLinks shipped = game::updater_links();
    game::updater_links() = game::links_below(server.base());
    Json end;
    {
        test_support::HeadlessGame run(3);
        EXPECT_TRUE(run.started) << run.game->start_error();
        platform::World& w = run.game->world();
        std::int64_t question_frame = -1;
        for (std::uint64_t f = 0; run.started && f < last_frame; ++f) {
            if (question_frame < 0 && w.exists<game::ob_janela_aviso>()) question_frame = static_cast<std::int64_t>(f);
            if (f == answer_frame) {
                EXPECT_TRUE(w.exists<game::ob_janela_aviso>()) << "the download question is not up";
                w.input().push({.type = InputEvent::Type::key_down, .key = platform::Key::c});
            }
            if (f == answer_frame + 1) w.input().push({.type = InputEvent::Type::key_up, .key = platform::Key::c});
            run.game->step();
        }
        end = end_state(w);
        end["question_frame"] = question_frame;
    }
    game::updater_links() = shipped;
    return end;
}

TEST(HeadlessDeterminism, ASlowServerCostsTimeNotADifferentGame) {
    const Json quick = first_start(false);
    // The run got through: every pack fetched, the updater gone on to the title's loading.
    ASSERT_FALSE(quick.contains("updater")) << quick.dump();
    ASSERT_TRUE(quick["files"].contains("hud.pak"));
    EXPECT_EQ(first_start(true), quick);
}

}  // namespace
