/*
 * Turns the item tables into one list of definitions, then ties each definition to a runtime kind.
 * Building happens once, on first use, and knows items by name and position only; registration
 * then gives every definition its key, turns recipe positions into keys and fills the index from
 * key to definition. Lookups by key therefore find nothing until register_item_kinds has run.
 * Registering again overwrites the keys in the shared catalogue, so they belong to the latest
 * registry.
 */
#include "items/catalogue.hpp"

#include <memory>
#include <stdexcept>
#include <unordered_map>

#include "items/craft_order.hpp"
#include "items/equipment_rules.hpp"
#include "items/item_data.hpp"
#include "items/item_icon.hpp"
#include "items/item_mission.hpp"

namespace game {
namespace {

// A recipe by the positions of its three materials in the catalogue, made into keys at registration.
struct RecipeAt {
    std::size_t first, second, result;
};

// Positions are stored instead of pointers because the vector reallocates while it is being
// filled.
struct Catalogue {
    std::vector<ItemDefinition> definitions;
    std::unordered_map<std::string, std::size_t> by_name;
    std::vector<RecipeAt> recipes;
    // The position of each key's definition, for the registry that registered the catalogue last.
    std::vector<std::ptrdiff_t> by_key;
};

void add(Catalogue& c, ItemDefinition d) {
    // The size is read before the push, so it is the new definition's own index, and the name is
    // copied before d is moved from. If a name comes twice, by_name keeps the first position.
    c.by_name.emplace(d.name, c.definitions.size());
    c.definitions.push_back(std::move(d));
}

ItemDefinition priced(const PricedRow& r, const char* type) {
    ItemDefinition d;
    d.name = r.name;
    d.type = type;
    d.item_id = r.item_id;
    d.rank = r.rank;
    d.item_compra = r.compra;
    d.item_compra_vidio = r.compra_vidio;
    d.item_price = r.price;
    return d;
}

void add_consumables(Catalogue& c, const ItemData& data) {
    for (const ConsumableRow& r : data.consumables) {
        ItemDefinition d = priced(r, "use");
        d.item_atalho_block = r.atalho_block;
        d.sc_use = r.sc_use;
        add(c, std::move(d));
    }
}

void add_materials(Catalogue& c, const ItemData& data) {
    for (const MaterialRow& r : data.materials) add(c, priced(r, "mate"));
    // Only the first input carries its recipe; the reader has checked that all three are materials.
    for (const RecipeRow& r : data.recipes) {
        // All materials are added by now, so their names resolve; at() throws std::out_of_range
        // for an unknown one. The kinds have no keys yet, so positions are kept for registration.
        const RecipeAt at{c.by_name.at(r.first), c.by_name.at(r.second), c.by_name.at(r.result)};
        ItemDefinition& first = c.definitions[at.first];
        first.combinar = true;
        first.recipe.first_quant = r.first_quant;
        first.recipe.second_quant = r.second_quant;
        first.recipe.result_quant = r.result_quant;
        c.recipes.push_back(at);
    }
}

void add_equipment(Catalogue& c, const ItemData& data) {
    for (const EquipmentRow& piece : data.equipment)
        for (ItemDefinition& d : equipment_definitions(piece)) add(c, std::move(d));
}

void add_missions(Catalogue& c, const ItemData& data) {
    for (const MissionDefinitionRow& r : data.mission_definitions) {
        ItemDefinition d;
        d.name = r.name;
        d.type = "missao";
        d.item_id = r.entry;
        // An order's fee and rank are its definition's: the icon's shade and the craft button read them there.
        for (const CraftOrderRow& order : data.craft_orders.orders) {
            if (order.name != r.name) continue;
            d.rank = order.rank;
            d.item_compra = order.fee;
        }
        add(c, std::move(d));
    }
}

Catalogue build(const ItemData& data) {
    Catalogue c;
    add_consumables(c, data);
    add_materials(c, data);
    add_equipment(c, data);
    add_missions(c, data);
    return c;
}

// Built once from the item tables; definitions never move afterwards, so icons may keep pointers to them.
Catalogue& catalogue() {
    static Catalogue c = build(item_data());
    return c;
}

}  // namespace

void register_item_kinds(platform::KindRegistry& reg, const ItemIconClasses& classes) {
    // Checked before anything is registered, so a failure here leaves the registry untouched.
    if (!classes.item || !classes.mission || !classes.order) throw std::logic_error("the item icons' classes are not given");
    reg.add<ob_item_icon_parent, ob_render>("ob_item_icon_parent");
    const platform::KindId parent = platform::kind<ob_item_icon_parent>();
    Catalogue& c = catalogue();
    for (ItemDefinition& d : c.definitions) {
        // Craft orders are of type missao too, so they must be tested first or they would be made
        // as plain mission icons. The lambdas copy the function pointer, so classes need not
        // outlive the call.
        if (craft_order_row(d.name))
            d.key = reg.add_raw(d.name, parent, [make = classes.order] { return make(); });
        else if (d.type == "missao")
            d.key = reg.add_raw(d.name, parent, [make = classes.mission] { return make(); });
        else
            d.key = reg.add_raw(d.name, parent, [make = classes.item] { return make(); });
    }
    // A recipe can name a material that stands later in the list, so its keys are filled in only
    // after the loop above has assigned them all.
    for (const RecipeAt& r : c.recipes) {
        ItemRecipe& recipe = c.definitions[r.first].recipe;
        recipe.second = c.definitions[r.second].key;
        recipe.result = c.definitions[r.result].key;
    }
    // Sized after the last kind is added, so every definition's key is a valid index; kinds that
    // are no item keep -1.
    c.by_key.assign(reg.size(), -1);
    for (std::size_t i = 0; i < c.definitions.size(); ++i)
        c.by_key[static_cast<std::size_t>(c.definitions[i].key)] = static_cast<std::ptrdiff_t>(i);
}

const ItemDefinition* item_definition(platform::KindId key) {
    const Catalogue& c = catalogue();
    if (key < 0 || static_cast<std::size_t>(key) >= c.by_key.size() || c.by_key[static_cast<std::size_t>(key)] < 0)
        return nullptr;
    return &c.definitions[static_cast<std::size_t>(c.by_key[static_cast<std::size_t>(key)])];
}

platform::KindId item_key_named(std::string_view name) {
    const Catalogue& c = catalogue();
    const auto it = c.by_name.find(std::string(name));
    return it == c.by_name.end() ? platform::no_kind : c.definitions[it->second].key;
}

const std::vector<ItemDefinition>& item_catalogue() { return catalogue().definitions; }

}  // namespace game
