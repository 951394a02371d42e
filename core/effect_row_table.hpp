#pragma once
// The effects that differ only in their numbers, read from data/effects/effects.json: one row per kind. A kind
// with a rule of its own names its class here in code; the rest are plain TableEffects.
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/effects_table.hpp"

namespace game {

// A row with the text it names; the row's names view the strings beside it, so it stays where it was made.
struct OwnedEffectRow {
    std::string name, sprite, sprite_alt;
    EffectRow row;
};
using EffectRowTable = std::vector<std::shared_ptr<const OwnedEffectRow>>;

// The table of the file's text, or nothing with "<path>: effects row N: <why>" in `error`.
std::optional<EffectRowTable> parse_effect_row_table(std::string_view json_text, const std::string& path,
                                                     std::string& error);

// Reads <data_dir>/effects/effects.json and makes it the table the effect kinds are registered from; on a
// fault no effect of the table is registered and `error` says why.
bool load_effect_row_table(const std::string& data_dir, std::string& error);

// The effects' table, read from the game's own data folder on first use when nothing has loaded one.
const EffectRowTable& effect_row_table();

// The class of an effect kind with a rule of its own; registering the kind makes platform::kind<T>() its id.
struct EffectClass {
    std::string_view name;
    std::unique_ptr<platform::Instance> (*make)(const EffectRow&);
    platform::KindId* id;
};
template <class T>
constexpr EffectClass effect_class(std::string_view name) {
    return EffectClass{name, &make_effect<T>, &platform::kind_id_of<T>};
}

// Registers one kind per row of `table`, made by its class in `classes` or else as a TableEffect. A class whose
// kind has no row is said on stderr and left unregistered (its kind<T>() stays no_kind).
void add_effect_row_kinds(platform::KindRegistry& reg, const EffectRowTable& table,
                          std::span<const EffectClass> classes);

}  // namespace game
