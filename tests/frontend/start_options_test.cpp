// The whole way in as the headless driver runs it: with no start option a later start passes the updater
// against the download mirror and stops at the title's buttons; a continued game or a room asked for at start
// leaves the chain once every pack is in place, and only once a run.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "assets/pack_settings.hpp"
#include "core/globals.hpp"
#include "core/hero_body.hpp"
#include "core/kind_lookup.hpp"
#include "frontend/pack_install.hpp"
#include "frontend/title.hpp"
#include "menus/menu_cursor.hpp"
#include "menus/notice_dialog.hpp"
#include "save/save_container.hpp"
#include "save/save_data.hpp"
#include "save/save_keys.hpp"
#include "tests/support/test_world.hpp"

namespace {

namespace fs = std::filesystem;
using game::global;

// Every room the run passes through, in order, until `done` or the frame limit.
template <class Done>
std::vector<std::string> rooms_until(test_support::HeadlessGame& run, Done done, int limit = 4000) {
    platform::World& w = run.game->world();
    std::vector<std::string> rooms{w.room()};
    for (int f = 0; f < limit && !done(w); ++f) {
        run.game->step();
        if (w.room() != rooms.back()) rooms.push_back(w.room());
    }
    return rooms;
}

bool passed(const std::vector<std::string>& rooms, const std::string& room) {
    return std::find(rooms.begin(), rooms.end(), room) != rooms.end();
}

// A working folder as a first start leaves it, with the updater's record saying what the mirror holds, so that
// the updater finds nothing to fetch: a later start.
void make_later_start(const fs::path& dir) {
    test_support::HeadlessGame first(1);
    ASSERT_TRUE(first.started);
    rooms_until(first, [](platform::World& w) { return w.room() == "ro_update"; });
    std::error_code ec;
    fs::copy_file(fs::path(GAME_ASSETS_DIR) / "mirror" / "logfileserver.ini", dir / "logfile.ini",
                  fs::copy_options::overwrite_existing, ec);
    ASSERT_FALSE(ec) << ec.message();
}

TEST(StartOptions, ALaterStartPassesTheUpdaterAndWaitsAtTheTitlesButtons) {
    struct Case {
        const char* name;
        bool saved;
        int layout;  // the title's column: 0 without a save, 1 with one
    };
    const Case cases[] = {{"no save", false, 0}, {"a save", true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test_support::ScopedWorkingDirectory workdir("start_options_title");
        make_later_start(workdir.dir);
        if (c.saved) {
            nlohmann::json save = game::start_up_save_map();
            save["gold"] = 77;
            ASSERT_TRUE(game::write_save_map(platform::working_directory(), game::save_file, save));
        }
        test_support::HeadlessGame run(2);
        ASSERT_TRUE(run.started);
        const std::vector<std::string> rooms = rooms_until(
            run, [](platform::World& w) { return w.exists<game::ob_title_botao_parent>(); });
        const std::vector<std::string> chain = {"ro_init",   "ro_startup",    "ro_pack_install", "ro_pack_refresh",
                                                "ro_update", "ro_load_title", "ro_title"};
        EXPECT_EQ(rooms, chain);
        const auto* title = run.game->world().first<game::ob_title>();
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->botoes_div, c.layout);
        if (c.saved) {
            EXPECT_EQ(global.gold, 77);
        }
        // Nothing moves on by itself from here.
        for (int f = 0; f < 600; ++f) run.game->step();
        EXPECT_EQ(run.game->world().room(), "ro_title");
    }
}

TEST(StartOptions, AStartOptionLeavesTheChainOnceThePacksAreInPlace) {
    struct Case {
        const char* name;
        bool continued;
        std::string room;                  // --room, empty for none
        std::vector<std::pair<const char*, double>> save;  // none: no save
        std::string reached;
        std::string loading_room;  // passed on the way, empty for none
        double gold;
    };
    const Case cases[] = {
        {"continued, no save", true, "", {}, "ro_stage_1_lobby", "ro_load_stage_1_lobby", 0},
        {"continued in the first region", true, "", {{"gold", 40}, {"map_stage", 1}}, "ro_stage_1_lobby",
         "ro_load_stage_1_lobby", 40},
        {"continued in the second region", true, "", {{"gold", 50}, {"map_stage", 2}}, "ro_stage_2_lobby",
         "ro_load_stage_2_lobby", 50},
        {"a room of the first region", false, "ro_stage_1_5", {}, "ro_stage_1_5", "ro_load_stage_1", 0},
        {"the title", false, "ro_title", {}, "ro_title", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test_support::ScopedWorkingDirectory workdir("start_options_trip");
        if (!c.save.empty()) {
            nlohmann::json save = game::start_up_save_map();
            for (const auto& [key, value] : c.save) save[key] = value;
            ASSERT_TRUE(game::write_save_map(platform::working_directory(), game::save_file, save));
        }
        game::GameOptions o = test_support::HeadlessGame::options(4, c.room);
        o.continue_saved_game = c.continued;
        test_support::HeadlessGame run(o);
        ASSERT_TRUE(run.started) << run.game->start_error();
        const std::vector<std::string> rooms = rooms_until(run, [&](platform::World& w) {
            return w.room() == c.reached && (c.loading_room.empty() || global.menu_tela == 1);
        });
        ASSERT_EQ(rooms.back(), c.reached);
        EXPECT_EQ(rooms[3], "ro_pack_refresh");
        EXPECT_EQ(rooms[4], c.loading_room.empty() ? c.reached : c.loading_room);
        EXPECT_FALSE(passed(rooms, "ro_update"));
        EXPECT_EQ(global.gold, c.gold);
        EXPECT_EQ(global.cena[0], c.loading_room.empty() ? 0 : 1);  // a room of play lies past the prologue
    }
}

// A trip back into the chain is a player's way in: the second pass goes on into the updater.
TEST(StartOptions, ATripIntoTheChainIsTakenOnce) {
    test_support::ScopedWorkingDirectory workdir("start_options_once");
    test_support::HeadlessGame run(5, "ro_startup");
    ASSERT_TRUE(run.started) << run.game->start_error();
    const std::vector<std::string> rooms =
        rooms_until(run, [](platform::World& w) { return w.room() == "ro_update"; });
    EXPECT_EQ(std::count(rooms.begin(), rooms.end(), "ro_pack_refresh"), 2);
    EXPECT_EQ(rooms.back(), "ro_update");
}

// The updater's download question is up, its cursor on "Download".
bool download_question_up(platform::World& w) {
    const auto* notice = w.first<game::ob_janela_aviso>();
    return notice && w.exists(game::kind_named("ob_botao_aviso_download")) && game::cursor_of(notice->id());
}

// A first start as a new player may leave it: stopped at the download question, after the updater has deleted
// the shipped packs that the download mirror has newer versions of.
void quit_at_the_download_question() {
    test_support::HeadlessGame first(6);
    ASSERT_TRUE(first.started);
    const std::vector<std::string> rooms = rooms_until(first, download_question_up);
    ASSERT_EQ(rooms.back(), "ro_update");
    ASSERT_TRUE(download_question_up(first.game->world()));
    ASSERT_FALSE(game::packs_missing().empty()) << "the updater deletes the outdated packs before it asks";
}

bool shows_its_own_picture(platform::World& w, platform::SpriteId sprite) {
    if (!w.sprites().valid(sprite)) return false;
    const platform::SpriteInfo& s = w.sprites().info(sprite);
    return s.bound && !s.released;
}

// The next start with --continue or --room plays with every pack: the refresh brings the shipped packs back
// whatever filever.ini says, so the hero, the HUD and the music are there.
TEST(StartOptions, AfterAFirstStartStoppedAtTheDownloadQuestionPlayHasItsPicturesAndSounds) {
    struct Case {
        const char* name;
        bool continued;
        std::string room;
        std::string reached;
        platform::SoundId game::Globals::*music;
    };
    const Case cases[] = {
        {"--continue", true, "", "ro_stage_1_lobby", &game::Globals::bgm_stage_1_lobby},
        {"--room", false, "ro_stage_1_5", "ro_stage_1_5", &game::Globals::bgm_stage_1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder of its own: the last case's server fetches may still be landing in its folder.
        test_support::ScopedWorkingDirectory workdir(c.continued ? "start_options_continue" : "start_options_room");
        quit_at_the_download_question();
        if (testing::Test::HasFatalFailure()) return;
        game::GameOptions o = test_support::HeadlessGame::options(4, c.room);
        o.continue_saved_game = c.continued;
        test_support::HeadlessGame run(o);
        ASSERT_TRUE(run.started) << run.game->start_error();
        const std::vector<std::string> rooms = rooms_until(
            run, [&](platform::World& w) { return w.room() == c.reached && global.menu_tela == 1; });
        ASSERT_EQ(rooms.back(), c.reached);
        EXPECT_FALSE(passed(rooms, "ro_update"));
        EXPECT_EQ(game::packs_missing(), std::vector<std::string>{});
        for (int f = 0; f < 60; ++f) run.game->step();
        platform::World& w = run.game->world();
        const game::HeroBody* hero = game::the_hero();
        ASSERT_NE(hero, nullptr);
        EXPECT_TRUE(shows_its_own_picture(w, hero->sprite_index)) << "the hero is no placeholder";
        EXPECT_TRUE(shows_its_own_picture(w, w.sprites().find("sp_barra_hero_fundo"))) << "nor is the HUD";
        EXPECT_NE(global.*c.music, platform::no_sound);
        EXPECT_TRUE(run.audio->is_playing(global.*c.music)) << "the region's music plays";
    }
}

// A pack that the shipped ones cannot give back is fetched first: the continued game waits at the updater's
// question and goes on to its camp once the download is done, never past a missing pack.
TEST(StartOptions, AContinuedGameWaitsForTheUpdaterWhileAPackIsMissing) {
    test_support::ScopedWorkingDirectory workdir("start_options_wait");
    quit_at_the_download_question();
    if (testing::Test::HasFatalFailure()) return;
    // An application package without the HUD's pack.
    struct Package {
        fs::path shipped = game::pack_settings().package_dir;
        fs::path dir = test_support::unique_temp_dir("start_options_package");
        ~Package() {
            game::pack_settings().package_dir = shipped;
            std::error_code ec;
            fs::remove_all(dir, ec);
        }
    } package;
    fs::create_directories(package.dir);
    for (const auto& entry : fs::directory_iterator(package.shipped))
        if (entry.path().filename() != "hud.pak") fs::copy_file(entry.path(), package.dir / entry.path().filename());
    game::pack_settings().package_dir = package.dir;

    test_support::HeadlessGame run(test_support::HeadlessGame::continued(4));
    ASSERT_TRUE(run.started) << run.game->start_error();
    platform::World& w = run.game->world();
    std::vector<std::string> rooms = rooms_until(run, download_question_up);
    ASSERT_EQ(rooms.back(), "ro_update") << "the start waits for the missing pack";
    EXPECT_EQ(game::packs_missing(), std::vector<std::string>{"hud.pak"});
    for (int f = 0; f < 300; ++f) run.game->step();
    EXPECT_EQ(w.room(), "ro_update") << "and goes nowhere unanswered";

    w.input().push({.type = platform::InputEvent::Type::key_down, .key = platform::Key::c});
    run.game->step();
    w.input().push({.type = platform::InputEvent::Type::key_up, .key = platform::Key::c});
    rooms = rooms_until(
        run, [](platform::World& at) { return at.room() == "ro_stage_1_lobby" && global.menu_tela == 1; }, 20000);
    ASSERT_EQ(rooms.back(), "ro_stage_1_lobby");
    EXPECT_EQ(rooms.front(), "ro_update");
    EXPECT_FALSE(passed(rooms, "ro_title")) << "the continued game goes on from the updater, not the title";
    EXPECT_EQ(game::packs_missing(), std::vector<std::string>{});
}

}  // namespace
