#pragma once
// A file written beside its target under a hidden temporary name (".NAME.XXXXXX", so no plain-name lookup ever
// sees it) that takes the target's name only on commit: a reader sees the old file or the new one, never a
// part. Writing is cheap (the bytes go to the page cache); the commit syncs them to the disk, which is what
// costs, so it may run on another thread than the writing.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/io/files.hpp"

namespace platform {

class StagedFile {
public:
    // Creates the temporary file; check ok() before writing.
    StagedFile(const std::filesystem::path& folder, std::string_view name);
    StagedFile(StagedFile&& other) noexcept;
    StagedFile& operator=(StagedFile&& other) noexcept;
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;
    // A file never committed is removed.
    ~StagedFile();

    bool ok() const { return ok_ && fd_ >= 0; }
    bool write(const char* data, std::size_t size);
    // Flushes the file to the disk and renames it over the target; false (the target untouched) on failure.
    bool commit();
    const std::filesystem::path& target() const { return target_; }

private:
    std::filesystem::path target_;
    std::filesystem::path temp_;
    int fd_ = -1;
    bool ok_ = true;
};

// The first half of FileFolder::write_atomic: the bytes in a temporary file beside `name`, to be committed
// (perhaps on another thread); nothing when the name is not plain or the file could not be made or written.
std::optional<StagedFile> stage_file(const FileFolder& folder, std::string_view name, std::string_view bytes);

// FileFolder::write_atomic with the sync and rename left to the commits' thread: the bytes are staged now, and
// a later operation on the file waits for the commit; nothing is told of it. False when they cannot be staged.
bool write_atomic_in_background(const FileFolder& folder, std::string_view name, std::string_view bytes);

// Deletes the temporary files that writes of `name` killed before their commit left in `folder` (".NAME."
// and six letters or digits); how many.
int remove_stale_temps_of(const FileFolder& folder, std::string_view name);

}  // namespace platform
