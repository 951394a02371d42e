#pragma once
// The game's files: one folder (the working directory) whose top level holds packs, extracted pictures and
// sounds, INI files and the save. Every name handed in is a bare file name, never a path, so that nothing read
// from outside data can reach another folder; a name that is not plain is refused.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Letters, digits, '_', '-' and '.', not starting with '.' or '-', at most 255 bytes: a name that can only
// ever mean a file at the top level of a folder.
bool is_plain_file_name(std::string_view name);

enum class Overwrite { no, yes };
enum class NameCase { exact, ignore };

// A folder and the operations on the plain files at its top level. Links and folders are never taken for
// files. Failures are answered, never thrown.
class FileFolder {
public:
    explicit FileFolder(std::filesystem::path root) : root_(std::move(root)) {}

    const std::filesystem::path& root() const { return root_; }
    // root / name; empty when the name is not plain.
    std::filesystem::path path_of(std::string_view name) const;

    // A regular file of that name is there.
    bool exists(std::string_view name) const;
    // False when `from` is missing, a name is not plain, or `to` exists and overwriting is not asked for.
    [[nodiscard]] bool rename(std::string_view from, std::string_view to, Overwrite overwrite = Overwrite::no) const;
    // Copies a file of this folder into `dest` under `dest_name`, replacing it only once the copy is complete.
    [[nodiscard]] bool copy_to(std::string_view name, const FileFolder& dest, std::string_view dest_name) const;
    // Deletes a file (or a link) of that name; false when none was deleted.
    bool remove(std::string_view name) const;
    // The plain files whose names match `pattern` ('*' stands for any run of characters), in name order.
    std::vector<std::string> find(std::string_view pattern, NameCase name_case = NameCase::exact) const;

    // The first line of a text file, without its line end.
    std::optional<std::string> read_line(std::string_view name) const;
    // The whole of a file; nothing when it is missing, unreadable or longer than max_bytes.
    std::optional<std::string> read_text(std::string_view name, std::size_t max_bytes) const;
    // Writes `text` as the whole file, without a line end; a text holding a line break is refused.
    [[nodiscard]] bool write_line(std::string_view name, std::string_view text) const;
    // Writes a temporary file, flushes it to the disk and renames it over `name`: a reader sees the old file
    // or the new one, never a part. False (and the old file untouched) when any step fails.
    [[nodiscard]] bool write_atomic(std::string_view name, std::string_view bytes) const;

private:
    std::filesystem::path root_;
};

// Deletes the regular file or link at `path`; false when none was deleted. Waits for no commit.
bool remove_plain_file(const std::filesystem::path& path);

// The per-user data folder: $XDG_DATA_HOME/crystal-roads, else ~/.local/share/crystal-roads.
std::filesystem::path default_working_directory();
// The folder every game file lives in; the default one until set_working_directory is called.
const FileFolder& working_directory();
// Makes `root` (created when missing) the working directory; false, and nothing changed, when it cannot be.
bool set_working_directory(const std::filesystem::path& root);

}  // namespace platform
