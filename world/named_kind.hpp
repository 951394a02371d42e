#pragma once
// A kind that room data names, kept by its name. Some of the kinds the rooms name come with later work (the drop
// objects a chest holds); the name waits for them and resolves through the registry once they are registered,
// while a name that is no kind, now or to come, is an error.
#include <string>
#include <string_view>

#include "platform/runtime/kinds.hpp"

namespace game {

struct NamedKind {
    std::string name;  // as the data gave it; empty for none

    // The registered kind; no_kind for no name and while the kind is still to come.
    platform::KindId resolve(const platform::KindRegistry& kinds) const;
};

// True when later work brings a kind of this name that the rooms may already name.
bool kind_to_come(std::string_view name);

// True when outside data may name it: a nameable registered kind, or one still to come.
bool known_kind_name(const platform::KindRegistry& kinds, const std::string& name);

// False, with one line on stderr the first time a name fails in this run, when a given name is not known;
// `where` says what holds it. No name is fine.
bool check_kind_name(const platform::KindRegistry& kinds, const NamedKind& value, const std::string& where);

}  // namespace game
