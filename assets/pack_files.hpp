#pragma once
// Opening and closing a pack: "<pack>.pak" in the working directory is renamed "<pack>.zip" while it is open
// and extracted there, whole or not at all (a pack can come from a download). The pictures each open writes
// are remembered, so that the clean-up after loading deletes those and nothing else. A pack can be unpacked
// ahead, on a worker thread, into a hidden folder, the worker moving into place the files that no other pack of
// the manifest holds; its open then only moves the others, waiting for the worker when it is not done, so what
// the open leaves is the same either way.
#include <functional>
#include <string_view>

namespace game {

// Where a pack unpacked ahead waits for its open. Moving the files into place costs the frame a rename each;
// the worker can make them too when no deletion of extracted pictures comes before the open (a scene's own
// pack in the middle of a room), since its files then reach the working directory before the open does.
enum class UnpackAhead { hidden, in_place };

// When "<pak>.pak" exists: renames it "<pak>.zip" and extracts every entry into the working directory,
// replacing files of the same names. A missing pack, or one with any entry that is not a plain picture or
// sound file within the bounds, extracts nothing and is reported once on stderr.
void load_file_open(std::string_view pak);
// Starts unpacking "<pak>.pak" on a worker thread for the load_file_open of it to come. With `hidden` nothing
// but a hidden folder and the files only that pack holds appears in the working directory until then; with
// `in_place` the worker moves every file. Nothing happens for a pack that is missing or already being unpacked
// there. An open that finds the pack changed since unpacks it again itself. With `in_place`, `then` runs on the
// worker once the files have landed (or on the frame thread in the open, when no worker began the job), so the
// open is done with it too.
void start_unpacking(std::string_view pak, UnpackAhead where = UnpackAhead::hidden,
                     std::function<void()> then = {});
// Forgets every pack unpacked ahead and not opened since, waiting for those a worker is unpacking now: what a
// worker moved ahead of a hidden open is deleted, a pack it placed whole counts as extracted, so the next
// deletion takes it.
void discard_unpacked_packs();

// When "<pak>.zip" exists: renames it back to "<pak>.pak". The extracted files stay.
void load_file_close(std::string_view pak);

// Deletes every picture that load_file_open has extracted since the last call (wherever the working directory
// was then), and forgets them.
void delete_extracted_pictures();

}  // namespace game
