#pragma once
// The file form of a save map: one line, the standard Base64 of the UTF-8 JSON text of one flat object whose
// members are numbers or texts.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/io/files.hpp"

namespace game {

// A save is some tens of kilobytes; a file far larger is not one.
inline constexpr std::size_t largest_save_file = 4u << 20;

std::string encode_save_map(const nlohmann::json& map);
// The map of a file's text (its first line); nothing when it is empty, not Base64, not JSON, not an object,
// or holds a member that is neither a number nor a text.
std::optional<nlohmann::json> decode_save_map(std::string_view file_text);

// Reads a save file of the folder; nothing when it is missing or does not decode.
std::optional<nlohmann::json> read_save_map(const platform::FileFolder& folder, std::string_view name);
// Writes the map as the whole file, atomically: a reader sees the old file or the new one. False on failure.
[[nodiscard]] bool write_save_map(const platform::FileFolder& folder, std::string_view name,
                                  const nlohmann::json& map);

}  // namespace game
