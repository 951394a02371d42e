/*
 * Maps 1-based entry numbers and cursor steps to window coordinates, and moves the opened bag
 * entry into the storage. Both grids use the same rows and differ only in their columns, so one
 * helper places either.
 */
#include "bag/storage_window_grid.hpp"

#include <algorithm>
#include <array>

#include "core/globals.hpp"
#include "items/bag.hpp"

namespace game {
namespace {

constexpr std::array<double, 5> storage_x{68, 155, 242, 329, 416};
constexpr std::array<double, 5> bag_x{524, 611, 698, 785, 872};
constexpr std::array<double, 4> row_y{117, 204, 291, 378};

StoragePoint place(const std::array<double, 5>& columns, std::size_t n) {
    // Zero counts as entry 1, and the modulo folds later pages onto the first: n = 27 gives i = 6,
    // so column 1, row 1, at (155, 204).
    const std::size_t i = (std::max<std::size_t>(n, 1) - 1) % storage_page_size;
    return {columns[i % 5], row_y[i / 5]};
}

}  // namespace

int storage_page_clamped(int page) { return std::clamp(page, 1, storage_pages); }

std::size_t storage_page_first(int page) {
    return static_cast<std::size_t>(storage_page_clamped(page) - 1) * storage_page_size + 1;
}

std::size_t storage_page_end(int page) { return storage_page_first(page) + storage_page_size; }

StoragePoint storage_entry_position(std::size_t n) { return place(storage_x, n); }

// An entry past 20 stays on the last place, (872, 378), instead of wrapping to the first.
StoragePoint storage_bag_position(std::size_t n) { return place(bag_x, std::min(n, storage_page_size)); }

StoragePoint storage_cursor_position(int column, int row) {
    const int c = std::clamp(column, storage_cursor_min_x, storage_cursor_max_x);
    const auto r = static_cast<std::size_t>(std::clamp(row, 0, storage_cursor_max_y));
    const double x = c < 0 ? storage_x[static_cast<std::size_t>(c + 5)] : bag_x[static_cast<std::size_t>(c)];
    return {x, row_y[r]};
}

StorageMove deposit_opened_entry(platform::KindId key) {
    const BagSlot* opened = bag_opened_entry(key);
    if (!opened) return StorageMove::not_found;
    const BagSlot e = *opened;
    // The storage is filled before the bag entry is removed, so a refusal returns with the bag
    // untouched.
    if (!sc_armazem_add_item(key, e.quant, e.lv, e.xp)) return StorageMove::no_room;
    // Removes that very entry, whole, and closes the gap.
    sc_inv_sell_item(key, e.quant);
    return StorageMove::moved;
}

}  // namespace game
