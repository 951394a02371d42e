/*
 * Turns grid numbers, equipment slot indices and cursor cells into points relative to the tab,
 * using fixed coordinate tables. Inputs are clamped before they index a table.
 * items_tab_cursor_move holds the cursor's bounds, and items_tab_cell_position reuses them, so
 * both agree on which cells exist.
 */
#include "bag/items_tab_grid.hpp"

#include <algorithm>

namespace game {
namespace {

constexpr std::array<double, 5> grid_x{446, 533, 620, 706, 793};
constexpr std::array<double, 4> grid_y{49, 136, 223, 310};
// In the order of equipment_slots: weapon, helmet, armour on the left; glove, accessory, boot beside the grid.
constexpr std::array<TabPoint, 6> equipment_at{{{44, 49}, {44, 136}, {44, 223}, {330, 49}, {330, 136}, {330, 223}}};

constexpr std::array<double, 7> cell_x{44, 330, 446, 533, 620, 706, 793};
constexpr std::array<double, 5> cell_y{49, 136, 223, 310, 401};
constexpr std::array<double, 2> subtab_x{458, 571};  // the "Itens" and "Missões" buttons
constexpr int last_column = 6, last_equipment_column = 1, last_equipment_row = 2;

}  // namespace

TabPoint items_tab_grid_position(std::size_t n) {
    // n = 0 gives the first place and n above 20 the last; n = 7 gives i = 6, column 1 of row 1,
    // so (533, 136).
    const std::size_t i = std::clamp<std::size_t>(n, 1, items_tab_grid_size) - 1;
    return {grid_x[i % 5], grid_y[i / 5]};
}

TabPoint items_tab_equipment_position(std::size_t slot_index) {
    return equipment_at[std::min(slot_index, equipment_at.size() - 1)];
}

TabCell items_tab_cursor_move(TabCell from, int dx, int dy) {
    TabCell c{from.x + dx, from.y + dy};
    c.x = std::clamp(c.x, 0, last_column);
    c.y = std::max(c.y, 0);
    // The limit depends on the column just clamped: left from (2, 4) gives column 1, so the row
    // drops to 2.
    c.y = std::min(c.y, c.x <= last_equipment_column ? last_equipment_row : items_tab_subtab_row);
    if (c.y == items_tab_subtab_row) c.x = std::clamp(c.x, 2, 3);
    return c;
}

TabPoint items_tab_cell_position(TabCell cell) {
    // A zero move applies the clamps alone, so the indices below stay inside the tables.
    const TabCell c = items_tab_cursor_move(cell, 0, 0);
    if (c.y == items_tab_subtab_row) return {subtab_x[static_cast<std::size_t>(c.x - 2)], cell_y[4]};
    return {cell_x[static_cast<std::size_t>(c.x)], cell_y[static_cast<std::size_t>(c.y)]};
}

TabPoint items_tab_cell_half_size(TabCell cell) {
    return cell.y == items_tab_subtab_row ? TabPoint{35, 14} : TabPoint{25, 25};
}

}  // namespace game
