#pragma once
// Saving the game's progress to save.dat and loading it back. Every save keeps the save it replaces as
// save.bak; a file that does not load is moved aside (save_damaged.dat, savecloud_damaged.dat), never
// overwritten, and the load falls back to the backup.
#include "platform/io/files.hpp"
#include "platform/runtime/instance.hpp"

namespace game {

inline constexpr const char* save_file = "save.dat";
inline constexpr const char* save_backup_file = "save.bak";
inline constexpr const char* cloud_copy_file = "savecloud.dat";
inline constexpr const char* damaged_save_file = "save_damaged.dat";
inline constexpr const char* damaged_cloud_copy_file = "savecloud_damaged.dat";

// Writes every saved global to save.dat, uploads it when signed in and arms the caller's timer 1 (90 frames).
// False when the file could not be written: nothing is uploaded then, so the cloud never gets an old save.
[[nodiscard]] bool sc_save_data(platform::Instance& caller, const platform::FileFolder& folder);
[[nodiscard]] bool sc_save_data(platform::Instance& caller);  // in the working directory

enum class LoadOutcome {
    loaded,         // the cloud copy or save.dat
    from_backup,    // save.dat did not load; save.bak did
    no_save,        // nothing to load: the current globals became the first save
    failed,         // nothing loaded; the globals are as they were and nothing was saved over them
};

// Loads the cloud copy when one waits (then deletes it), else save.dat, else save.bak, into the globals, and
// ends with a save that arms the caller's timer 1. A failed load ends in no save.
LoadOutcome sc_load_data(platform::Instance& caller, const platform::FileFolder& folder);
LoadOutcome sc_load_data(platform::Instance& caller);

}  // namespace game
