/*
 * Finds a slot by scanning the equipment_slots table, by piece kind or by icon number; both
 * lookups give nullptr when no slot matches.
 */
#include "items/equipment_slots.hpp"

namespace game {

const EquipmentSlot* equipment_slot_for_type(std::string_view type) {
    for (const EquipmentSlot& slot : equipment_slots)
        if (slot.type == type) return &slot;
    return nullptr;
}

const EquipmentSlot* equipment_slot_numbered(double number) {
    for (const EquipmentSlot& slot : equipment_slots)
        if (slot.number == number) return &slot;
    return nullptr;
}

}  // namespace game
