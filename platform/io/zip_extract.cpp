/*
 * Stages a zip archive and then lands it by renames. StagedZip::read opens libzip on the
 * descriptor an ArchiveFile holds, plan checks the whole directory of the archive, and read_entry
 * unpacks each planned entry into a hidden folder. Failures are kept as text in refused_ or
 * damaged_ rather than thrown, and move_into_place turns them into the result. The path in hidden_
 * is the ownership mark: whichever StagedZip holds it deletes that folder. The call order is read,
 * optionally move_ahead, then move_into_place.
 */
#include "platform/io/zip_extract.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <system_error>
#include <utility>

#include "platform/io/background_commits.hpp"
#include "platform/io/files.hpp"

namespace platform {
namespace fs = std::filesystem;

namespace {

// The MS-DOS attribute byte that every zip writer fills, whatever system it ran on.
constexpr zip_uint32_t dos_directory_bit = 0x10;
// StagedZip::read names its hidden folders with this prefix and remove_stale_extractions finds
// them by it, so both must keep using the one constant.
constexpr std::string_view temp_prefix = ".unzip.";

// zip_discard closes without writing anything back, so the archive file stays as it was on every
// path out.
struct ArchiveCloser {
    void operator()(zip_t* z) const { zip_discard(z); }
};
// A deleter drops the result of the close, which is fine on error paths; read_entry closes by hand
// on success, where that result matters.
struct EntryCloser {
    void operator()(zip_file_t* f) const { zip_fclose(f); }
};
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;
using Entry = std::unique_ptr<zip_file_t, EntryCloser>;

// A name from the archive, fit for a message.
std::string printable(std::string_view name) {
    // The cut is at 80 bytes, and each byte that isprint rejects becomes one '?'. The cast is
    // needed because isprint is undefined for negative char values.
    std::string out;
    for (char c : name.substr(0, 80)) out += std::isprint(static_cast<unsigned char>(c)) ? c : '?';
    return "'" + out + "'";
}

bool has_suffix(std::string_view name, const std::vector<std::string>& suffixes) {
    if (suffixes.empty()) return true;
    // The name must be longer than the ending, so ".png" alone is refused where "a.png" passes.
    // Case counts: "a.PNG" does not end in ".png".
    for (const std::string& s : suffixes)
        if (name.size() > s.size() && name.ends_with(s)) return true;
    return false;
}

// Why the entry's kind is refused, or empty for a regular file.
std::string kind_fault(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t opsys = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &opsys, &attributes) != 0)
        return "its attributes cannot be read";
    if ((attributes & dos_directory_bit) != 0) return "it is a folder";
    if (opsys == ZIP_OPSYS_UNIX) {
        // Unix writers keep the file mode in the upper 16 bits. Attributes of 0xA1FF0000 give mode
        // 0xA1FF, octal 120777, whose type bits 0120000 mean a link.
        const auto type = static_cast<mode_t>(attributes >> 16) & S_IFMT;
        if (type == S_IFLNK) return "it is a link";
        if (type == S_IFDIR) return "it is a folder";
        // A type of 0 means the writer recorded only permissions or nothing, and it passes as a
        // regular file.
        if (type != 0 && type != S_IFREG) return "it is not a regular file";
    }
    return {};
}

// What read_entry needs after the checks: the index to open, the name to write under, and the
// declared size that the data is held to.
struct Planned {
    zip_uint64_t index;
    std::string name;
    zip_uint64_t size;
};

