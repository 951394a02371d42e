#pragma once
// What a chest gives: its crystals, one of its materials in a fixed quantity and one piece of equipment whose
// rank band (1 to 3) is rolled first, then a piece of that band's rank from the chest's list.
#include <string>
#include <vector>

#include "platform/runtime/kinds.hpp"

namespace game {

enum class Chest { special = 0, legendary = 1 };

struct ChestLoot {
    double crystals = 0;
    platform::KindId material = platform::no_kind;
    double material_quant = 0;
    int rank_list = 0;  // 1, 2 or 3
    platform::KindId equipment = platform::no_kind;
    std::string equipment_type;
    int equipment_rank = 0;
};

double chest_crystals(Chest chest);
double chest_material_quant(Chest chest);
double chest_price(Chest chest);
// The material definitions a chest draws from, each equally likely.
std::vector<platform::KindId> chest_materials(Chest chest);
// The equipment rank of a band: 2, 3, 4 for the special chest, 3, 4, 5 for the legendary one.
int chest_equipment_rank(Chest chest, int rank_list);
// The equipment list of a band (one entry each, a family listed twice twice as likely), with each entry's kind.
struct ChestPiece {
    platform::KindId key;
    std::string type;
};
std::vector<ChestPiece> chest_equipment_list(Chest chest, int rank_list);
// Rolls material, band and piece in that order from the world's random source.
ChestLoot roll_chest_loot(Chest chest);

}  // namespace game
