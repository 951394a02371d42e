// The game killed around its save: sim continues a saved game, whose arrival at the camp saves, and is killed
// (SIGKILL) at instants spread before, during and after that save. After every kill the folder holds the old
// save or the new one, whole, and a backup that is whole too.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "platform/io/base64.hpp"
#include "platform/io/files.hpp"
#include "save/save_data.hpp"
#include "tests/support/game_process.hpp"
#include "tests/support/test_world.hpp"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using Clock = std::chrono::steady_clock;

const fs::path mirror_dir = fs::path(GAME_ASSETS_DIR) / "mirror";
constexpr int run_frames = 700;  // past the camp's arrival save
constexpr int kills_per_case = 25, cases = 4;

std::string file_text(const fs::path& p) {
    return platform::FileFolder(p.parent_path()).read_text(p.filename().string(), 16u << 20).value_or("");
}

std::string recording_save(const char* recording) {
    return Json::parse(file_text(fs::path(GAME_TEST_DIR) / "data" / recording))["start"]["save"].get<std::string>();
}

// The game's own save in other whitespace: it loads the same, and the game's next save tells apart by its bytes.
std::string respaced(const std::string& save) {
    const std::optional<std::string> text = platform::base64_decode(save);
    return text ? platform::base64_encode(Json::parse(*text).dump(1)) : "";
}