// Checks every entry against the rules before anything is read; the error, or empty.
std::string plan(zip_t* archive, const ZipRules& rules, std::vector<Planned>& out) {
    // The count is signed and negative on failure, so that test must come before the cast to
    // unsigned, which would turn -1 into a huge number.
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count < 0) return "the archive cannot be read";
    if (static_cast<zip_uint64_t>(count) > rules.max_entries) return "the archive has too many entries";
    std::set<std::string> seen;
    zip_uint64_t total = 0;
    for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        constexpr zip_uint64_t needed =
            ZIP_STAT_NAME | ZIP_STAT_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_ENCRYPTION_METHOD;
        // libzip marks in valid which fields it filled in; a missing one would leave the checks
        // below working on a default.
        if (zip_stat_index(archive, i, 0, &st) != 0 || (st.valid & needed) != needed)
            return "entry " + std::to_string(i) + " cannot be read";
        const std::string name = st.name;
        const std::string entry = "entry " + printable(name);
        if (!is_plain_file_name(name)) return entry + " is not a plain file name";
        if (!has_suffix(name, rules.suffixes)) return entry + " is not a file of an accepted kind";
        // Names are compared byte for byte, so "A.png" and "a.png" count as two entries.
        if (!seen.insert(name).second) return entry + " appears twice";
        if (const std::string fault = kind_fault(archive, i); !fault.empty()) return entry + " is refused: " + fault;
        if (st.encryption_method != ZIP_EM_NONE) return entry + " is encrypted";
        if (zip_compression_method_supported(st.comp_method, 0) == 0) return entry + " uses an unknown compression";
        if (st.size > rules.max_entry_bytes) return entry + " is larger than an entry may be";
        // The single size is checked before it is added, so the sum is at most one entry past the
        // total bound when tested. With the default rules eight entries of 64 MiB reach exactly
        // 512 MiB and pass; one more byte refuses the archive.
        total += st.size;
        if (total > rules.max_total_bytes) return "the archive is larger than an archive may be";
        out.push_back({i, name, st.size});
    }
    return {};
}

// Reads one entry into a new file, checking its length against the declared size; the error, or empty.
std::string read_entry(zip_t* archive, const Planned& p, const fs::path& target) {
    const std::string entry = "entry " + printable(p.name);
    Entry in{zip_fopen_index(archive, p.index, 0)};
    if (!in) return entry + " cannot be opened: " + zip_strerror(archive);
    // The "x" makes fopen fail when the file exists, so no staged entry can overwrite another,
    // even where the file system treats two spellings as one name.
    std::unique_ptr<std::FILE, FileCloser> out{std::fopen(target.c_str(), "wbx")};
    if (!out) return entry + " cannot be written";
    std::array<char, 1 << 16> buffer{};
    zip_uint64_t read = 0;
    for (;;) {
        const zip_int64_t n = zip_fread(in.get(), buffer.data(), buffer.size());
        if (n < 0) return entry + " is damaged: " + zip_file_strerror(in.get());
        if (n == 0) break;
        read += static_cast<zip_uint64_t>(n);
        // Tested before the write, so a staged file never grows past the declared size that plan
        // counted against the bounds.
        if (read > p.size) return entry + " holds more than it declares";
        if (std::fwrite(buffer.data(), 1, static_cast<std::size_t>(n), out.get()) != static_cast<std::size_t>(n))
            return entry + " cannot be written";
    }
    if (read != p.size) return entry + " holds less than it declares";
    // release() hands the pointer over so that the deleter does not close it a second time, and
    // the close's own error is seen.
    if (zip_fclose(in.release()) != 0) return entry + " is damaged";
    // fwrite may leave data in the buffer; a full disk can show up only when fclose flushes it.
    if (std::fclose(out.release()) != 0) return entry + " cannot be written";
    return {};
}

// Every entry's place in the folder must take a file: a folder of the same name would stop the move half-way,
// with the entries before it already in place. The error, or empty.
std::string check_destinations(const std::vector<std::string>& names, const fs::path& folder) {
    for (const std::string& name : names) {
        std::error_code ec;
        // symlink_status does not follow links: a link to a folder passes, and the rename replaces
        // the link itself. A missing file passes too, as its status is not a directory.
        const fs::file_status st = fs::symlink_status(folder / name, ec);
        if (fs::is_directory(st)) return "entry " + printable(name) + " would replace a folder of that name";
    }
    return {};
}

