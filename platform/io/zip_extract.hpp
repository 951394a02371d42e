#pragma once
// Extraction of a whole zip archive into a folder, for archives that may come from a download. Only plain
// files at the archive's top level are accepted; one entry of any other kind refuses the whole archive, and a
// refused archive writes nothing. Everything is read and checked in a hidden temporary folder first and moved
// into place only when every entry has been read whole.
#include <cstddef>
#include <cstdint>
#include <filesystem>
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
// back whole, to exactly the declared size and with a matching checksum.
ZipExtractResult extract_zip(const std::filesystem::path& archive, const std::filesystem::path& folder,
                             const ZipRules& rules = {});

}  // namespace platform
