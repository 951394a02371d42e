#pragma once
// The storage window's two grids (five columns by four rows, 87 pixels apart): three pages of 20 stored
// entries on the left, the bag's first 20 entries on the right; and the moves its buttons make.
#include <cstddef>

#include "items/storage.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

struct StoragePoint {
    double x = 0, y = 0;
};

inline constexpr int storage_pages = 3;
inline constexpr std::size_t storage_page_size = 20;
// Cursor columns -5..-1 are the storage's, 0..4 the bag's; rows 0..3.
inline constexpr int storage_cursor_min_x = -5, storage_cursor_max_x = 4, storage_cursor_max_y = 3;

// The page (1..3) clamped into range.
int storage_page_clamped(int page);
// The first and one-past-last storage entry a page shows (1-based).
std::size_t storage_page_first(int page);
std::size_t storage_page_end(int page);
// Where storage entry n (1..60) sits: entries 21..40 and 41..60 repeat the places of 1..20.
StoragePoint storage_entry_position(std::size_t n);
// Where bag entry n (1..20) sits.
StoragePoint storage_bag_position(std::size_t n);
// The cursor place of a column and row, both clamped into range.
StoragePoint storage_cursor_position(int column, int row);

// Moves the bag entry the player opened (global.item_select_slot), whole, into the storage. A storage with
// neither a free entry nor a stack of the item leaves the entry in the bag.
StorageMove deposit_opened_entry(platform::KindId key);

}  // namespace game
