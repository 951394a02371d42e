// The way into the game up to the title: the first room, the splash room with the studio logo and the settings
// check, the first-run install and the refresh of the shipped packs, each room moving on by itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "assets/asset_manifest.hpp"
#include "assets/pack_settings.hpp"
#include "core/globals.hpp"
#include "frontend/pack_install.hpp"
#include "frontend/pack_refresh.hpp"
#include "frontend/settings_file.hpp"
#include "frontend/start_copies_ahead.hpp"
#include "frontend/studio_logo.hpp"
#include "platform/io/background_commits.hpp"
#include "platform/io/ini.hpp"
#include "tests/support/draw_log.hpp"
#include "tests/support/test_world.hpp"

namespace {

namespace fs = std::filesystem;
using game::global;

std::string read(const fs::path& p) {
    platform::wait_for_commit_of(p);  // the records are synced in the background
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
void write(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// A run from the first room, with its own working directory and an application package of small stand-in
// packs ("shipped <file>"), so that a copied pack can be told from one that was there before.
struct StartupChain : testing::Test {
    test_support::ScopedWorkingDirectory workdir{"startup_chain_test"};
    fs::path package = test_support::unique_temp_dir("startup_chain_package");
    fs::path saved_package = game::pack_settings().package_dir;
    test_support::DrawLog* log = nullptr;
    std::unique_ptr<test_support::TestWorld> tw;

    void SetUp() override { make_world(game::GameBuild::android); }
    void make_world(game::GameBuild build) {
        tw.reset();
        fs::remove_all(package);
        fs::create_directories(package);
        fs::create_directories(workdir.dir);
        for (const game::PackRecord& pack : game::asset_manifest().packs) write(package / pack.file, "shipped " + pack.file);
        game::pack_settings().package_dir = package;
        auto screen = std::make_unique<test_support::DrawLog>();
        log = screen.get();
        tw = std::make_unique<test_support::TestWorld>(nullptr, 1, std::move(screen));
        game::run_options.build = build;
        test_support::give_every_sprite_a_texture(tw->sprites);
    }
    void TearDown() override {
        tw.reset();
        game::pack_settings().package_dir = saved_package;
        std::error_code ec;
        fs::remove_all(package, ec);
    }
    platform::World& w() { return *tw->world; }
    // Steps until the room changes; the frames that took.
    int frames_in_room(int limit = 2000) {
        const std::string room = w().room();
        int n = 0;
        while (w().room() == room && n < limit) {
            w().step_frame();
            ++n;
        }
        return n;
    }
    void boot_to(const std::string& room) {
        tw->boot();
        while (w().room() != room) ASSERT_GT(frames_in_room(), 0);
    }
    std::string working(const std::string& file) { return read(workdir.dir / file); }
};

TEST_F(StartupChain, EachRoomMovesOnByItselfAfterItsFrames) {
    tw->world->start("ro_init");
    const std::pair<const char*, int> chain[] = {
        {"ro_init", 10}, {"ro_startup", 310}, {"ro_pack_install", 10}, {"ro_pack_refresh", 57}};
    for (const auto& [room, frames] : chain) {
        ASSERT_EQ(w().room(), room);
        EXPECT_EQ(frames_in_room(), frames) << room;
    }
    EXPECT_EQ(w().room(), "ro_update");
    EXPECT_TRUE(fs::exists(workdir.dir / game::settings_file));
    EXPECT_TRUE(fs::exists(workdir.dir / game::install_marker_file));
    EXPECT_TRUE(fs::exists(workdir.dir / game::version_record_file));
}

// The logo's stored opacity is never clamped; only its drawing is.
TEST_F(StartupChain, TheLogoFadesInHoldsAndFadesOut) {
    boot_to("ro_startup");
    const platform::TextureId logo = test_support::logged_texture(w().sprites().get("sp_logo"));
    struct Seen {
        int frame;
        double stored;  // the logo's own opacity after that many frames
        double drawn;   // the opacity its picture is drawn with in that frame
    };
    // The turn's timer runs before the frame's fade, so the fade-out starts in the turn's own frame.
    const Seen seen[] = {{1, 0.02, 0.02},  {25, 0.5, 0.5},   {50, 1.0, 1.0},   {119, 2.38, 1.0}, {120, 2.36, 1.0},
                         {188, 1.0, 1.0},  {189, 0.98, 0.98}, {213, 0.5, 0.5}, {238, 0.0, 0.0},  {309, -1.42, 0.0}};
    int frame = 0;
    for (const Seen& s : seen) {
        while (frame < s.frame) {
            w().step_frame();
            ++frame;
        }
        SCOPED_TRACE(s.frame);
        ASSERT_EQ(w().room(), "ro_startup");
        const auto* l = w().first<game::ob_logo_estudio>();
        ASSERT_NE(l, nullptr);
        EXPECT_NEAR(l->opacity, s.stored, 1e-9);
        EXPECT_EQ(l->volta, s.frame <= 119 ? 0 : 1);
        const int d = log->first([&](const test_support::Drawn& x) { return x.texture == logo; });
        ASSERT_GE(d, 0);
        EXPECT_NEAR(log->draws[static_cast<size_t>(d)].alpha, s.drawn, 1e-9);
    }
    w().step_frame();
    EXPECT_NE(w().room(), "ro_startup");  // frame 310, never earlier
}

// The settings step, 180 frames into the splash room: filter, window mode by build, centring.
TEST_F(StartupChain, TheSettingsStepAppliesFilterAndWindowMode) {
    struct Case {
        game::GameBuild build;
        const char* resolucao;
        const char* filtro;
        int width, height;
        bool fullscreen;
        int centred_at;  // frames into the room, 0 for never
        bool filtering;
    };
    const Case cases[] = {
        {game::GameBuild::pc, "2", "1", 1280, 720, false, 185, true},
        {game::GameBuild::pc, "0", "0", 640, 360, false, 185, false},
        {game::GameBuild::pc, "4", "1", 1920, 1080, true, 182, true},
        {game::GameBuild::pc, "7", "0", 0, 0, false, 0, false},
        {game::GameBuild::pc, "1.5", "3", 0, 0, false, 0, true},
        {game::GameBuild::pc, "-1", "1", 0, 0, false, 0, true},
        {game::GameBuild::pc, "1e300", "1", 0, 0, false, 0, true},
        {game::GameBuild::android, "2", "0", 0, 0, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.resolucao) + (c.build == game::GameBuild::pc ? " pc" : " android"));
        make_world(c.build);
        write(workdir.dir / game::settings_file,
              std::string("[settings]\nlinguage=1\nbgm_volume=0.5\nsfx_volume=0.5\ngoogleservice=0\n") +
                  "mostrar_botoes=1\nresolucao=" + c.resolucao + "\nfiltro=" + c.filtro + "\n");
        boot_to("ro_startup");
        EXPECT_EQ(global.linguage, 1);
        EXPECT_EQ(global.title_termos, 0);
        EXPECT_EQ(global.title_janela_linguage, 0);
        const platform::WindowMode before = tw->device.window_mode();
        const int changes = tw->device.window_changes;
        for (int f = 1; f < 180; ++f) w().step_frame();
        EXPECT_TRUE(log->texture_filtering);  // the start-up's filter until the step
        EXPECT_EQ(tw->device.window_changes, changes);
        w().step_frame();
        EXPECT_EQ(log->texture_filtering, c.filtering);
        const platform::WindowMode now = tw->device.window_mode();
        if (c.width) {
            EXPECT_EQ(now.width, c.width);
            EXPECT_EQ(now.height, c.height);
            EXPECT_EQ(now.fullscreen, c.fullscreen);
        }
        else {
            EXPECT_EQ(now.width, before.width);
            EXPECT_EQ(now.fullscreen, before.fullscreen);
        }
        int centred = 0;
        for (int f = 181; f <= 200 && !centred; ++f) {
            w().step_frame();
            if (tw->device.window_centrings > 0) centred = f;
        }
        EXPECT_EQ(centred, c.centred_at);
    }
}

TEST_F(StartupChain, AFirstStartCreatesTheSettingsAndRaisesTheFirstStartFlags) {
    boot_to("ro_startup");
    EXPECT_EQ(global.title_termos, 1);
    EXPECT_EQ(global.title_janela_linguage, 1);
    EXPECT_TRUE(fs::exists(workdir.dir / game::settings_file));
}

TEST_F(StartupChain, PacksLeftOpenGetTheirNamesBackAtTheSplash) {
    write(workdir.dir / "hud.zip", "open hud");
    write(workdir.dir / "sound.zip", "open sound");
    boot_to("ro_startup");
    EXPECT_EQ(working("hud.pak"), "open hud");
    EXPECT_EQ(working("sound.pak"), "open sound");
    EXPECT_FALSE(fs::exists(workdir.dir / "hud.zip"));
}

// The first-run install: every shipped pack copied, the marker written; with the marker there, nothing. The
// copies are made while the room runs but the packs appear only as it leaves, and nothing half-made stays.
TEST_F(StartupChain, TheInstallCopiesThePacksOnlyWithoutItsMarker) {
    const auto packs = game::asset_manifest().packs;
    struct Case {
        const char* name;
        bool marker, hud_shipped;
        int copied;
    };
    const Case cases[] = {{"first run", false, true, 27}, {"marker present", true, true, 0},
                          {"hud not shipped", false, false, 26}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        make_world(game::GameBuild::android);
        for (const game::PackRecord& pack : packs) fs::remove(workdir.dir / pack.file);
        fs::remove(workdir.dir / game::install_marker_file);
        if (c.marker) write(workdir.dir / game::install_marker_file, "[settings]\nfiles=1\n");
        if (!c.hud_shipped) fs::remove(package / "hud.pak");
        boot_to("ro_pack_install");
        EXPECT_EQ(global.menu_layer, 0);
        const auto present = [&] {
            int n = 0;
            for (const game::PackRecord& pack : packs) n += fs::exists(workdir.dir / pack.file) ? 1 : 0;
            return n;
        };
        int frames = 0;
        for (; frames < 100 && w().room() == "ro_pack_install"; ++frames) {
            EXPECT_EQ(present(), 0) << "before frame " << frames + 1;
            w().step_frame();
        }
        EXPECT_EQ(frames, 10);
        EXPECT_EQ(present(), c.copied);
        EXPECT_EQ(fs::exists(workdir.dir / "hud.pak"), c.hud_shipped && !c.marker);
        EXPECT_EQ(working(game::install_marker_file), "[settings]\nfiles=1\n");
        tw.reset();  // the refresh that follows may have copies under way: gone with it
        for (const auto& entry : fs::directory_iterator(workdir.dir))
            EXPECT_FALSE(entry.path().filename().string().ends_with(".part")) << entry.path();
    }
    const std::vector<std::string> order = game::install_order();
    ASSERT_EQ(order.size(), 27u);
    EXPECT_EQ(order.front(), "bos_01.pak");
    EXPECT_EQ(order[7], "ini_00.pak");
    EXPECT_EQ(order[19], "ini_12.pak");
    EXPECT_EQ(order.back(), "sound.pak");
}

// Copies begun with the run, before the chain reaches the install and the refresh: the packs take their names
// on the same frames as when each room begins its own, and nothing half-made stays once the run is gone.
TEST_F(StartupChain, CopiesBegunWithTheRunLandOnTheRoomsOwnFrames) {
    const auto packs = game::asset_manifest().packs;
    struct Case {
        const char* name;
        bool first_run;  // no marker and no record, else both with the hud recorded older
        int installed;
        std::vector<std::pair<std::string, int>> refreshed;  // pack file, frame into the refresh
    };
    const Case cases[] = {{"first run", true, 27, {}}, {"hud recorded older", false, 0, {{"hud.pak", 12}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        make_world(game::GameBuild::android);
        for (const game::PackRecord& pack : packs) {
            if (c.first_run) fs::remove(workdir.dir / pack.file);
            else write(workdir.dir / pack.file, "old");
        }
        fs::remove(workdir.dir / game::install_marker_file);
        fs::remove(workdir.dir / game::version_record_file);
        if (!c.first_run) {
            write(workdir.dir / game::install_marker_file, "[settings]\nfiles=1\n");
            std::string record = "[Version]\n";
            for (const game::RecordedPack& p : game::shipped_pack_table())
                record += "file" + std::to_string(p.record) + "=" +
                          (p.file == "hud.pak" ? "0.3" : platform::format_number(p.shipped)) + "\n";
            write(workdir.dir / game::version_record_file, record);
        }
        auto ahead = std::make_unique<game::StartCopiesAhead>();
        game::start_copies_ahead() = ahead.get();
        const auto present = [&] {
            int n = 0;
            for (const game::PackRecord& pack : packs) n += fs::exists(workdir.dir / pack.file) ? 1 : 0;
            return n;
        };
        boot_to("ro_pack_install");
        const int before = present();
        for (int frame = 1; w().room() == "ro_pack_install" && frame <= 10; ++frame) {
            EXPECT_EQ(present(), before) << "before frame " << frame;
            w().step_frame();
        }
        EXPECT_EQ(present() - before, c.installed);
        ASSERT_EQ(w().room(), "ro_pack_refresh");
        std::vector<std::pair<std::string, int>> refreshed;
        for (int frame = 1; w().room() == "ro_pack_refresh" && frame <= 100; ++frame) {
            w().step_frame();
            for (const game::PackRecord& pack : packs)
                if (c.installed == 0 && working(pack.file) == "shipped " + pack.file &&
                    std::none_of(refreshed.begin(), refreshed.end(),
                                 [&](const auto& x) { return x.first == pack.file; }))
                    refreshed.emplace_back(pack.file, frame);
        }
        EXPECT_EQ(refreshed, c.refreshed);
        const platform::IniDocument ini = platform::IniDocument::parse(working(game::version_record_file));
        for (const game::RecordedPack& p : game::shipped_pack_table())
            EXPECT_EQ(ini.number_or("Version", "file" + std::to_string(p.record), -1), p.shipped) << p.file;
        tw.reset();
        ahead.reset();
        EXPECT_EQ(game::start_copies_ahead(), nullptr);
        for (const auto& entry : fs::directory_iterator(workdir.dir))
            EXPECT_FALSE(entry.path().filename().string().ends_with(".part")) << entry.path();
    }
}

// The version this build ships of each pack, by its key in the record.
TEST(ShippedPacks, TheTableOfShippedVersions) {
    test_support::TestWorld tw;  // the game's manifest
    const std::pair<const char*, double> expected[] = {
        {"heroskin00.pak", 0.1}, {"mainmenu.pak", 0.2}, {"hud.pak", 0.5},    {"cenario.pak", 0.3},
        {"sound.pak", 0.2},      {"effects.pak", 0.2},  {"ini_00.pak", 0.1}, {"npc_03.pak", 0.1},
        {"ini_01.pak", 0.1},     {"npc_00.pak", 0.1},   {"npc_01.pak", 0.1}, {"ini_02.pak", 0.1},
        {"ini_03.pak", 0.1},     {"ini_04.pak", 0.1},   {"bos_01.pak", 0.2}, {"guiskin00.pak", 0.1},
        {"npc_02.pak", 0.1},     {"menubag.pak", 0.3},  {"ini_05.pak", 0.1}, {"ini_06.pak", 0.1},
        {"ini_07.pak", 0.1},     {"ini_08.pak", 0.1},   {"ini_09.pak", 0.1}, {"ini_10.pak", 0.1},
        {"ini_11.pak", 0.1},     {"ini_12.pak", 0.1},   {"bos_02.pak", 0.1}};
    const std::vector<game::RecordedPack> table = game::shipped_pack_table();
    ASSERT_EQ(table.size(), std::size(expected));
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table[i].record, static_cast<int>(i) + 1);
        EXPECT_EQ(table[i].file, expected[i].first);
        EXPECT_EQ(table[i].shipped, expected[i].second) << expected[i].first;
    }
}

// The refresh by what filever.ini records and what the folder holds: which packs are copied again, on which
// frame, and the record after.
TEST_F(StartupChain, TheRefreshCopiesPacksWhoseShippedVersionIsHigher) {
    const std::vector<game::RecordedPack> table = game::shipped_pack_table();
    auto record_with = [&](const std::vector<std::pair<int, const char*>>& changes, int left_out) {
        std::string text = "[Version]\n";
        for (const game::RecordedPack& p : table) {
            if (p.record == left_out) continue;
            std::string value = platform::format_number(p.shipped);
            for (const auto& [record, v] : changes)
                if (record == p.record) value = v;
            text += "file" + std::to_string(p.record) + "=" + value + "\n";
        }
        return text;
    };
    struct Case {
        const char* name;
        std::optional<std::string> record;  // nothing: no record file
        std::vector<std::pair<std::string, int>> copied;  // pack file, frame into the room
        std::vector<std::pair<int, double>> recorded_after;
        bool missing_in_package = false;  // hud.pak is not shipped in this case
        bool missing_in_folder = false;   // hud.pak is not in the working directory (the updater deleted it)
    };
    std::vector<std::pair<std::string, int>> every_pack;
    for (const game::RecordedPack& p : table) every_pack.emplace_back(p.file, 9 + p.record);
    const Case cases[] = {
        {"no record", std::nullopt, every_pack, {{1, 0.1}, {3, 0.5}, {27, 0.1}}},
        {"hud recorded older", record_with({{3, "0.3"}}, 0), {{"hud.pak", 12}}, {{3, 0.5}}},
        {"hud recorded newer", record_with({{3, "0.6"}}, 0), {}, {{3, 0.6}, {2, 0.2}}},
        {"no key for the second boss", record_with({}, 27), {{"bos_02.pak", 36}}, {{27, 0.1}}},
        {"unreadable versions", record_with({{5, "x"}, {6, "0.2 "}}, 0), {{"sound.pak", 14}}, {{5, 0.2}, {6, 0.2}}},
        {"hud not shipped", record_with({{3, "0.3"}}, 0), {}, {{3, 0.3}}, true},
        // A pack missing from the folder is never counted as in place, whatever the record says.
        {"hud missing, recorded as shipped", record_with({}, 0), {{"hud.pak", 12}}, {{3, 0.5}}, false, true},
        {"hud missing, recorded newer", record_with({{3, "0.6"}}, 0), {{"hud.pak", 12}}, {{3, 0.6}}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        make_world(game::GameBuild::android);
        for (const game::RecordedPack& p : table) write(workdir.dir / p.file, "old");
        write(workdir.dir / game::install_marker_file, "[settings]\nfiles=1\n");
        fs::remove(workdir.dir / game::version_record_file);
        if (c.record) write(workdir.dir / game::version_record_file, *c.record);
        if (c.missing_in_package) fs::remove(package / "hud.pak");
        if (c.missing_in_folder) fs::remove(workdir.dir / "hud.pak");
        boot_to("ro_pack_refresh");
        // The record is made at once when there is none, every version 0.
        if (!c.record) {
            EXPECT_EQ(platform::IniDocument::parse(working(game::version_record_file)).number_or("Version", "file9", -1),
                      0);
        }
        std::vector<std::pair<std::string, int>> copied;
        int frame = 0;
        int record_written = 0;
        while (frame < 100 && w().room() == "ro_pack_refresh") {
            ++frame;
            // Taken away before each frame: the frame that brings it back is the one that wrote it (its sync runs
            // in the background).
            const fs::path record_file = workdir.dir / game::version_record_file;
            platform::wait_for_commit_of(record_file);
            if (!record_written) fs::remove(record_file);
            w().step_frame();
            platform::wait_for_commit_of(record_file);
            if (fs::exists(record_file) && !record_written) record_written = frame;
            for (const game::RecordedPack& p : table)
                if (fs::exists(workdir.dir / p.file) && working(p.file) != "old" &&
                    std::none_of(copied.begin(), copied.end(), [&](const auto& x) { return x.first == p.file; }))
                    copied.emplace_back(p.file, frame);
        }
        EXPECT_EQ(frame, 57);
        EXPECT_EQ(record_written, 47);
        EXPECT_EQ(copied, c.copied);
        const platform::IniDocument ini = platform::IniDocument::parse(working(game::version_record_file));
        for (const auto& [record, version] : c.recorded_after)
            EXPECT_EQ(ini.number_or("Version", "file" + std::to_string(record), -1), version) << record;
        for (const game::RecordedPack& p : table) EXPECT_TRUE(ini.has_key("Version", "file" + std::to_string(p.record)));
        tw.reset();
        for (const auto& entry : fs::directory_iterator(workdir.dir))
            EXPECT_FALSE(entry.path().filename().string().ends_with(".part")) << entry.path();
    }
}

}  // namespace
