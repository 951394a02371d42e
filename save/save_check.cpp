/*
 * Checks a decoded save map against the key tables and puts its values into the globals. The map's
 * format decides how a missing key is treated: one newer than the format is excused by
 * save_map_problem and later filled from the start values by apply_save_map. The check belongs
 * first, since apply_save_map discards the result of each write.
 */
#include "save/save_check.hpp"

#include <cmath>

namespace game {
namespace {
// A stored value as the report quotes it: short, whatever the file holds.
std::string quoted(const nlohmann::json& v) {
    constexpr std::size_t longest = 40;
    std::string s = v.dump();
    if (s.size() > longest) s = s.substr(0, longest) + "...";
    return s;
}
}  // namespace

std::optional<int> save_map_format(const nlohmann::json& map) {
    const auto it = map.find(save_format_key);
    if (it == map.end()) return 1;
    if (!it->is_number()) return std::nullopt;
    const double v = it->get<double>();
    // The bounds also keep the cast to int defined; 2.0 passes, 2.5 and 0 do not.
    if (v != std::trunc(v) || v < 1 || v > 1e6) return std::nullopt;
    return static_cast<int>(v);
}

std::optional<std::string> save_map_problem(const nlohmann::json& map, const std::vector<SaveKey>& keys,
                                            const std::vector<SaveKey>& older_keys) {
    const std::optional<int> format = save_map_format(map);
    if (!format) return std::string(save_format_key) + " holds " + quoted(map.at(save_format_key));
    for (const SaveKey& k : keys) {
        const auto it = map.find(k.key);
        if (it == map.end()) {
            // A key with since 3 may be absent from a format 2 map, but not from a format 3 one.
            if (k.since <= *format) return "lacks " + k.key;
        } else if (!holds_value(k, *it)) {
            return k.key + " holds " + quoted(*it);
        }
    }
    // Older keys are checked only when present; their absence is no problem.
    for (const SaveKey& k : older_keys)
        if (const auto it = map.find(k.key); it != map.end() && !holds_value(k, *it))
            return k.key + " holds " + quoted(*it);
    return std::nullopt;
}

void apply_save_map(const nlohmann::json& map, const std::vector<SaveKey>& keys,
                    const std::vector<SaveKey>& older_keys, const std::function<nlohmann::json()>& start_values) {
    const int format = save_map_format(map).value_or(save_format_version);
    std::optional<nlohmann::json> start;
    for (const auto* table : {&keys, &older_keys})
        for (const SaveKey& k : *table) {
            if (const auto it = map.find(k.key); it != map.end()) {
                (void)k.write(*it);
            } else if (k.since > format) {
                // Fetched at most once per call, on the first key that needs it.
                if (!start) start = start_values();
                if (const auto s = start->find(k.key); s != start->end()) (void)k.write(*s);
            }
        }
}

std::optional<std::string> save_map_problem(const nlohmann::json& map) {
    return save_map_problem(map, save_keys(), legacy_save_keys());
}

}  // namespace game
