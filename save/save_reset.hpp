#pragma once
// Deleting the progress: save.dat becomes a save of the start-up values.
#include "platform/io/files.hpp"
#include "platform/runtime/instance.hpp"

namespace game {

// Drops a pulled cloud copy, writes the start-up value of every saved key to save.dat (the purchases kept
// from memory), deletes save.bak so that no copy of the deleted game stays, uploads the new file when signed
// in, and arms the caller's timer 1 (320 frames). The globals are untouched: the load that follows brings the
// values in. When save.dat cannot be written, the files stay as they were.
void sc_reset_save_data(platform::Instance& caller, const platform::FileFolder& folder);
void sc_reset_save_data(platform::Instance& caller);

}  // namespace game
