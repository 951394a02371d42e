#include "platform/io/zip_extract.hpp"

#include <sys/stat.h>
#include <zip.h>

#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <system_error>

#include "platform/io/files.hpp"

namespace platform {
namespace fs = std::filesystem;

namespace {

// The MS-DOS attribute byte that every zip writer fills, whatever system it ran on.
constexpr zip_uint32_t dos_directory_bit = 0x10;
constexpr std::string_view temp_prefix = ".unzip.";

struct ArchiveCloser {
    void operator()(zip_t* z) const { zip_discard(z); }
};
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
    std::string out;
    for (char c : name.substr(0, 80)) out += std::isprint(static_cast<unsigned char>(c)) ? c : '?';
    return "'" + out + "'";
}

bool has_suffix(std::string_view name, const std::vector<std::string>& suffixes) {
    if (suffixes.empty()) return true;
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
        const auto type = static_cast<mode_t>(attributes >> 16) & S_IFMT;
        if (type == S_IFLNK) return "it is a link";
        if (type == S_IFDIR) return "it is a folder";
        if (type != 0 && type != S_IFREG) return "it is not a regular file";
    }
    return {};
}

struct Planned {
    zip_uint64_t index;
    std::string name;
    zip_uint64_t size;
};

// Checks every entry against the rules before anything is read; the error, or empty.
std::string plan(zip_t* archive, const ZipRules& rules, std::vector<Planned>& out) {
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
        if (zip_stat_index(archive, i, 0, &st) != 0 || (st.valid & needed) != needed)
            return "entry " + std::to_string(i) + " cannot be read";
        const std::string name = st.name;
        const std::string entry = "entry " + printable(name);
        if (!is_plain_file_name(name)) return entry + " is not a plain file name";
        if (!has_suffix(name, rules.suffixes)) return entry + " is not a file of an accepted kind";
        if (!seen.insert(name).second) return entry + " appears twice";
        if (const std::string fault = kind_fault(archive, i); !fault.empty()) return entry + " is refused: " + fault;
        if (st.encryption_method != ZIP_EM_NONE) return entry + " is encrypted";
        if (zip_compression_method_supported(st.comp_method, 0) == 0) return entry + " uses an unknown compression";
        if (st.size > rules.max_entry_bytes) return entry + " is larger than an entry may be";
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
    std::unique_ptr<std::FILE, FileCloser> out{std::fopen(target.c_str(), "wbx")};
    if (!out) return entry + " cannot be written";
    std::array<char, 1 << 16> buffer{};
    zip_uint64_t read = 0;
    for (;;) {
        const zip_int64_t n = zip_fread(in.get(), buffer.data(), buffer.size());
        if (n < 0) return entry + " is damaged: " + zip_file_strerror(in.get());
        if (n == 0) break;
        read += static_cast<zip_uint64_t>(n);
        if (read > p.size) return entry + " holds more than it declares";
        if (std::fwrite(buffer.data(), 1, static_cast<std::size_t>(n), out.get()) != static_cast<std::size_t>(n))
            return entry + " cannot be written";
    }
    if (read != p.size) return entry + " holds less than it declares";
    if (zip_fclose(in.release()) != 0) return entry + " is damaged";
    if (std::fclose(out.release()) != 0) return entry + " cannot be written";
    return {};
}

// Every entry's place in the folder must take a file: a folder of the same name would stop the move half-way,
// with the entries before it already in place. The error, or empty.
std::string check_destinations(const std::vector<Planned>& entries, const fs::path& folder) {
    for (const Planned& p : entries) {
        std::error_code ec;
        const fs::file_status st = fs::symlink_status(folder / p.name, ec);
        if (fs::is_directory(st)) return "entry " + printable(p.name) + " would replace a folder of that name";
    }
    return {};
}

// Temporary folders that an interrupted extraction left behind.
void remove_stale_temp_folders(const fs::path& folder) {
    std::error_code ec;
    std::vector<fs::path> stale;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().filename().string().starts_with(temp_prefix) && it->is_directory(ec))
            stale.push_back(it->path());
    for (const fs::path& p : stale) fs::remove_all(p, ec);
}

class TempFolder {
public:
    explicit TempFolder(const fs::path& parent) {
        std::string pattern = (parent / (std::string(temp_prefix) + "XXXXXX")).string();
        if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

}  // namespace

ZipExtractResult extract_zip(const fs::path& archive_path, const fs::path& folder, const ZipRules& rules) {
    ZipExtractResult result;
    int open_error = 0;
    Archive archive{zip_open(archive_path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &open_error)};
    if (!archive) {
        zip_error_t error;
        zip_error_init_with_code(&error, open_error);
        result.error = std::string("not a readable zip archive: ") + zip_error_strerror(&error);
        zip_error_fini(&error);
        return result;
    }
    std::vector<Planned> entries;
    if (result.error = plan(archive.get(), rules, entries); !result.ok()) return result;
    if (result.error = check_destinations(entries, folder); !result.ok()) return result;

    remove_stale_temp_folders(folder);
    const TempFolder temp(folder);
    if (temp.path().empty()) {
        result.error = "no temporary folder can be made in " + folder.string();
        return result;
    }
    for (const Planned& p : entries)
        if (result.error = read_entry(archive.get(), p, temp.path() / p.name); !result.ok()) return result;

    for (const Planned& p : entries) {
        std::error_code ec;
        fs::rename(temp.path() / p.name, folder / p.name, ec);
        if (ec) {
            result.error = "entry " + printable(p.name) + " cannot be moved into place: " + ec.message();
            return result;
        }
        result.files.push_back(p.name);
    }
    return result;
}

}  // namespace platform
