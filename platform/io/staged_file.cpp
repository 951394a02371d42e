/*
 * Writes bytes to a temporary file in the target's own folder and renames it over the target once
 * they are on the disk; staying in one folder keeps the rename within one file system. A
 * StagedFile owns both the descriptor and the temporary name, and whichever it still holds at
 * destruction is closed or deleted. The free functions stage whole contents, pass the commit to
 * the background, and clear out temporaries left behind.
 */
#include "platform/io/staged_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/io/background_commits.hpp"

namespace platform {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view temp_suffix = "XXXXXX";

// ".save.dat." for "save.dat": a temporary file's name before its six random letters. Built by appending, since
// GCC 12 warns falsely on a literal added to a string at -O3.
std::string hidden_prefix_of(std::string_view name) {
    std::string prefix(".");
    prefix.append(name).append(".");
    return prefix;
}

bool write_all(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

StagedFile::StagedFile(const fs::path& folder, std::string_view name) : target_(folder / std::string(name)) {
    std::string pattern = (folder / hidden_prefix_of(name).append(temp_suffix)).string();
    // mkstemp writes the chosen letters into pattern itself, so temp_ is set after it and stays
    // empty when it fails, leaving the destructor nothing to delete.
    fd_ = ::mkstemp(pattern.data());
    if (fd_ >= 0) temp_ = pattern;
}

// The source gives up the name and the descriptor, or its destructor would delete the file now
// owned here.
StagedFile::StagedFile(StagedFile&& other) noexcept
    : target_(std::move(other.target_)), temp_(std::exchange(other.temp_, {})), fd_(std::exchange(other.fd_, -1)),
      ok_(other.ok_) {}

StagedFile& StagedFile::operator=(StagedFile&& other) noexcept {
    if (this != &other) {
        StagedFile replaced(std::move(*this));  // removed as it goes
        target_ = std::move(other.target_);
        temp_ = std::exchange(other.temp_, {});
        fd_ = std::exchange(other.fd_, -1);
        ok_ = other.ok_;
    }
    return *this;
}

StagedFile::~StagedFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!temp_.empty()) {
        std::error_code ec;
        fs::remove(temp_, ec);
    }
}

bool StagedFile::write(const char* data, std::size_t size) {
    ok_ = ok() && write_all(fd_, data, size);
    return ok_;
}

bool StagedFile::commit() {
    if (!ok()) return false;
    // The sync comes before the rename, so that the target's name is not given to bytes that may
    // still be lost in a crash.
    const bool flushed = ::fsync(fd_) == 0;
    const bool closed = ::close(fd_) == 0;
    // Cleared whatever close() answered, so the destructor does not close the number again; a
    // second commit() also finds ok() false.
    fd_ = -1;
    if (!flushed || !closed) return false;
    std::error_code ec;
    fs::rename(temp_, target_, ec);
    if (ec) return false;
    temp_.clear();
    return true;
}

namespace {
bool is_stale_temp_of(std::string_view file_name, std::string_view name) {
    const std::string prefix = hidden_prefix_of(name);
    if (file_name.size() != prefix.size() + temp_suffix.size() || !file_name.starts_with(prefix)) return false;
    const std::string_view tail = file_name.substr(prefix.size());
    return std::all_of(tail.begin(), tail.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}
}  // namespace

std::optional<StagedFile> stage_file(const FileFolder& folder, std::string_view name, std::string_view bytes) {
    if (!is_plain_file_name(name)) return std::nullopt;
    StagedFile out(folder.root(), name);
    if (!out.write(bytes.data(), bytes.size())) return std::nullopt;
    return out;
}

bool write_atomic_in_background(const FileFolder& folder, std::string_view name, std::string_view bytes) {
    std::optional<StagedFile> staged = stage_file(folder, name, bytes);
    if (!staged) return false;
    std::vector<fs::path> targets{staged->target()};
    // StagedFile can only be moved; the shared pointer makes the lambda copyable and deletes the
    // temporary with its last copy if the commit failed.
    auto file = std::make_shared<StagedFile>(std::move(*staged));
    commit_in_background(std::move(targets), [file] { return file->commit(); }, nullptr);
    return true;
}

int remove_stale_temps_of(const FileFolder& folder, std::string_view name) {
    if (!is_plain_file_name(name)) return 0;
    // A queued commit's temporary has the same form of name; deleting it would make that commit
    // fail.
    wait_for_commit_of(folder.path_of(name));
    std::vector<fs::path> stale;
    std::error_code ec;
    for (fs::directory_iterator it(folder.root(), ec), end; !ec && it != end; it.increment(ec))
        if (is_stale_temp_of(it->path().filename().string(), name) &&
            fs::symlink_status(it->path(), ec).type() == fs::file_type::regular)
            stale.push_back(it->path());
    int removed = 0;
    // Deleted after the listing, since it is unspecified what an iterator shows of a folder that
    // changes under it.
    for (const fs::path& p : stale) removed += fs::remove(p, ec) && !ec ? 1 : 0;
    return removed;
}

}  // namespace platform
