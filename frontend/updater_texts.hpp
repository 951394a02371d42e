#pragma once
// The updater's texts, in Portuguese and through the translation tables like every other text of the game.
#include <string>

namespace game {

enum class UpdaterText {
    checking,        // under the bar while checking
    downloading,     // before the counter and the percentage
    no_progress,     // before the counter while no length is known yet
    download_title,  // the download notice
    download_line,
    size_line,       // before the size and "MB"
    failure_title,   // the failure notice
    failure_line,
    failure_line_2,
    offline_line,    // second line of the notice when the server cannot be reached and every pack is here
};

std::string updater_text(UpdaterText which);

}  // namespace game
