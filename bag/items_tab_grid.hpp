#pragma once
// The items tab's places: the 20 grid positions of the bag (or mission) entries, the six equipment slots and
// the cells the gamepad and keyboard cursor walks, all relative to the tab.
#include <array>
#include <cstddef>

#include "items/equipment_slots.hpp"

namespace game {

inline constexpr std::size_t items_tab_grid_size = 20;

struct TabPoint {
    double x = 0, y = 0;
};

// Grid position n (1..20): row (n - 1) div 5, column (n - 1) mod 5.
TabPoint items_tab_grid_position(std::size_t n);
// Where the slot of the equipment table (its index in equipment_slots) stands.
TabPoint items_tab_equipment_position(std::size_t slot_index);

// The cursor cell: columns 0..6 (two equipment columns, then the five grid columns), rows 0..4 (row 4 holds the
// two sub-tab buttons at columns 2 and 3).
struct TabCell {
    int x = 2, y = 0;
    bool operator==(const TabCell&) const = default;
};
inline constexpr TabCell items_tab_first_cell{2, 0};
inline constexpr int items_tab_subtab_row = 4;

// A move by (dx, dy), then the clamps in their order: the column into 0..6, the row not below 0, at most row 2
// on the equipment columns and row 4 elsewhere, and on row 4 the column into 2..3.
TabCell items_tab_cursor_move(TabCell from, int dx, int dy);
// The centre of a cell, and the half size of what it marks.
TabPoint items_tab_cell_position(TabCell cell);
TabPoint items_tab_cell_half_size(TabCell cell);

}  // namespace game