std::string open_error_text(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // The text is copied into a string before zip_error_fini, which may free what
    // zip_error_strerror returned.
    std::string text = std::string("not a readable zip archive: ") + zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

}  // namespace

namespace {

// Shared by FileStamp::of and ArchiveFile, so stamps taken by path and by descriptor compare equal
// for the same unchanged file.
std::optional<FileStamp> stamp_of(const struct stat& st) {
    if (!S_ISREG(st.st_mode)) return std::nullopt;
    return FileStamp{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
                     static_cast<std::uint64_t>(st.st_size), st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
}

}  // namespace

// stat follows links, so a link to a regular file yields the stamp of its target.
std::optional<FileStamp> FileStamp::of(const fs::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return stamp_of(st);
}

ArchiveFile::ArchiveFile(const fs::path& path) {
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) {
        open_errno_ = errno;
        return;
    }
    struct stat st {};
    // The stamp comes from the open descriptor, not the path, so it describes the very file that
    // will be read even if the name is reused meanwhile.
    const std::optional<FileStamp> stamp = ::fstat(fd_, &st) == 0 ? stamp_of(st) : std::nullopt;
    if (!stamp) {
        ::close(fd_);
        fd_ = -1;
        // Something opened but unusable, such as a folder, gets an error other than ENOENT, so
        // StagedZip::read does not report it as missing.
        open_errno_ = EIO;
        return;
    }
    stamp_ = *stamp;
}

// Leaving -1 behind keeps the two destructors from closing one descriptor twice.
ArchiveFile::ArchiveFile(ArchiveFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), open_errno_(other.open_errno_), stamp_(other.stamp_) {}

ArchiveFile& ArchiveFile::operator=(ArchiveFile&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        open_errno_ = other.open_errno_;
        stamp_ = other.stamp_;
    }
    return *this;
}

ArchiveFile::~ArchiveFile() {
    if (fd_ >= 0) ::close(fd_);
}

