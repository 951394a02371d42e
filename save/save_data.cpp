#include "save/save_data.hpp"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/globals.hpp"
#include "items/catalogue.hpp"
#include "platform/io/background_commits.hpp"
#include "platform/io/folder_access.hpp"
#include "platform/io/staged_file.hpp"
#include "platform/services/cloud_slot.hpp"
#include "save/save_check.hpp"
#include "save/save_container.hpp"
#include "save/save_keys.hpp"
#include "save/save_notice.hpp"

namespace game {
namespace {

using nlohmann::json;

constexpr int timer_after_save = 1;
constexpr int frames_after_save = 90;
constexpr const char* cloud_description = "Save Data";
constexpr const char* damaged_save_stem = "save_damaged";
constexpr const char* damaged_cloud_stem = "savecloud_damaged";

// The globals' values as the save stores them, in the keys' order. Only this reads the globals; the map is
// made from the values off the frame (inserting 726 keys costs a frame more than reading them).
std::vector<json> current_save_values() {
    std::vector<json> values;
    values.reserve(save_keys().size());
    for (const SaveKey& k : save_keys()) values.push_back(k.read());
    return values;
}

json save_map_of(std::vector<json> values) {
    json map = json::object();
    const std::vector<SaveKey>& keys = save_keys();
    for (std::size_t i = 0; i < keys.size() && i < values.size(); ++i) {
        const SaveKey& k = keys[i];
        json& value = values[i];
        if (k.form == SaveForm::number && value.is_number()) value = k.range.nearest(value.get<double>());
        map[k.key] = std::move(value);
    }
    // The first format carries no version key; each later one says its number.
    if constexpr (save_format_version > 1) map[save_format_key] = save_format_version;
    return map;
}

// What keeps a file of the folder from being a whole save; nothing when it is one.
std::optional<std::string> problem_of(const std::optional<json>& map) {
    if (!map) return std::string("it does not decode to a save map");
    return save_map_problem(*map);
}

// Puts a whole map's values into the globals.
void load_into_globals(const json& map) {
    apply_save_map(map, save_keys(), legacy_save_keys(), start_up_save_map);
    // The shortcut runs only the script of the item it holds.
    const ItemDefinition* shortcut = item_definition(global.item_atalho[1]);
    global.item_atalho_sc[1] = shortcut ? shortcut->sc_use : &sc_null;
}

std::string named(const char* name) { return std::string(name); }

// Moves a damaged file aside and says what became of it, for the report.
std::string set_aside(const platform::FileFolder& folder, const char* name, const char* stem,
                      const std::string& problem) {
    const std::string what = named(name) + " could not be read (" + problem + ")";
    return keep_damaged_copy(folder, name, stem) ? what + " and is kept as " + stem + ".dat"
                                                 : what + " and could not be moved aside";
}

// The last whole save this game wrote, and where: a save.dat that still holds exactly those bytes is whole
// without being decoded and checked again, which would cost every save a decode.
struct WrittenSave {
    std::filesystem::path folder;
    std::string line;
};
WrittenSave& last_whole_save() {
    static WrittenSave written;
    return written;
}

// What keeps save.dat's text from being a whole save; nothing when it is one.
std::optional<std::string> problem_of_text(const std::optional<std::string>& text) {
    return problem_of(text ? decode_save_map(*text) : std::nullopt);
}

bool& last_save_failed() {
    static bool failed = false;
    return failed;
}

bool not_written(const std::string& line) {
    last_save_failed() = true;
    report_save_notice(SaveNotice::not_written, line);
    return false;
}

// The frame takes the values and asks whether the folder takes files, which a save into a read-only one must hear
// at once. The rest goes to the background: reading the save it replaces and keeping it as the backup when it is
// whole (a damaged one is moved aside instead, and one that cannot be moved stops the save), making the map and
// checking it, the encoding, the writing, the syncs and the renames; what they come to is told on a fixed frame.
// Only a save that reached the disk is uploaded, so the cloud never holds what this machine could not keep.
void save_in_background(const platform::FileFolder& folder, WrittenSave known, std::vector<json> values) {
    std::vector<std::filesystem::path> targets{folder.path_of(save_file), folder.path_of(save_backup_file)};
    // The worker writes all but `known` and `values`; the game's thread reads them once the job is done.
    struct Save {
        WrittenSave known;
        std::vector<json> values;
        std::string line;
        bool whole = false;
        std::optional<std::string> kept_aside;  // why the save it replaces was moved aside
        std::optional<std::string> refused;     // why nothing was saved
    };
    auto save = std::make_shared<Save>(Save{std::move(known), std::move(values), {}, false, {}, {}});
    platform::commit_in_background(
        std::move(targets),
        [save, dir = platform::FileFolder(folder.root())] {
            std::optional<std::string> backup;
            if (dir.exists(save_file)) {
                // Only a whole save becomes the backup; a damaged one is kept aside, never written over.
                std::optional<std::string> text = dir.read_text(save_file, largest_save_file);
                const bool whole = text && save->known.folder == dir.root() && save->known.line == *text;
                const std::optional<std::string> problem = whole ? std::nullopt : problem_of_text(text);
                if (!problem) backup = std::move(text);
                else if (keep_damaged_copy(dir, save_file, damaged_save_stem)) save->kept_aside = problem;
                else {
                    save->refused = problem;
                    return false;
                }
            }
            const json map = save_map_of(std::exchange(save->values, {}));
            save->whole = !save_map_problem(map);
            save->line = encode_save_map(map);
            // The backup is on the disk before the save it backs up is replaced.
            if (backup)
                if (std::optional<platform::StagedFile> b = platform::stage_file(dir, save_backup_file, *backup))
                    (void)b->commit();
            std::optional<platform::StagedFile> staged = platform::stage_file(dir, save_file, save->line);
            return staged && staged->commit();
        },
        [save, root = folder.root()](bool ok) {
            if (save->kept_aside)
                std::fprintf(stderr, "%s could not be read (%s) and is kept as %s\n", save_file,
                             save->kept_aside->c_str(), damaged_save_file);
            if (save->refused) {
                (void)not_written(named(save_file) + " could not be read (" + *save->refused +
                                  ") nor moved aside, so nothing was saved over it");
                return;
            }
            if (!ok) {
                (void)not_written(named(save_file) + " could not be written");
                return;
            }
            platform::CloudSlot& cloud = platform::cloud_slot();
            if (cloud.signed_in()) cloud.upload(save->line, cloud_description);
            // Moved, not copied: allocating a copy of the line on this frame was measured at 0.1 to 0.4 ms.
            if (save->whole) last_whole_save() = {root, std::move(save->line)};
        });
}

std::string joined(const std::vector<std::string>& parts) {
    std::string s;
    for (const std::string& p : parts) s += (s.empty() ? "" : "; ") + p;
    return s;
}

}  // namespace

bool keep_damaged_copy(const platform::FileFolder& folder, const char* name, const char* stem) {
    const auto copy = [stem](int n) {
        std::string file = stem;
        if (n > 0) {
            file += '_';
            file += std::to_string(n);
        }
        return file + ".dat";
    };
    if (!folder.exists(name)) return false;
    (void)folder.remove(copy(damaged_copies_kept - 1));
    for (int n = damaged_copies_kept - 2; n >= 0; --n)
        if (folder.exists(copy(n))) (void)folder.rename(copy(n), copy(n + 1), platform::Overwrite::yes);
    return folder.rename(name, copy(0), platform::Overwrite::yes);
}

bool sc_save_data(platform::Instance& caller, const platform::FileFolder& folder) {
    // The save before this one is on the disk and its outcome told; deletions and other files still landing
    // are not waited for, the new save lands after them in turn.
    platform::tell_background_commits();
    caller.set_timer(timer_after_save, frames_after_save);
    WrittenSave known = std::exchange(last_whole_save(), {});
    if (!platform::takes_files(folder)) return not_written(named(save_file) + " could not be written");
    last_save_failed() = false;
    save_in_background(folder, std::move(known), current_save_values());
    return true;
}

bool sc_save_data(platform::Instance& caller) { return sc_save_data(caller, platform::working_directory()); }

bool last_save_written() { return !last_save_failed(); }

void settle_saves() { platform::settle_background_commits(); }

void remove_stale_save_temps(const platform::FileFolder& folder) {
    for (const char* name : {save_file, save_backup_file})
        if (const int n = platform::remove_stale_temps_of(folder, name); n > 0)
            std::fprintf(stderr, "removed %d temporary file%s a killed save of %s left\n", n, n == 1 ? "" : "s", name);
}

LoadOutcome sc_load_data(platform::Instance& caller, const platform::FileFolder& folder) {
    settle_saves();
    std::vector<std::string> damaged;  // what became of each file that did not load
    const auto load = [&](const char* name, const char* stem) {
        if (!folder.exists(name)) return false;
        const std::optional<json> map = read_save_map(folder, name);
        if (const std::optional<std::string> problem = problem_of(map)) {
            damaged.push_back(set_aside(folder, name, stem, *problem));
            return false;
        }
        load_into_globals(*map);
        return true;
    };
    LoadOutcome outcome = LoadOutcome::loaded;
    bool loaded = load(cloud_copy_file, damaged_cloud_stem);
    if (loaded) folder.remove(cloud_copy_file);
    const bool cloud_damaged = !damaged.empty();
    if (!loaded) loaded = load(save_file, damaged_save_stem);
    if (!loaded && load(save_backup_file, damaged_save_stem)) {
        loaded = true;
        outcome = LoadOutcome::from_backup;
    }
    if (!loaded) {
        if (damaged.empty()) {
            outcome = LoadOutcome::no_save;
        } else {
            // Saving now would put the start-up values where a damaged save was: the player's progress may
            // still be recovered from the files kept aside.
            report_save_notice(SaveNotice::save_unreadable, joined(damaged) + "; the game starts anew");
            return LoadOutcome::failed;
        }
    }
    if (outcome == LoadOutcome::from_backup) {
        if (damaged.empty()) damaged.push_back(named(save_file) + " is missing");
        report_save_notice(SaveNotice::backup_loaded, joined(damaged) + "; " + save_backup_file + " was loaded instead");
    }
    else if (cloud_damaged)
        report_save_notice(SaveNotice::cloud_unreadable, joined(damaged) + "; " + save_file + " was loaded instead");
    (void)sc_save_data(caller, folder);
    return outcome;
}

LoadOutcome sc_load_data(platform::Instance& caller) { return sc_load_data(caller, platform::working_directory()); }

}  // namespace game
