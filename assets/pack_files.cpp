#include "assets/pack_files.hpp"

#include <set>
#include <string>
#include <utility>

#include "assets/pack_report.hpp"
#include "assets/pack_settings.hpp"
#include "platform/io/files.hpp"
#include "platform/io/zip_extract.hpp"

namespace game {
namespace {

// (working directory, file name) of each picture extracted and not yet deleted.
std::set<std::pair<std::filesystem::path, std::string>>& extracted_pictures() {
    static std::set<std::pair<std::filesystem::path, std::string>> pictures;
    return pictures;
}

}  // namespace

void load_file_open(std::string_view pak) {
    const platform::FileFolder& dir = platform::working_directory();
    const std::string name(pak), pak_file = name + ".pak", zip_file = name + ".zip";
    if (!platform::is_plain_file_name(pak_file)) return;
    if (!dir.exists(pak_file)) {
        // A pack already open (".zip") is no news; one that is nowhere is.
        if (!dir.exists(zip_file))
            report_pack_problem_once("missing " + name, "pack " + pak_file + " is missing: its pictures and sounds "
                                                         "stay on their placeholders");
        return;
    }
    if (!dir.rename(pak_file, zip_file, platform::Overwrite::yes)) {
        report_pack_problem_once("rename " + name, "pack " + pak_file + " cannot be renamed for opening");
        return;
    }
    const platform::ZipExtractResult result =
        platform::extract_zip(dir.path_of(zip_file), dir.root(), pack_settings().zip_rules);
    for (const std::string& file : result.files)
        if (file.ends_with(".png")) extracted_pictures().emplace(dir.root(), file);
    if (!result.ok())
        report_pack_problem_once("refused " + name, "pack " + pak_file + " is refused (" + result.error +
                                                        "): its pictures and sounds stay on their placeholders");
}

void load_file_close(std::string_view pak) {
    const std::string name(pak);
    // A ".pak" that reappeared while the pack was open is newer than the open one: keep it.
    (void)platform::working_directory().rename(name + ".zip", name + ".pak");
}

void delete_extracted_pictures() {
    for (const auto& [root, file] : extracted_pictures()) platform::FileFolder(root).remove(file);
    extracted_pictures().clear();
}

}  // namespace game