StagedZip StagedZip::read(ArchiveFile file, const fs::path& folder, const ZipRules& rules) {
    StagedZip staged;
    staged.folder_ = folder;
    if (!file.is_open()) {
        staged.refused_ = open_error_text(file.open_errno_ == ENOENT ? ZIP_ER_NOENT : ZIP_ER_OPEN);
        return staged;
    }
    int open_error = 0;
    // When zip_fdopen fails the descriptor still belongs to file, whose destructor closes it.
    Archive archive{zip_fdopen(file.fd_, ZIP_CHECKCONS, &open_error)};
    if (!archive) {
        staged.refused_ = open_error_text(open_error);
        return staged;
    }
    file.fd_ = -1;  // the archive owns it now
    std::vector<Planned> entries;
    // A refusal returns before names_ is filled and before a folder is made, so there is nothing
    // to move or delete later.
    if (staged.refused_ = plan(archive.get(), rules, entries); !staged.refused_.empty()) return staged;
    for (const Planned& p : entries) staged.names_.push_back(p.name);

    // mkdtemp overwrites the six X in place, hence the writable string. Making the folder inside
    // the destination lets the later renames stay on one file system.
    std::string pattern = (folder / (std::string(temp_prefix) + "XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        staged.damaged_ = "no temporary folder can be made in " + folder.string();
        return staged;
    }
    staged.hidden_ = pattern;
    // The first damaged entry ends the reading; files staged until then stay in the hidden folder
    // until discard.
    for (const Planned& p : entries)
        if (staged.damaged_ = read_entry(archive.get(), p, staged.hidden_ / p.name); !staged.damaged_.empty())
            break;
    return staged;
}

// The members take their empty defaults first, so the discard inside the assignment finds no
// folder to delete.
StagedZip::StagedZip(StagedZip&& other) noexcept { *this = std::move(other); }

StagedZip& StagedZip::operator=(StagedZip&& other) noexcept {
    if (this != &other) {
        discard();
        folder_ = std::move(other.folder_);
        // A moved-from path has no guaranteed value; were it still set, the other object's
        // destructor would delete the folder this one now owns.
        hidden_ = std::exchange(other.hidden_, {});
        refused_ = std::move(other.refused_);
        damaged_ = std::move(other.damaged_);
        names_ = std::move(other.names_);
        moved_ahead_ = std::move(other.moved_ahead_);
    }
    return *this;
}

StagedZip::~StagedZip() { discard(); }

// Errors are swallowed because destructors end here. Clearing the path makes a repeated call do
// nothing.
void StagedZip::discard() {
    std::error_code ec;
    if (!hidden_.empty()) fs::remove_all(hidden_, ec);
    hidden_.clear();
}

namespace {

// A file of the same name still being deleted in the background must be gone before this one lands.
std::string move_entry(const fs::path& from, const fs::path& to, const std::string& name) {
    wait_for_commit_of(to);
    std::error_code ec;
    fs::rename(from, to, ec);
    return ec ? "entry " + printable(name) + " cannot be moved into place: " + ec.message() : std::string();
}

}  // namespace

// Works at most once: after any entry has moved, later calls return the same list. The reference
// is to a member that move_into_place clears, so a caller that needs the names afterwards must
// copy them.
const std::vector<std::string>& StagedZip::move_ahead(const std::set<std::string>& names) {
    if (!refused_.empty() || !damaged_.empty() || hidden_.empty() || !moved_ahead_.empty()) return moved_ahead_;
    std::vector<std::string> chosen;
    for (const std::string& name : names_)
        if (names.contains(name)) chosen.push_back(name);
    if (!check_destinations(chosen, folder_).empty()) return moved_ahead_;
    for (const std::string& name : chosen) {
        // An entry that fails here stays staged, and move_into_place tries it again and reports
        // the error if it persists.
        if (!move_entry(hidden_ / name, folder_ / name, name).empty()) break;  // move_into_place says why
        moved_ahead_.push_back(name);
    }
    return moved_ahead_;
}

ZipExtractResult StagedZip::move_into_place() {
    ZipExtractResult result;
    // A copy, since moved_ahead_ is cleared before the return. Entries already landed are left out
    // of the destination check.
    const std::set<std::string> ahead(moved_ahead_.begin(), moved_ahead_.end());
    std::vector<std::string> rest;
    for (const std::string& name : names_)
        if (!ahead.contains(name)) rest.push_back(name);
    // In the order the checks come in when nothing is read ahead: the rules, the destinations, the data.
    if (!refused_.empty()) result.error = refused_;
    else if (result.error = check_destinations(rest, folder_); result.ok() && !damaged_.empty())
        result.error = damaged_;
    // An error set above also keeps every remaining entry back. Files and error can both be
    // filled: with a, b, c where b went ahead and c fails, files holds a and b.
    for (const std::string& name : names_) {
        if (ahead.contains(name)) {
            result.files.push_back(name);
            continue;
        }
        if (!result.ok()) continue;  // nothing more lands after a failed move
        result.error = move_entry(hidden_ / name, folder_ / name, name);
        if (result.ok()) result.files.push_back(name);
    }
    discard();
    names_.clear();
    moved_ahead_.clear();
    return result;
}

void remove_stale_extractions(const fs::path& folder) {
    std::error_code ec;
    // The paths are collected first because deleting during the walk leaves it unspecified what
    // the iterator still sees.
    std::vector<fs::path> stale;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().filename().string().starts_with(temp_prefix) && it->is_directory(ec))
            stale.push_back(it->path());
    for (const fs::path& p : stale) fs::remove_all(p, ec);
}

ZipExtractResult extract_zip(const fs::path& archive, const fs::path& folder, const ZipRules& rules) {
    // Must come before read, whose own hidden folder carries the same prefix and would be deleted
    // with the rest.
    remove_stale_extractions(folder);
    return StagedZip::read(ArchiveFile(archive), folder, rules).move_into_place();
}

}  // namespace platform
