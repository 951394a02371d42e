#pragma once
// Saving the game's progress to save.dat and loading it back. A save is whole or it is damaged: a file that
// does not decode, lacks a key of its format or holds a value its key may not hold loads nothing. A damaged
// file is moved aside (save_damaged.dat, savecloud_damaged.dat; the copies before them numbered _1 to _4,
// five kept at most), never overwritten, and the load falls back to the backup save.bak. Only a whole save
// ever becomes the backup. The player is told of each of these through the save notices.
#include "platform/io/files.hpp"
#include "platform/runtime/instance.hpp"

namespace game {

inline constexpr const char* save_file = "save.dat";
inline constexpr const char* save_backup_file = "save.bak";
inline constexpr const char* cloud_copy_file = "savecloud.dat";
inline constexpr const char* damaged_save_file = "save_damaged.dat";
inline constexpr const char* damaged_cloud_copy_file = "savecloud_damaged.dat";
inline constexpr int damaged_copies_kept = 5;

// Writes every saved global to save.dat, uploads it when signed in and arms the caller's timer 1 (90 frames).
// The save.dat it replaces becomes save.bak when it is whole, and is moved aside when it is damaged. The frame
// writes the bytes; their sync to the disk and the renames run in the background, and any later use of the
// save's files waits for them. False (and the player told) when the file could not be written; a sync or
// rename that fails is told when the commit settles (last_save_written()), a fixed number of frames later.
// Nothing is uploaded before the save is on the disk, so the cloud never gets a save this machine lost.
[[nodiscard]] bool sc_save_data(platform::Instance& caller, const platform::FileFolder& folder);
[[nodiscard]] bool sc_save_data(platform::Instance& caller);  // in the working directory

// False once the last save is known not to have reached the disk.
bool last_save_written();
// Waits for the saves written in the background and tells what they came to (before quitting, in tests).
void settle_saves();
// Deletes the temporary files of saves killed before they were complete; at start, before anything is read.
void remove_stale_save_temps(const platform::FileFolder& folder);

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

// Moves a damaged file aside as the newest of its numbered copies (stem + ".dat", then stem + "_1.dat" ...),
// dropping the oldest past the fifth. False when it could not be moved.
bool keep_damaged_copy(const platform::FileFolder& folder, const char* name, const char* stem);

}  // namespace game
