/*
 * Writes each catalogue definition as one compact JSON object, with its fields in the order
 * written here because the JSON type keeps insertion order. Recipe keys are turned back into names
 * through the catalogue, so those names are empty until the item kinds are registered.
 */
#include "items/catalogue_json.hpp"

#include <nlohmann/json.hpp>

#include "items/catalogue.hpp"
#include "items/use_scripts.hpp"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

// Whole values as whole numbers, so that the lines read as the tables do.
Json number(double v) {
    // Casting there and back drops a fraction, so 12.0 becomes 12, while 0.5 compares unequal and
    // stays a double. The value must fit in long long.
    if (v == static_cast<double>(static_cast<long long>(v))) return static_cast<long long>(v);
    return v;
}

std::string name_of(platform::KindId key) {
    const ItemDefinition* d = item_definition(key);
    return d ? d->name : "";
}

Json recipe_json(const ItemDefinition& d) {
    // nullptr becomes JSON null. Only the first material of a recipe has combinar set, so the
    // recipe appears on that material's line.
    if (!d.combinar) return nullptr;
    return {{"first", d.name},
            {"first_quant", number(d.recipe.first_quant)},
            {"second", name_of(d.recipe.second)},
            {"second_quant", number(d.recipe.second_quant)},
            {"result", name_of(d.recipe.result)},
            {"result_quant", number(d.recipe.result_quant)}};
}

}  // namespace

std::string catalogue_json_lines() {
    std::string out;
    for (const ItemDefinition& d : item_catalogue()) {
        Json mods = Json::array();
        for (const ItemModifier& m : d.mods) mods.push_back({{"kind", m.kind}, {"value", number(m.value)}});
        const Json row = {
            {"name", d.name},
            {"kind", d.type},
            {"item_id", d.item_id},
            {"rank", d.rank},
            {"item_compra", number(d.item_compra)},
            {"item_compra_vidio", number(d.item_compra_vidio)},
            {"item_price", number(d.item_price)},
            {"lv_max", number(d.lv_max)},
            {"xp_max", number(d.xp_max)},
            {"lv_minimo", number(d.lv_minimo)},
            {"cp", number(d.cp)},
            {"atri_tipo", d.atri_tipo},
            {"atri_cp", number(d.atri_cp)},
            {"atri_base", number(d.atri_base)},
            {"mods", mods},
            {"sc_use", std::string(use_script_name(d.sc_use))},
            {"item_atalho_block", d.item_atalho_block},
            {"recipe", recipe_json(d)},
        };
        // dump without an indent puts no line break inside the object, which keeps one object to a
        // line.
        out += row.dump() + "\n";
    }
    return out;
}

}  // namespace game
