/*
 * Packs a save map into Base64 text and unpacks it again, refusing whatever is not a flat object
 * of numbers and texts. read_save_map and write_save_map add only the file access around these two
 * conversions.
 */
#include "save/save_container.hpp"

#include "platform/io/base64.hpp"

namespace game {
std::string encode_save_map(const nlohmann::json& map) { return platform::base64_encode(map.dump()); }

std::optional<nlohmann::json> decode_save_map(std::string_view file_text) {
    // Without a line break find_first_of gives npos, and substr then takes the whole text.
    const std::string_view line = file_text.substr(0, file_text.find_first_of("\r\n"));
    const std::optional<std::string> bytes = platform::base64_decode(line);
    if (!bytes || bytes->empty()) return std::nullopt;
    // The false turns exceptions off, so bad JSON comes back as a discarded value to test for.
    nlohmann::json map = nlohmann::json::parse(*bytes, nullptr, false);
    if (map.is_discarded() || !map.is_object()) return std::nullopt;
    for (const auto& [key, value] : map.items())
        if (!value.is_number() && !value.is_string()) return std::nullopt;
    return map;
}

std::optional<nlohmann::json> read_save_map(const platform::FileFolder& folder, std::string_view name) {
    const std::optional<std::string> text = folder.read_text(name, largest_save_file);
    if (!text) return std::nullopt;
    return decode_save_map(*text);
}

bool write_save_map(const platform::FileFolder& folder, std::string_view name, const nlohmann::json& map) {
    return folder.write_atomic(name, encode_save_map(map));
}

}  // namespace game
