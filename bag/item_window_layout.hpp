#pragma once
// Which action buttons the item window shows for an item, in which of its places, and where its gamepad and
// keyboard cursor stands among them. Plain rules, kept apart from the window so they can be read as tables.
#include <array>
#include <optional>
#include <string_view>

namespace game {

// Every button the item window can carry. The deposit and withdraw buttons belong to the storage window.
enum class ItemAction { use, sell, equip, unequip, dismantle, combine, upgrade, shortcut, receive, abandon, deposit,
                        withdraw };

// The places of the window: three in the bottom row and the upgrade place under the item picture.
struct ItemWindowButtons {
    std::optional<ItemAction> left, middle, right, upgrade;
    bool operator==(const ItemWindowButtons&) const = default;
};

// What the window shows of the item's kind to choose its buttons.
struct ItemWindowItem {
    std::string_view type;       // "use", "mate", "missao" or an equipment kind
    bool equipped = false;       // an equipped piece, opened from its slot
    bool shortcut_blocked = false;  // a consumable that cannot go on the shortcut (the item boxes)
    bool combines = false;       // a material with a combine recipe
};

// The item actions of the bag items tab, by kind.
ItemWindowButtons item_action_buttons(const ItemWindowItem& item);
// With the storage window open: a stored item can be withdrawn (right), any other deposited (left).
ItemWindowButtons storage_buttons(bool stored);

bool is_equipment_type(std::string_view type);

// The bottom row's cursor: where cursor_pos (0 right, -1 middle, -2 left) may go for this many action buttons,
// and the place it marks. One button: its own place, the right one for a lone "Usar" or withdraw button.
enum class ButtonPlace { left, middle, right, upgrade };
struct BottomRowBounds {
    int min = 0, max = 0;
};
BottomRowBounds bottom_row_bounds(int action_buttons);
ButtonPlace cursor_place(int action_buttons, int cursor_pos, bool lone_button_on_right);

// Offsets from the window's top-left corner.
struct PlaceOffset {
    double x = 0, y = 0;
};
PlaceOffset button_offset(ButtonPlace place);
PlaceOffset cursor_offset(ButtonPlace place);

}  // namespace game
