/*
 * Formats manifest data as ini-style text, with section headers and key=value lines.
 */
#include "tools/asset_gen/server_files.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace asset_gen {

// Tries ever more digits until the text reads back as the same double, so 1.25 stops at three.
// Seventeen digits suffice for any finite double.
std::string version_text(double version) {
  char buffer[32];
  for (int digits = 1; digits <= 17; ++digits) {
    std::snprintf(buffer, sizeof buffer, "%.*g", digits, version);
    if (std::strtod(buffer, nullptr) == version) break;
  }
  return buffer;
}

std::string version_record(const Manifest& manifest) {
  // Sorting pointers leaves the manifest's own pack order untouched.
  std::vector<const Pack*> by_record;
  for (const Pack& p : manifest.packs) by_record.push_back(&p);
  std::sort(by_record.begin(), by_record.end(), [](const Pack* a, const Pack* b) { return a->record < b->record; });
  std::string text = "[Version]\nsavedate=" + version_text(manifest.server.savedate) + "\n";
  for (const Pack* p : by_record) text += p->name + "=" + version_text(p->version) + "\n";
  return text;
}

std::string server_data(const Manifest& manifest) {
  std::string text;
  for (const auto& [section, keys] : manifest.server.servedata.items()) {
    text += "[" + section + "]\n";
    // Strings are written bare, since dump() would put them in quotes.
    for (const auto& [key, value] : keys.items())
      text += key + "=" + (value.is_string() ? value.get<std::string>() : value.dump()) + "\n";
  }
  return text;
}

}  // namespace asset_gen
