#pragma once
// Copies of shipped packs from the application package into the working directory, made on the loading workers
// under a ".part" name, so that the frames go on while they run. A copy takes the pack's name only when the
// caller places it, at a frame of its choosing: what the game sees then does not depend on how fast it ran.
#include <map>
#include <memory>
#include <string>

#include "platform/io/files.hpp"
#include "platform/runtime/worker_pool.hpp"

namespace game {

class PackCopies {
public:
    PackCopies() = default;
    PackCopies(const PackCopies&) = delete;
    PackCopies& operator=(const PackCopies&) = delete;
    ~PackCopies();  // copies never placed are stopped or waited for, and their ".part" files removed

    // Begins copying the pack file into the working directory of now.
    void start(const std::string& file);
    bool started(const std::string& file) const { return copies_.contains(file); }
    // Waits for the copy (making it on this thread when no worker has begun it), then gives it the pack's
    // name, replacing the pack there; false when it was never started or could not be made.
    bool place(const std::string& file);

private:
    struct Copy {
        platform::WorkerPool::JobId job = 0;
        std::shared_ptr<bool> made;  // written by the job, read after waiting for it
    };
    static std::string part_name(const std::string& file) { return file + ".copy.part"; }

    std::unique_ptr<platform::FileFolder> work_;  // where the copies go
    std::map<std::string, Copy> copies_;
};

}  // namespace game
