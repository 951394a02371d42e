/*
 * Asks for write and search permission, both needed to add entries.
 */
#include "platform/io/folder_access.hpp"

#include <unistd.h>

namespace platform {

bool takes_files(const FileFolder& folder) { return ::access(folder.root().c_str(), W_OK | X_OK) == 0; }

}  // namespace platform
