#pragma once
// A kind that room data names, kept by its name. Some of the kinds the rooms name come with later work (the drop
// objects a chest holds); the name waits for them and resolves through the registry once they are registered,
// while a name that is no kind, now or to come, is an error.
#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "platform/runtime/fields.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

struct NamedKind {
    std::string name;  // as the data gave it; empty for none

    // The registered kind; no_kind for no name and while the kind is still to come.
    platform::KindId resolve(const platform::KindRegistry& kinds) const;
};

// True when later work brings a kind of this name, which the rooms or the code may already name. This is the
// one list of such kinds; a test holds every kind name in the code to being registered or on it.
bool kind_to_come(std::string_view name);
// Every name on that list.
const std::set<std::string, std::less<>>& kinds_to_come();

// True when outside data may name it: a nameable registered kind, or one still to come.
bool known_kind_name(const platform::KindRegistry& kinds, const std::string& name);

// False, with one line on stderr the first time a name fails in this run, when a given name is not known;
// `where` says what holds it. No name is fine.
bool check_kind_name(const platform::KindRegistry& kinds, const NamedKind& value, const std::string& where);

}  // namespace game

// A field list may hold a NamedKind: data reads and writes its name as text.
template <>
struct platform::FieldTraits<game::NamedKind> {
    using Member = game::NamedKind;
    static constexpr FieldType type = FieldType::text;
    static std::string& value(game::NamedKind& k) { return k.name; }
};
