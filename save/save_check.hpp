#pragma once
// Whether a decoded save map is a whole save: every key its format version has, each holding a value its key
// may hold. A map that is not whole is a damaged save and loads nothing. And putting a whole one into the
// globals.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "save/save_keys.hpp"

namespace game {

// The format version a map was written in: its save_format_key, 1 when it has none; nothing when that key
// holds no version.
std::optional<int> save_map_format(const nlohmann::json& map);

// What keeps the map from being a whole save of these keys and of the keys of older saves ("lacks hero_lv",
// "gold holds 1e+07"); nothing when it is whole.
std::optional<std::string> save_map_problem(const nlohmann::json& map, const std::vector<SaveKey>& keys,
                                            const std::vector<SaveKey>& older_keys);
std::optional<std::string> save_map_problem(const nlohmann::json& map);

// Puts a whole map's values into the keys' globals, key by key. The keys that the map's older format lacks
// take their values from start_values (a map of every key at its start value), asked for only then.
void apply_save_map(const nlohmann::json& map, const std::vector<SaveKey>& keys,
                    const std::vector<SaveKey>& older_keys, const std::function<nlohmann::json()>& start_values);

}  // namespace game
