#pragma once
// Extraction of a whole zip archive into a folder, for archives that may come from a download. Only plain
// files at the archive's top level are accepted; one entry of any other kind refuses the whole archive, and a
// refused archive writes nothing. Everything is read and checked in a hidden temporary folder first and moved
// into place only when every entry has been read whole; the reading can be done on another thread.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace platform {

struct ZipRules {
    std::uint64_t max_entry_bytes = std::uint64_t{64} << 20;
    std::uint64_t max_total_bytes = std::uint64_t{512} << 20;
    std::size_t max_entries = 4096;
    // Endings an entry's name must have (such as ".png"); empty accepts any plain name.
    std::vector<std::string> suffixes;
};

struct ZipExtractResult {
    std::vector<std::string> files;  // names written into the folder, in archive order
    std::string error;               // why the archive was refused; empty when it was extracted
    bool ok() const { return error.empty(); }
};

// Extracts every entry into `folder` (which must exist), replacing files of the same names. An entry is
// accepted when its name is a plain file name (platform::is_plain_file_name) with one of the rule's suffixes,
// it is a regular file (no folder, no link), stored or compressed by a supported method without encryption,
// appears once, and its declared size and the running total stay within the bounds; its data must then read
// back whole, to exactly the declared size and with a matching checksum. The same as
// StagedZip::read(ArchiveFile(archive), folder, rules).move_into_place() after remove_stale_extractions(folder).
ZipExtractResult extract_zip(const std::filesystem::path& archive, const std::filesystem::path& folder,
                             const ZipRules& rules = {});

// What tells a file from another one and from itself rewritten: where it lives, its size and when its content
// last changed (a rename keeps all of them).
struct FileStamp {
    std::uint64_t device = 0, inode = 0, size = 0;
    std::int64_t modified_s = 0, modified_ns = 0;
    bool operator==(const FileStamp&) const = default;

    // The stamp of the regular file at `path`; nothing for anything else.
    static std::optional<FileStamp> of(const std::filesystem::path& path);
};

// An archive file held open, so that it can be read later under whatever name it has by then.
class ArchiveFile {
public:
    ArchiveFile() = default;
    // Opens the regular file for reading; not open when it cannot be.
    explicit ArchiveFile(const std::filesystem::path& path);
    ArchiveFile(ArchiveFile&& other) noexcept;
    ArchiveFile& operator=(ArchiveFile&& other) noexcept;
    ~ArchiveFile();

    bool is_open() const { return fd_ >= 0; }
    // The file as it was when it was opened.
    const FileStamp& stamp() const { return stamp_; }

private:
    friend class StagedZip;

    int fd_ = -1;
    int open_errno_ = 0;
    FileStamp stamp_;
};

// An archive read and checked whole into a hidden folder inside its destination folder, not yet in place: the
// slow part of an extraction, fit for a worker thread, and the quick part that the caller does when it needs
// the files. Until it is moved into place nothing in the folder changes but the hidden folder, which goes with
// the StagedZip.
class StagedZip {
public:
    // Reads every entry under the rules into a hidden folder made in `folder`.
    static StagedZip read(ArchiveFile archive, const std::filesystem::path& folder, const ZipRules& rules);

    StagedZip() = default;
    StagedZip(StagedZip&& other) noexcept;
    StagedZip& operator=(StagedZip&& other) noexcept;
    ~StagedZip();

    // Moves the entries of those names into the folder now, when the archive passed every check and their
    // destinations take files; the rest wait for move_into_place. Meant for names no other archive writes, so
    // that landing them early changes nothing that a later open would not. The names moved.
    const std::vector<std::string>& move_ahead(const std::set<std::string>& names);
    // Checks every entry's destination, then moves the entries into the folder; the outcome is the one
    // extract_zip gives for the same archive and folder (the entries moved ahead count as moved). Once only:
    // the staged files are gone after.
    ZipExtractResult move_into_place();

private:
    void discard();

    std::filesystem::path folder_, hidden_;
    std::string refused_;  // found before anything was read: the archive or an entry breaks the rules
    std::string damaged_;  // found while reading
    std::vector<std::string> names_;
    std::vector<std::string> moved_ahead_;
};

// Removes the hidden folders of extractions that were stopped before they ended. Only while no StagedZip of
// that folder exists.
void remove_stale_extractions(const std::filesystem::path& folder);

}  // namespace platform
