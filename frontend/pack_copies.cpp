/*
 * Runs each pack's copy as a worker job and renames the result when the caller places it. The map
 * holds the jobs not yet placed; an entry leaves it only once its job is cancelled or waited for,
 * or by moving to another PackCopies.
 */
#include "frontend/pack_copies.hpp"

#include "assets/pack_settings.hpp"

namespace game {

PackCopies::~PackCopies() { let_go(); }

PackCopies::PackCopies(PackCopies&& other) noexcept
    : part_tag_(std::move(other.part_tag_)), work_(std::move(other.work_)), copies_(std::move(other.copies_)) {
    other.copies_.clear();
}

PackCopies& PackCopies::operator=(PackCopies&& other) noexcept {
    if (this == &other) return *this;
    let_go();
    part_tag_ = std::move(other.part_tag_);
    work_ = std::move(other.work_);
    copies_ = std::move(other.copies_);
    other.copies_.clear();
    return *this;
}

void PackCopies::let_go() {
    platform::WorkerPool& pool = platform::WorkerPool::shared();
    for (const auto& [file, copy] : copies_) {
        // A job that can no longer be cancelled is waited for, or it could write its part file
        // after the removal below.
        if (!pool.cancel(copy.job)) pool.wait(copy.job);
        work_->remove(part_name(file));
    }
    copies_.clear();
}

void PackCopies::start(const std::string& file) {
    if (started(file)) return;
    if (!work_) work_ = std::make_unique<platform::FileFolder>(platform::working_directory());
    Copy copy{0, std::make_shared<bool>(false)};
    // The job captures everything by value and shares the flag, so this object may be moved while
    // it runs.
    copy.job = platform::WorkerPool::shared().submit(
        [work = *work_, package = platform::FileFolder(pack_settings().package_dir), file, part = part_name(file),
         made = copy.made] { *made = package.copy_to(file, work, part); });
    copies_.emplace(file, std::move(copy));
}

bool PackCopies::place(const std::string& file) {
    const auto found = copies_.find(file);
    if (found == copies_.end()) return false;
    const Copy copy = found->second;
    copies_.erase(found);
    platform::WorkerPool::shared().wait(copy.job);
    if (*copy.made && work_->rename(part_name(file), file, platform::Overwrite::yes)) return true;
    work_->remove(part_name(file));
    return false;
}

}  // namespace game
