#pragma once
// The catalogue: every item definition, registered as a kind below ob_item_icon_parent under its exact object
// name. An item key read from outside (a save, a mission, a room) resolves only through item_key_named.
#include <string_view>
#include <vector>

#include "items/item_definition.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

// Registers ob_item_icon_parent, then every definition below it; resolves the recipes' keys.
void register_item_kinds(platform::KindRegistry& reg);

// The definition of a key; nullptr for ob_null, no_kind and any kind that is no item definition.
const ItemDefinition* item_definition(platform::KindId key);
// The key of a definition's exact object name; no_kind when the catalogue has no such name.
platform::KindId item_key_named(std::string_view name);
// Every definition, in catalogue order.
const std::vector<ItemDefinition>& item_catalogue();

}  // namespace game
