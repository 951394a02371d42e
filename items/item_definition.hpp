#pragma once
// What every copy of one item shares: the values its definition fixes. A copy's own values (level, xp, base
// attribute, the flags of one icon) live in its container entry and its icon, never here.
#include <array>
#include <string>

#include "core/globals_types.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

// One equipment modifier: kind "" for none, else "hp", "atk", "def", "tec", "crit", "red", "cure", "spup"
// (or a percent kind "hp%" .. "tec%", which no catalogue piece carries).
struct ItemModifier {
    std::string kind;
    double value = 0;
};

// A combine recipe, carried only by its first input.
struct ItemRecipe {
    platform::KindId second = platform::no_kind;
    double first_quant = 0, second_quant = 0;
    platform::KindId result = platform::no_kind;
    double result_quant = 0;
};

struct ItemDefinition {
    std::string name;  // the definition's object name: the save stores items by it
    platform::KindId key = platform::no_kind;
    std::string type;  // "use", "mate", "arma", "elmo", "armadura", "luva", "ace", "bota", "missao", "rec"
    int item_id = 0;
    int rank = 1;
    double item_compra = 0, item_compra_vidio = 0, item_price = 0;
    int item_atalho_block = 0;
    Script sc_use = sc_null;  // consumables only
    double cp = 0, lv_minimo = 0, lv_max = 2, xp_max = 1;
    std::string atri_tipo;  // "" for none
    double atri_cp = 0, atri_base = 0;
    std::array<ItemModifier, 4> mods{};
    bool combinar = false;
    ItemRecipe recipe;
};

}  // namespace game
