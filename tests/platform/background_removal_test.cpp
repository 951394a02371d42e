// Files deleted in the background: only plain files and links go, and whatever the game asks of those files
// afterwards sees them gone, however late the background gets to them.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/io/background_commits.hpp"
#include "platform/io/files.hpp"
#include "tests/support/test_world.hpp"

namespace {

namespace fs = std::filesystem;

void write_file(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Holds the background's queue for a moment, so that what is handed over after it runs late.
std::future<void> hold_the_background(const fs::path& folder) {
    auto release = std::make_shared<std::promise<void>>();
    platform::commit_in_background({folder / "held"}, [held = release->get_future().share()] {
        held.wait();
        return true;
    }, [](bool) {});
    return std::async(std::launch::async, [release] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        release->set_value();
    });
}

TEST(BackgroundRemoval, WhatIsAskedAfterwardsSeesTheFilesGoneAndNothingElse) {
    const test_support::ScopedWorkingDirectory tmp("background_removal_test");
    const platform::FileFolder& dir = platform::working_directory();
    for (const char* name : {"a.png", "b.png", "keep.png", "target.txt"}) write_file(tmp.dir / name, name);
    fs::create_symlink(tmp.dir / "target.txt", tmp.dir / "link.png");
    fs::create_directory(tmp.dir / "folder.png");

    const std::future<void> releasing = hold_the_background(tmp.dir);
    platform::remove_in_background({tmp.dir / "a.png", tmp.dir / "b.png", tmp.dir / "link.png",
                                    tmp.dir / "folder.png", tmp.dir / "missing.png"});

    EXPECT_FALSE(dir.exists("a.png"));
    EXPECT_FALSE(dir.read_text("b.png", 100).has_value());
    EXPECT_EQ(dir.find("*"), (std::vector<std::string>{"keep.png", "target.txt"}));
    EXPECT_TRUE(fs::is_directory(tmp.dir / "folder.png"));  // never taken for a file
    EXPECT_EQ(dir.read_text("target.txt", 100), "target.txt");  // the link went, not what it points at
}

// A worker still waiting on the background as the process ends (a pack unpacked ahead that no open took) must
// find its state alive while the statics are destroyed.
TEST(BackgroundCommitsDeathTest, AWorkerWaitingAsTheProcessEndsFindsTheStateAlive) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const fs::path target = fs::temp_directory_path() / "background_commits_death_test_target";
            platform::commit_in_background({target}, [] { return true; }, nullptr);
            std::thread([target] {
                for (;;) platform::wait_for_commit_of(target);
            }).detach();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
