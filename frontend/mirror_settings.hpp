#pragma once
// Where the updater downloads from and how long it waits: mirror.ini in the game's folder, section "mirror",
// with the link prefix of each set of links ("main", "test") and the transfers' timeouts. Every key is
// optional; a missing file or key keeps the built-in value. The game never writes the file.
#include <string>
#include <vector>

#include "frontend/updater_links.hpp"
#include "platform/io/files.hpp"
#include "platform/services/downloads.hpp"

namespace game {

inline constexpr const char* mirror_settings_file = "mirror.ini";

struct TransferTimeouts {
    long connect_timeout_ms = platform::TransferLimits{}.connect_timeout_ms;
    long stall_seconds = platform::TransferLimits{}.stall_seconds;
    long floor_bytes_per_second = platform::TransferLimits{}.floor_bytes_per_second;

    // A transfer of at most `max_bytes` with these timeouts.
    platform::TransferLimits limits(std::size_t max_bytes) const;
};

struct MirrorSettings {
    UpdaterLinks links;
    TransferTimeouts timeouts;
    // One line for each value that was refused (and the built-in one kept), naming the file and the key.
    std::vector<std::string> refused;
};

// The settings of `folder`, each value not given (or refused) taken from `defaults` and the built-in timeouts.
MirrorSettings read_mirror_settings(const platform::FileFolder& folder, const UpdaterLinks& defaults);

}  // namespace game
