#pragma once
// Keeping the working directory in order around the packs: packs left open by a stopped run get their name
// back, extracted pictures are deleted after loading, and the repair deletes every pack so that the updater
// fetches them all again.
namespace game {

// For each pack of the manifest, in order: "<pack>.zip" is renamed "<pack>.pak" unless a "<pack>.pak" is
// already there (that one is the newer; the next open replaces the stale ".zip").
void sc_load_file_name_ajuste();
// Deletes every pack of the manifest in both names, whatever the case of the file names, then "filever.ini";
// every other file stays.
void sc_reparar_dados();
// Deletes the pictures extracted by the packs opened since the last call, and no other file, in the background
// (whatever touches those files next waits for it); packs unpacked ahead and never opened, and pictures read
// ahead and never bound, are forgotten.
void sc_load_file_delete_all();

}  // namespace game
