#pragma once
// Whether a folder takes new files, asked without making one: making a file waits on the folder's lock, which a
// busy disk holds for long, and the game asks this inside a frame.
#include "platform/io/files.hpp"

namespace platform {

// The folder exists and files can be made in it now.
bool takes_files(const FileFolder& folder);

}  // namespace platform
