#pragma once
// The catalogue: every item definition, registered as a kind below ob_item_icon_parent under its exact object
// name. An item key read from outside (a save, a mission, a room) resolves only through item_key_named.
#include <memory>
#include <string_view>
#include <vector>

#include "items/item_definition.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

class ob_item_icon_parent;
class ob_item_missao_icon;
class ob_item_craft_order;

// The classes a definition's icon is made as: below ob_item_icon_parent for an item, below ob_item_missao_icon
// for a hunt, below ob_item_craft_order for a craft order. They bring how the menus show an icon, which the
// items cannot see.
struct ItemIconClasses {
    std::unique_ptr<ob_item_icon_parent> (*item)() = nullptr;
    std::unique_ptr<ob_item_missao_icon> (*mission)() = nullptr;
    std::unique_ptr<ob_item_craft_order> (*order)() = nullptr;
};

// Registers ob_item_icon_parent, then every definition below it, made as classes' ones; resolves the recipes'
// keys. A class left out is an error (std::logic_error), never an icon that nobody can open.
void register_item_kinds(platform::KindRegistry& reg, const ItemIconClasses& classes);

// The definition of a key; nullptr for ob_null, no_kind and any kind that is no item definition.
const ItemDefinition* item_definition(platform::KindId key);
// The key of a definition's exact object name; no_kind when the catalogue has no such name.
platform::KindId item_key_named(std::string_view name);
// Every definition, in catalogue order.
const std::vector<ItemDefinition>& item_catalogue();

}  // namespace game
