// The text files that the download mirror serves besides the packs.
#pragma once

#include <string>

#include "tools/asset_gen/manifest.hpp"

namespace asset_gen {

// The server's pack-version record: section "Version", "savedate", then one key per pack in record order.
std::string version_record(const Manifest& manifest);

// A server-data file: each section of the manifest's server data with its keys in order.
std::string server_data(const Manifest& manifest);

// A version as the records write it: the shortest decimal that reads back as the same number.
std::string version_text(double version);

}  // namespace asset_gen