struct FileMark {
    ino_t inode = 0;
    std::int64_t modified_ns = 0;
    bool operator==(const FileMark&) const = default;
};
FileMark mark_of(const fs::path& p) {
    struct stat s{};
    if (::stat(p.c_str(), &s) != 0) return {};
    return {s.st_ino, static_cast<std::int64_t>(s.st_mtim.tv_sec) * 1'000'000'000 + s.st_mtim.tv_nsec};
}

// The save has begun once one of its files is being written (a temporary ".save..." file) or replaced.
bool save_begun(const fs::path& game, const FileMark& dat, const FileMark& bak) {
    if (mark_of(game / game::save_file) != dat || mark_of(game / game::save_backup_file) != bak) return true;
    std::error_code ec;
    for (fs::directory_iterator it(game, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().filename().string().starts_with(".save.")) return true;
    return false;
}

class KilledDuringSave : public testing::TestWithParam<int> {
public:
    void SetUp() override {
        for (const fs::path& p : {template_dir, game_dir, output_dir}) fs::create_directories(p);
        const platform::FileFolder t(template_dir);
        ASSERT_TRUE(t.write_atomic("logfile.ini", file_text(mirror_dir / "logfileserver.ini")));
        ASSERT_TRUE(t.write_atomic("filediretory.ini", "[settings]\nfiles=1\n"));
        ASSERT_FALSE(old_save.empty());
        ASSERT_NE(old_save, backup);
        // A whole run lays out the packs the kills start from, and shows when the save comes and what it writes.
        lay_out_run(template_dir);
        const Clock::time_point begun = Clock::now();
        const pid_t child = sim(template_dir).start();
        ASSERT_TRUE(wait_for_save(child, template_dir, std::chrono::seconds(60)));
        save_after = Clock::now() - begun;
        ASSERT_EQ(test_support::GameProcess::wait(child, std::chrono::seconds(60)), 0);
        ASSERT_NE(sim(template_dir).output().find("\"_room\":\"ro_stage_1_lobby\""), std::string::npos)
            << "the saved game did not continue at its camp";
        new_save = file_text(template_dir / game::save_file);
        ASSERT_NE(new_save, old_save) << "the run did not save";
        ASSERT_EQ(file_text(template_dir / game::save_backup_file), old_save);
    }

    test_support::GameProcess sim(const fs::path& game) const {
        return {{"--workdir", game.string(), "--continue", "--frames", std::to_string(run_frames), "--dump-globals",
                 "hero_lv"},
                sandbox.dir,
                {"HOME=" + sandbox.dir.string(), "XDG_DATA_HOME=" + sandbox.dir.string()},
                output_dir};
    }

    void lay_out_run(const fs::path& game) const {
        const platform::FileFolder g(game);
        ASSERT_TRUE(g.write_atomic(game::save_file, old_save));
        ASSERT_TRUE(g.write_atomic(game::save_backup_file, backup));
    }

    // Waits (polling the folder without pause) until the save has begun; false when the run ends or times out
    // first.
    static bool wait_for_save(pid_t child, const fs::path& game, std::chrono::seconds limit) {
        const FileMark dat = mark_of(game / game::save_file), bak = mark_of(game / game::save_backup_file);
        const Clock::time_point until = Clock::now() + limit;
        while (!save_begun(game, dat, bak)) {
            int status = 0;
            if (Clock::now() > until || ::waitpid(child, &status, WNOHANG) == child) return false;
        }
        return true;
    }

    // A fresh folder with the template's packs (linked, they are only read) and copies of its other files.
    void fresh_game_folder() const {
        fs::remove_all(game_dir);
        fs::create_directories(game_dir);
        for (const auto& entry : fs::directory_iterator(template_dir)) {
            const fs::path to = game_dir / entry.path().filename();
            if (entry.path().extension() == ".pak") fs::create_hard_link(entry.path(), to);
            else if (entry.is_regular_file()) fs::copy_file(entry.path(), to);
        }
        lay_out_run(game_dir);
    }

    test_support::ScopedWorkingDirectory sandbox{"killed_during_save_" + std::to_string(GetParam())};
    fs::path template_dir = sandbox.dir / "template", game_dir = sandbox.dir / "game", output_dir = sandbox.dir / "out";
    std::string old_save = respaced(recording_save("camp_visit.json")), backup = recording_save("bag_visit.json");
    std::string new_save;
    Clock::duration save_after{};
};

TEST_P(KilledDuringSave, LeavesTheOldOrTheNewSaveAndAWholeBackup) {
    int old_kept = 0, new_kept = 0;
    for (int k = 0; k < kills_per_case; ++k) {
        // The hundred instants of all cases, spread: a fifth before the save, most within the four milliseconds
        // from its start (the backup's copy, the new file's write and its rename), the rest after it.
        const int instant = GetParam() * kills_per_case + k;
        SCOPED_TRACE("instant " + std::to_string(instant));
        fresh_game_folder();
        const Clock::time_point begun = Clock::now();
        const pid_t child = sim(game_dir).start();
        ASSERT_GT(child, 0);
        if (instant < 20) {
            std::this_thread::sleep_until(begun + save_after * (30 + 3 * instant) / 100);
        } else if (wait_for_save(child, game_dir, std::chrono::seconds(60))) {
            const auto after = instant < 90 ? std::chrono::microseconds(60 * (instant - 20))
                                            : std::chrono::microseconds(5'000 + 10'000 * (instant - 90));
            std::this_thread::sleep_until(Clock::now() + after);
        }
        ::kill(child, SIGKILL);
        test_support::GameProcess::wait(child, std::chrono::seconds(10));

        const std::string dat = file_text(game_dir / game::save_file), bak = file_text(game_dir / game::save_backup_file);
        ASSERT_TRUE(dat == old_save || dat == new_save) << "save.dat is neither the old nor the new save";
        // The backup is taken before the new save is written: the old save, or the backup it found.
        if (dat == new_save) {
            EXPECT_EQ(bak, old_save);
        } else {
            EXPECT_TRUE(bak == backup || bak == old_save) << "save.bak is no whole save";
        }
        EXPECT_FALSE(fs::exists(game_dir / game::damaged_save_file));
        (dat == new_save ? new_kept : old_kept) += 1;
    }
    RecordProperty("old_kept", old_kept);
    RecordProperty("new_kept", new_kept);
}

INSTANTIATE_TEST_SUITE_P(Instants, KilledDuringSave, testing::Range(0, cases));

}  // namespace
