#pragma once
// Fields of the first instance of a kind by "kind.field" names from the command line, as JSON next to the
// globals: the built-in position, motion and picture fields of every instance and the fields its kind declares.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/runtime/world.hpp"

namespace game {

struct InstanceField {
    platform::KindId kind = platform::no_kind;
    std::string field;
};

// Nothing, and why in `error`, for an unknown kind or a field the kind does not have.
std::optional<InstanceField> instance_field_named(const platform::KindRegistry& kinds, const std::string& name,
                                                  std::string& error);

// The field of the first awake instance of the kind (or of a kind below it); null when there is none.
nlohmann::json instance_field_json(platform::World& world, const InstanceField& field);

// Every registered kind in the order of registration, one "kind parent" a line; "-" stands for no parent.
std::string kind_list(const platform::KindRegistry& kinds);

}  // namespace game
