/*
 * Turns the shared globals into JSON by name. The global lists are expanded into a table that
 * pairs each name with a small function, and global_to_json finds the name and calls that
 * function, which reads the global at that moment. The kind tag of the entry selects the
 * dump_value overload. Kind and sprite names come from the current world, and without one their
 * raw numbers are used.
 */
#pragma once
// The globals by name, as JSON: kinds and sprites by their names, arrays as arrays over their used indexes,
// records as arrays of their fields. Used by the headless driver's dump and the tests.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/globals.hpp"
#include "platform/runtime/world.hpp"

namespace game {

// Falls back in steps: the name if a current world knows the id, null for no_kind, otherwise the
// bare number. A dump therefore works before a world exists, but its output then differs for the
// same value.
inline nlohmann::json kind_json(platform::KindId kind) {
    if (platform::World::has_current() && platform::World::current().kinds().valid(kind))
        return platform::World::current().kinds().name(kind);
    if (kind == platform::no_kind) return nullptr;
    return kind;
}

inline nlohmann::json sprite_json(platform::SpriteId sprite) {
    if (platform::World::has_current() && platform::World::current().sprites().valid(sprite))
        return platform::World::current().sprites().info(sprite).name;
    if (sprite == platform::no_sprite) return nullptr;
    return sprite;
}

// A function pointer carries no name, so sc_null is recognised by its address and other scripts
// share one text. Two dumps can look equal although their scripts differ.
inline nlohmann::json script_json(Script script) {
    if (script == nullptr) return nullptr;
    if (script == &sc_null) return "sc_null";
    return "(unnamed script)";
}

// Fields are told apart by position, so reordering them breaks readers of the dump. The numbers
// bypass the Num overload and stay floating point: quant 2 is written 2.0.
inline void to_json(nlohmann::json& j, const BagSlot& s) {
    j = nlohmann::json::array({kind_json(s.item), s.quant, s.lv, s.xp, s.slot});
}
inline void to_json(nlohmann::json& j, const StorageSlot& s) {
    j = nlohmann::json::array({kind_json(s.item), s.quant, s.lv, s.xp});
}
inline void to_json(nlohmann::json& j, const ShopOffer& s) {
    j = nlohmann::json::array({kind_json(s.item), s.quant, s.price, s.bought, sprite_json(s.picture), s.rank});
}
inline void to_json(nlohmann::json& j, const SkillRecord& s) {
    j = nlohmann::json::array({script_json(s.routine), s.lv, s.icon, s.base, s.xp});
}
inline void to_json(nlohmann::json& j, const CameraTarget& t) {
    j = nlohmann::json::array({t.instance, kind_json(t.kind)});
}

namespace globals_detail {

// The tag decides, not the C++ type, so an id is looked up as a kind or a sprite even where both
// are plain numbers.
inline nlohmann::json dump_value(Kind, platform::KindId v) { return kind_json(v); }
inline nlohmann::json dump_value(Sprite, platform::SpriteId v) { return sprite_json(v); }
inline nlohmann::json dump_value(ScriptSlot, Script v) { return script_json(v); }
// Whole numbers read as whole numbers ("hero_lv": 1, not 1.0).
inline nlohmann::json dump_value(Num, double v) {
    // The bound is 2 to the power 53, below which a whole double converts to a 64-bit integer
    // without loss. 17 becomes an integer, while 0.5, infinity and NaN stay doubles.
    if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 9007199254740992.0)
        return static_cast<std::int64_t>(v);
    return v;
}
// Without this overload the generic one below would write the ids as numbers.
inline nlohmann::json dump_value(KindList, const std::vector<platform::KindId>& v) {
    nlohmann::json out = nlohmann::json::array();
    for (platform::KindId k : v) out.push_back(kind_json(k));
    return out;
}
// Serves the kinds with no overload above, through the library's own conversions or the to_json
// functions for the records.
template <class K>
nlohmann::json dump_value(K, const typename K::type& v) {
    return v;
}

// Starting at first leaves out the unused index 0, so positions shift: for hero_move, JSON element
// 0 is hero_move[1].
template <class K, std::size_t N>
nlohmann::json dump_array(K kind, const std::array<typename K::type, N>& values, std::size_t first) {
    nlohmann::json out = nlohmann::json::array();
    for (std::size_t i = first; i < N; ++i) out.push_back(dump_value(kind, values[i]));
    return out;
}

using Dump = nlohmann::json (*)();

// The lambda captures nothing, which lets it convert to the plain function pointer type Dump.
#define GLOBALS_DUMP(kind, name, value) {#name, [] { return dump_value(kind{}, global.name); }},
#define GLOBALS_DUMP_ARRAY(kind, first, last, name, value) \
    {#name, [] { return dump_array(kind{}, global.name, first); }},
#define GLOBALS_DUMP_LIST(list_name, LIST) LIST(GLOBALS_DUMP, GLOBALS_DUMP_ARRAY)

// Built on the first call and kept. The names are views of string literals, so they stay valid for
// the whole run.
inline const std::vector<std::pair<std::string_view, Dump>>& dump_table() {
    static const std::vector<std::pair<std::string_view, Dump>> table{GLOBALS_ALL_LISTS(GLOBALS_DUMP_LIST)};
    return table;
}

#undef GLOBALS_DUMP
#undef GLOBALS_DUMP_ARRAY
#undef GLOBALS_DUMP_LIST

}  // namespace globals_detail

// Every global's name, in declaration order.
inline std::vector<std::string_view> global_names() {
    std::vector<std::string_view> names;
    for (const auto& [name, dump] : globals_detail::dump_table()) names.push_back(name);
    return names;
}

// The current value of the global of that name; nothing when no global has that name.
inline std::optional<nlohmann::json> global_to_json(std::string_view name) {
    // Names can't collide here, because each is also a member of one struct and a duplicate would
    // not compile.
    static const std::unordered_map<std::string_view, globals_detail::Dump> by_name(
        globals_detail::dump_table().begin(), globals_detail::dump_table().end());
    auto it = by_name.find(name);
    if (it == by_name.end()) return std::nullopt;
    return it->second();
}

}  // namespace game
