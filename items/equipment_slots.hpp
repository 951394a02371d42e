#pragma once
// The six equipment slots: the key of the worn piece, what the slot adds to each stat, the worn copy's level
// and xp, and the slot number its icon carries in the bag tab.
#include <array>
#include <cstddef>
#include <string_view>

#include "core/globals.hpp"

namespace game {

// The four stats that a piece's main attribute and its flat modifiers add to, in this order.
inline constexpr std::size_t equipment_stat_count = 4;
inline constexpr std::array<std::string_view, equipment_stat_count> equipment_stat_kinds = {"hp", "atk", "def",
                                                                                           "tec"};
inline constexpr std::array<double Globals::*, equipment_stat_count> equipment_stat_totals = {
    &Globals::equ_hp, &Globals::equ_atk, &Globals::equ_def, &Globals::equ_tec};

// The modifiers that add to a total of their own only.
struct EquipmentSpecialTotal {
    std::string_view kind;
    double Globals::*total;
};
inline constexpr std::array<EquipmentSpecialTotal, 4> equipment_special_totals = {{
    {"cure", &Globals::equ_cure},
    {"crit", &Globals::equ_crit},
    {"red", &Globals::equ_red},
    {"spup", &Globals::equ_spup},
}};

struct EquipmentSlot {
    std::string_view type;  // the kind of piece it holds
    platform::KindId Globals::*key;
    std::array<double Globals::*, equipment_stat_count> stats;  // in equipment_stat_kinds order
    double Globals::*lv;
    double Globals::*xp;
    int number;  // the worn icon's slot number
};

#define GAME_EQUIPMENT_SLOT(slot, number)                                                                       \
    EquipmentSlot {                                                                                             \
        #slot, &Globals::equip_##slot,                                                                          \
            {&Globals::equ_##slot##_hp, &Globals::equ_##slot##_atk, &Globals::equ_##slot##_def,                 \
             &Globals::equ_##slot##_tec},                                                                       \
            &Globals::equ_##slot##_lv, &Globals::equ_##slot##_xp, number                                        \
    }
// In the order a piece is looked for when it is taken off.
inline const std::array<EquipmentSlot, 6> equipment_slots = {
    GAME_EQUIPMENT_SLOT(arma, 21),  GAME_EQUIPMENT_SLOT(elmo, 22), GAME_EQUIPMENT_SLOT(armadura, 23),
    GAME_EQUIPMENT_SLOT(luva, 24),  GAME_EQUIPMENT_SLOT(ace, 25),  GAME_EQUIPMENT_SLOT(bota, 26),
};
#undef GAME_EQUIPMENT_SLOT

// The slot for a kind of piece, or of a slot number; nullptr when none.
const EquipmentSlot* equipment_slot_for_type(std::string_view type);
const EquipmentSlot* equipment_slot_numbered(double number);

}  // namespace game
