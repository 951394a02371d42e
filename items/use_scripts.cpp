/*
 * Translates between script names and functions through one constant table, scanned in order in
 * both directions. Whatever the table lacks becomes sc_null, so use_script_named never returns a
 * null pointer.
 */
#include "items/use_scripts.hpp"

#include <array>
#include <utility>

#include "items/use_script_bodies.hpp"

namespace game {
namespace {

using Entry = std::pair<std::string_view, Script>;

// The one table of scripts a name from outside may reach; there is no script 08.
constexpr std::array<Entry, 14> use_scripts{{
    {"sc_null", &sc_null},
    {"sc_item_use_01", &sc_item_use_01},
    {"sc_item_use_02", &sc_item_use_02},
    {"sc_item_use_03", &sc_item_use_03},
    {"sc_item_use_04", &sc_item_use_04},
    {"sc_item_use_05", &sc_item_use_05},
    {"sc_item_use_06", &sc_item_use_06},
    {"sc_item_use_07", &sc_item_use_07},
    {"sc_item_use_09", &sc_item_use_09},
    {"sc_item_use_10", &sc_item_use_10},
    {"sc_item_use_11", &sc_item_use_11},
    {"sc_item_use_12", &sc_item_use_12},
    {"sc_item_use_13", &sc_item_use_13},
    {"sc_item_use_14", &sc_item_use_14},
}};

}  // namespace

Script use_script_named(std::string_view name) {
    for (const auto& [n, script] : use_scripts)
        if (n == name) return script;
    return &sc_null;
}

// Compares function addresses. A script missing from the table is saved as "sc_null" and comes
// back as that, so a new script needs its row here, and the array size raised, to survive a save.
std::string_view use_script_name(Script script) {
    for (const auto& [n, s] : use_scripts)
        if (s == script) return n;
    return "sc_null";
}

}  // namespace game
