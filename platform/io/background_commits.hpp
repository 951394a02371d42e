#pragma once
// Commits of staged files on a thread of their own, so that a frame never waits on the disk: the frame writes
// the bytes, the worker syncs and renames them, in the order they were handed over. The game hears of a
// commit's outcome (its `settled` call, on the game's thread) at a fixed point, never when the worker happens to
// finish: as the frame `commit_frames` frames later begins, or sooner where the game settles them itself
// (before it touches those files again, at exit). A FileFolder operation on a file with a commit pending waits
// for that commit first, so no read ever sees the file it replaces; a commit's own job, which runs in its turn,
// waits for none.
#include <filesystem>
#include <functional>
#include <vector>

namespace platform {

// Half a second of play: far more than a sync takes, so a frame seldom waits when it settles.
inline constexpr int commit_frames = 30;

using CommitJob = std::function<bool()>;          // runs on the worker
using CommitSettled = std::function<void(bool)>;  // runs on the game's thread with the job's answer

// `targets` are the files the job replaces.
void commit_in_background(std::vector<std::filesystem::path> targets, CommitJob job, CommitSettled settled);
// Waits for every commit handed over (deletions too) and settles them, oldest first.
void settle_background_commits();
// Settles every commit with an outcome to tell, oldest first, waiting for those (and what came before them) only.
void tell_background_commits();
// Counts a frame; settles the commits whose frames are up. The world calls it as each frame begins.
void background_commits_frame();
// Returns once no commit of `target` is pending (at once when none is).
void wait_for_commit_of(const std::filesystem::path& target);
// Returns once no commit of a file in `folder` (at its top level) is pending.
void wait_for_commits_in(const std::filesystem::path& folder);

// Deletes the files (plain files or links, nothing else) on the commits' thread, in turn with the commits; the
// game has nothing to hear of it, and an operation on one of those files waits for it like for a commit.
void remove_in_background(std::vector<std::filesystem::path> files);

}  // namespace platform
