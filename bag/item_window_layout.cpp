/*
 * Decides which buttons an item gets and turns a cursor position into a place and that place into
 * pixel offsets. The functions hold no state and depend only on their arguments. cursor_place
 * takes its limits from bottom_row_bounds, and its result is a valid input for both offset
 * functions.
 */
#include "bag/item_window_layout.hpp"

#include <algorithm>

namespace game {
namespace {

constexpr std::array<std::string_view, 6> equipment_types{"arma", "elmo", "armadura", "luva", "ace", "bota"};

using A = ItemAction;

}  // namespace

bool is_equipment_type(std::string_view type) {
    return std::find(equipment_types.begin(), equipment_types.end(), type) != equipment_types.end();
}

ItemWindowButtons item_action_buttons(const ItemWindowItem& item) {
    // A blocked consumable keeps a lone button in the right place, the case lone_button_on_right
    // exists for.
    if (item.type == "use")
        return item.shortcut_blocked ? ItemWindowButtons{{}, {}, A::use, {}}
                                     : ItemWindowButtons{A::sell, A::shortcut, A::use, {}};
    if (is_equipment_type(item.type))
        return item.equipped ? ItemWindowButtons{A::unequip, {}, {}, A::upgrade}
                             : ItemWindowButtons{A::sell, A::dismantle, A::equip, A::upgrade};
    if (item.type == "mate") return {A::sell, {}, item.combines ? std::optional(A::combine) : std::nullopt, {}};
    if (item.type == "missao") return {A::abandon, {}, A::receive, {}};
    // An unknown type gets no buttons at all.
    return {};
}

ItemWindowButtons storage_buttons(bool stored) {
    return stored ? ItemWindowButtons{{}, {}, A::withdraw, {}} : ItemWindowButtons{A::deposit, {}, {}, {}};
}

BottomRowBounds bottom_row_bounds(int action_buttons) {
    if (action_buttons >= 3) return {-2, 0};
    if (action_buttons == 2) return {-1, 0};
    return {0, 0};
}

ButtonPlace cursor_place(int action_buttons, int cursor_pos, bool lone_button_on_right) {
    if (action_buttons <= 1) return lone_button_on_right ? ButtonPlace::right : ButtonPlace::left;
    const BottomRowBounds b = bottom_row_bounds(action_buttons);
    // A position left over from a fuller row is pulled into range: with two buttons, -2 becomes -1
    // and marks the left place, while with three -1 marks the middle.
    const int pos = std::clamp(cursor_pos, b.min, b.max);
    if (pos == 0) return ButtonPlace::right;
    if (action_buttons == 2 || pos == -2) return ButtonPlace::left;
    return ButtonPlace::middle;
}

PlaceOffset button_offset(ButtonPlace place) {
    switch (place) {
        case ButtonPlace::left: return {14, 374};
        case ButtonPlace::middle: return {202, 374};
        case ButtonPlace::right: return {319, 374};
        case ButtonPlace::upgrade: return {12, 131};
    }
    return {};
}

// These points lie 48 to 50 right of and 21 below the matching button_offset, so moving a button
// means changing both tables.
PlaceOffset cursor_offset(ButtonPlace place) {
    switch (place) {
        case ButtonPlace::left: return {62, 395};
        case ButtonPlace::middle: return {251, 395};
        case ButtonPlace::right: return {368, 395};
        case ButtonPlace::upgrade: return {62, 152};
    }
    return {};
}

}  // namespace game
