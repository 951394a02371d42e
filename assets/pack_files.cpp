#include "assets/pack_files.hpp"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "assets/pack_report.hpp"
#include "assets/pack_settings.hpp"
#include "platform/io/files.hpp"
#include "platform/io/zip_extract.hpp"
#include "platform/runtime/worker_pool.hpp"

namespace game {
namespace {

using Place = std::pair<std::filesystem::path, std::string>;  // (working directory, pack or file name)

// (working directory, file name) of each picture extracted and not yet deleted.
std::set<Place>& extracted_pictures() {
    static std::set<Place> pictures;
    return pictures;
}

void remember_extracted(const std::filesystem::path& root, const platform::ZipExtractResult& result) {
    for (const std::string& file : result.files)
        if (file.ends_with(".png")) extracted_pictures().emplace(root, file);
}

// A pack being unpacked ahead. The worker writes `staged` (or `placed`, when it moves the files too) and only
// the frame thread reads them, after waiting for the job.
struct Unpacking {
    platform::ArchiveFile file;
    platform::FileStamp stamp;
    std::optional<platform::StagedZip> staged;
    std::optional<platform::ZipExtractResult> placed;
    platform::WorkerPool::JobId job = 0;
};

// Keyed by (working directory, pack name); the frame thread's alone.
std::map<Place, std::shared_ptr<Unpacking>>& unpacking() {
    static std::map<Place, std::shared_ptr<Unpacking>> packs;
    return packs;
}

bool unpacking_in(const std::filesystem::path& root) {
    for (const auto& [place, pack] : unpacking())
        if (place.first == root) return true;
    return false;
}

// Only a run that was killed mid-extraction leaves hidden folders behind, so a folder is swept once a run: the
// sweep reads the whole working directory, too slow for every open in a frame.
void sweep_stale_extractions(const std::filesystem::path& root) {
    static std::set<std::filesystem::path> swept;
    if (unpacking_in(root) || !swept.insert(root).second) return;
    platform::remove_stale_extractions(root);
}

// Waits for the worker, or stops it from beginning. What it already moved into place is left to the next
// deletion.
void settle(const std::filesystem::path& root, Unpacking& pack) {
    if (!platform::WorkerPool::shared().cancel(pack.job)) platform::WorkerPool::shared().wait(pack.job);
    if (pack.placed) remember_extracted(root, *pack.placed);
}

// The pack unpacked ahead and moved into place, when the archive now named `archive` is the one it read.
std::optional<platform::ZipExtractResult> take_unpacked(const Place& place, const std::filesystem::path& archive) {
    const auto found = unpacking().find(place);
    if (found == unpacking().end()) return std::nullopt;
    const std::shared_ptr<Unpacking> pack = found->second;
    unpacking().erase(found);
    const bool same = platform::FileStamp::of(archive) == pack->stamp;
    if (!same) {
        settle(place.first, *pack);
        return std::nullopt;
    }
    platform::WorkerPool::shared().wait(pack->job);
    if (pack->placed) return std::move(pack->placed);
    if (!pack->staged) return std::nullopt;
    return pack->staged->move_into_place();
}

platform::ZipExtractResult extract(const platform::FileFolder& dir, const std::string& name,
                                   const std::string& zip_file) {
    const std::filesystem::path archive = dir.path_of(zip_file);
    if (std::optional<platform::ZipExtractResult> ahead = take_unpacked({dir.root(), name}, archive)) return *ahead;
    sweep_stale_extractions(dir.root());
    return platform::StagedZip::read(platform::ArchiveFile(archive), dir.root(), pack_settings().zip_rules)
        .move_into_place();
}

}  // namespace

void start_unpacking(std::string_view pak, UnpackAhead where) {
    const platform::FileFolder& dir = platform::working_directory();
    const std::string name(pak), pak_file = name + ".pak";
    if (!platform::is_plain_file_name(pak_file) || unpacking().contains({dir.root(), name})) return;
    if (!dir.exists(pak_file)) return;
    auto pack = std::make_shared<Unpacking>();
    pack->file = platform::ArchiveFile(dir.path_of(pak_file));
    if (!pack->file.is_open()) return;
    pack->stamp = pack->file.stamp();
    sweep_stale_extractions(dir.root());
    pack->job = platform::WorkerPool::shared().submit(
        [pack, root = dir.root(), rules = pack_settings().zip_rules, where] {
            platform::StagedZip staged = platform::StagedZip::read(std::move(pack->file), root, rules);
            if (where == UnpackAhead::in_place) pack->placed = staged.move_into_place();
            else pack->staged = std::move(staged);
        });
    unpacking().emplace(Place{dir.root(), name}, std::move(pack));
}

void discard_unpacked_packs() {
    for (const auto& [place, pack] : unpacking()) settle(place.first, *pack);
    unpacking().clear();
}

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
    const platform::ZipExtractResult result = extract(dir, name, zip_file);
    remember_extracted(dir.root(), result);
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
