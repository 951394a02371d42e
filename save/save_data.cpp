#include "save/save_data.hpp"

#include <optional>

#include "core/globals.hpp"
#include "items/catalogue.hpp"
#include "platform/services/cloud_slot.hpp"
#include "save/save_container.hpp"
#include "save/save_keys.hpp"

namespace game {
namespace {

constexpr int timer_after_save = 1;
constexpr int frames_after_save = 90;
constexpr const char* cloud_description = "Save Data";

nlohmann::json current_save_map() {
    nlohmann::json map = nlohmann::json::object();
    for (const SaveKey& k : save_keys()) map[k.key] = k.read();
    return map;
}

// Puts the map's values into the globals, key by key; a key the map lacks keeps its value. A value of the wrong
// type means the file is not a save of this game: then nothing of it is kept.
bool apply_save_map(const nlohmann::json& map) {
    const Globals before = global;
    for (const auto* table : {&save_keys(), &legacy_save_keys()})
        for (const SaveKey& k : *table) {
            const auto it = map.find(k.key);
            if (it == map.end()) continue;
            if (k.write(*it) == SaveWrite::wrong_type) {
                global = before;
                return false;
            }
        }
    // The shortcut runs only the script of the item it holds.
    const ItemDefinition* shortcut = item_definition(global.item_atalho[1]);
    global.item_atalho_sc[1] = shortcut ? shortcut->sc_use : &sc_null;
    return true;
}

std::optional<nlohmann::json> load_and_apply(const platform::FileFolder& folder, const char* name) {
    std::optional<nlohmann::json> map = read_save_map(folder, name);
    if (map && !apply_save_map(*map)) map.reset();
    return map;
}

}  // namespace

bool sc_save_data(platform::Instance& caller, const platform::FileFolder& folder) {
    caller.set_timer(timer_after_save, frames_after_save);
    // The save being replaced stays as the backup, if it is one that loads.
    if (read_save_map(folder, save_file)) (void)folder.copy_to(save_file, folder, save_backup_file);
    const std::string line = encode_save_map(current_save_map());
    if (!folder.write_atomic(save_file, line)) return false;
    platform::CloudSlot& cloud = platform::cloud_slot();
    if (cloud.signed_in()) cloud.upload(line, cloud_description);
    return true;
}

bool sc_save_data(platform::Instance& caller) { return sc_save_data(caller, platform::working_directory()); }

LoadOutcome sc_load_data(platform::Instance& caller, const platform::FileFolder& folder) {
    bool loaded = false, found_damaged = false;
    if (folder.exists(cloud_copy_file)) {
        loaded = load_and_apply(folder, cloud_copy_file).has_value();
        if (loaded) {
            folder.remove(cloud_copy_file);
        } else {
            found_damaged = true;
            (void)folder.rename(cloud_copy_file, damaged_cloud_copy_file, platform::Overwrite::yes);
        }
    }
    if (!loaded && folder.exists(save_file)) {
        loaded = load_and_apply(folder, save_file).has_value();
        if (!loaded) {
            found_damaged = true;
            (void)folder.rename(save_file, damaged_save_file, platform::Overwrite::yes);
        }
    }
    LoadOutcome outcome = LoadOutcome::loaded;
    if (!loaded && folder.exists(save_backup_file)) {
        loaded = load_and_apply(folder, save_backup_file).has_value();
        found_damaged = found_damaged || !loaded;
        outcome = LoadOutcome::from_backup;
    }
    if (!loaded) {
        // Saving now would put the start-up values where a damaged save was: the player's progress may still
        // be recovered from the file kept aside.
        if (found_damaged) return LoadOutcome::failed;
        outcome = LoadOutcome::no_save;
    }
    (void)sc_save_data(caller, folder);
    return outcome;
}

LoadOutcome sc_load_data(platform::Instance& caller) { return sc_load_data(caller, platform::working_directory()); }

}  // namespace game
