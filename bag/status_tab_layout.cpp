/*
 * Turns a cursor cell into the centre and half size of the part it marks. Both functions test the
 * areas in the same order, equipment, bottom row, then "+" column, so position and size describe
 * the same part.
 */
#include "bag/status_tab_layout.hpp"

#include <algorithm>
#include <cstddef>

namespace game::status_layout {
namespace {

constexpr int equipment_rows = 3;

std::size_t row_index(int y, int first, std::size_t count) {
    return static_cast<std::size_t>(std::clamp(y - first, 0, static_cast<int>(count) - 1));
}

}  // namespace

TabPoint cell_position(StatusCell c) {
    if (c.x <= 1) {
        // Column 1, row 2 gives 1 * 3 + 2 = 5, the last piece.
        const std::size_t slot = static_cast<std::size_t>(std::max(c.x, 0) * equipment_rows) +
                                 row_index(c.y, 0, equipment_rows);
        return equipment[slot];
    }
    if (c.y >= status_bottom_row) {
        const TabPoint corner = c.x >= status_aplicar_column ? aplicar : fechar;
        return {corner.x + pending_button_width / 2, corner.y + pending_button_height / 2};
    }
    // Row 5 gives index 2 and y 216, so the "+" centre is (900, 226).
    const double row_y = stat_row_y[row_index(c.y, status_first_plus_row, stat_row_y.size())];
    return {plus_x + plus_size / 2, row_y + plus_dy + plus_size / 2};
}

TabPoint cell_half_size(StatusCell c) {
    if (c.x <= 1) return equipment_half;
    if (c.y >= status_bottom_row) return pending_button_half;
    return {plus_size / 2, plus_size / 2};
}

}  // namespace game::status_layout
