#include "items/equipment_rules.hpp"

#include "core/globals.hpp"
#include "core/rounding.hpp"

namespace game {
namespace {

std::string definition_name(const EquipmentRow& piece, int rank) {
    return piece_definition_name(first_rank_name(piece), rank);
}

// Rank t carries the first t - 1 modifiers of rank 5, unless the row gives that rank a list of its own.
std::array<ItemModifier, 4> rank_modifiers(const EquipmentRow& piece, int rank) {
    std::array<ItemModifier, 4> mods{};
    for (const EquipmentRow::RankMods& own : piece.rank_mods)
        if (own.rank == rank) {
            std::copy(own.mods.begin(), own.mods.end(), mods.begin());
            return mods;
        }
    for (int i = 0; i < rank - 1; ++i) mods[static_cast<std::size_t>(i)] = piece.mods[static_cast<std::size_t>(i)];
    return mods;
}

}  // namespace

std::array<ItemDefinition, 5> equipment_definitions(const EquipmentRow& piece) {
    std::array<ItemDefinition, 5> ranks;
    for (int rank = 1; rank <= 5; ++rank) {
        ItemDefinition& d = ranks[static_cast<std::size_t>(rank - 1)];
        d.name = definition_name(piece, rank);
        d.type = piece.kind;
        d.item_id = piece.number;
        d.rank = rank;
        d.cp = piece.cp;
        d.lv_minimo = piece.lv_minimo;
        d.lv_max = 5 * rank;
        // Taken at the default level 1: the readers compute both anew from a copy's own level.
        const double lv = 1;
        d.xp_max = lv * lv * global.xp_equip_drop;
        d.item_compra = round_nearest(global.equip_price_drop * piece.cp * rank);
        d.item_price = round_nearest(d.item_compra / 30);
        if (piece.ad_coin_rank[static_cast<std::size_t>(rank)]) d.item_compra_vidio = round_nearest(d.item_compra / 5);
        d.atri_tipo = piece.atri_tipo;
        d.atri_cp = piece.atri_cp;
        d.atri_base = piece.atri_cp + 2 * lv;
        d.mods = rank_modifiers(piece, rank);
    }
    return ranks;
}

}  // namespace game
