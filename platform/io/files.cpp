/*
 * Checks bare names, turns them into paths under one root and carries out file operations there,
 * answering failure with false or an empty result. FileFolder's type checks look at the entry
 * itself rather than at what a link points to. Writes go through a StagedFile, whose commit puts
 * the complete file in place, after waiting for an earlier commit of the same target that may
 * still be queued. The process-wide folder lives in one function-local static that
 * working_directory() fills on first use and set_working_directory() replaces.
 */
#include "platform/io/files.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include "platform/io/background_commits.hpp"
#include "platform/io/staged_file.hpp"

namespace platform {
namespace fs = std::filesystem;

namespace {

// A first line longer than this is not a line of ours (the save is a few tens of kilobytes).
constexpr std::size_t max_line_bytes = 16u << 20;

bool plain_char(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
}

bool valid_pattern(std::string_view pattern) {
    return !pattern.empty() && pattern.front() != '.' && pattern.front() != '-' &&
           std::all_of(pattern.begin(), pattern.end(), [](char c) { return c == '*' || plain_char(c); });
}

bool same_char(char a, char b, NameCase name_case) {
    if (name_case == NameCase::exact) return a == b;
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

// '*' matches any run of characters; everything else matches itself.
bool matches(std::string_view name, std::string_view pattern, NameCase name_case) {
    // star and resume remember the last '*' and where the text after it was last tried; on a
    // mismatch that '*' takes one character more. For "abcb" against "*b", the 'b' at 1 matches,
    // 'c' finds the pattern used up, and the retries from 2 and 3 end with the last 'b' matched.
    // Going back to the latest '*' is enough, since an earlier one could gain nothing by taking
    // more.
    std::size_t n = 0, p = 0, star = std::string_view::npos, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (p < pattern.size() && same_char(pattern[p], name[n], name_case)) {
            ++p;
            ++n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

// The path once any commit of that file handed to the background is done, so no operation overtakes it.
fs::path settled(fs::path path) {
    if (!path.empty()) wait_for_commit_of(path);
    return path;
}

bool is_regular_file_here(const fs::path& path) {
    std::error_code ec;
    return fs::symlink_status(path, ec).type() == fs::file_type::regular;
}

}  // namespace

bool is_plain_file_name(std::string_view name) {
    return !name.empty() && name.size() <= 255 && name.front() != '.' && name.front() != '-' &&
           std::all_of(name.begin(), name.end(), plain_char);
}

fs::path FileFolder::path_of(std::string_view name) const {
    if (!is_plain_file_name(name)) return {};
    return root_ / std::string(name);
}

bool FileFolder::exists(std::string_view name) const {
    const fs::path path = settled(path_of(name));
    return !path.empty() && is_regular_file_here(path);
}

bool FileFolder::rename(std::string_view from, std::string_view to, Overwrite overwrite) const {
    const fs::path source = settled(path_of(from)), target = settled(path_of(to));
    if (source.empty() || target.empty() || !is_regular_file_here(source)) return false;
    std::error_code ec;
    // A link at the target counts as taken even when it points nowhere, and a status that cannot
    // be read refuses the rename too.
    if (overwrite == Overwrite::no && fs::symlink_status(target, ec).type() != fs::file_type::not_found) return false;
    if (overwrite == Overwrite::yes && fs::is_directory(fs::symlink_status(target, ec))) return false;
    fs::rename(source, target, ec);
    return !ec;
}

bool FileFolder::copy_to(std::string_view name, const FileFolder& dest, std::string_view dest_name) const {
    const fs::path source = path_of(name);
    if (source.empty() || !is_plain_file_name(dest_name) || !is_regular_file_here(source)) return false;
    std::ifstream in(source, std::ios::binary);
    if (!in) return false;
    StagedFile out(dest.root(), dest_name);
    wait_for_commit_of(out.target());
    std::array<char, 1 << 16> buffer{};
    while (in) {
        in.read(buffer.data(), buffer.size());
        // The last read comes up short and ends the loop, but its bytes still count: 100,000 bytes
        // arrive as 65,536 and then 34,464. Returning early lets out's destructor delete the
        // partial copy.
        if (in.gcount() > 0 && !out.write(buffer.data(), static_cast<std::size_t>(in.gcount()))) return false;
    }
    // A read error ends the loop as well, so the commit needs the end of the file to have been
    // reached; otherwise a cut-off copy would replace the target.
    return in.eof() && out.commit();
}

bool remove_plain_file(const fs::path& path) {
    std::error_code ec;
    const fs::file_type type = fs::symlink_status(path, ec).type();
    // fs::remove would also delete an empty folder, so the type is checked first; for a link it
    // deletes the link, not its target.
    if (type != fs::file_type::regular && type != fs::file_type::symlink) return false;
    return fs::remove(path, ec) && !ec;
}

bool FileFolder::remove(std::string_view name) const {
    const fs::path path = settled(path_of(name));
    return !path.empty() && remove_plain_file(path);
}

std::vector<std::string> FileFolder::find(std::string_view pattern, NameCase name_case) const {
    std::vector<std::string> names;
    if (!valid_pattern(pattern)) return names;
    wait_for_commits_in(root_);
    std::error_code ec;
    for (fs::directory_iterator it(root_, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (is_plain_file_name(name) && matches(name, pattern, name_case) && is_regular_file_here(it->path()))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::string> FileFolder::read_line(std::string_view name) const {
    const fs::path path = settled(path_of(name));
    if (path.empty() || !is_regular_file_here(path)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string line;
    // Stops one byte past the limit, so a line of exactly 16,777,216 bytes passes and a longer one
    // is told apart from it. An empty file gives an empty line, not nothing.
    for (char c; line.size() <= max_line_bytes && in.get(c) && c != '\n';) line += c;
    if (line.size() > max_line_bytes || in.bad()) return std::nullopt;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

std::optional<std::string> FileFolder::read_text(std::string_view name, std::size_t max_bytes) const {
    const fs::path path = settled(path_of(name));
    if (path.empty() || !is_regular_file_here(path)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text;
    char buf[4096];
    while (in.read(buf, sizeof buf) || in.gcount() > 0) {
        text.append(buf, static_cast<std::size_t>(in.gcount()));
        if (text.size() > max_bytes) return std::nullopt;
    }
    if (in.bad()) return std::nullopt;
    return text;
}

bool FileFolder::write_line(std::string_view name, std::string_view text) const {
    if (text.find_first_of("\r\n") != std::string_view::npos) return false;
    return write_atomic(name, text);
}

bool FileFolder::write_atomic(std::string_view name, std::string_view bytes) const {
    std::optional<StagedFile> out = stage_file(*this, name, bytes);
    if (!out) return false;
    // An older commit still queued for this target would otherwise land later and put its bytes
    // over these.
    wait_for_commit_of(out->target());
    return out->commit();
}

fs::path default_working_directory() {
    const char* data_home = std::getenv("XDG_DATA_HOME");
    // A relative value is passed over, as it would make the folder depend on where the program was
    // started.
    if (data_home != nullptr && fs::path(data_home).is_absolute()) return fs::path(data_home) / "crystal-roads";
    const char* home = std::getenv("HOME");
    if (home != nullptr && fs::path(home).is_absolute())
        return fs::path(home) / ".local" / "share" / "crystal-roads";
    std::error_code ec;
    return fs::temp_directory_path(ec) / "crystal-roads";
}

namespace {

std::optional<FileFolder>& current_folder() {
    static std::optional<FileFolder> folder;
    return folder;
}

bool make_folder(const fs::path& root) {
    std::error_code ec;
    fs::create_directories(root, ec);
    // create_directories answers false for a folder that already exists, so the outcome is judged
    // by what is there now.
    return fs::is_directory(root, ec);
}

}  // namespace

const FileFolder& working_directory() {
    std::optional<FileFolder>& folder = current_folder();
    if (!folder) {
        const fs::path root = default_working_directory();
        if (!make_folder(root)) std::fprintf(stderr, "working directory %s cannot be made\n", root.c_str());
        // The folder is kept even when it could not be made, so the message appears once and later
        // file operations report their own failure.
        folder.emplace(root);
    }
    return *folder;
}

bool set_working_directory(const fs::path& root) {
    if (root.empty() || !make_folder(root)) return false;
    current_folder().emplace(root);
    return true;
}

}  // namespace platform
