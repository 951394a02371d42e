#include "assets/pack_files.hpp"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "assets/asset_manifest.hpp"
#include "assets/pack_report.hpp"
#include "assets/pack_settings.hpp"
#include "platform/io/background_commits.hpp"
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

// A pack being unpacked ahead. The worker writes `staged` and `moved_ahead` (or `placed`, when it moves every
// file), and only the frame thread reads them, after waiting for the job.
struct Unpacking {
    platform::ArchiveFile file;
    platform::FileStamp stamp;
    std::set<std::string> ahead;  // the names the worker may move into place itself
    std::optional<platform::StagedZip> staged;
    std::vector<std::string> moved_ahead;
    std::optional<platform::ZipExtractResult> placed;
    platform::WorkerPool::JobId job = 0;
};

// The files of the pack that no other pack of the manifest holds: whenever they land, no open of another pack
// can be overtaken by them, so the worker moves them and the open is left only the shared ones.
std::set<std::string> names_only_in(std::string_view pack) {
    std::map<std::string, int> holders;
    const PackRecord* own = nullptr;
    for (const PackRecord& p : asset_manifest().packs) {
        if (p.name == pack) own = &p;
        for (const PictureRecord& picture : p.pictures) ++holders[picture.file];
        for (const SoundRecord& sound : p.sounds) ++holders[sound.file];
    }
    std::set<std::string> names;
    if (own == nullptr) return names;
    for (const PictureRecord& picture : own->pictures)
        if (holders[picture.file] == 1) names.insert(picture.file);
    for (const SoundRecord& sound : own->sounds)
        if (holders[sound.file] == 1) names.insert(sound.file);
    return names;
}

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

// Waits for the worker, or stops it from beginning, for an open that will not come. What it moved ahead of a
// loading room's open is deleted; a pack it placed whole counts as extracted, so the next deletion takes it.
void withdraw(const std::filesystem::path& root, Unpacking& pack) {
    if (!platform::WorkerPool::shared().cancel(pack.job)) platform::WorkerPool::shared().wait(pack.job);
    std::vector<std::filesystem::path> landed;
    for (const std::string& name : pack.moved_ahead) landed.push_back(root / name);
    platform::remove_in_background(std::move(landed));
    if (pack.placed) remember_extracted(root, *pack.placed);
}

// The pack unpacked ahead and moved into place, when the archive now named `archive` is the one it read.
std::optional<platform::ZipExtractResult> take_unpacked(const Place& place, const std::filesystem::path& archive) {
    const auto found = unpacking().find(place);
    if (found == unpacking().end()) return std::nullopt;
    const std::shared_ptr<Unpacking> pack = found->second;
    unpacking().erase(found);
    if (platform::FileStamp::of(archive) != pack->stamp) {
        withdraw(place.first, *pack);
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

void start_unpacking(std::string_view pak, UnpackAhead where, std::function<void()> then) {
    const platform::FileFolder& dir = platform::working_directory();
    const std::string name(pak), pak_file = name + ".pak";
    if (!platform::is_plain_file_name(pak_file) || unpacking().contains({dir.root(), name})) return;
    if (!dir.exists(pak_file)) return;
    auto pack = std::make_shared<Unpacking>();
    pack->file = platform::ArchiveFile(dir.path_of(pak_file));
    if (!pack->file.is_open()) return;
    pack->stamp = pack->file.stamp();
    if (where == UnpackAhead::hidden) pack->ahead = names_only_in(name);
    sweep_stale_extractions(dir.root());
    pack->job = platform::WorkerPool::shared().submit(
        [pack, root = dir.root(), rules = pack_settings().zip_rules, where, then = std::move(then)] {
            pack->staged = platform::StagedZip::read(std::move(pack->file), root, rules);
            if (where == UnpackAhead::in_place) {
                pack->placed = pack->staged->move_into_place();
                pack->staged.reset();
                if (then) then();
            } else {
                pack->moved_ahead = pack->staged->move_ahead(pack->ahead);
            }
        });
    unpacking().emplace(Place{dir.root(), name}, std::move(pack));
}

void discard_unpacked_packs() {
    for (const auto& [place, pack] : unpacking()) withdraw(place.first, *pack);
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
    std::vector<std::filesystem::path> files;
    for (const auto& [root, file] : extracted_pictures()) files.push_back(platform::FileFolder(root).path_of(file));
    extracted_pictures().clear();
    // Hundreds of files: the disk's work is left to the background, and whatever touches them next waits.
    platform::remove_in_background(std::move(files));
}

}  // namespace game
