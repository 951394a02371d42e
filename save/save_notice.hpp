#pragma once
// Telling the player what became of the save: one line on stderr at once, and a notice in the game through the
// handler that the game's screens set (none when the save runs without them).
#include <functional>
#include <string>

namespace game {

enum class SaveNotice {
    save_unreadable,   // nothing could be loaded: the damaged files are kept aside, the game starts anew
    backup_loaded,     // save.dat could not be read; save.bak was loaded instead
    cloud_unreadable,  // the cloud copy could not be read; the save of this machine was loaded
    not_written,       // save.dat could not be written; the save before stays
};

using SaveNoticeHandler = std::function<void(SaveNotice)>;
void set_save_notice_handler(SaveNoticeHandler handler);

// Writes the line (the file names and what was wrong) to stderr and hands the notice to the handler.
void report_save_notice(SaveNotice notice, const std::string& line);

}  // namespace game
