// Pack archives: zip files whose entries are plain top-level names.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace asset_gen {

struct Entry {
  std::string name;
  std::vector<unsigned char> data;
};

// Writes the entries in order, stored without further compression (PNG and OGG are compressed already),
// each dated 2000-01-01 00:00 so that the same entries always give the same archive bytes.
void write_pak(const std::filesystem::path& path, const std::vector<Entry>& entries);

// The SHA-1 of a file as 40 lower-case hexadecimal digits.
std::string sha1_hex(const std::filesystem::path& path);

}  // namespace asset_gen
