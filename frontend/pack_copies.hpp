#pragma once
// Copies of shipped packs from the application package into the working directory, made on the loading workers
// under a ".part" name, so that the frames go on while they run. A copy takes the pack's name only when the
// caller places it, at a frame of its choosing: what the game sees then does not depend on how fast it ran.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/io/files.hpp"
#include "platform/runtime/worker_pool.hpp"

namespace game {

// The tags of the install's and the refresh's copies, both of which may be under way at once.
inline constexpr const char* install_part_tag = ".copy";
inline constexpr const char* refresh_part_tag = ".refresh";

class PackCopies {
public:
    // `part_tag` names the copies under way ("<pack><tag>.part"): two sets of copies of the same packs under
    // way at once need two tags.
    explicit PackCopies(std::string part_tag) : part_tag_(std::move(part_tag)) {}
    PackCopies(const PackCopies&) = delete;
    PackCopies& operator=(const PackCopies&) = delete;
    PackCopies(PackCopies&& other) noexcept;
    // The copies held before are let go, as by the destructor.
    PackCopies& operator=(PackCopies&& other) noexcept;
    ~PackCopies();  // copies never placed are stopped or waited for, and their ".part" files removed

    // Begins copying the pack file into the working directory of now.
    void start(const std::string& file);
    bool started(const std::string& file) const { return copies_.contains(file); }
    // Waits for the copy (making it on this thread when no worker has begun it), then gives it the pack's
    // name, replacing the pack there; false when it was never started or could not be made.
    bool place(const std::string& file);
    // The folder the copies go to; empty before the first start.
    std::filesystem::path folder() const { return work_ ? work_->root() : std::filesystem::path(); }

private:
    struct Copy {
        platform::WorkerPool::JobId job = 0;
        std::shared_ptr<bool> made;  // written by the job, read after waiting for it
    };
    std::string part_name(const std::string& file) const { return file + part_tag_ + ".part"; }
    void let_go();

    std::string part_tag_;
    std::unique_ptr<platform::FileFolder> work_;  // where the copies go
    std::map<std::string, Copy> copies_;
};

}  // namespace game
